/*
 * Loads, saves and refills the baskets. A refill measures the room, draws what it can from the
 * storehouse through MaterialManager and prices only the remainder. GetUseRefillGold does the same
 * sum without touching anything, so a change to one of them has to be made in the other, or the
 * quoted price and the booked one drift apart.
 */
#include "progression/BasketManager.h"

#include <charconv>

#include "foundation/Config.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"
#include "progression/MaterialManager.h"
#include "progression/SavedEntryLoad.h"
#include "progression/StageRecordManager.h"
#include "progression/TownSaveText.h"
#include "progression/tables/BasketTable.h"

namespace Tollbrook {

namespace {

// A row at any upgrade level is enough.
bool HasBasketRow(int32_t materialID) {
    for (const auto& row : BasketTable::Datas())
        if (row->MaterialID() == materialID) return true;
    return false;
}

// Without a material row the price is 0, so a refill then costs nothing.
int32_t Price(const Basket& basket) {
    const MaterialData* data = basket.MaterialData();
    return data ? data->PurchasePrice() : 0;
}

// The room to fill, never more than the basket holds: a stock below zero (set by code; a saved one is
// read as 0) must not be charged as more units than fit.
int32_t Room(const Basket& basket) {
    const BasketData* data = basket.BasketData();
    const int32_t capacity = data ? platform::Numbers::Max(data->MaxValue(), 0) : 0;
    // With capacity 10, a stock of -3 leaves 13 empty, cut to 10 here. A stock of 12 gives -2,
    // which stays negative and tells the callers there is nothing to fill.
    return platform::Numbers::Min(basket.GetEmptyValue(), capacity);
}

void AppendInt(std::string& out, int32_t value) {
    // The longest value, -2147483648, takes 11 characters, so to_chars cannot run out of space and
    // its error code needs no check.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// Costs are negative amounts of gold: 4 units at 25 give -100.
int32_t Cost(int32_t units, int32_t price) {
    return platform::Numbers::WrapNegate(platform::Numbers::WrapMultiply(units, price));
}

}  // namespace

void BasketManager::LoadDatas() {
    // Cleared first, so the duplicate check below sees only this load's baskets. A basket pointer
    // taken before the load stays valid, but its object is no longer in the list that gets saved.
    m_dict.clear();
    std::vector<JSONObject> records;
    SavedEntryLoad load(Config::SAVE_BASKET_MANAGER_KEY);
    (void)TownSaveText::ReadList(load, records);
    for (const JSONObject& record : records) {
        auto basket = std::make_shared<Basket>(record);
        if (!HasBasketRow(basket->MaterialID()) || Get(basket->MaterialID())) {
            load.Note(platform::Formatter::Format("the basket of material {0} has no row or is listed twice",
                                                  basket->MaterialID()));
            continue;
        }
        // The id is read before the pointer moves, since std::move is only a cast and the move
        // happens inside emplace_back.
        m_dict.emplace_back(basket->MaterialID(), std::move(basket));
    }

    for (const auto& row : BasketTable::Datas())
        if (!Get(row->MaterialID()))
            m_dict.emplace_back(row->MaterialID(),
                                std::make_shared<Basket>(row->MaterialID(), row->MaxValue()));
}

void BasketManager::SaveDatas() const {
    // The text the JSON writer makes of the baskets' getSaveData list, written directly.
    m_saveText.assign(1, '[');
    for (const auto& entry : m_dict) {
        // A size above 1 means a record already follows the opening bracket, so a comma is due.
        if (m_saveText.size() > 1) m_saveText += ',';
        m_saveText += "{\"MaterialID\":";
        AppendInt(m_saveText, entry.second->MaterialID());
        m_saveText += ",\"Value\":";
        AppendInt(m_saveText, entry.second->Value());
        m_saveText += '}';
    }
    m_saveText += ']';
    platform::Application::current().settings().SetString(Config::SAVE_BASKET_MANAGER_KEY, m_saveText);
}

std::shared_ptr<Basket> BasketManager::Get(int32_t materialID) const {
    for (const auto& [id, basket] : m_dict)
        if (id == materialID) return basket;
    return nullptr;
}

int32_t BasketManager::GetUseRefillGold(const Basket* basket) const {
    if (!basket) return 0;
    int32_t room = Room(*basket);
    const int32_t stock = MaterialManager::Instance()->GetValue(basket->MaterialID());
    // With room 8, stock 3 and price 20, five units are left to buy and the result is -100. A
    // stock of 8 or more makes it 0.
    if (stock > 0) {
        if (stock >= room) return 0;
        room = room - stock;  // 0 < stock < room: no overflow
    }
    return room > 0 ? Cost(room, Price(*basket)) : 0;
}

int32_t BasketManager::Refill(Basket* basket, bool isUseWealth) {
    if (!basket) return 0;
    int32_t room = Room(*basket);
    // An over-full basket (a saved value above its capacity) needs nothing; filling it "down" would push
    // its excess into the storehouse.
    if (room <= 0) return 0;
    MaterialManager& store = *MaterialManager::Instance();
    const int32_t stock = store.GetValue(basket->MaterialID());
    int32_t taken = 0;
    if (stock > 0) {
        if (stock >= room) {
            // The basket gains units only if the storehouse gave them up; if it refuses, nothing
            // changes.
            if (store.Use(basket->MaterialID(), room)) basket->Add(room);
            return 0;
        }
        // If the storehouse refuses, taken stays 0 and the whole room is bought.
        if (store.Use(basket->MaterialID(), stock)) taken = stock;
        room = room - taken;
    }
    if (room <= 0) {
        basket->Add(taken);
        return 0;
    }
    int32_t cost = 0;
    // The units are added below either way; without this flag the call returns 0.
    if (isUseWealth) {
        cost = Cost(room, Price(*basket));
        StageRecordManager::Instance()->AddRefillMaterialGold(cost);
    }
    // A single Add means one listener call and one save. With room 8 and 3 taken, room is now 5
    // and 8 units go in.
    basket->Add(room + taken);  // together the original room, no overflow
    return cost;
}

}  // namespace Tollbrook
