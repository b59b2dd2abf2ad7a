/*
 * Keeps a text field's value, its default text and the label that shows one of the two. Insert and
 * characterLimit change the value through value(), the one place that cuts it, compares it,
 * updates the label and then runs onChange. A click selects the field and Submit deselects it.
 */
#include "platform/ui/UIInput.h"

#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UILabel.h"

namespace platform {
namespace {

// The byte length of the first `limit` code points (a continuation byte never starts one).
size_t PrefixBytes(std::string_view s, int limit) {
    if (limit <= 0) return s.size();
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // With limit 2, "aéb" is cut at byte 3: the second byte of "é" is skipped here, so the
        // letter counts once.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (n == limit) return i;
        ++n;
    }
    return s.size();
}

}  // namespace

UIInput::UIInput() {
    UIEventSystem::current();
    Method("OnClick", &UIInput::OnClick);
}

void UIInput::value(std::string_view v) {
    v = v.substr(0, PrefixBytes(v, m_characterLimit));
    if (v == m_value) return;
    m_value.assign(v);
    UpdateLabel();
    if (onChange) onChange();
}

void UIInput::label(UILabel* l) {
    m_label = l;
    // Read before UpdateLabel overwrites the label's text.
    if (l && m_defaultText.empty()) m_defaultText = l->text();
    UpdateLabel();
}

void UIInput::defaultText(std::string_view t) {
    m_defaultText.assign(t);
    UpdateLabel();
}

void UIInput::characterLimit(int n) {
    m_characterLimit = n < 0 ? 0 : n;
    // A value already within the limit compares equal there, so onChange runs only when something
    // was cut.
    value(m_value);
}

void UIInput::Insert(std::string_view typed) {
    std::string next = m_value;
    next.append(typed);
    value(next);
}

void UIInput::Submit() {
    // Cleared before the callback, so an onSubmit handler can select the field again.
    m_selected = false;
    if (onSubmit) onSubmit();
}

void UIInput::UpdateLabel() {
    if (UILabel* l = m_label.get()) l->text(m_value.empty() ? m_defaultText : m_value);
}

}  // namespace platform
