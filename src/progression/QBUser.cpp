/*
 * Prepares a session and holds its passing state: it loads the content tables, rebuilds the saved
 * player state and passes shop requests on through hooks to the layer that shows them.
 * LoadStaticDatas has to succeed before LoadDatas, because managers check saved ids against the
 * tables. The run state and the open popups are static members, while the waiting package offer
 * belongs to the instance. Popups report their own end through a callback, which is how the shop
 * methods know whether a shop is open.
 */
#include "progression/QBUser.h"

#include <memory>
#include <utility>

#include "foundation/TableError.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Application.h"
#include "platform/resources/Resources.h"
#include "progression/AchievementManager.h"
#include "progression/AttendanceManager.h"
#include "progression/BasketManager.h"
#include "progression/DecorationManager.h"
#include "progression/DestoryTimeStorageManager.h"
#include "progression/EnchantManager.h"
#include "progression/FarmManager.h"
#include "progression/MaterialManager.h"
#include "progression/RecordManager.h"
#include "progression/ShiftHooks.h"
#include "progression/ShopStorageManager.h"
#include "progression/TownManager.h"
#include "progression/TownQuestManager.h"
#include "progression/TownRecordManager.h"
#include "progression/VipManager.h"
#include "progression/Wealth.h"
#include "progression/tables/AchievementTable.h"
#include "progression/tables/AttendanceTable.h"
#include "progression/tables/BasketTable.h"
#include "progression/tables/BowlTable.h"
#include "progression/tables/ContentCheck.h"
#include "progression/tables/CouponTable.h"
#include "progression/tables/CropTable.h"
#include "progression/tables/CupTable.h"
#include "progression/tables/DecorationTable.h"
#include "progression/tables/DrinkTable.h"
#include "progression/tables/EnchantEntityTable.h"
#include "progression/tables/EnchantStandardTable.h"
#include "progression/tables/FieldTable.h"
#include "progression/tables/GuestTable.h"
#include "progression/tables/MaterialTable.h"
#include "progression/tables/RecipeTable.h"
#include "progression/tables/RewardPoolTable.h"
#include "progression/tables/ShopTable.h"
#include "progression/tables/SideDishMachineTable.h"
#include "progression/tables/SideDishTable.h"
#include "progression/tables/StageTable.h"
#include "progression/tables/TownBuffTable.h"
#include "progression/tables/TownQuestTable.h"
#include "progression/tables/TownTable.h"
#include "progression/tables/TutorialTable.h"
#include "progression/tables/UpgradeTable.h"
#include "progression/tables/VipGachaTable.h"
#include "progression/tables/VipTable.h"
#include "services/ConfigTable.h"
#include "services/LangPack.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"

