/*
 * Checks how the price list turns currencies and amounts into visible groups. Each test builds a
 * fresh scene, wires a list by hand, calls Show with parallel type and amount vectors or with a
 * reward pool, and then reads the widgets back. Groups start active and labels start with the text
 * "laid out", so a group still active beside that text has not been touched, while a hidden one
 * beside it was switched off without a write.
 */
#include "meta/WealthListUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WealthRewardTestScene.h"
#include "foundation/JSONObject.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIGrid.h"
#include "progression/WealthType.h"
#include "progression/tables/RewardPoolData.h"
#include "widgets/AlignItem.h"
#include "widgets/AlignTools.h"

using namespace Tollbrook;
using Tollbrook::testing::WealthRewardTestScene;

namespace {

using Scene = WealthRewardTestScene;

// The price list as a layout makes it: three groups of icon and amount under a grid.
WealthListUI* MakeList(platform::SceneObject& parent) {
    platform::SceneObject* obj = Scene::Child(parent, "Price");
    auto* list = obj->AddComponent<WealthListUI>();
    list->m_grid = obj->AddComponent<platform::UIGrid>();
    // Takes the two Refs by reference, so each call fills the list's own fields. The amount's
    // AlignItem has to be on the label's object before it is looked up for AlignItems.
    auto group = [&](const char* name, platform::Ref<AlignTools>& tools,
                     platform::Ref<platform::UILabel>& label) {
        platform::SceneObject* g = Scene::Child(*obj, name);
        tools = g->AddComponent<AlignTools>();
        label = Scene::Label(*g, "Value");
        label->sceneObject()->AddComponent<AlignItem>();
        tools->AlignItems.emplace_back(label->sceneObject()->GetComponent<AlignItem>());
    };
    group("Gold", list->m_goldAlignTools, list->m_goldValueLabel);
    group("Dia", list->m_diaAlignTools, list->m_diaValueLabel);
    group("Gem", list->m_gemAlignTools, list->m_gemValueLabel);
    return list;
}

// A snapshot of what the list displays. The defaulted comparison covers the three flags and the
// three texts together, so one EXPECT_EQ also catches a group that changed when it had no reason
// to.
struct Shown {
    bool gold, dia, gem;
    std::string goldText, diaText, gemText;
    bool operator==(const Shown&) const = default;
};

// Reads activeSelf, the group's own flag, so the result does not depend on whether the list object
// above it is active. The Refs are dereferenced unchecked, so the list must come from MakeList.
Shown Read(const WealthListUI& list) {
    return {list.m_goldAlignTools->sceneObject()->activeSelf(),
            list.m_diaAlignTools->sceneObject()->activeSelf(),
            list.m_gemAlignTools->sceneObject()->activeSelf(),
            list.m_goldValueLabel->text(),
            list.m_diaValueLabel->text(),
            list.m_gemValueLabel->text()};
}

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages. Flags print
// as digits, for example {110 '1200' '5' 'laid out'} for gold and diamonds.
void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{" << s.gold << s.dia << s.gem << " '" << s.goldText << "' '" << s.diaText << "' '" << s.gemText
        << "'}";
}

// Builds a pool from slash-separated lists that match by position: "Gold/Gem" with "500/3" is 500
// gold and 3 gems. The same text goes into MinRewardValues and RewardValues, so the expected
// amount is the same whichever of them is read. The arguments are pasted into the JSON unescaped
// and must hold no quotes or backslashes.
RewardPoolData Pool(const std::string& types, const std::string& ids, const std::string& values) {
    return RewardPoolData(JSONObject(R"({"ID": 7, "RewardProvideType": "Normal", "RewardTypes": ")" + types +
                                     R"(", "RewardIDs": ")" + ids + R"(", "MinRewardValues": ")" + values +
                                     R"(", "RewardValues": ")" + values + R"("})"));
}

}  // namespace

