#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {

class UILabel;

// A text field: its value, shown on its label, or the default text while the value is empty. Typing
// comes from the host through Insert; characterLimit counts code points (0: no limit).
class UIInput : public Behaviour {
public:
    UIInput();

    const std::string& value() const { return m_value; }
    // Cut to the character limit; onChange runs when the value changes.
    void value(std::string_view v);

    UILabel* label() const { return m_label.get(); }
    // The label's current text becomes the default text when none is set.
    void label(UILabel* l);
    const std::string& defaultText() const { return m_defaultText; }
    void defaultText(std::string_view t);
    int characterLimit() const { return m_characterLimit; }
    void characterLimit(int n);

    bool isSelected() const { return m_selected; }
    void isSelected(bool s) { m_selected = s; }

    // Appends typed text (as far as the limit allows).
    void Insert(std::string_view typed);
    // Ends the entry: runs onSubmit and drops the selection.
    void Submit();

    std::function<void()> onSubmit;
    std::function<void()> onChange;

private:
    void OnClick() { m_selected = true; }
    void UpdateLabel();

    std::string m_value;
    std::string m_defaultText;
    Ref<UILabel> m_label;
    int m_characterLimit = 0;
    bool m_selected = false;
};

}  // namespace platform
