/*
 * Reads a town row from JSON, checks that its price lists match and links the town to its quest
 * rows. Quests are looked up while the row is being read, so the "TownQuests" rows must be loaded
 * before the towns. Update runs the same code over a filled row, so what an absent column does
 * differs by field: most lists are emptied, but the quests are kept.
 */
#include "progression/tables/TownData.h"

#include <optional>
#include <string_view>

#include "foundation/Util.h"
#include "platform/base/TextUtil.h"
#include "progression/tables/TableCells.h"
#include "progression/tables/TownQuestTable.h"
#include "progression/tables/TownTable.h"

namespace Tollbrook {

void TownData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void TownData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

void TownData::setDatas(const JSONObject& data) {
    const std::string_view table = TownTable::tableName;
    m_EnchantIdGarland = data.GetInt("EnchantIdGarland");
    m_EnchantIdChair = data.GetInt("EnchantIdChair");
    m_EnchantIdTable = data.GetInt("EnchantIdTable");
    m_EnchantIdSign = data.GetInt("EnchantIdSign");
    if (m_EnchantIDs.empty())
        m_EnchantIDs = {m_EnchantIdGarland, m_EnchantIdChair, m_EnchantIdTable, m_EnchantIdSign};
    m_TownFileName = TableCells::Text(data, "TownFileName");
    m_LockType = TableCells::Enum<PaymentType>(data, table, id(), "LockType");
    m_LockTownID = data.GetInt("LockTownID");
    m_LockTownProgressDay = data.GetInt("LockTownProgressDay");
    m_RandomStageGuestWaitOrderDecrementSec = data.GetFloat("RandomStageGuestWaitOrderDecrementSec");
    // Must run before the size check below, which compares the amounts with the currencies read
    // here.
    ReadPriceTypes(data);
    // Absent amounts become an empty list, which passes only when there are no currencies either.
    // Two currencies with "100/5" pass; with "100" alone the row is rejected.
    m_Prices = TableCells::IntList(data, table, id(), "Prices").value_or(std::vector<int>{});
    // A currency without its amount would leave the purchase reading past the amounts.
    if (!m_PriceTypes.empty() && m_Prices.size() != m_PriceTypes.size())
        TableCells::Fail("Prices must hold one amount per entry of PriceTypes", table, id(), "Prices");
    m_BGM = TableCells::Text(data, "BGM");
    m_StartStageID = data.GetInt("StartStageID");
    m_RandomStageID = data.GetInt("RandomStageID");
    m_RandomBossStageID = data.GetInt("RandomBossStageID");
    m_BossIntervalDays = data.GetInt("BossIntervalDays");
    m_GoldPerCoin = data.GetInt("GoldPerCoin");
    // Without the column, the ids and quests already held stay as they are.
    if (std::optional<std::vector<int>> questIDs = TableCells::IntList(data, table, id(), "TownQuestIDs")) {
        m_TownQuestIDs = std::move(*questIDs);
        // Emptied first, or an Update would add the quests a second time. Ids without a quest row
        // are skipped, so with "3/9/4" and no quest 9 there are three ids but two quests, and
        // positions in the two lists need not match. The shared handles keep these quest rows
        // alive even if their table lets them go.
        m_TownQuestDatas.clear();
        for (int questID : m_TownQuestIDs)
            if (std::shared_ptr<const TownQuestData> quest = TownQuestTable::GetShared(questID))
                m_TownQuestDatas.push_back(std::move(quest));
    }
    m_DecorationIDs = TableCells::IntList(data, table, id(), "DecorationIDs").value_or(std::vector<int>{});
    m_GuestIDs = TableCells::IntList(data, table, id(), "GuestIDs").value_or(std::vector<int>{});
    m_MachineID = data.GetInt("MachineID");
}

void TownData::ReadPriceTypes(const JSONObject& data) {
    // Cleared before the absence test, so an Update without the column leaves the town with no
    // currencies.
    m_PriceTypes.clear();
    if (data.Get("PriceTypes").IsNothing()) return;
    const std::optional<std::string> text = data.GetString("PriceTypes");
    // The cell is present but can't be read as text, such as a truth value; that is an error,
    // unlike an absent cell.
    if (!text) TableCells::Fail("PriceTypes holds no text", TownTable::tableName, id(), "PriceTypes");
    for (const std::string& item : platform::TextUtil::Split(*text, '/')) {
        try {
            // Entries keep the order of the cell, so the first currency pairs with the first
            // amount in Prices. One unknown name rejects the whole row.
            m_PriceTypes.push_back(Util::Parse<WealthType>(item));
        } catch (const UtilError& error) {
            TableCells::Fail(error.what(), TownTable::tableName, id(), "PriceTypes");
        }
    }
}

}  // namespace Tollbrook
