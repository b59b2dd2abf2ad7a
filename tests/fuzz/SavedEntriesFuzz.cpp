// Saved entries as a server load or a damaged file may hand them back: the first byte picks the entry, the
// rest is its text. Its manager must read it without crashing or throwing; whatever it then writes must read
// again without anything being set aside.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string_view>

#include "foundation/Config.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "progression/AchievementManager.h"
#include "progression/AttendanceManager.h"
#include "progression/BasketManager.h"
#include "progression/DecorationManager.h"
#include "progression/DestoryTimeStorageManager.h"
#include "progression/EnchantManager.h"
#include "progression/FarmManager.h"
#include "progression/MaterialManager.h"
#include "progression/QBUser.h"
#include "progression/RecordManager.h"
#include "progression/ShopStorageManager.h"
#include "progression/TownManager.h"
#include "progression/TownQuestManager.h"
#include "progression/TownRecordManager.h"
#include "progression/VipManager.h"
#include "progression/Wealth.h"

namespace {

using namespace Tollbrook;

// Each entry with the manager that reads it; the rest of the state is loaded once.
struct Reader {
    std::string_view key;
    void (*load)();
};
constexpr Reader kReaders[] = {
    {Config::SAVE_GOLD_KEY, [] { Wealth::Instance()->LoadLocalDatas(); }},
    {Config::SAVE_CASH_KEY, [] { Wealth::Instance()->LoadLocalDatas(); }},
    {Config::SAVE_STARGEM_KEY, [] { Wealth::Instance()->LoadLocalDatas(); }},
    {Config::SAVE_MATERIAL_MANAGER_KEY, [] { MaterialManager::Instance()->LoadDatas(); }},
    {Config::SAVE_BASKET_MANAGER_KEY, [] { BasketManager::Instance()->LoadDatas(); }},
    {Config::SAVE_DECORATION_MANAGER_KEY, [] { DecorationManager::Instance()->LoadDatas(); }},
    {Config::SAVE_FARM_MANAGER_KEY, [] { FarmManager::Instance()->LoadDatas(); }},
    {Config::SAVE_ENCHANT_MANAGER_KEY, [] { EnchantManager::Instance()->LoadDatas(); }},
    {Config::SAVE_TOWN_MANAGER_KEY, [] { TownManager::Instance()->LoadDatas(); }},
    {Config::SAVE_VIP_MANAGER_KEY, [] { VipManager::Instance()->LoadDatas(); }},
    {Config::SAVE_VIP_MANAGER_SECOND_KEY, [] { VipManager::Instance()->LoadDatas(); }},
    {Config::SAVE_QUEST_MANAGER_KEY, [] { TownQuestManager::Instance()->LoadDatas(); }},
    {Config::SAVE_TOWN_RECORD_MANAGER_KEY, [] { TownRecordManager::Instance()->LoadDatas(); }},
    {Config::SAVE_ATTENDANCE_MANAGER_KEY, [] { AttendanceManager::Instance()->LoadDatas(); }},
    {Config::SAVE_ACHIEVEMENTS_KEY, [] { AchievementManager::Instance()->loadAchievements(); }},
    {Config::SAVE_RECORD_KEY, [] { RecordManager::Instance()->LoadDatas(); }},
    {Config::SAVE_GLOBAL_RECORD_KEY, [] { RecordManager::Instance()->LoadDatas(); }},
    {Config::SAVE_SHOP_STORAGE_KEY, [] { ShopStorageManager::Instance()->LoadDatas(); }},
    {Config::SAVE_DESTORY_TIME_STORAGE_KEY, [] { DestoryTimeStorageManager::Instance()->LoadDatas(); }},
};

platform::TestApplication& App() {
    // The content comes from $KW_CONTENT_ROOT; the tables load once, as in the game.
    static auto app = [] {
        auto made = std::make_unique<platform::TestApplication>();
        QBUser::LoadLang();
        QBUser::LoadStaticDatas();
        QBUser::LoadDatas();
        return made;
    }();
    return *app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::TestApplication& app = App();
    if (size == 0) return 0;
    platform::MemorySettingsStore& store = app.settings();
    const Reader& reader = kReaders[data[0] % std::size(kReaders)];
    store.SetString(reader.key, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    reader.load();
    if (!store.Commit()) std::abort();

    // What the managers wrote back is their own text: a second load must read all of it.
    const size_t keptBefore = store.setAsideEntries().size();
    reader.load();
    if (store.setAsideEntries().size() != keptBefore) {
        const auto& kept = store.setAsideEntries().back();
        std::fprintf(stderr, "the game's own entry %s was set aside (%s):\n%s\n", kept.key.c_str(),
                     kept.reason.c_str(), kept.text.c_str());
        std::abort();
    }
    return 0;
}
