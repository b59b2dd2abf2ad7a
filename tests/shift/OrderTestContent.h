#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ProcessState.h"
#include "platform/base/ScriptedRandom.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "progression/EnchantManager.h"
#include "progression/QBUser.h"
#include "progression/StageRecordManager.h"
#include "progression/Town.h"
#include "progression/tables/CupTable.h"
#include "progression/tables/DecorationTable.h"
#include "progression/tables/DrinkTable.h"
#include "progression/tables/EnchantEntityTable.h"
#include "progression/tables/MaterialTable.h"
#include "progression/tables/RecipeTable.h"
#include "progression/tables/SideDishTable.h"
#include "progression/tables/StageTable.h"
#include "progression/tables/TownTable.h"
#include "services/SoundManager.h"
#include "services/SoundObject.h"
#include "services_testing/SoundTemplates.h"

// A small kitchen for order tests, in a temporary content folder with a scripted random source:
// fruits 1 (mix time 2 s, sale 4.2), 2 (sale 3) and 3 (sale 1, the ice cream's base); drinks 1 (fruit 1),
// 2 (fruit 2) and 3 (fruits 1 and 2); cups 1 (one layer) and 2 (two layers); side dishes 11 (an ice cream:
// sale 2.5, cooking 5 s, 4 s extra) and 12 (a cookie without upgrades); decorations: ice 1, heat 2, straws
// 21 (Center, sale 1) and 22 (Top), toppings 31 (Center), 32 (Top), 33 (Bottom), candy 1000.
// Recipe rows and stages are written by each test.
class OrderTestContent {
public:
    static constexpr std::string_view kEnchantEntitys =
        "ID\tValues\tEnchantWealthTypes\tEnchantPrices\n"
        "101\t2\tGold\t10\n"
        "102\t4.2\tGold\t10\n"
        "103\t3\tGold\t10\n"
        "201\t2.5\tGold\t10\n"
        "202\t5\tGold\t10\n"
        "203\t1\tGold\t10\n"
        "301\t1\tGold\t10\n"
        "401\t0.5\tGold\t10\n";
    static constexpr std::string_view kMaterials =
        "ID\tName_ENG\tEnchantIdPriceSale\tEnchantIdMixTime\n"
        "1\tStrawberry\t102\t101\n"
        "2\tBanana\t103\t0\n"
        "3\tMilk\t203\t0\n";
    static constexpr std::string_view kDrinks =
        "ID\tName_ENG\tMaterials\tLevel\tColorTop\tColorBottom\n"
        "1\tStrawberry juice\t1\t1\tff0000\t800000\n"
        "2\tBanana juice\t2\t2\tffff00\t808000\n"
        "3\tMixed juice\t1/2\t3\tff8000\t804000\n";
    static constexpr std::string_view kCups =
        "ID\tName_ENG\tLayer\tOrderScale\n"
        "1\tSmall\t1\t0.6\n"
        "2\tTall\t2\t0.7\n";
    static constexpr std::string_view kSideDishs =
        "ID\tName_ENG\tSideDishType\tMaterialID\tOrderScale\tExtraOrderTime\tLevel\tEnchantIdPriceSale\t"
        "EnchantIdRefillTime\tFileName\n"
        "11\tVanilla cone\tIcecream\t3\t0.5\t4\t2\t201\t202\ticecream_vanilla\n"
        "12\tChoco cookie\tCookie\t0\t0.8\t0\t1\t0\t0\tcookie_choco\n";
    static constexpr std::string_view kDecorations =
        "ID\tName_"
        "ENG\tDecoType\tPositionType\tBowlInnerImageType\tOrderTime\tLevel\tEnchantIdPriceSale\tFileName\t"
        "ObjectIndex\n"
        "1\tIce\tElemental\tCenter\tNone\t1.5\t1\t0\tice\t0\n"
        "2\tHeat\tElemental\tCenter\tNone\t1.5\t1\t0\thot\t1\n"
        "21\tStraw\tStraw\tCenter\tNone\t2\t1\t301\tstraw_red\t0\n"
        "22\tBent straw\tStraw\tTop\tNone\t2\t1\t0\tstraw_bent\t0\n"
        "31\tJelly\tTopping\tCenter\tNone\t1\t2\t0\tjelly_red\t0\n"
        "32\tCream\tTopping\tTop\tNone\t1\t2\t0\tcream\t0\n"
        "33\tPearls\tTopping\tBottom\tNone\t1\t2\t0\tpearls\t0\n"
        "1000\tCandy\tCandy\tCenter\tNone\t0\t0\t0\tcandy\t0\n";
    static constexpr std::string_view kRecipeHeader =
        "ID\tDrinkIDs\tDrinkRates\tDrinkDecoIDs\tDrinkDecoRates\tSideDishIDs\tSideDishDecos\tSideDishDecoRate"
        "s\t"
        "CupIDs\tCupRates\tGuestOrderFoodTypeRates\tGuestOrderCountRate\n";

