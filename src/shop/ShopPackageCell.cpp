/*
 * Shows a package row and opens its detail popup, either to buy or just to inform. Show lets the
 * base cell fill the common parts, then Refresh sets the button and limit line from
 * ShopStorageManager. Both popup callbacks run Refresh again, since the limit may have changed
 * meanwhile.
 */
#include "shop/ShopPackageCell.h"

#include "foundation/Util.h"
#include "platform/ui/UIRoot.h"
#include "progression/QBUser.h"
#include "progression/ShopStorageManager.h"

namespace Tollbrook {

ShopPackageCell::ShopPackageCell() {
    Method("onClickInfo", &ShopPackageCell::onClickInfo);
}

void ShopPackageCell::Show(const Tollbrook::ShopData* data) {
    ShopCell::Show(data);
    if (data) Util::SetUISpriteFileName(m_bgSprite, data->BgFileName(), true);
    Refresh();
}

void ShopPackageCell::Refresh() {
    const Tollbrook::ShopData* row = m_shopData;
    if (!row) return;
    const bool allowed = ShopStorageManager::Instance()->Valid(row);
    if (m_button) m_button->Enabled(allowed);
    Util::SetUILabel(m_lockLabel, LimitLine(*row, kLimitKey, allowed));
}

void ShopPackageCell::onClick() {
    const Tollbrook::ShopData* row = m_shopData;
    if (!row) return;
    const platform::Ref<ShopPackageCell> self(this);
    QBUser::ShowShopPackagePopup(row, false, [self] {
        if (ShopPackageCell* cell = self.get()) cell->Refresh();
        // Outside the cell check on purpose of order: the broadcast goes out even when the cell is
        // gone by the time the popup answers.
        platform::UIRoot::Broadcast("refreshStarterPack");
    });
}

void ShopPackageCell::onClickInfo() {
    const Tollbrook::ShopData* row = m_shopData;
    if (!row) return;
    const platform::Ref<ShopPackageCell> self(this);
    QBUser::ShowShopPackagePopup(row, true, [self] {
        if (ShopPackageCell* cell = self.get()) cell->Refresh();
    });
}

}  // namespace Tollbrook
