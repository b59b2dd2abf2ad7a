#pragma once

#include <string_view>
#include <vector>

#include "foundation/UI_Singleton.h"
#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "services/PopupUI.h"
#include "shift/GameBgManager.h"
#include "shift/GuestObject.h"
#include "shift/OrderManager.h"
#include "shift/stations/BasketObject.h"
#include "shift/stations/BlenderObject.h"
#include "shift/stations/CookieMachineObject.h"
#include "shift/stations/DecorationBowlObject.h"
#include "shift/stations/ElementalObject.h"
#include "shift/stations/SideDishGameManager.h"
#include "shift/stations/TanghuruMachineObject.h"

namespace Tollbrook {

class StageData;
class TutorialData;

// The shift scene's controller: sets out the entered town's stage (background, stations, machine,
// interior, the day's orders and the clock) and runs the end of the day once the last guest is settled.
class GameLayer : public UI_Singleton<GameLayer> {
public:
    static constexpr std::string_view kTypeName = "GameLayer";
    static constexpr float kQuestStartPopupSec = 1.5f;

    GameLayer();

    // Set in the scene.
    platform::Ref<GameBgManager> m_gameBgManger;
    platform::Ref<platform::SpriteRenderer> m_interiorTableSprite;
    platform::Ref<platform::SpriteRenderer> m_interiorCounterSprite;
    std::vector<platform::Ref<DecorationBowlObject>> m_strawBowlObjects;
    std::vector<platform::Ref<DecorationBowlObject>> m_toppingBowlObjects;
    platform::Ref<DecorationBowlObject> m_candyBowlObject;
    std::vector<platform::Ref<BasketObject>> m_basketObjects;
    std::vector<platform::Ref<BlenderObject>> m_blenderObjects;
    std::vector<platform::Ref<ElementalObject>> m_elementalObjects;
    platform::Ref<OrderManager> m_orderManager;
    platform::Ref<CookieMachineObject> m_cookieMachineObject;
    platform::Ref<TanghuruMachineObject> m_tanghuruMachineObject;
    platform::Ref<SideDishGameManager> m_icecreamMachineObject;
    platform::Ref<platform::Transform> m_trashCanTrans;

    // Sets the stations, the machine and the day's orders out for `data` and starts the clock.
    void InitStageData(const StageData* data);
    void hideQuestStartPopup();
    // Blender i shows exactly when the blender-quantity upgrade's value is above i.
    void updateBlenderVisibles();
    // The counter and table pictures of their upgrade levels.
    void updateInterior();
    BasketObject* GetBasketObject(int materialID) const;
    ElementalObject* GetElementalObject(int decoID) const;
    // The first straw (topping) bowl not in use, or nullptr.
    DecorationBowlObject* GetCacheStrawObject() const;
    DecorationBowlObject* GetCacheToppingObject() const;
    // The end of the day, once: the result popup opens on the day as played, then the day is
    // committed. Nothing once the player is leaving the shift for the lobby.
    void EndOfDay();

    bool IsEndOfDay() const { return m_isEndOfDay; }

    // The tutorial's guest: the step's fixed order of one item, seated at the first slot.
    void TutorialOrder(const TutorialData* data);
    // Lays the stencil over the object the step names and returns the object its guarded drops must
    // target (nullptr for none).
    platform::SceneObject* ShowTutorial(const TutorialData* data);
    // The object the step names, shown or not; nullptr when there is none.
    platform::Transform* GetObjectTransform(const TutorialData* data) const;
    // The drag hand from the step's object to its next step's object.
    void ShowTutorialDragStart(const TutorialData* current, const TutorialData* next);
    // After the last step: guests start arriving and the clock runs.
    void CompleteTutorial();
    GuestObject* TutorialGuestObject() const { return m_tutorialGuestObject.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Whatever still runs toward the tally (a coin in flight, a station's refill) is settled now.
    void SettleRunningWork();
    void CommitDay();
    // What a step points at: the object, the stencil's offset, and the guarded target.
    struct TutorialTarget {
        platform::Transform* object = nullptr;
        platform::Vector3 offset;
        platform::SceneObject* select = nullptr;
    };
    TutorialTarget FindTutorialTarget(const TutorialData& data) const;
    // The town's side-dish machine frame, skewer frame or lever at `index`; nullptr beyond the list.
    platform::Transform* SideDishTarget(int index) const;

    const StageData* m_currentStageData = nullptr;
    platform::Ref<GuestObject> m_tutorialGuestObject;
    platform::Ref<PopupUI> m_questStartPopup;
    bool m_isEndOfDay = false;
};

}  // namespace Tollbrook
