/*
 * Drives the town panel of SelectTownTestScene through Show with an owned town, a town not owned
 * and no town at all, and reads the outcome from the panel's labels and objects.
 */
#include "meta/SelectTownInfoUI.h"

#include <gtest/gtest.h>

#include "SelectTownTestScene.h"
#include "progression/Town.h"
#include "progression/TownManager.h"

using namespace Tollbrook;
using Tollbrook::testing::SelectTownTestScene;

TEST(SelectTownInfoUI, AnOwnedTownShowsItsDaysAndATownNotOwnedOnlyItsNameAndDescription) {
    SelectTownTestScene s;
    const std::shared_ptr<Town> owned = TownManager::Instance()->Get(1);
    owned->BusinessDays(4);
    s.panel->Show(owned);
    EXPECT_TRUE(s.panel->m_progressObject->activeSelf());
    EXPECT_EQ(s.panel->m_progressDayLabel->text(), "Day 4");
    EXPECT_EQ(s.panel->m_townNameLabel->text(), "Maple Green");
    EXPECT_EQ(s.panel->m_townDescLabel->text(), "Leafy");
    EXPECT_FALSE(s.panel->m_badgeObject->activeSelf());

    // Town 5 is locked behind town 4 in the scene's table, so the same panel has to switch its day
    // count off again after the owned town.
    s.panel->Show(TownManager::Instance()->Get(5));
    EXPECT_FALSE(s.panel->m_progressObject->activeSelf());
    EXPECT_EQ(s.panel->m_townNameLabel->text(), "Pine Hollow");
    EXPECT_EQ(s.panel->m_townDescLabel->text(), "Cool");
}

TEST(SelectTownInfoUI, WithoutATownItShowsNothingAndItsButtonsOpenNothing) {
    SelectTownTestScene s;
    // A marker text: if Show(nullptr) wrote to the label, even an empty text, the comparison below
    // would fail.
    s.panel->m_townNameLabel->text("laid out");
    s.panel->Show(nullptr);
    EXPECT_EQ(s.panel->m_townNameLabel->text(), "laid out");
    EXPECT_FALSE(s.panel->m_progressObject->activeSelf());
    int refreshed = 0;
    s.panel->OnRefresh.Add([&] { ++refreshed; });
    s.panel->onClickUpgrade();
    s.panel->onClickQuest();
    s.panel->onClickBooster();
    EXPECT_EQ(refreshed, 0);
}
