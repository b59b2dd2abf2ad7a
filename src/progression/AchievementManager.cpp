/*
 * Holds the achievement records in memory and writes the whole list as one settings text after
 * each booking. Loading has to come before booking or saving: until then the list is empty, so
 * progress finds no record and a save would replace the stored entry with an empty list. Bookings
 * by type also reach the badges, while status queries only walk the list.
 */
#include "progression/AchievementManager.h"

#include <string>
#include <unordered_set>

#include "foundation/Config.h"
#include "foundation/Log.h"
#include "platform/base/Formatter.h"
#include "platform/core/Application.h"
#include "platform/core/World.h"
#include "platform/storage/SettingsStore.h"
#include "progression/BadgeManager.h"
#include "progression/SavedEntryLoad.h"
#include "progression/tables/AchievementTable.h"

namespace Tollbrook {

namespace {

platform::SettingsStore& Settings() {
    return platform::Application::current().settings();
}

}  // namespace

void AchievementManager::ResetForTest() {
    VY_Singleton<AchievementManager>::ResetForTest();
}

void AchievementManager::loadAchievements() {
    m_achievements.clear();
    // Shared by both passes below: an id kept from the save is already in the set when the table
    // rows are walked, so its row gets no second record.
    std::unordered_set<int32_t> ids;

    SavedEntryLoad load(Config::SAVE_ACHIEVEMENTS_KEY);
    if (load.isText() && !load.text().empty()) {
        const JSONValue saved = JSONObject::Deserialize(load.text());
        // A list value that holds a null pointer counts as no saved records and is not noted.
        const JSONListPtr* list = saved.As<JSONListPtr>();
        if (!list || !*list) {
            // Starting from the table; the text is set aside first.
            if (!saved.Is<JSONListPtr>()) load.Note("the text is not a JSON list");
        } else {
            for (const JSONValue& element : **list) {
                const JSONMapPtr* map = element.As<JSONMapPtr>();
                if (!map || !*map) {
                    load.Note("a record is not an object");
                    continue;
                }
                auto record = std::make_shared<Achievement>(JSONObject(*map));
                // A record whose row left the table has no goal or reward to give.
                if (!record->Data() || !ids.insert(record->ID()).second) {
                    load.Note(platform::Formatter::Format("achievement {0} has no row or is listed twice",
                                                          record->ID()));
                    continue;
                }
                m_achievements.push_back(std::move(record));
            }
        }
    }
    load.Finish();

    // Kept records have distinct ids and a row each, so with unique row ids an equal count means
    // nothing is missing. With 40 rows and 38 kept records, the two missing ones are appended
    // after the saved ones, in table order.
    if (m_achievements.size() < AchievementTable::Datas().size()) {
        for (const auto& row : AchievementTable::Datas())
            if (ids.insert(row->id()).second) m_achievements.push_back(std::make_shared<Achievement>(*row));
    }
}

void AchievementManager::saveAchievements() {
    auto list = std::make_shared<JSONList>();
    list->reserve(m_achievements.size());
    for (const auto& record : m_achievements) list->emplace_back(record->getSaveData().Data());
    Settings().SetString(Config::SAVE_ACHIEVEMENTS_KEY, JSONObject::Serialize(JSONValue(list)));
}

void AchievementManager::AddAchievementValue(AchievementType type, int32_t value, int32_t targetID) {
    for (const auto& record : m_achievements) {
        const AchievementData* data = record->Data();
        if (!data || data->AchievementType() != type) continue;
        // A booking for target 3 raises the rows with target 0 and target 3; one for target 5
        // raises only the first of these.
        if (data->TargetID() <= 0 || data->TargetID() == targetID) record->AddValue(value);
    }
    // Runs once after the loop, so several matching records cost one write; it also runs when none
    // matched.
    saveAchievements();
    RefreshBadges();
}

void AchievementManager::RefreshBadges() {
    // Progress can be booked while no world exists; the badges are then left alone.
    if (!platform::World::currentOrNull()) return;
    if (BadgeManager* badges = BadgeManager::Instance()) badges->Refresh();
}

void AchievementManager::AddAchievementValue(int32_t id, int32_t value) {
    if (Achievement* record = GetAchievement(id)) record->AddValue(value);
    saveAchievements();
}

bool AchievementManager::IsRewardAchievement() const {
    for (const auto& record : m_achievements)
        if (record->status() == Achievement::Status::Complete) return true;
    return false;
}

// The list keeps ownership. Loading again clears it, so fetch the pointer anew after a load
// instead of storing it.
Achievement* AchievementManager::GetAchievement(int32_t id) const {
    for (const auto& record : m_achievements)
        if (record->ID() == id) return record.get();
    return nullptr;
}

}  // namespace Tollbrook
