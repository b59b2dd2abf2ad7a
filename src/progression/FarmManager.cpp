/*
 * Holds the farm's fields, rebuilds them from the saved entry and fills the gaps, so that every
 * index exists once after a load. Fields change themselves and call back into SaveDatas, which
 * writes the whole farm each time.
 */
#include "progression/FarmManager.h"

#include "foundation/Config.h"
#include "platform/base/Formatter.h"
#include "progression/SavedEntryLoad.h"
#include "progression/TownSaveText.h"

namespace Tollbrook {

void FarmManager::LoadDatas() {
    m_dict.clear();
    std::vector<JSONObject> records;
    SavedEntryLoad load(Config::SAVE_FARM_MANAGER_KEY);
    const bool readable = TownSaveText::ReadList(load, records);
    for (const JSONObject& record : records) {
        auto field = std::make_shared<Field>(record);
        const int32_t index = field->Index();
        // An index beyond the farm would take the place of a real field that then never gets made.
        if (index < 0 || index >= Config::FARM_TOTAL_FIELD || field->FieldStatus() == FieldStatus::None ||
            Get(index)) {
            load.Note(platform::Formatter::Format(
                "field {0} is outside the farm, has no status or is listed twice", index));
            continue;
        }
        m_dict.emplace_back(index, std::move(field));
    }

    // Accepted indices are distinct and in range, so a full count means none is missing and the
    // load ends without a write. If 2 and 5 are lacking, they are appended after the other six, so
    // list order need not be index order.
    if (m_dict.size() >= static_cast<size_t>(Config::FARM_TOTAL_FIELD)) return;
    for (int index = 0; index < Config::FARM_TOTAL_FIELD; ++index)
        if (!Get(index)) m_dict.emplace_back(index, std::make_shared<Field>(index, FieldStatus::Available));
    if (readable) SaveDatas();
}

void FarmManager::SaveDatas() const {
    JSONList list;
    list.reserve(m_dict.size());
    for (const auto& entry : m_dict) list.emplace_back(entry.second->GetSaveData());
    TownSaveText::WriteList(Config::SAVE_FARM_MANAGER_KEY, std::move(list));
}

std::shared_ptr<Field> FarmManager::Get(int index) const {
    for (const auto& [fieldIndex, field] : m_dict)
        if (fieldIndex == index) return field;
    return nullptr;
}

bool FarmManager::Purchase(Field* field) {
    return field && field->Purchase();
}

bool FarmManager::IsCompleteField() const {
    // Ripeness depends on the clock, so the answer can turn true with no call that changes a
    // field.
    for (const auto& entry : m_dict)
        if (entry.second->IsComplete()) return true;
    return false;
}

}  // namespace Tollbrook
