/*
 * Covers the run state that QBUser keeps in static members and its singleton: the defaults after a
 * reset, the play flag and scene, and the two popup requests that go out through hooks. A hook may
 * be unset and an offer may be absent, and both cases must pass quietly. The fixture resets the
 * state on both sides of each test, since it would otherwise carry over.
 */
#include "progression/QBUser.h"

#include <vector>

#include <gtest/gtest.h>

#include "progression/Scene.h"

using Tollbrook::QBUser;
using Tollbrook::Scene;
using Tollbrook::WealthType;

namespace {

class QBUserTest : public ::testing::Test {
protected:
    void SetUp() override { QBUser::ResetRunStateForTest(); }
    void TearDown() override { QBUser::ResetRunStateForTest(); }
};

TEST_F(QBUserTest, RunStateStartsWithNothingEnteredOnNoScreen) {
    // SetUp has just reset the state, so these are the values a reset leaves.
    EXPECT_EQ(QBUser::EnterStageData, nullptr);
    EXPECT_EQ(QBUser::EnterTown, nullptr);
    // None is number 4 and Title is 0, so a scene merely zeroed would read as Title; the reset has
    // to set None itself.
    EXPECT_EQ(QBUser::Scene, Scene::None);
    EXPECT_FALSE(QBUser::IsPlayGame());
    EXPECT_FALSE(QBUser::isPlayGameAd);
    EXPECT_FALSE(QBUser::m_shopPopup);
    EXPECT_FALSE(QBUser::m_shopInducePopup);
    EXPECT_EQ(QBUser::m_shopInduceData, nullptr);
    EXPECT_EQ(QBUser::Instance()->shopPackageInduceData(), nullptr);
}

TEST_F(QBUserTest, SceneKindsKeepTheirNumbersAndNames) {
    struct Case {
        Scene scene;
        int value;
        const char* name;
    };
    // Pins each number, so inserting a kind in the middle fails here. The names must also survive
    // a trip through EnumToString and EnumParse.
    const std::vector<Case> cases = {{Scene::Title, 0, "Title"},
                                     {Scene::Lobby, 1, "Lobby"},
                                     {Scene::Game, 2, "Game"},
                                     {Scene::Farm, 3, "Farm"},
                                     {Scene::None, 4, "None"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.scene), c.value);
        EXPECT_EQ(Tollbrook::EnumToString(c.scene), c.name);
        EXPECT_EQ(Tollbrook::EnumParse<Scene>(c.name), c.scene);
    }
}

TEST_F(QBUserTest, PlayFlagAndSceneAreKeptAcrossInstanceReads) {
    // The overload with an argument sets the flag, and the one without reads it.
    QBUser::IsPlayGame(true);
    QBUser::Scene = Scene::Farm;
    QBUser::isPlayGameAd = true;
    QBUser* const user = QBUser::Instance();
    EXPECT_EQ(QBUser::Instance(), user);
    EXPECT_TRUE(QBUser::IsPlayGame());
    EXPECT_EQ(QBUser::Scene, Scene::Farm);
    EXPECT_TRUE(QBUser::isPlayGameAd);

    QBUser::IsPlayGame(false);
    QBUser::Scene = Scene::None;
    EXPECT_FALSE(QBUser::IsPlayGame());
    EXPECT_EQ(QBUser::Scene, Scene::None);
}

TEST_F(QBUserTest, ShopPromptGoesToTheInstalledHookWithTheCurrency) {
    std::vector<WealthType> prompted;
    QBUser::hooks().showShopInducePopup = [&](WealthType type) { prompted.push_back(type); };
    QBUser::ShowShopInducePopup(WealthType::Diamond);
    QBUser::ShowShopInducePopup(WealthType::Gold);
    EXPECT_EQ(prompted, (std::vector<WealthType>{WealthType::Diamond, WealthType::Gold}));
}

TEST_F(QBUserTest, ShopPromptWithoutTheShopDoesNothing) {
    // Tries the hook first as the reset left it and then explicitly emptied; ShowShopInducePopup
    // has to check for an empty hook before calling it.
    QBUser::ShowShopInducePopup(WealthType::StarGem);
    QBUser::hooks().showShopInducePopup = nullptr;
    QBUser::ShowShopInducePopup(WealthType::Gold);
    EXPECT_EQ(QBUser::Instance()->shopPackageInduceData(), nullptr);
}

TEST_F(QBUserTest, NoWaitingOfferOpensNothing) {
    int opened = 0;
    QBUser::hooks().showPackageDetailPopup = [&](const Tollbrook::ShopData&) { ++opened; };
    // The hook takes the row by reference, so a null offer has to be stopped before it is
    // dereferenced.
    QBUser::Instance()->ShowShopPackageInducePopup();
    EXPECT_EQ(opened, 0);
}

}  // namespace
