/*
 * Keeps an on/off flag behind a click handler registered by name; a click changes only the flag,
 * while setStatus also switches the sprites.
 */
#include "widgets/ToggleSwitch.h"

#include "platform/core/SceneObject.h"

namespace Tollbrook {

ToggleSwitch::ToggleSwitch() {
    Method("onClick", &ToggleSwitch::onClick);
}

void ToggleSwitch::setStatus(bool b) {
    isOn = b;
    if (m_onSprite) m_onSprite->sceneObject()->SetActive(b);
    if (m_offSprite) m_offSprite->sceneObject()->SetActive(!b);
}

void ToggleSwitch::onClick() {
    isOn = !isOn;
    if (onClickCallback) onClickCallback(isOn);
}

}  // namespace Tollbrook
