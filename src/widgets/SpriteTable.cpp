/*
 * Lays out a row of items leftwards from the table's origin, then moves the table itself to align
 * the row. SetNumber and ShowIcon both send their items through PlaceItem, which accumulates the
 * running width, and end in Finish, which turns that width into a shift. SetNumber only sets the
 * items' flags; ApplyNumber, called from Update, passes them on to the scene objects and starts
 * the scoring pass. While that pass runs, Roll stops one animation at a time and RelayoutActive
 * places the active items again.
 */
#include "widgets/SpriteTable.h"

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "widgets/AutoUiSpriteAnim.h"

namespace Tollbrook {

using platform::Vector3;

void SpriteTable::Awake() {
    SetUp();
}

void SpriteTable::OnEnable() {
    m_isUpdate = true;
}

void SpriteTable::OnDisable() {
    m_isUpdate = false;
}

void SpriteTable::SetUp() {
    // Awake, SetNumber and ShowIcon all come through here, so whichever is first does the set-up.
    // A second pass would hide the items again and add the icons twice.
    if (m_isInited) return;
    m_isInited = true;
    for (const platform::Ref<SpriteTableItem>& ref : spriteItemArray) {
        SpriteTableItem* item = ref.get();
        if (!item) continue;
        item->Init();
        if (item->Type == SpriteTableItem::ItemType::Icon) spriteIconItemArray.push_back(ref);
    }
    // Taken once, before Finish first moves the table. Finish starts from this x each time, so
    // shifts do not add up over repeated calls.
    defaultLocalPosition = transform()->localPosition();
}

// The width is refreshed first because the margins may be derived from it. Three items of width 20
// without fixed margins land at x -10, -30 and -50 and leave sum at 60.
void SpriteTable::PlaceItem(SpriteTableItem& item, float& sum, float& firstWidth) const {
    item.UpdateWidth(WidthRate);
    item.IsActive(true);
    const float right = item.GetRightMargin();
    if (platform::Transform* target = item.targetTransform.get()) {
        const Vector3 p = target->localPosition();
        target->localPosition({-(sum + right), p.y, p.z});
    }
    sum += right + item.GetLeftMargin();
    // Zero means not found yet, so items without a width are passed over until one has a width.
    if (firstWidth == 0 && item.Width() != 0) firstWidth = item.Width();
}

void SpriteTable::Finish(const SpriteTableItem* last, float sum, float firstWidth) {
    // A fixed left margin of the leftmost item is replaced by half its width, so the total ends at
    // half a width beyond its position and not at the margin.
    if (last && last->FixedMargin) sum = sum - last->LeftMargin + last->Width() / 2;
    m_totalWidth = sum;

    float shift = 0;
    // With three items of width 20 the total is 60. Left shifts by 50 and brings the last item, at
    // -50, onto the default position; Center shifts by 30 and puts the middle one there; Right
    // shifts by 10 for the first.
    switch (align) {
        case Align::Left:
            shift = last ? m_totalWidth - last->Width() / 2 : 0.0f;
            break;
        case Align::Center:
            shift = m_totalWidth / 2;
            break;
        case Align::Right:
            shift = firstWidth / 2;
            break;
    }
    platform::Transform* t = transform();
    const Vector3 p = t->localPosition();
    t->localPosition({xScale * shift + defaultLocalPosition.x, p.y, p.z});
}

void SpriteTable::SetNumber(int n) {
    SetUp();
    m_num = n;
    if (n < 0) return;

    m_isNumberSet = true;
    // Every flag is cleared first and PlaceItem sets it again, so items the loop below skips stay
    // flagged off and ApplyNumber hides them.
    for (const platform::Ref<SpriteTableItem>& ref : spriteItemArray)
        if (SpriteTableItem* item = ref.get()) item->IsActive(false);

    float sum = 0;
    float firstWidth = 0;
    bool done = false;
    const SpriteTableItem* last = nullptr;
    for (const platform::Ref<SpriteTableItem>& ref : spriteItemArray) {
        SpriteTableItem* item = ref.get();
        if (!item) continue;
        // Once the digits run out, further number and comma items are skipped, but icons are still
        // placed. With a comma after three digits, 100 ends before the comma while 1000 goes past
        // it.
        if (done && item->Type != SpriteTableItem::ItemType::Icon) continue;
        if (item->Type == SpriteTableItem::ItemType::Number) {
            const int digit = n % 10;
            n /= 10;
            item->SingleDigit(digit);
            const std::string name = platform::Formatter::Format("{0}{1}{2}", strSpriteNumNamePrefix, digit,
                                                                 strSpriteNumNamePostfix);
            // The name has to be set before PlaceItem, which measures the sprite's atlas entry.
            Util::SetUISpriteFileName(platform::Ref<platform::UISprite>(item->SpriteImage()), name, true);
            // Tested after the digit is taken, so 0 still shows one digit.
            done = n <= 0;
        }
        PlaceItem(*item, sum, firstWidth);
        last = item;
    }
    Finish(last, sum, firstWidth);
}

void SpriteTable::ShowIcon(int n) {
    SetUp();
    if (n < 0 || n > static_cast<int>(spriteIconItemArray.size())) return;
    for (const platform::Ref<SpriteTableItem>& ref : spriteIconItemArray) {
        if (SpriteTableItem* item = ref.get()) {
            item->IsActive(false);
            item->SetObjectActive(false);
        }
    }
    m_totalWidth = 0;

    float sum = 0;
    float firstWidth = 0;
    const SpriteTableItem* last = nullptr;
    // Placement runs from the right, so icon n - 1 goes first and icon 0 ends up leftmost.
    for (int i = n - 1; i >= 0; --i) {
        SpriteTableItem* item = spriteIconItemArray[static_cast<size_t>(i)].get();
        if (!item) continue;
        PlaceItem(*item, sum, firstWidth);
        item->SetObjectActive(true);
        last = item;
    }
    Finish(last, sum, firstWidth);
}

void SpriteTable::Update() {
    if (!m_isInited) return;
    ApplyNumber();
    Roll();
    if (m_isScoring) RelayoutActive();
}

void SpriteTable::ApplyNumber() {
    // Without m_isUpdate the pending flag stays set, so a number given while the table is disabled
    // is applied after it is enabled.
    if (!m_isUpdate || !m_isNumberSet) return;
    for (const platform::Ref<SpriteTableItem>& ref : spriteItemArray) {
        SpriteTableItem* item = ref.get();
        if (!item) continue;
        item->SetObjectActive(item->IsActive());
        if (IsPlayAnimation && item->isAnimation())
            if (AutoUiSpriteAnim* anim = item->SpriteAnim()) anim->currentIndex = item->SingleDigit();
    }
    m_isNumberSet = false;
    if (IsPlayAnimation) {
        m_isScoring = true;
        m_scoringIndex = 0;
    }
}

void SpriteTable::Roll() {
    if (!m_isScoring || !IsPlayAnimation) return;
    const int count = static_cast<int>(spriteItemArray.size());
    while (m_scoringIndex < count) {
        SpriteTableItem* item = spriteItemArray[static_cast<size_t>(m_scoringIndex)].get();
        AutoUiSpriteAnim* anim =
            item && item->IsActive() && item->isAnimation() ? item->SpriteAnim() : nullptr;
        if (anim) break;
        ++m_scoringIndex;  // nothing rolls here
    }
    if (m_scoringIndex >= count) {
        m_isScoring = false;
        return;
    }

    // The loop above stopped on an item that has an animation, so neither this dereference nor the
    // one below meets null.
    SpriteTableItem& item = *spriteItemArray[static_cast<size_t>(m_scoringIndex)];
    m_scoringTimer += platform::Time::deltaTime();
    if (m_scoringTimer <= m_scoringTime) return;
    AutoUiSpriteAnim& anim = *item.SpriteAnim();
    // The timer is not reset here, so once the minimum time is over this is tested each frame
    // until the animation is on the wanted digit.
    if (anim.currentIndex != item.SingleDigit()) return;
    anim.Stop();
    m_scoringTimer = 0;
    ++m_scoringIndex;
}

// Finish is not called, so the table's position and total width stay as SetNumber left them.
void SpriteTable::RelayoutActive() {
    float sum = 0;
    float firstWidth = 0;
    for (const platform::Ref<SpriteTableItem>& ref : spriteItemArray) {
        SpriteTableItem* item = ref.get();
        if (item && item->IsActive()) PlaceItem(*item, sum, firstWidth);
    }
}

}  // namespace Tollbrook
