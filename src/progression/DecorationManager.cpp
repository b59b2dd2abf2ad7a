#include "progression/DecorationManager.h"

#include <string>

#include "foundation/Config.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"
#include "progression/SavedEntryLoad.h"
#include "progression/StageRecordManager.h"
#include "progression/TownSaveText.h"
#include "progression/tables/BowlData.h"
#include "progression/tables/DecorationTable.h"

namespace Tollbrook {

namespace {

int32_t Cost(const Decoration& deco, int32_t units) {
    const DecorationData* data = deco.DecorationData();
    const int32_t price = data ? data->PurchasePrice() : 0;
    return platform::Numbers::WrapNegate(platform::Numbers::WrapMultiply(units, price));
}

// The room to fill; a bowl is never charged for more than it holds, whatever its stock (a saved one
// below zero reads 0, but code may still set one).
int32_t Room(const Decoration& deco) {
    const int32_t room = deco.GetEmptyValue();
    const BowlData* bowl = deco.BowlData();
    return bowl ? platform::Numbers::Min(room, platform::Numbers::Max(bowl->MaxValue(), 0)) : room;
}

}  // namespace

void DecorationManager::LoadDatas() {
    m_dict.clear();
    std::vector<JSONObject> records;
    SavedEntryLoad load(Config::SAVE_DECORATION_MANAGER_KEY);
    const bool readable = TownSaveText::ReadList(load, records);
    for (const JSONObject& record : records) {
        auto deco = std::make_shared<Decoration>(record);
        if (!deco->DecorationData() || Get(deco->DecorationID())) {
            load.Note(platform::Formatter::Format("decoration {0} has no row or is listed twice",
                                                  deco->DecorationID()));
            continue;
        }
        m_dict.emplace_back(deco->DecorationID(), std::move(deco));
    }

    bool added = false;
    for (const auto& row : DecorationTable::Datas()) {
        if (Get(row->id())) continue;
        auto deco = std::make_shared<Decoration>(row->id(), 0, 0);
        deco->Value(deco->GetEmptyValue());
        m_dict.emplace_back(row->id(), std::move(deco));
        added = true;
    }
    if (added && readable) SaveDatas();
}

void DecorationManager::SaveDatas() const {
    // Written after every use of a container during a shift: the text goes straight into a buffer kept
    // between saves, the same text the records' JSON would give, so a save allocates nothing once warm.
    std::string& text = m_saveText;
    text.clear();
    text.push_back('[');
    for (size_t i = 0; i < m_dict.size(); ++i) {
        if (i > 0) text.push_back(',');
        m_dict[i].second->AppendSaveText(text);
    }
    text.push_back(']');
    platform::Application::current().settings().SetString(Config::SAVE_DECORATION_MANAGER_KEY, text);
}

std::shared_ptr<Decoration> DecorationManager::Get(int32_t id) const {
    for (const auto& [decorationID, deco] : m_dict)
        if (decorationID == id) return deco;
    return nullptr;
}

void DecorationManager::Add(Decoration* deco, int32_t v) {
    if (!deco) return;
    deco->Add(v);
    SaveDatas();
}

int32_t DecorationManager::GetUseRefillGold(const Decoration* deco) const {
    if (!deco || !deco->DecorationData()) return 0;
    return Cost(*deco, Room(*deco));
}

int32_t DecorationManager::Refill(Decoration* deco, bool isUseWealth) {
    if (!deco) return 0;
    const int32_t room = Room(*deco);
    // An over-full container (a saved value above its capacity) would be emptied down and paid for.
    if (room <= 0) return 0;
    deco->Add(room);
    const int32_t cost = Cost(*deco, room);
    if (isUseWealth) StageRecordManager::Instance()->AddRefillMaterialGold(cost);
    SaveDatas();
    return cost;
}

}  // namespace Tollbrook
