#include "shift/TestLayer.h"

#include <string>

#include "platform/base/Log.h"
#include "progression/QBUser.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/tables/StageTable.h"
#include "progression/tables/TownTable.h"
#include "shift/OrderServability.h"
#include "shift/Recipe.h"

namespace Tollbrook {

TestLayer::TestLayer() = default;

void TestLayer::Start() {
    QBUser::LoadStaticDatas();
    // The player's town when the saved state is already loaded; otherwise a new one from its row. Loading
    // the saved state here would rewrite its entries, and this scene must leave the player's state alone;
    // the orders drawn depend on the tables and the random source only.
    std::shared_ptr<Town> town = TownManager::Instance()->Get(kTownID);
    if (!town)
        if (auto row = TownTable::GetShared(kTownID)) town = std::make_shared<Town>(std::move(row), false);
    QBUser::EnterTown = town;
    QBUser::EnterStageData = StageTable::GetData(kStageID);
    if (!town || !QBUser::EnterStageData) {
        platform::Log::Error("TestLayer: town " + std::to_string(kTownID) + " or stage " +
                             std::to_string(kStageID) + " is not in the content");
        return;
    }
    StartCoroutine(BuildOrders());
}

platform::Routine TestLayer::BuildOrders() {
    co_await platform::WaitForSeconds(kOrderIntervalSec);
    std::string text;
    for (;;) {
        m_recipes = std::make_shared<Tollbrook::Recipes>(kBossRecipeID);
        if (m_recipes) {
            text.clear();
            for (const std::shared_ptr<Recipe>& item : m_recipes->recipes())
                if (item) text += item->ToListString();
            platform::Log::Info(text);
            // Said at once, so a bad content change shows in the scene that was made to watch it.
            if (const Town* entered = QBUser::EnterTown.get(); entered && entered->TownData())
                if (const std::string why =
                        UnservableReason(*m_recipes, *QBUser::EnterStageData, *entered->TownData());
                    !why.empty())
                    platform::Log::Warning("TestLayer: unservable order: " + why);
            if (m_orderSheetObject) m_orderSheetObject->Show(m_recipes, false);
        }
        co_await platform::WaitForSeconds(kOrderIntervalSec);
    }
}

}  // namespace Tollbrook
