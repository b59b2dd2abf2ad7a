#pragma once

#include <functional>
#include <memory>

#include "foundation/VY_Singleton.h"
#include "platform/core/Ref.h"
#include "progression/Scene.h"
#include "progression/WealthType.h"
#include "progression/tables/ShopData.h"

namespace Tollbrook {

class PopupUI;
class ShopData;
class StageData;
class Town;

// The state of the current run that is not player progress: what the player entered, which screen
// shows, whether a shift runs, and the package offer kept for the next lobby visit. Never saved; a
// restart begins again with nothing entered.
class QBUser : public VY_Singleton<QBUser> {
    friend class VY_Singleton<QBUser>;

public:
    // The shop prompt and the package popups live in the shop layer above this one; it installs them
    // here when it starts. Until then a refused payment prompts nothing and an offer opens nothing.
    struct Hooks {
        // The whole shop prompt for the currency whose payment was just refused (its counter row, its
        // package offer or the lacking-currency popup).
        std::function<void(WealthType)> showShopInducePopup = [](WealthType) {};
        // Opens the row's package detail popup (its detail kind, OK-only off, no close callback).
        std::function<void(const ShopData&)> showPackageDetailPopup = [](const ShopData&) {};
        // Opens a new shop popup at the tab; returns it (or null when none could be made).
        std::function<PopupUI*(ShopMenuType)> showShopPopup = [](ShopMenuType) -> PopupUI* {
            return nullptr;
        };
        // Switches the open shop popup to the tab.
        std::function<void(PopupUI&, ShopMenuType)> setShopTabMenu = [](PopupUI&, ShopMenuType) {};
        // Opens the row's detail popup in buy or information mode; the action runs when it is destroyed.
        std::function<void(const ShopData*, bool, std::function<void()>)> showShopPackagePopup =
            [](const ShopData*, bool, std::function<void()>) {};
    };
    static Hooks& hooks();

    // The stage of the shift being played or about to be played.
    static inline const StageData* EnterStageData = nullptr;
    // The town in which that shift takes place.
    static inline std::shared_ptr<Town> EnterTown;
    // The kind of screen now showing.
    static inline Tollbrook::Scene Scene = Tollbrook::Scene::None;
    // True from the shift result's star-gem video request until the next shift starts; while set, going
    // to the background during a shift opens no pause popup.
    static inline bool isPlayGameAd = false;

    // True while the clock of a shift runs.
    static bool IsPlayGame() { return m_isPlayGame; }
    static void IsPlayGame(bool value) { m_isPlayGame = value; }

    // Shop prompt state, kept here for the shop layer: the shop popup, the open lacking-currency popup
    // (cleared when it closes) and the prompt's counter row, looked up on first use.
    static inline platform::Ref<PopupUI> m_shopPopup;
    static inline platform::Ref<PopupUI> m_shopInducePopup;
    static inline const ShopData* m_shopInduceData = nullptr;

    // Opens the shop prompt for `type`; never fails. Callers have changed nothing before the call and do
    // not wait for the popup. The wallet never calls it: the payer does.
    static void ShowShopInducePopup(WealthType type);

    // Opens the shop at the tab, or switches the open shop to it.
    static void ShowShopPopup(ShopMenuType type);
    // Always opens a new shop popup, kept in m_shopPopup until it is destroyed.
    static void showShopPopup(ShopMenuType type);
    // Opens the row's detail popup (nothing for no row); `onDestoryCallback` runs when it is destroyed.
    static void ShowShopPackagePopup(const ShopData* shopData, bool isOkButtonVisible,
                                     std::function<void()> onDestoryCallback = {});

    // Gold of the free video gold row: Price + PriceIncreaseRate x all towns' business days; 0 for no row.
    int GetShopFreeGold(const ShopData* data) const;
    // Star gems of the free video star-gem row: Price + PriceIncreaseRate x its purchase count; 0 for no
    // row.
    int GetShopFreeGem(const ShopData* data) const;

    // Keeps `data` as the offer for the next lobby visit, replacing any earlier one.
    void SetShopPackageInduceData(const ShopData* data);
    // Opens the waiting offer's detail popup and forgets the offer; nothing when none waits.
    void ShowShopPackageInducePopup();
    const ShopData* shopPackageInduceData() const { return m_shopPackageInduceData; }

    // The language table, when it is not built yet or holds no texts.
    static void LoadLang();
    // The language check, then the 28 content tables once per process, all or nothing: a missing table, bad
    // table text or content that breaks the content rules (ContentCheck) is a TableError naming the table,
    // line and column; it leaves every table empty and reaches the caller, and the next call loads them all
    // again.
    static void LoadStaticDatas();
    // Rebuilds the wallet and every player-state manager from its settings entry, in their fixed order.
    static void LoadDatas();
    static bool isLoadedStaticDatas() { return s_isLoadedStaticDatas; }

    // Lets the back key read and write Scene (the UI root sits below this layer); called once at start.
    static void InstallBackKeyHooks();

    // Tests only: empties the content tables and clears the loaded flag.
    static void UnloadStaticDatasForTest();

    // Tests only: the run state and hooks as at process start, and a fresh instance.
    static void ResetRunStateForTest();

private:
    QBUser() = default;

    static inline bool m_isPlayGame = false;
    static inline bool s_isLoadedStaticDatas = false;

    const ShopData* m_shopPackageInduceData = nullptr;
};

}  // namespace Tollbrook
