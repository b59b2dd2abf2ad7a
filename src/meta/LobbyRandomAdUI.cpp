/*
 * Offers a free shop row in the lobby in return for watching a video. CheckValidAD looks for a row
 * that can still be taken and shows it, or hides the bubble when none is left. A tap plays the
 * video, its callback grants the row through GrantFreeShopRow, and a successful grant starts the
 * search again. m_selectShopData is the row on offer, and null means there is nothing to tap.
 */
#include "meta/LobbyRandomAdUI.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "foundation/Config.h"
#include "foundation/Util.h"
#include "meta/FreeShopRow.h"
#include "meta/RewardPopupData.h"
#include "platform/base/Formatter.h"
#include "progression/AdvertisementManager.h"
#include "progression/QBUser.h"
#include "progression/QBUtil.h"
#include "progression/ShopStorageManager.h"
#include "progression/tables/RewardPoolTable.h"
#include "progression/tables/ShopTable.h"
#include "services/AlertManager.h"
#include "services/LangPack.h"
#include "services/PopupUI.h"
#include "services/SoundManager.h"

namespace Tollbrook {

LobbyRandomAdUI::LobbyRandomAdUI() {
    Method("onClick", &LobbyRandomAdUI::onClick);
}

void LobbyRandomAdUI::Start() {
    CheckValidAD();
}

void LobbyRandomAdUI::CheckValidAD() {
    for (const int32_t id : m_shopIds) {
        if (!_checkValidAD(id)) continue;
        // Moves the front id to the back so that the offers take turns: when the first of 1, 2, 3
        // is shown, the order becomes 2, 3, 1 and the next search starts at 2. The loop must end
        // here, as its elements have just shifted.
        std::rotate(m_shopIds.begin(), m_shopIds.begin() + 1, m_shopIds.end());
        return;
    }
    Hide();
}

// More than a test: a row that passes is also put on show, so a true result means the bubble is
// already filled.
bool LobbyRandomAdUI::_checkValidAD(int32_t shopID) {
    const ShopData* row = ShopTable::GetData(shopID);
    if (!row || !ShopStorageManager::Instance()->Valid(row)) return false;
    // A pool row whose pool is missing would play a video for nothing.
    const bool pool = row->id() != Config::AD_SHOP_GOLD_ID && row->id() != Config::AD_SHOP_GEM_ID;
    if (pool && !RewardPoolTable::GetData(row->RewardPoolID())) return false;
    _show(row);
    return true;
}

void LobbyRandomAdUI::_show(const ShopData* shopData) {
    m_selectShopData = shopData;
    if (m_contentObject) m_contentObject->SetActive(shopData != nullptr);
    if (!shopData) return;
    // The row id picks the skin by its distance from DEFAULT_START_ID: an id 2 above it uses
    // m_skinNames[2]. Outside the list the skin name stays as it was.
    const int32_t skin = shopData->id() - DEFAULT_START_ID;
    if (m_skeleton) {
        if (skin >= 0 && skin < static_cast<int32_t>(m_skinNames.size()))
            m_skeleton->initialSkinName(m_skinNames[static_cast<size_t>(skin)]);
        // Rebuilds the skeleton, so the skin name has to be set before this and the animation
        // started after it.
        m_skeleton->Initialize(true);
        m_skeleton->state().SetAnimation(0, kAnimation, true);
    }
    Util::SetUILabel(m_rewardLabel, platform::Formatter::Format("+{0}", Amount(*shopData)));
}

void LobbyRandomAdUI::Hide() {
    m_selectShopData = nullptr;
    if (m_contentObject) m_contentObject->SetActive(false);
}

int32_t LobbyRandomAdUI::Amount(const ShopData& row) {
    if (row.id() == Config::AD_SHOP_GEM_ID) return QBUser::Instance()->GetShopFreeGem(&row);
    if (row.id() == Config::AD_SHOP_GOLD_ID) return QBUser::Instance()->GetShopFreeGold(&row);
    // Rows other than the two free currencies show their Price as the amount.
    return row.Price();
}

void LobbyRandomAdUI::onClick() {
    const ShopData* row = m_selectShopData;
    if (!row || m_isWatching) return;
    AdvertisementManager* ads = AdvertisementManager::Instance();
    if (!ads) return;
    if (SoundManager* sound = SoundManager::instance())
        sound->PlaySound(SoundType::effect, "btn_main", false);
    // Set before the video is requested, so a callback that runs at once can still clear it; until
    // then further taps are ignored.
    m_isWatching = true;
    const platform::Ref<LobbyRandomAdUI> self(this);
    // The callback keeps the id and looks the row up again, so it does not depend on what the
    // bubble shows by then.
    const int32_t id = row->id();
    ads->ShowRewardBasedVideo(
        [self, id](bool success) {
            // An earned reward is granted even when the lobby was left meanwhile.
            const bool granted = success && GrantRow(ShopTable::GetData(id));
            LobbyRandomAdUI* bubble = self.get();
            if (!bubble) return;
            bubble->m_isWatching = false;
            // After a failed video or a refused grant the same offer stays up.
            if (granted) bubble->CheckValidAD();
        },
        row->AnalyticsText());
}

bool LobbyRandomAdUI::GrantRow(const ShopData* row) {
    return GrantFreeShopRow(row);
}

}  // namespace Tollbrook