TEST(WealthListUI, ShowsTheListedCurrenciesWithPlainAmountsAndHidesTheRest) {
    struct Case {
        const char* name;
        std::vector<WealthType> types;
        std::vector<int> values;
        Shown shown;
    };
    // Must equal the text that the scene's Label helper writes, since it stands for a label that
    // was never set.
    const std::string laid = "laid out";
    // Types and values pair by index, and the shorter list decides how many are shown. With
    // {Diamond, Gold} and {7}, diamonds take the 7 and gold has no value, so its group is hidden
    // and its label untouched. A repeated currency is written twice, so 20 replaces 10 and the
    // amounts are not added up.
    const Case cases[] = {
        {"gold and diamonds",
         {WealthType::Gold, WealthType::Diamond},
         {1200, 5},
         {true, true, false, "1200", "5", laid}},
        {"star gems alone", {WealthType::StarGem}, {30000}, {false, false, true, laid, laid, "30000"}},
        {"a currency twice shows the later",
         {WealthType::Gold, WealthType::Gold},
         {10, 20},
         {true, false, false, "20", laid, laid}},
        {"no values shows nothing", {WealthType::Gold}, {}, {false, false, false, laid, laid, laid}},
        {"no types shows nothing", {}, {3}, {false, false, false, laid, laid, laid}},
        {"a type without its value is left out",
         {WealthType::Diamond, WealthType::Gold},
         {7},
         {false, true, false, laid, "7", laid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        WealthListUI* list = MakeList(s.root());
        // Switched off first, so that the activeSelf check after Show proves that Show itself
        // activates the object, even when there is nothing to list.
        list->sceneObject()->SetActive(false);
        list->Show(c.types, c.values);
        EXPECT_TRUE(list->sceneObject()->activeSelf());
        EXPECT_EQ(Read(*list), c.shown);
    }
}

TEST(WealthListUI, AShowAfterAnotherHidesTheGroupsItDoesNotList) {
    Scene s;
    WealthListUI* list = MakeList(s.root());
    list->Show(std::vector{WealthType::Gold, WealthType::StarGem}, std::vector{1, 2});
    list->Show(std::vector{WealthType::Diamond}, std::vector{9});
    // The flags and the diamond text are checked one by one because the labels of the hidden
    // groups may keep their old amounts; this test does not fix that either way.
    const Shown shown = Read(*list);
    EXPECT_FALSE(shown.gold);
    EXPECT_TRUE(shown.dia);
    EXPECT_FALSE(shown.gem);
    EXPECT_EQ(shown.diaText, "9");
}

TEST(WealthListUI, ShowsAPoolsCurrenciesAndLeavesItselfForAnyOtherKind) {
    struct Case {
        const char* name;
        RewardPoolData pool;
        Shown shown;
    };
    const std::string laid = "laid out";
    // A pool is shown whole or not at all. One kind that is not a currency, first or last in the
    // list, leaves the widget as laid out: with "Gold/Material" even the 100 gold is not written.
    const Case cases[] = {
        {"gold and gems", Pool("Gold/Gem", "0/0", "500/3"), {true, false, true, "500", laid, "3"}},
        {"diamonds", Pool("Diamond", "0", "10"), {false, true, false, laid, "10", laid}},
        {"a material among currencies",
         Pool("Gold/Material", "0/2", "100/4"),
         {true, true, true, laid, laid, laid}},
        {"a VIP guest first", Pool("Vip/Gold", "1/0", "1/100"), {true, true, true, laid, laid, laid}},
        {"a decoration", Pool("Diamond/Decoration", "0/3", "5/1"), {true, true, true, laid, laid, laid}},
        {"nothing to grant", Pool("None", "0", "0"), {true, true, true, laid, laid, laid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        WealthListUI* list = MakeList(s.root());
        list->Show(&c.pool);
        EXPECT_EQ(Read(*list), c.shown);
    }
}

TEST(WealthListUI, AMissingPoolChangesNothingAndHideDeactivatesTheWidget) {
    Scene s;
    WealthListUI* list = MakeList(s.root());
    list->Show(nullptr);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(Read(*list), (Shown{true, true, true, "laid out", "laid out", "laid out"}));
    list->Hide();
    EXPECT_FALSE(list->sceneObject()->activeSelf());
}

TEST(WealthListUI, WithoutItsWidgetsShowingStillActivatesIt) {
    Scene s;
    platform::SceneObject* obj = Scene::Child(s.root(), "Bare");
    // The grid, the align tools and the labels all stay unset here. Show gets one amount for each
    // of the three currencies, so each branch meets its missing widgets and still has to reach the
    // activation.
    auto* list = obj->AddComponent<WealthListUI>();
    obj->SetActive(false);
    list->Show(std::vector{WealthType::Gold, WealthType::Diamond, WealthType::StarGem}, std::vector{1, 2, 3});
    EXPECT_TRUE(obj->activeSelf());
}