namespace Tollbrook {
namespace {

// The content tables in their load order; later tables' rows may look up earlier ones.
template <class... Tables>
struct TableList {
    // The comma fold runs left to right, so the argument order of ContentTables is the load order.
    // A table moved ahead of one its rows look up would search it while it is still empty.
    static void Load() { (Tables().loadDatas(), ...); }
    static void Clear() { (Tables::Clear(), ...); }
};

using ContentTables =
    TableList<ConfigTable, TownQuestTable, MaterialTable, DrinkTable, DecorationTable, CupTable,
              SideDishTable, BasketTable, RewardPoolTable, CropTable, StageTable, BowlTable,
              EnchantEntityTable, TownTable, FieldTable, GuestTable, VipTable, VipGachaTable,
              EnchantStandardTable, UpgradeTable, RecipeTable, AchievementTable, SideDishMachineTable,
              TownBuffTable, ShopTable, AttendanceTable, TutorialTable, CouponTable>;

// The run state exists from process start, so its reset is registered then.
const bool kRunStateResetRegistered = (platform::ProcessState::Register(&QBUser::ResetRunStateForTest), true);

}  // namespace

// Fills only an empty dictionary, so repeated calls keep the texts already there.
void QBUser::LoadLang() {
    if (LangPack::dictionary().empty()) LangPack::LoadLocalTable(LangPack::kTableName);
}

void QBUser::LoadStaticDatas() {
    // Runs before the flag is tested, so a later call still refills an emptied dictionary even
    // though the tables are in.
    LoadLang();
    if (s_isLoadedStaticDatas) return;
    platform::ProcessState::Register(&UnloadStaticDatasForTest);
    // Without its texts every label would show its key: the shipped language table is required.
    if (!platform::Application::current().resources().Exists(LangPack::kTableName))
        throw TableError("Table is missing or unreadable.", LangPack::kTableName, 0);
    // Emptied first, so rows left by an earlier failed attempt are never doubled.
    ContentTables::Clear();
    try {
        // Each table is checked as it arrives, before its rows are built, so a bad cell is reported with its
        // line rather than read as a zero; what tables say about each other is checked once all are in.
        ContentCheck check;
        {
            // The inner block destroys `observe` once the last table is loaded, so it is gone
            // before Finish runs.
            DataTable::Observe observe(check);
            ContentTables::Load();
        }
        check.Finish();
    } catch (...) {
        // Also reached when Finish fails, with all rows already built. The bare throw passes the
        // original exception on with its type unchanged.
        ContentTables::Clear();
        throw;
    }
    // Set only once Finish has passed. Set any earlier, a failure would leave it true over emptied
    // tables, and the next call would return without loading them.
    s_isLoadedStaticDatas = true;
}

// The flag has to fall together with the rows, or LoadStaticDatas would return early and leave
// lookups on empty tables.
void QBUser::UnloadStaticDatasForTest() {
    ContentTables::Clear();
    s_isLoadedStaticDatas = false;
}

// Needs the content tables. MaterialManager, for one, drops each saved count whose id has no row,
// so on an empty table it would hold no materials and its next change would write that loss to the
// entry.
void QBUser::LoadDatas() {
    Wealth::Instance()->LoadLocalDatas();
    AchievementManager::Instance()->loadAchievements();
    MaterialManager::Instance()->LoadDatas();
    BasketManager::Instance()->LoadDatas();
    DecorationManager::Instance()->LoadDatas();
    EnchantManager::Instance()->LoadDatas();
    TownManager::Instance()->LoadDatas();
    VipManager::Instance()->LoadDatas();
    TownQuestManager::Instance()->LoadDatas();
    TownRecordManager::Instance()->LoadDatas();
    RecordManager::Instance()->LoadDatas();
    AttendanceManager::Instance()->LoadDatas();
    ShiftHooks::hooks().TutorialManager.LoadDatas();
    ShopStorageManager::Instance()->LoadDatas();
    FarmManager::Instance()->LoadDatas();
    DestoryTimeStorageManager::Instance()->LoadDatas();
}

// The back key's screen kinds mirror Scene member by member.
static_assert(static_cast<int>(BackKeyScreen::Title) == static_cast<int>(Scene::Title));
static_assert(static_cast<int>(BackKeyScreen::Lobby) == static_cast<int>(Scene::Lobby));
static_assert(static_cast<int>(BackKeyScreen::Game) == static_cast<int>(Scene::Game));
static_assert(static_cast<int>(BackKeyScreen::Farm) == static_cast<int>(Scene::Farm));
static_assert(static_cast<int>(BackKeyScreen::None) == static_cast<int>(Scene::None));

// Both lambdas convert with a plain cast, which is right only while the two enums agree in number;
// the assertions above stop the build when they drift apart. Scene is static, so nothing is
// captured and each call works on the current screen.
void QBUser::InstallBackKeyHooks() {
    BackKeyHooks& hooks = UIManager::backKeyHooks();
    hooks.currentScene = [] { return static_cast<BackKeyScreen>(Scene); };
    // The enum is qualified because plain Scene inside a member function means the static
    // variable.
    hooks.setScene = [](BackKeyScreen kind) { Scene = static_cast<Tollbrook::Scene>(kind); };
}

// Built on the first call, so code that runs during the static initialization of another unit
// still gets constructed hooks.
QBUser::Hooks& QBUser::hooks() {
    static Hooks s_hooks;
    return s_hooks;
}

// The default hook is a lambda that does nothing; the test covers a hook that was set empty, whose
// call would throw std::bad_function_call.
void QBUser::ShowShopInducePopup(WealthType type) {
    if (hooks().showShopInducePopup) hooks().showShopInducePopup(type);
}

// An open shop only changes its tab, so a second popup is never stacked from here. With an empty
// tab hook the call ends without opening another.
void QBUser::ShowShopPopup(ShopMenuType type) {
    if (m_shopPopup) {
        if (hooks().setShopTabMenu) hooks().setShopTabMenu(*m_shopPopup, type);
        return;
    }
    showShopPopup(type);
}

void QBUser::showShopPopup(ShopMenuType type) {
    PopupUI* popup = hooks().showShopPopup ? hooks().showShopPopup(type) : nullptr;
    // Left before m_shopPopup is touched, so a shop that could not be made does not disturb the
    // reference already kept.
    if (!popup) return;
    m_shopPopup = popup;
    // Clearing the reference makes the next ShowShopPopup open a new shop instead of switching
    // tabs on a destroyed one.
    popup->onDestoryCallback = PopupAction([] { m_shopPopup = {}; });
}

void QBUser::ShowShopPackagePopup(const ShopData* shopData, bool isOkButtonVisible,
                                  std::function<void()> onDestoryCallback) {
    // Without a row, or with an empty or default hook, `onDestoryCallback` is dropped without
    // being run, so a caller cannot rely on it for its own cleanup.
    if (!shopData) return;
    if (hooks().showShopPackagePopup)
        hooks().showShopPackagePopup(shopData, isOkButtonVisible, std::move(onDestoryCallback));
}

int QBUser::GetShopFreeGold(const ShopData* data) const {
    if (!data) return 0;
    // Single precision, the product first, then the sum, truncated toward zero.
    const float days = static_cast<float>(TownManager::Instance()->GetTotalBusinessDays());
    // With a Price of 100, a rate of 2.5 and 3 business days the growth is 7.5, and the result is
    // 107.
    const float grown = data->PriceIncreaseRate() * days;
    return static_cast<int>(static_cast<float>(data->Price()) + grown);
}

int QBUser::GetShopFreeGem(const ShopData* data) const {
    if (!data) return 0;
    const std::shared_ptr<ShopStorageData> counter = ShopStorageManager::Instance()->Get(data);
    // A row without a counter is treated as never bought: with a count of 0 the growth would be
    // nothing, which leaves the plain price.
    if (!counter) return data->Price();
    // With a Price of 5, a rate of 0.5 and a count of 3 the growth is 1.5, and 6.5 is cut to 6.
    const float grown = data->PriceIncreaseRate() * static_cast<float>(counter->count());
    return static_cast<int>(static_cast<float>(data->Price()) + grown);
}

// Only the pointer is kept, so the row must outlive the wait. Passing null withdraws the offer.
void QBUser::SetShopPackageInduceData(const ShopData* data) {
    m_shopPackageInduceData = data;
}

void QBUser::ShowShopPackageInducePopup() {
    const ShopData* data = m_shopPackageInduceData;
    if (!data) return;
    // Forgotten before the popup opens, so an offer the popup itself leaves is kept for the next visit.
    m_shopPackageInduceData = nullptr;
    // The offer is already forgotten at this point, so with an empty hook it is dropped, not tried
    // again.
    if (hooks().showPackageDetailPopup) hooks().showPackageDetailPopup(*data);
}

// The static members are reset by hand because a new instance would not touch them. The waiting
// package offer is an instance member and goes with the old instance in ResetForTest.
void QBUser::ResetRunStateForTest() {
    EnterStageData = nullptr;
    EnterTown.reset();
    Scene = Tollbrook::Scene::None;
    isPlayGameAd = false;
    m_isPlayGame = false;
    m_shopPopup = {};
    m_shopInducePopup = {};
    m_shopInduceData = nullptr;
    // A fresh Hooks brings back the defaults that do nothing and drops whatever the shop layer had
    // installed.
    hooks() = Hooks{};
    ResetForTest();
}

}  // namespace Tollbrook
