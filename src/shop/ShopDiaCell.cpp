/*
 * Sells a diamond pack through the store, with the cell's button disabled while a request is
 * pending. The answer first frees the cell if it still exists, then looks the row up again by id,
 * and only then counts and grants.
 */
#include "shop/ShopDiaCell.h"

#include "foundation/Log.h"
#include "platform/base/Formatter.h"
#include "platform/core/Application.h"
#include "platform/net/PurchaseService.h"
#include "progression/ShopStorageManager.h"
#include "progression/tables/ShopTable.h"
#include "shop/ShopDetailPopup.h"

namespace Tollbrook {

void ShopDiaCell::onClick() {
    const Tollbrook::ShopData* row = m_shopData;
    if (!row || m_isPurchasing) return;
    // Set ahead of the request, so an answer arriving within the call still clears it, and a
    // second click returns at the check above.
    m_isPurchasing = true;
    if (m_button) m_button->Enabled(false);
    const platform::Ref<ShopDiaCell> self(this);
    platform::Application::current().purchase().Purchase(
        ShopDetailPopup::ProductId(*row), [id = row->id(), self](const platform::PurchaseAnswer& answer) {
            // Only the button and the flag depend on the cell; the steps after this block use the
            // id and static calls.
            if (ShopDiaCell* cell = self.get()) {
                cell->m_isPurchasing = false;
                if (cell->m_button) cell->m_button->Enabled(true);
            }
            const Tollbrook::ShopData* paid = ShopTable::GetData(id);
            if (answer.result != platform::PurchaseResult::Approved || !paid) {
                Log::i(platform::Formatter::Format("purchase of {0} not completed: {1} {2}", answer.productId,
                                                   platform::PurchaseResultName(answer.result),
                                                   answer.message));
                return;
            }
            // Paid for: counted and granted in this one answer, even when the shop has closed meanwhile.
            ShopStorageManager::Instance()->Purchase(paid);
            GrantPurchased(*paid);
        });
}

}  // namespace Tollbrook
