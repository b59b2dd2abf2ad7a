// The development scenes on the shipped layouts and sample content: what they show, and that the player's
// saved state is left as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "layouts/GameStart.h"
#include "layouts/Layouts.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/core/World.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "progression/QBUser.h"
#include "progression/SavedEntryKeys.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/tables/FoodType.h"
#include "progression/tables/GuestData.h"
#include "progression/tables/GuestTable.h"
#include "progression/tables/StageData.h"
#include "progression/tables/TownData.h"
#include "shift/OrderServability.h"
#include "shift/OrderSheetObject.h"
#include "shift/Recipe.h"
#include "shift/Recipes.h"
#include "shift/SkeletonTestLayer.h"
#include "shift/TestLayer.h"

namespace Tollbrook {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries SavedEntries(platform::SettingsStore& s) {
    Entries out;
    for (std::string_view key : kSavedEntryKeys)
        out.emplace_back(std::string(key), s.HasKey(key) ? s.GetString(key, "") : "<none>");
    return out;
}

std::string ListText(const Recipes& order) {
    std::string text;
    for (const auto& item : order.recipes())
        if (item) text += item->ToListString();
    return text;
}

class TestScenesTest : public ::testing::Test {
protected:
    TestScenesTest() : t({.contentRoot = KW_DEFAULT_CONTENT_ROOT}) {
        platform::ProcessState::ResetAll();
        platform::Log::echo(false);
        platform::Log::ClearLines();
    }
    ~TestScenesTest() override { platform::ProcessState::ResetAll(); }

    // Runs `frames` frames; false once a frame committed a settings entry. On a first start the language
    // table's first load stores the language it chose, as at any first start: that one is not the scene's.
    bool StepWritingNothing(int frames, const std::function<void()>& eachFrame = {}) {
        for (int i = 0; i < frames; ++i) {
            t.Step();
            for (const std::string& key : t.settings().lastCommitKeys()) {
                if (key == "LangType" && !hadLanguage) continue;
                ADD_FAILURE() << "frame " << i << " wrote " << key;
                return false;
            }
            if (eachFrame) eachFrame();
        }
        return true;
    }

    platform::TestApplication t;
    bool hadLanguage = false;
};

TEST_F(TestScenesTest, TestSceneDrawsItsStagesBossOrderAgainAndAgainOnTheSheet) {
    BootGame(t.app().world());
    t.app().Start(Layouts::kTestScene);
    auto* layer = platform::World::current().FindFirstActive<TestLayer>();
    ASSERT_NE(layer, nullptr);

    std::vector<std::shared_ptr<Recipes>> orders;
    ASSERT_TRUE(StepWritingNothing(60, [&] {
        if (layer->m_recipes && (orders.empty() || orders.back() != layer->m_recipes))
            orders.push_back(layer->m_recipes);
    }));

    ASSERT_NE(QBUser::EnterTown, nullptr);
    EXPECT_EQ(QBUser::EnterTown->ID(), TestLayer::kTownID);
    ASSERT_NE(QBUser::EnterStageData, nullptr);
    EXPECT_EQ(QBUser::EnterStageData->id(), TestLayer::kStageID);
    // One order per wait of 0.05 s of game time, each three or four frames long at 60 frames a second.
    EXPECT_GE(orders.size(), 12u);
    EXPECT_LE(orders.size(), 20u);
    for (const auto& order : orders) {
        ASSERT_EQ(order->recipes().size(), 5u) << ListText(*order);
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(order->recipes()[i]->FoodType(), i < 2 ? FoodType::Drink : FoodType::SideDish);
        EXPECT_EQ(UnservableReason(*order, *QBUser::EnterStageData, *QBUser::EnterTown->TownData()), "");
    }

    // The last order is on the sheet and was the last line logged.
    OrderSheetObject* sheet = layer->m_orderSheetObject.get();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->sceneObject()->activeSelf());
    EXPECT_EQ(sheet->recipes(), layer->m_recipes);
    std::string lastOrderLine;
    for (const platform::Log::Line& line : platform::Log::lines())
        if (line.text.find("SideDish: ") != std::string::npos) lastOrderLine = line.text;
    EXPECT_EQ(lastOrderLine, ListText(*layer->m_recipes));
    EXPECT_FALSE(platform::Log::Contains("unservable", platform::LogLevel::Warning));

