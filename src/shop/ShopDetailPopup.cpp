/*
 * Shows one package row and, unless the popup only informs, sells it. SetPopupInfo takes the row
 * from the popup data, fills in picture, contents and tag, and leaves the button state and limit
 * line to Refresh. For a cash row onClick sends a store request and waits; m_isPurchasing blocks
 * further clicks until the answer, which either goes on to Complete or puts the button back
 * through Refresh. Complete is static, so it can finish a purchase without an open popup.
 */
#include "shop/ShopDetailPopup.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "foundation/Log.h"
#include "foundation/Util.h"
#include "meta/RewardCell.h"
#include "meta/RewardPopupData.h"
#include "platform/base/Formatter.h"
#include "platform/core/Application.h"
#include "progression/QBUtil.h"
#include "progression/ShopStorageManager.h"
#include "progression/tables/RewardPoolTable.h"
#include "progression/tables/ShopTable.h"
#include "services/LangPack.h"
#include "services/SoundManager.h"
#include "shop/ShopDetailPopupData.h"

namespace Tollbrook {

ShopDetailPopup::ShopDetailPopup() {
    Method("onClick", &ShopDetailPopup::onClick);
}

void ShopDetailPopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData,
                                   PopupAction okAction, PopupAction cancelAction,
                                   std::shared_ptr<Nullable> param) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySound(SoundType::effect, kEffect, false);
    // Data of another type leaves the current row and mode unchanged.
    if (const auto* data = dynamic_cast<const ShopDetailPopupData*>(popupData.get())) {
        isOkButtonVisible = data->isOkButtonVisible;
        m_shopData = data->ShopData;
    }
    if (const ShopData* row = m_shopData) {
        // One picture is active at a time, the one at the row's TextureIndex; an index outside the
        // list hides them all.
        for (std::size_t i = 0; i < m_textures.size(); ++i)
            if (m_textures[i]) m_textures[i]->SetActive(static_cast<int>(i) == row->TextureIndex());
        const RewardPoolData* pool = RewardPoolTable::GetData(row->RewardPoolID());
        if (m_gird && pool) {
            const auto& types = pool->RewardTypes();
            const auto& ids = pool->RewardIDs();
            const auto& values = pool->RewardValues();
            // The three lists are read side by side, so the shortest sets the count: 3 types, 3
            // ids and 2 values give 2 rewards.
            const std::size_t n = std::min({types.size(), ids.size(), values.size()});
            for (std::size_t i = 0; i < n; ++i) {
                // A Vip reward fills its own fixed cell and adds nothing to the grid; a value of 7
                // is shown there as "X7". Without that cell it is left out.
                if (types[i] == RewardType::Vip) {
                    if (RewardCell* vip = m_vipRewardCell.get()) {
                        vip->Show(types[i], ids[i]);
                        vip->SetValue(platform::Formatter::Format("X{0}", values[i]));
                    }
                } else if (m_gird->m_grid) {
                    if (RewardCell* cell = Util::CreateObject<RewardCell>(m_gird->m_grid->transform(),
                                                                          m_gird->scrollViewItem))
                        cell->Show(types[i], ids[i], values[i]);
                }
            }
            // Runs after the loop, once all the cells are in the grid.
            m_gird->reposition();
        }
        const bool bonus = !row->TagText().empty();
        if (m_bonusObject) m_bonusObject->SetActive(bonus);
        if (bonus) Util::SetUILabel(m_bonusValueLabel, row->TagText());
    }
    Refresh();
    PopupUI::SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

std::string ShopDetailPopup::LimitText(const ShopData& row) {
    // No counter for the row reads as 0 purchases: with a limit of 2 the line ends in "(0/2)".
    const std::shared_ptr<ShopStorageData> counter = ShopStorageManager::Instance()->Get(&row);
    const int count = counter ? counter->count() : 0;
    std::string pattern(kLimitColor);
    pattern +=
        LangPack::Get(platform::Formatter::Format("PurchaseLimit_{0}", EnumName(row.PurchaseLimitType())));
    pattern += "({1}/{0})";
    // The localised part is a pattern too; a bad placeholder there stays as text.
    return platform::Formatter::Format(pattern, row.PurchaseLimitValue(), count);
}

std::string ShopDetailPopup::ProductId(const ShopData& row) {
    return platform::Formatter::Format("shop.{0}", row.id());
}

void ShopDetailPopup::Refresh() {
    const ShopData* row = m_shopData;
    if (!row) return;
    const bool allowed = ShopStorageManager::Instance()->Valid(row);
    if (vyUIButton* button = m_button.get()) {
        // The buy and confirm buttons are never active together: isOkButtonVisible turns one off
        // and the other on.
        if (platform::SceneObject* obj = button->sceneObject()) obj->SetActive(!isOkButtonVisible);
        // A used-up limit and a pending store request both disable the button, so Refresh has to
        // run after either changes.
        button->Enabled(allowed && !m_isPurchasing);
    }
    if (m_confirmButtonObject) m_confirmButtonObject->SetActive(isOkButtonVisible);
    Util::SetUILabel(m_descLabel, LimitText(*row));
}

void ShopDetailPopup::onClick() {
    const ShopData* row = m_shopData;
    if (!row || m_isPurchasing || isOkButtonVisible || isClosing()) return;
    // A used-up limit grants nothing, whichever way the button was reached.
    if (!ShopStorageManager::Instance()->Valid(row)) return;
    if (row->priceType() != PriceType::Cash) {
        Complete(row, platform::Ref<ShopDetailPopup>(this));
        return;
    }
    // Set before the request goes out, so the Refresh below disables the button and an answer
    // arriving within the call still finds the flag to clear.
    m_isPurchasing = true;
    Refresh();
    platform::Ref<ShopDetailPopup> self(this);
    // The callback keeps the row's id rather than its pointer, and a reference to the popup that
    // it tests before use, as both may be gone by the time the store answers.
    platform::Application::current().purchase().Purchase(
        ProductId(*row), [id = row->id(), self](const platform::PurchaseAnswer& answer) {
            ShopDetailPopup* popup = self.get();
            if (popup) popup->m_isPurchasing = false;
            // Looked up again: the answer may come after the tables were loaded anew.
            const ShopData* paid = ShopTable::GetData(id);
            if (answer.result == platform::PurchaseResult::Approved && paid) {
                // Paid for: granted even when the popup has gone meanwhile.
                Complete(paid, self);
                return;
            }
            Log::i(platform::Formatter::Format("purchase of {0} not completed: {1} {2}", answer.productId,
                                               platform::PurchaseResultName(answer.result), answer.message));
            // The flag was cleared above, so this enables the button again if the limit still
            // allows a purchase.
            if (popup) popup->Refresh();
        });
}

void ShopDetailPopup::Complete(const ShopData* row, platform::Ref<ShopDetailPopup> popup) {
    // Counting and granting come before the popup is touched, so an empty reference skips only the
    // closing; the reward popup is still shown.
    ShopStorageManager::Instance()->Purchase(row);
    QBUtil::RewardList rewards = QBUtil::OnRewardPool(row->RewardPoolID(), 1.0f);
    if (ShopDetailPopup* open = popup.get()) {
        open->m_isPurchasing = false;
        open->HideUI();
    }
    const std::string desc = platform::Formatter::Format(LangPack::Get("PurchaseCompletedDesc"), row->name());
    PopupUI::ShowPopup(PopupType::RewardPopup, std::make_shared<RewardPopupData>(std::move(rewards), desc));
}

}  // namespace Tollbrook
