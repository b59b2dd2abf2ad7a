/*
 * Switches the lobby's badge objects on or off by asking the achievement, VIP, farm and upgrade
 * managers for their current state. Nothing is remembered between calls: a refresh asks again and
 * hands the answer to SetBadge, so a badge keeps its last look until its own refresh runs. The
 * upgrade badge takes the most work, as it walks the upgrade table and looks up enchant records
 * until one qualifies.
 */
#include "progression/BadgeManager.h"

#include <memory>
#include <vector>

#include "platform/core/World.h"
#include "progression/AchievementManager.h"
#include "progression/EnchantManager.h"
#include "progression/FarmManager.h"
#include "progression/TownManager.h"
#include "progression/VipManager.h"
#include "progression/tables/UpgradeTable.h"

namespace Tollbrook {

namespace {

// One qualifying record ends the search. An absent list, or an id without a record, counts as not
// affordable.
bool AnyAffordable(const std::optional<std::vector<int>>& ids) {
    if (!ids) return false;
    for (int id : *ids) {
        const std::shared_ptr<EnchantEntity> entity = EnchantManager::Instance()->Get(id);
        if (entity && entity->ValidEnchant()) return true;
    }
    return false;
}

// Without a lock town, or when that town is not found, the row is asked with "not owned" and 0
// days.
bool IsOffered(const UpgradeData& row) {
    bool owned = false;
    int32_t days = 0;
    if (row.LockTownID() > 0) {
        if (const std::shared_ptr<Town> town = TownManager::Instance()->Get(row.LockTownID())) {
            owned = town->isPurchase();
            days = town->BusinessDays();
        }
    }
    return row.IsOffered(owned, days);
}

}  // namespace

BadgeManager::BadgeManager() {
    Method("RefreshVipBadge", &BadgeManager::RefreshVipBadge);
}

void BadgeManager::ResetForTest() {
    UI_Singleton<BadgeManager>::ResetForTest();
}

void BadgeManager::SetBadge(const platform::Ref<platform::SceneObject>& badge, bool visible) {
    if (platform::SceneObject* obj = badge.get()) obj->SetActive(visible);
}

void BadgeManager::Refresh() {
    RefreshMenu();
    RefreshVipBadge();
    RefreshFarm();
    RefreshUpgrade();
    RefreshVipGacha();
}

void BadgeManager::RefreshMenu() {
    if (!m_menuObject) return;
    SetBadge(m_menuObject, AchievementManager::Instance()->IsRewardAchievement());
}

void BadgeManager::RefreshVipBadge() {
    if (!m_vipObject) return;
    SetBadge(m_vipObject, VipManager::Instance()->ValidVipEnchatExp());
}

void BadgeManager::RefreshFarm() {
    if (!m_farmObject) return;
    SetBadge(m_farmObject, FarmManager::Instance()->IsCompleteField());
}

void BadgeManager::RefreshUpgrade() {
    // Checked before the table walk, so a scene without this badge does not pay for it.
    if (!m_upgradeObject) return;
    SetBadge(m_upgradeObject, IsUpgradeAffordable());
}

void BadgeManager::RefreshVipGacha() {
    if (!m_vipGachaObject) return;
    VipManager* vips = VipManager::Instance();
    SetBadge(m_vipGachaObject, vips->ValidFreeNormalGacha() || vips->ValidFreeRareGacha());
}

bool BadgeManager::IsUpgradeAffordable() {
    for (const auto& row : UpgradeTable::Datas()) {
        if (!IsOffered(*row)) continue;
        // The list of a Link row holds ids of other upgrade rows, not enchant ids, so it takes one
        // more lookup. Only one level is followed: a linked row's list is read as enchant ids.
        if (row->UpgradeViewType() != UpgradeViewType::Link) {
            if (AnyAffordable(row->EnchantEntitys())) return true;
            continue;
        }
        if (!row->EnchantEntitys()) continue;
        for (int linkID : *row->EnchantEntitys()) {
            const UpgradeData* linked = UpgradeTable::GetData(linkID);
            if (linked && AnyAffordable(linked->EnchantEntitys())) return true;
        }
    }
    return false;
}

void BadgeManager::RefreshUpgradeIfPresent() {
    if (applicationIsQuitting) return;
    // An existing instance skips the scene search. The world is tested for null before current()
    // is used, and Instance() is reached only once a controller is known.
    if (!HasInstance() &&
        (!platform::World::currentOrNull() || !platform::World::current().FindFirstActive<BadgeManager>()))
        return;
    if (BadgeManager* badges = Instance()) badges->RefreshUpgrade();
}

}  // namespace Tollbrook
