#pragma once

#include <memory>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"

namespace Tollbrook {

class Town;

// One town on the world map: its name, owned or closed, buyable now (coin) or locked, the highest owned
// town's mark, and a letter that replays the story of the town opened after it.
class MapCell : public TBBehaviour {
public:
    MapCell();

    // Set in the layout; each may be missing.
    platform::Ref<platform::SceneObject> m_openTownObject;
    platform::Ref<platform::SceneObject> m_closeTownObject;
    platform::Ref<platform::SceneObject> m_coinObject;
    platform::Ref<platform::SceneObject> m_lockObject;
    platform::Ref<platform::SceneObject> m_selectObject;
    platform::Ref<platform::SceneObject> m_letterObject;
    platform::Ref<platform::UILabel> m_nameLabel;

    // Without a town the cell keeps what it shows.
    void Show(std::shared_ptr<Town> town);
    void onClickLetter();

    const std::shared_ptr<Town>& town() const { return m_town; }

private:
    std::shared_ptr<Town> m_town;
};

}  // namespace Tollbrook
