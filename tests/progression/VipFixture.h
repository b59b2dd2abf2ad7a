/*
 * Gives the VIP tests an application with scripted random draws, a fixed clock, in-memory settings
 * and table files written on the spot. A test loads the tables it needs, then has the manager load
 * its data, and afterwards pushes draws or moves the clock. Tables, managers and hooks are
 * process-wide, so they are cleared both before the application is built and before it is
 * destroyed. Fixtures therefore have to be used one at a time.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/FixedClock.h"
#include "platform/base/Formatter.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/base/ScriptedRandom.h"
#include "platform/resources/Resources.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "progression/AchievementManager.h"
#include "progression/DecorationManager.h"
#include "progression/MaterialManager.h"
#include "progression/QBUser.h"
#include "progression/VipManager.h"
#include "progression/Wealth.h"
#include "progression/tables/DecorationTable.h"
#include "progression/tables/EnchantStandardTable.h"
#include "progression/tables/RewardPoolTable.h"
#include "progression/tables/VipGachaTable.h"
#include "progression/tables/VipTable.h"

// A test application with scripted draws over a temporary content folder holding the VIP, gacha, level
// and reward pool tables the test writes; fresh wallet, VIP manager, stock and hooks.
class VipFixture {
public:
    // Rows passed to Vips must follow this column order, separated by tabs. The closing newline
    // lets the rows be appended directly.
    static constexpr std::string_view kVipHeader =
        "ID\tGuestID\tGrade\tBgColor\tIconFileName\tPrice\tBaseAppearRate\tAppearEnchantRate\tBaseTipRate\t"
        "TipEnchantRate\tBaseDropGemRate\tDropGemEnchantRate\tExpRate\tStarGem\n";
    static constexpr std::string_view kGachaHeader = "ID\tIDs\tRates\n";
    static constexpr std::string_view kLevelHeader =
        "ID\tVipIncrease\tVipTotalIncrease\tVipExp\tVipEnchantWealthType\tVipEnchantPrice\n";
    static constexpr std::string_view kPoolHeader =
        "ID\tRewardProvideType\tRewardTypes\tRewardIDs\tMinRewardValues\tRewardValues\n";

    VipFixture() {
        // Clears whatever an earlier test left behind before the new application is created.
        ResetAll();
        m_app = std::make_unique<platform::TestApplication>(
            platform::TestOptions{.contentRoot = m_content.path(), .scriptedRandom = true});
        // Lines are recorded so that tests can search them, but not echoed. Clearing them keeps
        // earlier messages out of those searches.
        platform::Log::enabled(true);
        platform::Log::echo(false);
        platform::Log::ClearLines();
        // The hook holds a pointer to this fixture, so copying is disabled below and the
        // destructor resets the shared state.
        Tollbrook::QBUser::hooks().showShopInducePopup = [this](Tollbrook::WealthType type) {
            prompts.push_back(type);
        };
        // Noon, so a few hours either way stay on the same day.
        clock().Set(*platform::DateTime::TryCreate(2024, 3, 10, 12, 0, 0));
    }
    ~VipFixture() {
        // The shared state is reset while the application still exists; the application goes
        // afterwards.
        ResetAll();
        m_app.reset();
    }
    VipFixture(const VipFixture&) = delete;
    VipFixture& operator=(const VipFixture&) = delete;

    // Replaces a table's content. The file is written first, then unused resources are released so
    // that the new text is read and not a copy held from before, and the old rows are cleared
    // before loading. Managers that already hold data need their own LoadDatas afterwards.
    template <class Table>
    void Load(std::string_view header, std::string_view rows) const {
        m_content.Write(std::string(Table::tableName) + ".txt", std::string(header) + std::string(rows));
        m_app->app().resources().ReleaseUnused();
        Table::Clear();
        Table().loadDatas();
    }
    void Vips(std::string_view rows) const { Load<Tollbrook::VipTable>(kVipHeader, rows); }
    void Gacha(std::string_view rows) const { Load<Tollbrook::VipGachaTable>(kGachaHeader, rows); }
    void Levels(std::string_view rows) const { Load<Tollbrook::EnchantStandardTable>(kLevelHeader, rows); }
    void Pools(std::string_view rows) const { Load<Tollbrook::RewardPoolTable>(kPoolHeader, rows); }

    platform::ScriptedRandom& random() { return m_app->random(); }
    platform::FixedClock& clock() { return m_app->clock(); }
    platform::TestApplication& app() { return *m_app; }
    static Tollbrook::VipManager& manager() { return *Tollbrook::VipManager::Instance(); }
    static Tollbrook::Wealth& wallet() { return *Tollbrook::Wealth::Instance(); }
    // A key that was never written reads the same as one holding an empty text.
    std::string Entry(std::string_view key) { return m_app->settings().GetString(key, ""); }
    // Changes the stored text alone; a manager sees it at its next LoadDatas.
    void SetEntry(std::string_view key, std::string_view text) { m_app->settings().SetString(key, text); }

    std::vector<Tollbrook::WealthType> prompts;

private:
    static void ResetAll() {
        using namespace Tollbrook;
        VipTable::Clear();
        VipGachaTable::Clear();
        EnchantStandardTable::Clear();
        RewardPoolTable::Clear();
        DecorationTable::Clear();
        platform::ProcessState::ResetAll();
    }

    // Declared before m_app so that the folder exists when the application receives its path and
    // is removed only after the application is gone.
    platform::TempFolder m_content{"kettlewood-vips"};
    std::unique_ptr<platform::TestApplication> m_app;
};
