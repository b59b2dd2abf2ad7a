/*
 * Switches a button's parts between two looks and passes clicks to its owner. Enabled sets the
 * parts and leaves the value label to ValueEnabled. What the separate setters do to the collider,
 * background or value colour lasts only until the next Enabled.
 */
#include "widgets/vyUIButton.h"

#include "foundation/Util.h"
#include "widgets/AlignTools.h"

namespace Tollbrook {

vyUIButton::vyUIButton() {
    Method("onClick", &vyUIButton::onClick);
}

platform::Transform* vyUIButton::cacheTransform() const {
    if (!m_cacheTransform) m_cacheTransform = transform();
    return m_cacheTransform.get();
}

platform::SceneObject* vyUIButton::cacheSceneObject() const {
    if (!m_cacheSceneObject) m_cacheSceneObject = sceneObject();
    return m_cacheSceneObject.get();
}

void vyUIButton::Enabled(bool v) {
    if (m_bgSprite) m_bgSprite->spriteName(v ? m_normalSpriteName : m_lockSpriteName);
    // With EnabledIconSprite off, an icon set through SetIconSpriteName survives a change of look.
    if (EnabledIconSprite && m_iconSprite)
        m_iconSprite->spriteName(v ? m_normalIconSpriteName : m_lockIconSpriteName);
    if (m_collider) m_collider->enabled(v);
    if (m_onObject) m_onObject->SetActive(v);
    if (m_offObject) m_offObject->SetActive(!v);
    if (m_descLabel) m_descLabel->color(v ? m_descNormalColor : m_descLockColor);
    // Overrides an earlier ValueEnabled: a value locked on its own turns normal again with
    // Enabled(true).
    ValueEnabled(v);
    m_enalbed = v;
}

void vyUIButton::ValueEnabled(bool v) {
    // The locked colour needs v false and EnabledColor on; otherwise the normal one is used.
    if (m_valueLabel) m_valueLabel->color(v || !EnabledColor ? m_normalColor : m_lockColor);
    m_valueEnalbed = v;
}

void vyUIButton::SetValueColor(bool b) {
    if (m_valueLabel) m_valueLabel->color(b ? m_normalColor : m_lockColor);
}

void vyUIButton::SetColliderEnabled(bool b) {
    if (m_collider) m_collider->enabled(b);
}

void vyUIButton::SetDefaultEnabled(bool b) {
    if (m_bgSprite) m_bgSprite->spriteName(b ? m_normalSpriteName : m_lockSpriteName);
    if (m_collider) m_collider->enabled(b);
}

void vyUIButton::SetValue(std::string_view text) {
    if (m_valueLabel) m_valueLabel->text(text);
    Realign();
}

void vyUIButton::SetIconSpriteName(std::optional<std::string_view> name) {
    // Only a missing name stops here; an empty one is still passed on.
    if (!name) return;
    Util::SetUISpriteFileName(m_iconSprite, *name, true);
    Realign();
}

void vyUIButton::Realign() {
    if (m_alignTools) m_alignTools->SetAllign();
}

void vyUIButton::onClick() {
    if (OnClick) OnClick(this);
}

}  // namespace Tollbrook
