// A day in a town of each side-dish machine, played by the host's scripted player: every ice cream,
// cookie or skewer a guest orders is made, decorated as ordered and handed over.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/testing/TestApplication.h"
#include "player/HeadlessHost.h"
#include "player/ScriptedPlayer.h"
#include "progression/StageRecordManager.h"
#include "progression/StageRecordType.h"
#include "progression/tables/FoodType.h"
#include "progression/tables/MaterialData.h"
#include "progression/tables/SideDishData.h"
#include "progression/tables/SideDishType.h"
#include "shift/GameLayer.h"
#include "shift/GuestObject.h"
#include "shift/OrderManager.h"
#include "shift/Recipe.h"
#include "shift/Recipes.h"
#include "shift/stations/BasketObject.h"
#include "widgets/CommonStatus.h"

namespace Tollbrook::Player {
namespace {

std::string ContentRoot() {
    const char* root = std::getenv("KW_CONTENT_ROOT");
    return root ? root : "";
}

struct CleanProcess {
    CleanProcess() { HeadlessHost::ResetProcessState(); }
    ~CleanProcess() { HeadlessHost::ResetProcessState(); }
};

// The side-dish items the guests order during the day, gathered each frame as they are seated.
struct SideDishWatch {
    std::vector<std::shared_ptr<Recipe>> items;
    std::set<const Recipe*> seen;

    void Look() {
        GameLayer* layer = GameLayer::Instance();
        OrderManager* orders = layer ? layer->m_orderManager.get() : nullptr;
        if (!orders) return;
        std::vector<GuestObject*> slots;
        for (const auto& g : orders->m_guests)
            if (g) slots.push_back(g.get());
        if (orders->m_bossGuestObject) slots.push_back(orders->m_bossGuestObject.get());
        for (GuestObject* guest : slots) {
            if (guest->Status != CommonStatus::Play || !guest->recipes()) continue;
            for (const std::shared_ptr<Recipe>& item : guest->recipes()->recipes())
                if (item && item->FoodType() == FoodType::SideDish && seen.insert(item.get()).second)
                    items.push_back(item);
        }
    }
};

TEST(SideDishDay, EverySideDishOrderedInAMachineTownIsMadeAndServed) {
    struct Case {
        const char* name;
        int town;
        // 0: the town's stage of the day.
        int stage;
    };
    // Town 1 pours ice creams, town 2 bakes cookies (a hot machine), town 3 makes candied-fruit skewers.
    const std::vector<Case> cases = {// Town 1's first stages teach drinks only; its sixth orders ice creams.
                                     {"ice-cream machine", 1, 6},
                                     {"cookie machine", 2, 0},
                                     {"skewer machine", 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CleanProcess clean;
        platform::TestApplication t({.contentRoot = ContentRoot(), .seed = 7});
        SideDishWatch watch;
        HostOptions options;
        options.townID = c.town;
        options.stageID = c.stage;
        options.tick = [&] {
            t.Step();
            watch.Look();
        };
        HeadlessHost host(t.app(), std::move(options));
        host.Prepare();
        const DayResult day = host.PlayDay();

        int served = 0;
        ASSERT_FALSE(watch.items.empty()) << "the town's first stage orders no side dish";
        for (const std::shared_ptr<Recipe>& item : watch.items) {
            ASSERT_NE(item->SideDishData, nullptr);
            EXPECT_EQ(item->Status, CommonStatus::Complete) << "side dish " << item->SideDishData->id();
            served += item->Status == CommonStatus::Complete;
        }
        EXPECT_GT(served, 0);
        // Nothing made went to waste.
        EXPECT_EQ(StageRecordManager::Instance()->GetStageRecord(StageRecordType::FailFood), 0);
        EXPECT_EQ(day.failed, 0);
    }
}

}  // namespace
}  // namespace Tollbrook::Player