    // A player who never played has no saved entry afterwards.
    for (const auto& [key, text] : SavedEntries(t.settings())) EXPECT_EQ(text, "<none>") << key;
}

TEST_F(TestScenesTest, TestSceneUsesAndLeavesAnExistingPlayersStateAsItWas) {
    PrepareGame(t.app().world());
    TownManager::Instance()->Get(TestLayer::kTownID)->BusinessDays(4);
    TownManager::Instance()->SaveDatas();
    t.Step();
    const Entries before = SavedEntries(t.settings());
    hadLanguage = t.settings().HasKey("LangType");
    ASSERT_TRUE(hadLanguage);

    t.app().Start(Layouts::kTestScene);
    ASSERT_TRUE(StepWritingNothing(30));
    EXPECT_EQ(QBUser::EnterTown, TownManager::Instance()->Get(TestLayer::kTownID));
    EXPECT_EQ(SavedEntries(t.settings()), before);
    EXPECT_EQ(t.settings().pendingChanges(), 0u);
}

TEST_F(TestScenesTest, SkeletonTestPlaysEveryGuestsAnimationsOnceInTurn) {
    BootGame(t.app().world());
    t.app().Start(Layouts::kSkeletonTestScene);
    auto* layer = platform::World::current().FindFirstActive<SkeletonTestLayer>();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(StepWritingNothing(1));

    const auto& guests = GuestTable::Datas();
    ASSERT_FALSE(guests.empty());
    // The scene has a view to spare: the rows all show, the spare one stays empty.
    ASSERT_GT(layer->m_skeletons.size(), guests.size());
    for (size_t i = 0; i < layer->m_skeletons.size(); ++i) {
        platform::SkeletonAnimation* view = layer->m_skeletons[i].get();
        ASSERT_NE(view, nullptr);
        if (i >= guests.size()) {
            EXPECT_EQ(view->skeletonDataAsset(), "") << i;
            EXPECT_EQ(view->state().GetCurrent(0), nullptr) << i;
            continue;
        }
        EXPECT_EQ(view->skeletonDataAsset(), "Guest/" + guests[i]->Model() + "/skeleton_SkeletonData") << i;
        EXPECT_TRUE(view->valid()) << guests[i]->Model();
    }

    // Each view goes through idle and the seven queued animations once, none looping, then stops.
    std::vector<std::vector<std::string>> played(guests.size());
    auto sample = [&] {
        for (size_t i = 0; i < guests.size(); ++i) {
            const platform::TrackEntry* entry = layer->m_skeletons[i]->state().GetCurrent(0);
            if (!entry) continue;
            EXPECT_FALSE(entry->loop());
            if (played[i].empty() || played[i].back() != entry->animationName())
                played[i].push_back(entry->animationName());
        }
    };
    sample();
    ASSERT_TRUE(StepWritingNothing(60 * 20, sample));
    std::vector<std::string> expected = {"idle"};
    for (std::string_view name : SkeletonTestLayer::kAnimationNames) expected.emplace_back(name);
    for (size_t i = 0; i < guests.size(); ++i) {
        EXPECT_EQ(played[i], expected) << guests[i]->Model();
        EXPECT_EQ(layer->m_skeletons[i]->state().GetCurrent(0), nullptr) << guests[i]->Model();
    }
    for (const auto& [key, text] : SavedEntries(t.settings())) EXPECT_EQ(text, "<none>") << key;
}

}  // namespace
}  // namespace Tollbrook
