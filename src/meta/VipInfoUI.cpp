/*
 * Fills a card face from a guest's two data rows and its current state. Show writes all parts in
 * one pass and passes the level section on to VipLevelUI; GradeMarks is shared with the collection
 * card, which uses the result as a cover index.
 */
#include "meta/VipInfoUI.h"

#include <cmath>
#include <cstddef>

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "progression/Vip.h"

namespace Tollbrook {

namespace {

void SetRate(const platform::Ref<platform::UILabel>& label, float rate) {
    // Rates are fractions: 0.25 is formatted as 25 with a percent sign.
    Util::SetUILabel(label, platform::Formatter::Format(VipInfoUI::kRateFormat, rate * 100.0f));
}

}  // namespace

int VipInfoUI::GradeMarks(int grade) {
    // Grade 4 gives 1.5 and so 1. Floor rather than a plain cast matters below grade 1: grade 0
    // gives -0.5 and so -1, not 0.
    return static_cast<int>(std::floor(static_cast<float>(grade - 1) * 0.5f));
}

void VipInfoUI::Show(const Vip* vip) {
    if (!vip) return;
    const VipData* row = vip->VipData();
    const GuestData* guest = vip->GuestData();
    // Returns before anything is written, so the card keeps its previous content.
    if (!row || !guest) return;

    Util::SetUILabel(m_nameLabel, guest->name());
    Util::SetUILabel(m_descLabel, guest->descript());
    if (m_bgSprite) m_bgSprite->color(row->BgColor());
    Util::SetUISpriteFileName(m_characterSprite, row->IconFileName(), true);

    if (m_starListUI) m_starListUI->Show(static_cast<float>(row->Grade()));
    const int marks = GradeMarks(row->Grade());
    for (std::size_t i = 0; i < m_gradeObjects.size(); ++i)
        if (m_gradeObjects[i]) m_gradeObjects[i]->SetActive(static_cast<int>(i) < marks);

    if (m_vipLevelUI) m_vipLevelUI->Show(vip);

    SetRate(m_currentTipLabel, vip->CurrentTip());
    SetRate(m_nextTipLabel, vip->NextTip());
    SetRate(m_currentAppearLabel, vip->CurrentAppear());
    SetRate(m_nextAppearLabel, vip->NextAppear());
    SetRate(m_currentDropGemLabel, vip->CurrentDropGemRate());
    SetRate(m_nextDropGemLabel, vip->NextDropGemRate());
}

}  // namespace Tollbrook