    explicit OrderTestContent(bool scripted = true) {
        Write("Sound/clips.json", kSoundClips);
        m_app = std::make_unique<platform::TestApplication>(platform::TestOptions{m_root, 7, scripted});
        // The asset cache lives for the process; every test starts from an empty one.
        Tollbrook::ResourcesManager::CleanCached(Tollbrook::AssetBundleType::None);
        RegisterSoundTemplates();
        platform::ProcessState::ResetAll();
        Load<Tollbrook::EnchantEntityTable>(kEnchantEntitys);
        Load<Tollbrook::MaterialTable>(kMaterials);
        Load<Tollbrook::DrinkTable>(kDrinks);
        Load<Tollbrook::CupTable>(kCups);
        Load<Tollbrook::SideDishTable>(kSideDishs);
        Load<Tollbrook::DecorationTable>(kDecorations);
        Tollbrook::EnchantManager::Instance()->LoadDatas();
        Tollbrook::StageRecordManager::Instance()->Load();
    }
    ~OrderTestContent() {
        platform::ProcessState::ResetAll();
        m_app.reset();
    }
    OrderTestContent(const OrderTestContent&) = delete;
    OrderTestContent& operator=(const OrderTestContent&) = delete;

    platform::TestApplication& t() { return *m_app; }
    // Plays recorded so far of the clip at `path` ("effect/straw").
    int Plays(std::string_view path) { return m_app->app().System<platform::AudioSystem>().playCount(path); }
    platform::ScriptedRandom& random() { return m_app->random(); }

    // Writes the text and loads it into the emptied table.
    template <class Table>
    void Load(std::string_view text) const {
        Write(std::string(Table::tableName) + ".txt", text);
        m_app->app().resources().ReleaseUnused();
        Table::Clear();
        Table().loadDatas();
    }
    // "Recipes" from rows under kRecipeHeader's columns.
    void Recipes(std::string_view rows) const {
        Load<Tollbrook::RecipeTable>(std::string(kRecipeHeader) + std::string(rows));
    }

    // Enters stage `stageID` of a town whose last scripted stage is `randomStageID`, after `businessDays`
    // days; `chair` gives the town the chair upgrade (a 50 % patience bonus).
    void Enter(std::string_view stages, int stageID, int businessDays = 0, int randomStageID = 30,
               float waitDecrement = 0.5f, bool chair = false) {
        Load<Tollbrook::StageTable>(stages);
        Load<Tollbrook::TownTable>(std::string("ID\tName_ENG\tLockType\tStartStageID\tRandomStageID\t"
                                               "RandomStageGuestWaitOrderDecrementSec\tEnchantIdChair\n") +
                                   "1\tMaple\tDefault\t1\t" + std::to_string(randomStageID) + "\t" +
                                   std::to_string(waitDecrement) + "\t" + (chair ? "401" : "0") + "\n");
        auto town = std::make_shared<Tollbrook::Town>(Tollbrook::TownTable::GetShared(1), true);
        town->BusinessDays(businessDays);
        Tollbrook::QBUser::EnterTown = town;
        Tollbrook::QBUser::EnterStageData = Tollbrook::StageTable::GetData(stageID);
    }

private:
    static constexpr std::string_view kSoundClips =
        R"({"effect/straw": 0.3, "effect/topping": 0.3, "effect/ice": 0.3, "effect/hot": 0.3})";

    void Write(std::string_view path, std::string_view text) const { m_content.Write(path, text); }

    // The sound service and its voices, as the layouts build them.
    void RegisterSoundTemplates() {
        platform::World& world = m_app->app().world();
        RegisterGameSoundTemplates(world);
    }

    platform::TempFolder m_content{"kettlewood-orders"};
    const std::filesystem::path& m_root = m_content.path();
    std::unique_ptr<platform::TestApplication> m_app;
};
