#pragma once

#include <memory>
#include <string>

#include "foundation/TBBehaviour.h"
#include "meta/WealthListUI.h"
#include "platform/base/Vector.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace Tollbrook {

class Town;
class TownData;

// One town picture of the lobby's ring: locked or open picture, the unlock condition or the price while
// centred, and the booster mark.
class SelectTownObject : public TBBehaviour {
public:
    static constexpr std::string_view kLockFormat = "{0}_lock";
    static constexpr std::string_view kLockDescKey = "SelectTownObjectLockDesc";

    SelectTownObject();

    // Raised when the move tween finishes; the ring listens.
    platform::Event<> OnFinishTweenPosition;

    // Set in the layout; each may be missing.
    platform::Ref<platform::UISprite> m_townSprite;
    platform::Ref<platform::TweenPosition> m_tweenPosition;
    platform::Ref<platform::TweenScale> m_tweenScale;
    // The price list; shown only while the centred town may be bought.
    platform::Ref<WealthListUI> m_openPriceWealthListUI;
    platform::Ref<platform::SceneObject> m_lockObject;
    platform::Ref<platform::UILabel> m_lockDescLabel;
    platform::Ref<platform::SceneObject> m_boosterObject;

    const Tollbrook::TownData* TownData() const { return m_townData; }
    const std::shared_ptr<Tollbrook::Town>& Town() const { return m_town; }

    void Show(std::shared_ptr<Tollbrook::Town> town);
    void Refresh();
    void Select();
    void Unselect();
    void Move(platform::Vector3 target);
    void PlayScale(platform::Vector3 target);
    // Stops a running move where it is, so a step that places the item at once is not undone by it.
    void StopMove();
    void FinishTweenPosition();

private:
    const Tollbrook::TownData* m_townData = nullptr;
    std::shared_ptr<Tollbrook::Town> m_town;
    // Kept so that turning the ring formats the lock text without allocating.
    std::string m_lockDescText;
};

}  // namespace Tollbrook
