// The order generation the "Test" scene watches, soaked over every town's stages of the sample content:
// every order drawn must be one the shift can serve.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/base/ProcessState.h"
#include "platform/testing/TestApplication.h"
#include "progression/QBUser.h"
#include "progression/Town.h"
#include "progression/tables/FoodType.h"
#include "progression/tables/SideDishData.h"
#include "progression/tables/SideDishType.h"
#include "progression/tables/StageData.h"
#include "progression/tables/StageTable.h"
#include "progression/tables/TownData.h"
#include "progression/tables/TownTable.h"
#include "shift/OrderServability.h"
#include "shift/Recipe.h"
#include "shift/Recipes.h"

namespace Tollbrook {
namespace {

constexpr int kOrders = 2000;

TEST(TestScenesOrderSoakTest, EveryOrderOfEveryTownsStagesIsServable) {
    platform::ProcessState::ResetAll();
    platform::TestApplication t({.contentRoot = KW_DEFAULT_CONTENT_ROOT, .seed = 11});
    QBUser::LoadStaticDatas();

    // A town's stages are the ids from its first scripted stage to its boss stage.
    std::vector<std::pair<std::shared_ptr<Town>, const StageData*>> stages;
    for (const auto& row : TownTable::Datas())
        for (const auto& stage : StageTable::Datas())
            if (stage->id() >= row->StartStageID() && stage->id() <= row->RandomBossStageID())
                stages.emplace_back(std::make_shared<Town>(row, false), stage.get());
    ASSERT_GE(stages.size(), TownTable::Datas().size());

    int drawn = 0, failures = 0;
    std::map<int, int> sideDishesByTown;
    for (int n = 0; n < kOrders; ++n) {
        const auto& [town, stage] = stages[static_cast<size_t>(n) % stages.size()];
        QBUser::EnterTown = town;
        QBUser::EnterStageData = stage;
        // On a boss stage every other order is the boss's.
        const bool boss = stage->BossRecipeID() > 0 && (n / stages.size()) % 2 == 0;
        const Recipes order(boss ? stage->BossRecipeID() : 0);
        ++drawn;
        for (const auto& item : order.recipes())
            if (item && item->FoodType() == FoodType::SideDish) ++sideDishesByTown[town->ID()];
        const std::string why = UnservableReason(order, *stage, *town->TownData());
        if (why.empty()) continue;
        std::string items;
        for (const auto& item : order.recipes())
            if (item) items += item->ToListString();
        ADD_FAILURE() << why << "\n" << items;
        if (++failures == 10) break;
    }
    EXPECT_EQ(drawn, kOrders);
    // Every town with side dishes on its rows had them ordered, so each machine's check ran.
    for (const auto& row : TownTable::Datas())
        EXPECT_GT(sideDishesByTown[row->id()], 0) << "town " << row->id();
    QBUser::EnterTown.reset();
    QBUser::EnterStageData = nullptr;
    platform::ProcessState::ResetAll();
}

}  // namespace
}  // namespace Tollbrook
