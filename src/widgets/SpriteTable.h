#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/EnumNames.h"
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "widgets/SpriteTableItem.h"

namespace Tollbrook {

// A number drawn right to left from UI sprites: digits, thousands commas and icons placed by their atlas
// widths and margins, then the whole block aligned on the table's position. With IsPlayAnimation the
// digits roll as frame animations and settle one after another from the right.
class SpriteTable : public platform::Behaviour {
public:
    enum class Align { Left = 0, Right = 1, Center = 2 };

    // Index 0 is the right end.
    std::vector<platform::Ref<SpriteTableItem>> spriteItemArray;
    bool IsPlayAnimation = false;
    std::string strSpriteNumNamePrefix = "score_num_";
    std::string strSpriteNumNamePostfix;
    Align align = Align::Center;
    // Factor on every atlas width.
    float WidthRate = 1;
    // Factor on the alignment shift.
    float xScale = 1;

    // Lays out n; a negative n is only stored. The items' objects follow in the next frame.
    void SetNumber(int n);
    // Shows the first n icon items (icon 0 leftmost) and hides the others; n out of range does nothing.
    void ShowIcon(int n);

    int Num() const { return m_num; }
    float TotalWidth() const { return m_totalWidth; }
    bool IsScoring() const { return m_isScoring; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetUp();
    // Places the item right of the running sum and advances it; the first non-zero width is kept.
    void PlaceItem(SpriteTableItem& item, float& sum, float& firstWidth) const;
    // The end correction of the last placed item, the total width and the block's alignment shift.
    void Finish(const SpriteTableItem* last, float sum, float firstWidth);
    void ApplyNumber();
    void Roll();
    void RelayoutActive();

    int m_num = 0;
    float m_totalWidth = 0;
    std::vector<platform::Ref<SpriteTableItem>> spriteIconItemArray;
    bool m_isUpdate = false;
    bool m_isNumberSet = false;
    bool m_isScoring = false;
    // Minimum roll time per digit, seconds.
    float m_scoringTime = 0.4f;
    float m_scoringTimer = 0;
    int m_scoringIndex = 0;
    bool m_isInited = false;
    platform::Vector3 defaultLocalPosition;
};

template <>
struct EnumNames<SpriteTable::Align> {
    static constexpr std::pair<SpriteTable::Align, std::string_view> members[] = {
        {SpriteTable::Align::Left, "Left"},
        {SpriteTable::Align::Right, "Right"},
        {SpriteTable::Align::Center, "Center"},
    };
};

}  // namespace Tollbrook
