#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "services/PopupUI.h"

namespace Tollbrook {

// The lobby tutorial: its pages tapped through in order. Paging past the last one closes it and counts a
// completed reading (the lobby stops showing it after two); any other close counts nothing.
class TutorialLobbyPopup : public PopupUI {
public:
    TutorialLobbyPopup();

    // Set in the layout: the pages in order.
    std::vector<platform::Ref<platform::SceneObject>> m_layers;

    void selectLayer(int index);
    void onClick();

    int index() const { return m_index; }

protected:
    void Start() override;

private:
    int m_index = 0;
};

}  // namespace Tollbrook
