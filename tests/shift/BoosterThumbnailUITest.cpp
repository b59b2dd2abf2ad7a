/*
 * Checks that the booster thumbnail shows frames as on or off, and day counts, from a town's
 * boosters. MakeThumbnail builds slots that carry a marker text, a test hands over a town or null,
 * and Frames and Days read the slots back in order. The first test loads its own booster table and
 * then reloads the towns, which has to happen before a town is fetched.
 */
#include "shift/BoosterThumbnailUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShiftPopupTestScene.h"
#include "platform/core/SceneObject.h"
#include "progression/SkillType.h"
#include "progression/TownBuff.h"
#include "progression/TownManager.h"
#include "progression/tables/TownBuffTable.h"

using namespace Tollbrook;
using Tollbrook::testing::ShiftPopupTestScene;

namespace {

// `frames` frames and `days` day labels, all "laid out".
BoosterThumbnailUI* MakeThumbnail(int frames, int days) {
    platform::SceneObject* obj =
        platform::SceneObject::Create("Boosters", nullptr, platform::SceneObject::kUILayer);
    auto* thumbnail = obj->AddComponent<BoosterThumbnailUI>();
    for (int i = 0; i < frames; ++i) {
        auto* frame =
            platform::SceneObject::Create("Frame", obj->transform())->AddComponent<platform::UISprite>();
        // A marker the thumbnail is not expected to write itself: finding it later shows that the
        // slot was left untouched.
        frame->spriteName("laid out");
        thumbnail->m_bgSprites.emplace_back(frame);
    }
    for (int i = 0; i < days; ++i) {
        auto* label =
            platform::SceneObject::Create("Days", obj->transform())->AddComponent<platform::UILabel>();
        label->text("laid out");
        thumbnail->m_dayLabels.emplace_back(label);
    }
    return thumbnail;
}

std::vector<std::string> Frames(const BoosterThumbnailUI& t) {
    std::vector<std::string> names;
    for (const auto& s : t.m_bgSprites) names.push_back(s->spriteName());
    return names;
}
std::vector<std::string> Days(const BoosterThumbnailUI& t) {
    std::vector<std::string> texts;
    for (const auto& l : t.m_dayLabels) texts.push_back(l->text());
    return texts;
}

}  // namespace

TEST(BoosterThumbnailUI, AKindWithoutABoosterShowsOffWithZeroDaysAndShortListsAreSkipped) {
    ShiftPopupTestScene s;
    // Town boosters of two kinds only.
    s.Load<TownBuffTable>(
        "ID\tName_ENG\tSkillType\tValue\tPrice\n"
        "22\tBusy street\tGuestArrivalDecrease\t0.8\t10\n"
        "23\tFair price\tPriceIncrease\t1.5\t10\n");
    TownManager::ResetForTest();
    TownManager::Instance()->LoadDatas();
    const std::shared_ptr<Town> town = TownManager::Instance()->Get(1);
    town->GetTownBuff(SkillType::PriceIncrease)->Day(3);

    // Two frames against four labels: slot 2 has a label for its 3 days but no frame, so the
    // length of each list matters separately.
    BoosterThumbnailUI* thumbnail = MakeThumbnail(2, 4);
    thumbnail->SetTown(town);
    EXPECT_EQ(Frames(*thumbnail), (std::vector<std::string>{"buff_icon_frame_off", "buff_icon_frame_off"}));
    EXPECT_EQ(Days(*thumbnail), (std::vector<std::string>{"0", "0", "3", "0"}));

    // Its owner refreshes it after a change.
    town->GetTownBuff(SkillType::GuestArrivalDecrease)->Day(1);
    // Takes no town, so it works from the one given to SetTown. A single day is enough to turn
    // slot 1 from off to on.
    thumbnail->Refresh();
    EXPECT_EQ(Frames(*thumbnail), (std::vector<std::string>{"buff_icon_frame_off", "buff_icon_frame_on"}));
    EXPECT_EQ(Days(*thumbnail)[1], "1");
}

// A null town leaves the marker in place instead of writing zero days.
TEST(BoosterThumbnailUI, WithoutATownItKeepsItsLayout) {
    ShiftPopupTestScene s;
    BoosterThumbnailUI* thumbnail = MakeThumbnail(4, 4);
    thumbnail->SetTown(nullptr);
    EXPECT_EQ(Frames(*thumbnail)[0], "laid out");
    EXPECT_EQ(Days(*thumbnail)[0], "laid out");
}
