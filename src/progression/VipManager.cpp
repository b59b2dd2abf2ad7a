/*
 * Runs the VIP collection: loading and saving it, paid and free gacha pulls, and the draw of which
 * owned VIP appears. State lives in two settings entries, a list of VIPs and an object with the
 * free-pull dates and counters, and SaveDatas writes both together. A pull takes payment, draws
 * ids, adds experience, saves, then announces itself. Free pulls are claimed through the UseFree
 * methods, which do the bookkeeping but draw nothing.
 */
#include "progression/VipManager.h"

#include <string>

#include "foundation/Config.h"
#include "foundation/JSONText.h"
#include "foundation/Log.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/UIRoot.h"
#include "progression/AchievementManager.h"
#include "progression/AnalyticsManager.h"
#include "progression/QBUser.h"
#include "progression/QBUtil.h"
#include "progression/SavedEntryLoad.h"
#include "progression/TownSaveText.h"
#include "progression/Wealth.h"
#include "progression/tables/VipTable.h"
#include "services/ConfigTable.h"

namespace Tollbrook {

void VipManager::LoadDatas() {
    const bool vipsReadable = LoadVips();
    // The second entry is read before the defaults are written, so a stored copy of the counters
    // survives a first entry that lacks some VIPs.
    const bool secondReadable = LoadSecond();
    // LoadVips keeps no VIP without a row and no repeated id, so a full count means nothing is
    // missing and the entries need no rewrite.
    if (m_dict.size() >= VipTable::Datas().size()) return;
    for (const auto& row : VipTable::Datas())
        if (!Get(row->id())) m_dict.emplace_back(row->id(), std::make_shared<Vip>(row, false));
    // Both flags are needed because SaveDatas replaces both entries: one unreadable entry would
    // otherwise be overwritten on account of the other.
    if (vipsReadable && secondReadable) SaveDatas();
}

bool VipManager::LoadVips() {
    m_dict.clear();
    std::vector<JSONObject> records;
    SavedEntryLoad load(Config::SAVE_VIP_MANAGER_KEY);
    const bool readable = TownSaveText::ReadList(load, records);
    for (const JSONObject& record : records) {
        auto vip = std::make_shared<Vip>(record);
        // Get looks among the VIPs kept so far, so the first of two records with the same id
        // stays.
        if (!vip->VipData() || Get(vip->ID())) {
            load.Note(platform::Formatter::Format("VIP {0} has no row or is listed twice", vip->ID()));
            continue;
        }
        m_dict.emplace_back(vip->ID(), std::move(vip));
    }
    return readable;
}

// False means the entry must not be overwritten yet; an empty text is a new player's state and
// counts as readable.
bool VipManager::LoadSecond() {
    SavedEntryLoad load(Config::SAVE_VIP_MANAGER_SECOND_KEY);
    if (!load.isText()) return false;
    if (load.text().empty()) return true;
    const JSONValue value = JSONText::Read(load.text());
    const JSONMapPtr* map = value.As<JSONMapPtr>();
    if (!map || !*map) {
        // An empty object is readable and changes nothing.
        if (value.Is<JSONMapPtr>()) return true;
        load.Note("the text is not a JSON object");
        return false;
    }
    const JSONObject saved(*map);
    // Absent keys keep the values the manager had; a date that does not read is the minimum date.
    m_freeNormalGachaTime = TownSaveText::ReadDate(saved, "FreeNormalGachaTime", m_freeNormalGachaTime);
    m_freeRareGachaTime = TownSaveText::ReadDate(saved, "FreeRareGachaTime", m_freeRareGachaTime);
    m_freeNormalCount = TownSaveText::ReadInt(saved, "FreeNormalCount", m_freeNormalCount);
    m_normalMultiGachaCount = TownSaveText::ReadInt(saved, "NormalMultiGachaCount", m_normalMultiGachaCount);
    return true;
}

void VipManager::SaveDatas() const {
    JSONList list;
    list.reserve(m_dict.size());
    for (const auto& entry : m_dict) list.emplace_back(entry.second->GetSaveData());
    TownSaveText::WriteList(Config::SAVE_VIP_MANAGER_KEY, std::move(list));

    auto second = std::make_shared<JSONMap>();
    // The four key names must match those in LoadSecond; a renamed key would read as absent there
    // and quietly keep the manager's old value.
    second->Set("FreeNormalGachaTime", JSONValue(m_freeNormalGachaTime.ToString()));
    second->Set("FreeNormalCount", JSONValue(m_freeNormalCount));
    second->Set("FreeRareGachaTime", JSONValue(m_freeRareGachaTime.ToString()));
    second->Set("NormalMultiGachaCount", JSONValue(m_normalMultiGachaCount));
    platform::Application::current().settings().SetString(Config::SAVE_VIP_MANAGER_SECOND_KEY,
                                                          JSONText::Write(JSONValue(std::move(second))));
}

std::shared_ptr<Vip> VipManager::Get(int id) const {
    for (const auto& [vipID, vip] : m_dict)
        if (vipID == id) return vip;
    return nullptr;
}

// Each occurrence of an id counts: {3, 3} gives VIP 3 two experience and lists it twice in the
// result. Ids without a VIP are skipped, so the result can be shorter than the request.
VipManager::VipList VipManager::AddVip(const std::vector<int>& ids) {
    VipList result;
    result.reserve(ids.size());
    for (int id : ids) {
        std::shared_ptr<Vip> vip = Get(id);
        if (!vip) continue;
        vip->AddExp(1);
        result.push_back(std::move(vip));
    }
    return result;
}

// An empty optional means the payment was refused and nothing changed, which differs from a list
// without VIPs.
std::optional<VipManager::VipList> VipManager::GachaNormal(int count) {
    // A single pull is free here: the lobby gates it with the daily count and a video.
    if (count != 1) {
        if (!Wealth::Instance()->Use(WealthType::Gold, NormalMultiPrice())) {
            QBUser::ShowShopInducePopup(WealthType::Gold);
            return std::nullopt;
        }
        // Raised after the payment, so this pull costs the old price and the next ten-pull is the
        // first to feel the increment. The SaveDatas below stores the new count.
        if (count == 10) m_normalMultiGachaCount = platform::Numbers::WrapAdd(m_normalMultiGachaCount, 1);
    }
    VipList result = AddVip(QBUtil::RandomNormalVipGacha(count));
    SaveDatas();
    Announce(count == 1 ? "gacha_normal_box" : "gacha_normal_10_box");
    return result;
}

std::optional<VipManager::VipList> VipManager::GachaRare(int count, bool ignoreUseWealth) {
    // With ignoreUseWealth set, the test stops before Use and no diamonds are taken. The free
    // pull's date is not touched here; UseFreeRareGacha records it.
    if (!ignoreUseWealth &&
        !Wealth::Instance()->Use(WealthType::Diamond, GetGachaPrice(VipGachaType::Rare, count))) {
        QBUser::ShowShopInducePopup(WealthType::Diamond);
        return std::nullopt;
    }
    VipList result = AddVip(QBUtil::RandomRareVipGacha(count));
    // The VIPs are saved before the announcement, so listeners to the broadcast find the new state
    // already stored.
    SaveDatas();
    Announce(count == 1 ? "gacha_special_box" : "gacha_special_10_box");
    return result;
}

void VipManager::Announce(std::string_view gachaName) {
    AnalyticsManager::Instance()->SendGacha(gachaName);
    // The achievement grows by 1 per call, so a ten-pull counts the same as a single one.
    AchievementManager::Instance()->AddAchievementValue(AchievementType::CelebrityInvitation, 1, 0);
    platform::UIRoot::Broadcast("RefreshVipBadge");
}

WealthType VipManager::GetGachaWealthType(VipGachaType type) {
    return type == VipGachaType::Rare ? WealthType::Diamond : WealthType::Gold;
}

// Every count other than 1 gets the ten-pull price, without scaling: a count of 5 costs as much as
// 10.
int VipManager::GetGachaPrice(VipGachaType type, int count) const {
    if (type == VipGachaType::Rare)
        return count == 1 ? ConfigTable::VipInviteRarePrice_1() : ConfigTable::VipInviteRarePrice_10();
    return count == 1 ? 0 : NormalMultiPrice();
}

int VipManager::NormalMultiPrice() const {
    using platform::Numbers;
    // With a base price of 1000, an increment of 100 and 3 earlier ten-pulls, the next costs 1000
    // + 3 * 100 = 1300. Both steps wrap on overflow.
    return Numbers::WrapAdd(
        ConfigTable::VipInviteNormalPrice_10(),
        Numbers::WrapMultiply(m_normalMultiGachaCount, ConfigTable::VipInviteNormalIncrementPrice_10()));
}

// Asking can change state: on a new calendar day the date moves to today and the count returns to
// 0. That reset stays in memory until something calls SaveDatas.
bool VipManager::ValidFreeNormalGacha() {
    const platform::DateTime now = platform::DateTime::Now();
    if (m_freeNormalGachaTime.Date() == now.Date()) return m_freeNormalCount < MAX_FREE_NORMAL_GACHA_COUNT;
    m_freeNormalGachaTime = now;
    m_freeNormalCount = 0;
    return true;
}

bool VipManager::UseFreeNormalGacha() {
    // This check has to come before the increment, since it also starts the new day: yesterday's
    // count becomes 0 here and 1 on the next line.
    if (!ValidFreeNormalGacha()) return false;
    m_freeNormalCount = platform::Numbers::WrapAdd(m_freeNormalCount, 1);
    m_freeNormalGachaTime = platform::DateTime::Now();
    SaveDatas();
    return true;
}

bool VipManager::ValidFreeRareGacha() const {
    // Calendar days are compared, not elapsed hours: a pull used at 23:59 is available again at
    // 00:01.
    return m_freeRareGachaTime.Date() != platform::DateTime::Now().Date();
}

bool VipManager::UseFreeRareGacha() {
    if (!ValidFreeRareGacha()) return false;
    // The date is stored at once, so after a restart the pull still counts as used today.
    m_freeRareGachaTime = platform::DateTime::Now();
    SaveDatas();
    return true;
}

// Covers the experience side alone; whether the wallet can pay is left to ValidEnchantPrice.
bool VipManager::ValidVipEnchatExp() const {
    for (const auto& entry : m_dict)
        if (entry.second->ValidEnchantExp()) return true;
    return false;
}

std::shared_ptr<Vip> VipManager::Appear() const {
    float r = platform::Random::Value();
    for (const auto& entry : m_dict) {
        const Vip& vip = *entry.second;
        // A VIP not owned is skipped before its rate is subtracted, so it takes no share of the
        // draw.
        if (!vip.isPurchase()) continue;
        const float rate = vip.CurrentAppear();
        if (r < rate) return entry.second;
        r -= rate;
    }
    return nullptr;
}

}  // namespace Tollbrook
