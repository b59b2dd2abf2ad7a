/*
 * Reveals an invitation's guests one at a time and offers to draw again. SetPopupInfo takes over
 * the result and shows the first guest; each click on next shows another through
 * ShowSingleAutoVip, and showMultiVip puts them all in a grid once the list is used up or skipped.
 * m_pivot counts the guests already revealed, so it is also the index of the next one. A repeat
 * draw replaces the list and starts the same path over with the same type and count.
 */
#include "meta/VipGainPopup.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "foundation/Util.h"
#include "meta/VipGainPopupData.h"
#include "platform/base/Formatter.h"
#include "progression/QBUtil.h"
#include "progression/Vip.h"
#include "services/SoundManager.h"

namespace Tollbrook {

namespace {

void SetShown(const platform::Ref<platform::SceneObject>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

}  // namespace

VipGainPopup::VipGainPopup() {
    Method("onClickNext", &VipGainPopup::onClickNext);
    Method("onClickSkip", &VipGainPopup::onClickSkip);
    Method("onClickRegacha", &VipGainPopup::onClickRegacha);
}

void VipGainPopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData,
                                PopupAction okAction, PopupAction cancelAction,
                                std::shared_ptr<Nullable> param) {
    // Runs before the base call below, which moves popupData away and would leave nothing to read
    // here.
    if (const auto* data = dynamic_cast<const VipGainPopupData*>(popupData.get())) {
        m_vips = data->Vips;
        m_vipGachaType = data->VipGachaType;
        // Never below the list's length: a count of 10 with 9 guests stays 10, and a count of 0
        // with 3 guests becomes 3.
        m_count = std::max(data->Count, static_cast<int>(data->Vips.size()));
        // Needs the type and count set above, since the repeat price is worked out from them.
        Refresh();
        m_pivot = 0;
        ShowSingleAutoVip();
    }
    for (const platform::Ref<VipGainCell>& cell : m_multiCells)
        if (cell) cell->SetDepth(LowDepth + 2);
    if (m_singleParticles) m_singleParticles->SetDepth(LowDepth + 1);
    PopupUI::SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

void VipGainPopup::OnDestroy() {
    PopupUI::OnDestroy();
    ClearNew();
}

void VipGainPopup::ClearNew() const {
    // A guest drawn twice is in the list twice, so Showing can run more than once on the same Vip.
    for (const std::shared_ptr<Vip>& vip : m_vips)
        if (vip) vip->Showing();
}

WealthType VipGainPopup::getRegachaWealthType() const {
    return m_vipGachaType == VipGachaType::Rare ? WealthType::Diamond : WealthType::Gold;
}

void VipGainPopup::Refresh() {
    PopupUI::Refresh();
    if (vyUIButton* button = m_regachaButton.get()) {
        button->SetIconSpriteName(QBUtil::GetWealthIcon(getRegachaWealthType()));
        button->SetValue(platform::Formatter::Format(
            "{0}", VipManager::Instance()->GetGachaPrice(m_vipGachaType, m_count)));
    }
    if (m_buttonGrid) m_buttonGrid->Reposition();
    OnRefresh();
}

void VipGainPopup::SetButtons(bool ok, bool regacha, bool next, bool skip) {
    SetShown(m_okButtonObject, ok);
    if (m_regachaButton)
        SetShown(platform::Ref<platform::SceneObject>(m_regachaButton->sceneObject()), regacha);
    SetShown(m_nextButtonObject, next);
    SetShown(m_skipButton, skip);
    if (m_buttonGrid) m_buttonGrid->Reposition();
}

void VipGainPopup::ShowSingleAutoVip() {
    const int n = static_cast<int>(m_vips.size());
    // An empty list shows no guest and counts as done at once, which leaves the OK button.
    if (m_pivot < n) {
        ShowSingleVip(m_vips[static_cast<std::size_t>(m_pivot)]);
        ++m_pivot;
    }
    const bool done = m_pivot >= n;
    // Ten guests keep next and skip even after the last one, because next then opens the grid.
    // With three rare guests, the third makes m_pivot 3, and OK and repeat replace next.
    if (n == kMultiCount)
        SetButtons(false, false, true, true);
    else
        SetButtons(done, done && m_vipGachaType == VipGachaType::Rare, !done, false);
}

void VipGainPopup::ShowSingleVip(const std::shared_ptr<Vip>& vip) {
    if (platform::UISprite* glow = m_effectSprite.get()) {
        if (platform::SceneObject* obj = glow->sceneObject()) obj->SetActive(true);
        const VipData* row = vip ? vip->VipData() : nullptr;
        const int grade = row ? row->Grade() : 0;
        // Grade 5 takes index 4; a grade outside the table, or 0 for a missing row, leaves the
        // glow's colour as it was.
        if (grade >= 1 && grade <= static_cast<int>(EFFECT_COLOR_STRINGS.size()))
            glow->color(Util::hexToColor(EFFECT_COLOR_STRINGS[static_cast<std::size_t>(grade - 1)]));
    }
    if (ParticleSystems* particles = m_singleParticles.get()) {
        if (platform::SceneObject* obj = particles->sceneObject()) obj->SetActive(true);
        particles->Play();
    }
    if (m_singleCell) m_singleCell->Show(vip);
    PlayEffect(kEffect);
}

void VipGainPopup::showMultiVip() {
    if (m_singleCell) m_singleCell->Hide();
    SetShown(m_multiObject, true);
    if (m_effectSprite) SetShown(platform::Ref<platform::SceneObject>(m_effectSprite->sceneObject()), false);
    if (m_singleParticles)
        SetShown(platform::Ref<platform::SceneObject>(m_singleParticles->sceneObject()), false);
    // Bounded by the shorter of the two lists, as the layout may hold fewer cells than there are
    // guests.
    const std::size_t shown = std::min(m_multiCells.size(), m_vips.size());
    for (std::size_t i = 0; i < shown; ++i)
        if (m_multiCells[i]) m_multiCells[i]->Show(m_vips[i]);
    // After the grid has drawn their NEW marks.
    ClearNew();
    SetButtons(true, true, false, false);
    PlayEffect(kEffect);
}

void VipGainPopup::onClickNext() {
    // The first guest is shown on opening, so with ten guests nine clicks reveal the rest and the
    // tenth opens the grid.
    if (m_pivot < static_cast<int>(m_vips.size()))
        ShowSingleAutoVip();
    else
        showMultiVip();
}

void VipGainPopup::onClickSkip() {
    // Marks all guests as revealed, so a later next also leads to the grid.
    m_pivot = static_cast<int>(m_vips.size());
    showMultiVip();
}

void VipGainPopup::onClickRegacha() {
    // A single normal invitation is free only through the daily count and a video, never from here.
    if (isClosing() || (m_vipGachaType == VipGachaType::Normal && m_count == 1)) return;
    // The drawn guests, their experience and the payment are written together by the draw itself.
    std::optional<VipManager::VipList> drawn = m_vipGachaType == VipGachaType::Rare
                                                   ? VipManager::Instance()->GachaRare(m_count, false)
                                                   : VipManager::Instance()->GachaNormal(m_count);
    // Without a result the guests on screen stay as they are, and only the Refresh at the end
    // runs.
    if (drawn) {
        // The guests shown so far have been seen.
        ClearNew();
        m_vips = std::move(*drawn);
        // Only the grid needs hiding: the glow, particles and single cell that showMultiVip
        // switched off are switched on again by ShowSingleVip.
        SetShown(m_multiObject, false);
        m_pivot = 0;
        ShowSingleAutoVip();
    }
    // Runs whether or not the draw succeeded, so the price is updated and OnRefresh is raised
    // either way.
    Refresh();
}

}  // namespace Tollbrook
