/*
 * Checks how the popup for newly won guests reveals them one at a time, when it switches to the
 * grid, which buttons it offers and what a repeated draw costs. Each test creates a VipTestScene
 * first, because the helpers reach the guests through that scene, then adds guests, opens the
 * popup on them and calls its button handlers directly. The popup's pivot tells how many guests
 * have been revealed, and most expectations follow from it. The "new" flag belongs to the guest
 * and not to the popup, so tests look at both the flag and the mark drawn from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VipTestScene.h"
#include "foundation/Util.h"
#include "meta/VipGainPopupData.h"
#include "services/ConfigTable.h"

using namespace Tollbrook;
using Tollbrook::testing::VipTestScene;

namespace {

// The first `n` guests of the table, each won once (new).
VipManager::VipList Won(int n) {
    // The modulo starts again at the first guest when n is larger than the table, so n wins are
    // requested in any case; guests then repeat and are no longer won just once. The table must
    // not be empty.
    std::vector<int> ids;
    const auto& dict = VipTestScene::vips().Dict();
    for (int i = 0; i < n; ++i) ids.push_back(dict[static_cast<size_t>(i) % dict.size()].first);
    return VipTestScene::vips().AddVip(ids);
}

// The count is the number of guests that were asked for. It is passed separately because the list
// can be shorter, as in the test with nine guests of ten.
VipGainPopup* OpenResult(VipManager::VipList vips, VipGachaType type, int count) {
    return VipTestScene::OpenAs<VipGainPopup>(
        PopupType::VipGainPopup, std::make_shared<VipGainPopupData>(std::move(vips), type, count));
}

// Holds the four buttons as one value, so a single comparison covers them together and a button
// left on by mistake cannot go unnoticed.
struct Buttons {
    bool ok, regacha, next, skip;
    bool operator==(const Buttons&) const = default;
};

// GoogleTest finds this by argument lookup, which needs it in the same namespace as Buttons. A
// failure then names the buttons instead of printing raw bytes.
void PrintTo(const Buttons& b, std::ostream* os) {
    *os << "ok " << b.ok << " regacha " << b.regacha << " next " << b.next << " skip " << b.skip;
}

// The values are matched to the fields by position, so this order has to follow the one in
// Buttons.
Buttons Shown(const VipGainPopup& p) {
    return {VipTestScene::Shows(p.m_okButtonObject.get()),
            VipTestScene::Shows(p.m_regachaButton->sceneObject()),
            VipTestScene::Shows(p.m_nextButtonObject.get()), VipTestScene::Shows(p.m_skipButton.get())};
}

}  // namespace

TEST(VipGainPopup, ATenGuestResultRevealsOneByOneThenShowsTheGrid) {
    VipTestScene s;
    VipGainPopup* popup = OpenResult(Won(10), VipGachaType::Normal, 10);
    ASSERT_NE(popup, nullptr);
    // Opening already reveals the first guest, so the pivot starts at 1 and nine clicks bring it
    // to 10.
    EXPECT_EQ(popup->pivot(), 1);
    EXPECT_EQ(popup->m_singleCell->m_vipInfoUI->m_nameLabel->text(), popup->vips()[0]->GuestData()->name());
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(Shown(*popup), (Buttons{false, false, true, true})) << i;
        popup->onClickNext();
        EXPECT_EQ(popup->m_singleCell->m_vipInfoUI->m_nameLabel->text(),
                  popup->vips()[i]->GuestData()->name());
    }
    EXPECT_EQ(popup->pivot(), 10);
    EXPECT_EQ(Shown(*popup), (Buttons{false, false, true, true})) << "next stays after the tenth";
    EXPECT_FALSE(VipTestScene::Shows(popup->m_multiObject.get()));
    // Revealing a guest singly leaves the flag alone; it is the grid, one click later, that clears
    // it.
    EXPECT_TRUE(popup->vips()[0]->isNew());

    popup->onClickNext();
    EXPECT_TRUE(VipTestScene::Shows(popup->m_multiObject.get()));
    EXPECT_FALSE(VipTestScene::Shows(popup->m_singleCell->sceneObject()));
    EXPECT_EQ(Shown(*popup), (Buttons{true, true, false, false}));
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(popup->m_multiCells[i]->m_vipInfoUI->m_nameLabel->text(),
                  popup->vips()[i]->GuestData()->name());
        // Mark on and flag off together show the order inside the popup: the grid draws its mark
        // from the flag and clears the flag afterwards.
        EXPECT_TRUE(VipTestScene::Shows(popup->m_multiCells[i]->m_newObject.get())) << i;
        EXPECT_FALSE(popup->vips()[i]->isNew()) << i;
    }
}

TEST(VipGainPopup, SkipShowsTheGridAtOnce) {
    VipTestScene s;
    VipGainPopup* popup = OpenResult(Won(10), VipGachaType::Rare, 10);
    // Moves to the second guest first, so the skip is tested from the middle of the reveal and has
    // to take the pivot from 2 to 10.
    popup->onClickNext();
    popup->onClickSkip();
    EXPECT_EQ(popup->pivot(), 10);
    EXPECT_TRUE(VipTestScene::Shows(popup->m_multiObject.get()));
    EXPECT_EQ(Shown(*popup), (Buttons{true, true, false, false}));
}

TEST(VipGainPopup, ASingleResultEndsWithOkAndTheRepeatOnlyForRare) {
    struct Case {
        VipGachaType type;
        Buttons end;
    };
    // With one guest there is no grid to move on to, so the closing buttons are there as soon as
    // the popup opens. Each case gets its own scene, so the first win does not carry over into the
    // second.
    for (const Case& c : {Case{VipGachaType::Rare, {true, true, false, false}},
                          Case{VipGachaType::Normal, {true, false, false, false}}}) {
        SCOPED_TRACE(EnumName(c.type));
        VipTestScene s;
        VipGainPopup* popup = OpenResult(Won(1), c.type, 1);
        EXPECT_EQ(Shown(*popup), c.end);
    }
}

TEST(VipGainPopup, TheGlowTakesTheColourOfTheGuestsGrade) {
    VipTestScene s;
    // Guest 4 is grade 3.
    VipGainPopup* popup = OpenResult(VipTestScene::vips().AddVip({4}), VipGachaType::Normal, 1);
    EXPECT_TRUE(VipTestScene::Shows(popup->m_effectSprite->sceneObject()));
    EXPECT_EQ(popup->m_effectSprite->color(), Util::hexToColor("59c9ee"));
}

// Guest 3 fills the first two cells, but both share one flag. The marks therefore have to be drawn
// for the whole grid before any flag is cleared, or the second cell would lose its mark.
TEST(VipGainPopup, AGuestWonTwiceIsListedTwiceWithTheNewMarkOnBoth) {
    VipTestScene s;
    VipGainPopup* popup =
        OpenResult(VipTestScene::vips().AddVip({3, 3, 1, 1, 1, 1, 1, 1, 1, 1}), VipGachaType::Normal, 10);
    popup->onClickSkip();
    EXPECT_EQ(popup->m_multiCells[0]->m_vipInfoUI->m_nameLabel->text(),
              popup->m_multiCells[1]->m_vipInfoUI->m_nameLabel->text());
    EXPECT_TRUE(VipTestScene::Shows(popup->m_multiCells[0]->m_newObject.get()));
    EXPECT_TRUE(VipTestScene::Shows(popup->m_multiCells[1]->m_newObject.get()));
    // Each win is worth one point of experience, so two wins give 2.
    EXPECT_EQ(VipTestScene::Guest(3)->Exp(), 2);
}

TEST(VipGainPopup, AShortRareTenRepeatsAsATenAtItsPrice) {
    VipTestScene s;
    VipTestScene::wallet().AddDiamond(1000);
    // Read after the top-up, so the check below sees just what the repeat spends.
    const int64_t diamonds = VipTestScene::wallet().Diamond();
    // A missed pick left nine guests of ten.
    VipGainPopup* popup = OpenResult(Won(9), VipGachaType::Rare, 10);
    ASSERT_NE(popup, nullptr);
    // The price follows the ten that were asked for and not the nine that came.
    EXPECT_EQ(VipTestScene::Text(popup->m_regachaButton->m_valueLabel),
              std::to_string(ConfigTable::VipInviteRarePrice_10()));
    while (popup->pivot() < 9) popup->onClickNext();
    // Reaching the ninth guest is enough here: the closing buttons appear without the extra click
    // that the full ten needs.
    EXPECT_EQ(Shown(*popup), (Buttons{true, true, false, false}));
    const size_t before = s.app().random().drawCount();
    popup->onClickRegacha();
    EXPECT_EQ(VipTestScene::wallet().Diamond(), diamonds - ConfigTable::VipInviteRarePrice_10());
    // Ten random draws for the repeat, counted from just before the click, show that it picks ten
    // guests again and not nine.
    EXPECT_EQ(s.app().random().drawCount() - before, 10u);
    EXPECT_EQ(popup->vips().size(), 10u);
    // The new result replaces the old one and starts over with its first guest revealed.
    EXPECT_EQ(popup->pivot(), 1);
    EXPECT_EQ(Shown(*popup), (Buttons{false, false, true, true}));
}

TEST(VipGainPopup, ARepeatShortOfDiamondsKeepsTheResultItsButtonsAndPrice) {
    VipTestScene s;
    VipTestScene::wallet().Diamond(0);
    VipGainPopup* popup = OpenResult(Won(10), VipGachaType::Rare, 10);
    popup->onClickSkip();
    // A copy, so the comparison after the click is against the list as it was before.
    const VipManager::VipList shown = popup->vips();
    popup->onClickRegacha();
    // Comparing the whole vector also checks that the prompt came exactly once.
    EXPECT_EQ(s.prompts, (std::vector<WealthType>{WealthType::Diamond}));
    EXPECT_EQ(popup->vips(), shown);
    EXPECT_EQ(popup->pivot(), 10);
    EXPECT_TRUE(VipTestScene::Shows(popup->m_multiObject.get()));
    EXPECT_EQ(Shown(*popup), (Buttons{true, true, false, false}));
    EXPECT_EQ(VipTestScene::Text(popup->m_regachaButton->m_valueLabel),
              std::to_string(ConfigTable::VipInviteRarePrice_10()));
}

TEST(VipGainPopup, ANormalSingleIsNeverRepeatedForFree) {
    VipTestScene s;
    VipGainPopup* popup = OpenResult(Won(1), VipGachaType::Normal, 1);
    const VipManager::VipList shown = popup->vips();
    // The repeat button is hidden for this result, so the handler is called directly to check that
    // it does nothing by itself.
    popup->onClickRegacha();
    EXPECT_EQ(popup->vips(), shown);
    EXPECT_EQ(VipTestScene::Guest(shown[0]->ID())->Exp(), 1);
}

TEST(VipGainPopup, ClosingClearsTheNewMarksOfTheShownGuests) {
    VipTestScene s;
    VipGainPopup* popup = OpenResult(Won(2), VipGachaType::Normal, 2);
    // Copied because the popup may be gone by the time the flags are read.
    const VipManager::VipList shown = popup->vips();
    // Just the first of the two guests has been revealed at this point, so the test also shows
    // that closing clears the flag of one not yet reached.
    ASSERT_TRUE(shown[1]->isNew());
    popup->HideUI();
    // Gives the close a second to run to its end before the flags are checked.
    s.RunFor(1);
    EXPECT_FALSE(shown[0]->isNew());
    EXPECT_FALSE(shown[1]->isNew());
}
