#include "progression/QBUser.h"

#include "services/PopupUI.h"

namespace Tollbrook {

QBUser::Hooks& QBUser::hooks() {
    static Hooks s_hooks;
    return s_hooks;
}

void QBUser::ShowShopInducePopup(WealthType type) {
    if (hooks().showShopInducePopup) hooks().showShopInducePopup(type);
}

void QBUser::SetShopPackageInduceData(const ShopData* data) {
    m_shopPackageInduceData = data;
}

void QBUser::ShowShopPackageInducePopup() {
    const ShopData* data = m_shopPackageInduceData;
    if (!data) return;
    // Forgotten before the popup opens, so an offer the popup itself leaves is kept for the next visit.
    m_shopPackageInduceData = nullptr;
    if (hooks().showPackageDetailPopup) hooks().showPackageDetailPopup(*data);
}

void QBUser::ResetRunStateForTest() {
    EnterStageData = nullptr;
    EnterTown.reset();
    Scene = Tollbrook::Scene::None;
    isPlayGameAd = false;
    m_isPlayGame = false;
    m_shopPopup = {};
    m_shopInducePopup = {};
    m_shopInduceData = nullptr;
    hooks() = Hooks{};
    ResetForTest();
}

}  // namespace Tollbrook
