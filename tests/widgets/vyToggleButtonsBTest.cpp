/*
 * Exercises vyToggleButtonsB as a tab bar built from real vyUIButton objects and a
 * KWHorizontalMenuAlign. A tap runs from the tab's onClick through its OnClick callback into the
 * bar's onClick, which looks the button up among m_buttons, locks the others, reports the new
 * index through OnChange and has the aligner place the tabs again. The tests separate the three
 * entry points: SetSelectIndex is silent, onClick reports a change of tab, and select reports
 * regardless.
 */
#include "widgets/vyToggleButtonsB.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpriteAtlasScene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UISprite.h"
#include "widgets/KWHorizontalMenuAlign.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook {
namespace {

using platform::SceneObject;
using testing::SpriteAtlasScene;

// Three tabs whose clicks the layout binds to the bar, and a spacing aligner over them.
struct TabFixture {
    SpriteAtlasScene scene;
    vyToggleButtonsB* bar = nullptr;
    KWHorizontalMenuAlign* menu = nullptr;
    std::vector<vyUIButton*> tabs;
    std::vector<int> changes;
    int clicks = 0;

    TabFixture() {
        SceneObject* root = SceneObject::Create("tabs", nullptr, SceneObject::kUILayer);
        bar = root->AddComponent<vyToggleButtonsB>();
        menu = root->AddComponent<KWHorizontalMenuAlign>();
        menu->DefaultWidth = 100;
        menu->SelectWidth = 140;
        menu->Interval = 10;
        for (int i = 0; i < 3; ++i) {
            platform::UISprite* bg = SpriteAtlasScene::Sprite("tab" + std::to_string(i), root->transform());
            auto* tab = bg->sceneObject()->AddComponent<vyUIButton>();
            tab->m_bgSprite = bg;
            tab->m_normalSpriteName = "btn_on";
            tab->m_lockSpriteName = "btn_off";
            // This stands in for the binding made by a layout. The callbacks capture the fixture's
            // address, so a fixture must not be copied or moved after construction.
            tab->OnClick = [this](vyUIButton* b) { bar->onClick(b); };
            tabs.push_back(tab);
            // The order here defines the indices that the bar reports, and m_trans has to follow
            // the same order for the aligner to widen the right tab.
            bar->m_buttons.emplace_back(tab);
            menu->m_trans.emplace_back(tab->transform());
        }
        bar->KWHorizontalMenuAlign = menu;
        bar->OnChange = [this](int i) { changes.push_back(i); };
        bar->OnClick = [this] { ++clicks; };
    }

    // "N" for a tab in the normal look, "L" for a locked one.
    std::string Looks() const {
        // Builds one letter per tab in bar order. It also checks that the sprite agrees with
        // Enabled(), so a tab whose look and flag have drifted apart fails in whichever test calls
        // this.
        std::string text;
        for (const vyUIButton* tab : tabs) {
            const bool normal = tab->m_bgSprite->spriteName() == "btn_on";
            EXPECT_EQ(normal, tab->Enabled());
            text += normal ? "N" : "L";
        }
        return text;
    }
    float X(int i) const { return tabs[static_cast<size_t>(i)]->transform()->localPosition().x; }
};

TEST(vyToggleButtonsB, SetSelectIndexSelectsWithoutReporting) {
    struct Case {
        int index;
        const char* looks;
    };
    // An index outside the bar, 3 or -1, leaves no tab selected, so all three are locked.
    const std::vector<Case> cases = {{0, "NLL"}, {2, "LLN"}, {3, "LLL"}, {-1, "LLL"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        TabFixture f;
        f.bar->SetSelectIndex(c.index);
        EXPECT_EQ(f.Looks(), c.looks);
        EXPECT_TRUE(f.changes.empty());
        EXPECT_EQ(f.clicks, 0);
    }
}

TEST(vyToggleButtonsB, TappingAnotherTabSelectsAndReportsIt) {
    TabFixture f;
    f.bar->SetSelectIndex(0);
    f.tabs[2]->onClick();
    EXPECT_EQ(f.Looks(), "LLN");
    EXPECT_EQ(f.changes, std::vector<int>{2});
    EXPECT_EQ(f.clicks, 1);
    // The aligner widens the selected tab.
    EXPECT_FLOAT_EQ(f.X(1), 110);
    // Tabs 0 and 1 have the default width: 2 * (100 + 10) = 220. The extra width of the selected
    // last tab moves nothing.
    EXPECT_FLOAT_EQ(f.X(2), 220);
    EXPECT_FLOAT_EQ(f.tabs[2]->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(f.tabs[0]->transform()->localScale().x, 0.8f);

    f.tabs[1]->onClick();
    EXPECT_EQ(f.Looks(), "LNL");
    EXPECT_EQ(f.changes, (std::vector<int>{2, 1}));
    // Now tab 1 is the wide one, so tab 2 moves to 110 + 140 + 10 = 260.
    EXPECT_FLOAT_EQ(f.X(2), 260);
}

// OnClick counts taps, while OnChange fires on a tap only when the index differs from the selected
// one.
TEST(vyToggleButtonsB, TappingTheSelectedTabOnlyRaisesOnClick) {
    TabFixture f;
    f.bar->SetSelectIndex(1);
    f.tabs[1]->onClick();
    EXPECT_EQ(f.clicks, 1);
    EXPECT_TRUE(f.changes.empty());
    EXPECT_EQ(f.Looks(), "LNL");
}

TEST(vyToggleButtonsB, ButtonOutsideTheBarChangesNothing) {
    TabFixture f;
    f.bar->SetSelectIndex(0);
    auto* stranger = SceneObject::Create("stranger")->AddComponent<vyUIButton>();
    // Neither an unknown button nor null has an index in the bar. Both still count as clicks,
    // which gives 2, but the selection stays on tab 0.
    f.bar->onClick(stranger);
    f.bar->onClick(nullptr);
    EXPECT_EQ(f.clicks, 2);
    EXPECT_TRUE(f.changes.empty());
    EXPECT_EQ(f.Looks(), "NLL");
}

TEST(vyToggleButtonsB, SelectReportsEvenTheSameIndexAndWorksWithoutItsParts) {
    TabFixture f;
    f.bar->SetSelectIndex(0);
    f.bar->select(0);
    EXPECT_EQ(f.changes, std::vector<int>{0});

    platform::DestroyImmediate(f.tabs[1]->sceneObject());
    platform::DestroyImmediate(f.menu);
    // The destroyed tab leaves the fixture's own list, because Looks would otherwise read a dead
    // pointer. The bar's m_buttons keeps its three entries, so index 2 still means the last tab
    // and the two survivors read "LN".
    f.tabs.erase(f.tabs.begin() + 1);
    f.bar->OnChange = nullptr;
    f.bar->select(2);
    EXPECT_EQ(f.Looks(), "LN");
}

}  // namespace
}  // namespace Tollbrook
