/*
 * Animates numbers in labels by reading the starting value back from the label's own text.
 * MoveToTime stores the target and starts a routine, which moves the shown value a little each
 * frame and finishes by writing the target itself. Awake must have sized the target list before
 * MoveToTime has an effect.
 */
#include "widgets/LabelRolling.h"

#include <string_view>

#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "platform/base/Parse.h"
#include "platform/core/Time.h"

namespace Tollbrook {

using platform::Numbers;

namespace {

// The shown number: the text before the first "/" (a value over its maximum counts by its value), without
// group commas.
bool ReadShownValue(std::string_view text, float& value) {
    // Without a "/" find returns npos and the whole text is kept. "1,250/2,000" reads as 1250.
    text = text.substr(0, text.find('/'));
    std::string digits;
    digits.reserve(text.size());
    for (char c : text)
        if (c != ',') digits += c;
    return platform::TryParseFloat(digits, value);
}

}  // namespace

void LabelRolling::Awake() {
    m_fValue.assign(m_Label.size(), 0);
}

void LabelRolling::InitValue(int32_t pos, int64_t value) {
    if (platform::UILabel* label = LabelAt(pos)) label->text(platform::Formatter::Format("{0}", value));
}

void LabelRolling::MoveToTime(int32_t pos, int64_t value) {
    if (pos < 0 || static_cast<size_t>(pos) >= m_fValue.size() || static_cast<size_t>(pos) >= m_Label.size())
        return;
    m_fValue[static_cast<size_t>(pos)] = value;
    StartCoroutine("UpdateMoveToTime", UpdateMoveToTime(pos));
}

// Landing on end once less than one step remains keeps the roll from overshooting: 390 toward 400
// by 75 gives 400, not 465.
float LabelRolling::GetMovedValue(float start, float end, float distance) {
    if (start == end || Abs(start - end) < distance) return end;
    return start < end ? start + distance : start - distance;
}

float LabelRolling::Abs(float value) {
    return Numbers::Abs(value);
}

platform::Routine LabelRolling::UpdateMoveToTime(int32_t pos) {
    // The target is copied once, so a later change to m_fValue does not redirect a routine that
    // has already read it.
    const int64_t target = m_fValue[static_cast<size_t>(pos)];
    const float end = static_cast<float>(target);
    float shown = 0;
    {
        // The block ends before the first wait, so no label pointer is held across frames;
        // ShowValue looks the label up again each time. Text that is not a number ends the routine
        // with the label untouched.
        platform::UILabel* label = LabelAt(pos);
        if (!label || !ReadShownValue(label->text(), shown)) co_return;
    }
    const float distance = Abs(shown - end);
    float timeLeft = m_During;
    std::string buffer;
    co_await platform::NextFrame();
    while (true) {
        // The whole distance is spread evenly over m_During: 100 to 400 in 2 s at 0.5 s a frame
        // moves 75 per frame.
        const float step = distance * platform::Time::deltaTime() / m_During;
        shown = GetMovedValue(shown, end, step);
        ShowValue(pos, Numbers::TruncateToInt32(shown), buffer);
        if (timeLeft < 0) {
            // Writes the integer target, since the float value may have lost digits of a large
            // number.
            ShowValue(pos, Numbers::NarrowToInt32(target), buffer);
            co_return;
        }
        timeLeft -= platform::Time::deltaTime();
        co_await platform::NextFrame();
    }
}

platform::UILabel* LabelRolling::LabelAt(int32_t pos) const {
    if (pos < 0 || static_cast<size_t>(pos) >= m_Label.size()) return nullptr;
    return m_Label[static_cast<size_t>(pos)].get();
}

void LabelRolling::ShowValue(int32_t pos, int32_t value, std::string& buffer) {
    platform::UILabel* label = LabelAt(pos);
    if (!label) return;
    // A callback replaces the formatting altogether, so m_isComma has no effect with one.
    if (callback) {
        label->text(callback(value));
        return;
    }
    buffer.clear();
    platform::Formatter::AppendFormat(buffer, m_isComma ? "{0:###,#0}" : "{0}", value);
    label->text(buffer);
}

}  // namespace Tollbrook
