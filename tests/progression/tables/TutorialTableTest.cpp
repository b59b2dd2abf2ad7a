/*
 * Checks how tutorial steps are read, chained and refused. Steps link by id: a step's next id is
 * looked up in the same table, and null ends the chain. The failure tests write the text and clear
 * the table themselves, then call loadDatas inside ExpectCellError, so the guarded call is the
 * load alone.
 */
#include "progression/tables/TutorialTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"

using namespace Tollbrook;

namespace {

constexpr std::string_view kHeader =
    "ID\tDesc\tTutorialType\tFoodType\tTutorialEvent\tRecipeID\tNextTutorialID\tObjectType\tObjectIndex\t"
    "DescPositionType\tAnalyticsText\tFillDrink\tValidTouch\n";

// Puts the shared header before the rows, so a test spells out the cells alone; they must follow
// the header's thirteen columns in order.
std::string Tutorials(std::string_view rows) {
    return std::string(kHeader) + std::string(rows);
}

}  // namespace

TEST(TutorialTable, LoadsEveryColumnOfARow) {
    TableFixture f;
    // Step 100 leads to 101, which leads to 102, an id with no row, so the two rows cover both a
    // link and the end of a chain.
    f.Load<TutorialTable>(
        Tutorials("100\tHere comes a guest\tOrder\tDrink\tTouch\t900\t101\tGuest\t0\tTop\t"
                  "tutorial_1\t1\t1\n"
                  "101\t\tDragStart\tSideDish\tNone\t0\t102\tMaterial\t2\tBottom\t\t0\t2\n"));
    const TutorialData* step = TutorialTable::GetData(100);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->descript(), "Here comes a guest");
    EXPECT_EQ(step->TutorialType(), TutorialType::Order);
    EXPECT_EQ(step->FoodType(), FoodType::Drink);
    EXPECT_EQ(step->TutorialEvent(), TutorialEvent::Touch);
    EXPECT_EQ(step->RecipeID(), 900);
    EXPECT_EQ(step->NextTutorialID(), 101);
    EXPECT_EQ(step->ObjectType(), ObjectType::Guest);
    EXPECT_EQ(step->ObjectIndex(), 0);
    EXPECT_EQ(step->DescPositionType(), PositionType::Top);
    EXPECT_EQ(step->AnalyticsText(), "tutorial_1");
    EXPECT_TRUE(step->FillDrink());
    EXPECT_TRUE(step->ValidTouch());

    const TutorialData* next = TutorialTable::GetData(step->NextTutorialID());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->TutorialType(), TutorialType::DragStart);
    EXPECT_EQ(next->FoodType(), FoodType::SideDish);
    EXPECT_EQ(next->TutorialEvent(), TutorialEvent::None);
    EXPECT_EQ(next->ObjectType(), ObjectType::Material);
    EXPECT_EQ(next->ObjectIndex(), 2);
    EXPECT_EQ(next->DescPositionType(), PositionType::Bottom);
    EXPECT_EQ(next->AnalyticsText(), "");
    EXPECT_FALSE(next->FillDrink());
    // The cell holds 2, yet it reads as false, so a nonzero number does not by itself mean true
    // here.
    EXPECT_FALSE(next->ValidTouch());
    // A step without a following row ends the tutorial.
    EXPECT_EQ(TutorialTable::GetData(next->NextTutorialID()), nullptr);
}

TEST(TutorialTable, EnumerationCellsMatchWithoutRegardToCase) {
    TableFixture f;
    // The cells tutorialpopup and RECIPEPOPUP match TutorialPopup and RecipePopup, and NONE counts
    // as the member None, not as a missing value.
    f.Load<TutorialTable>(
        Tutorials("1\t\ttutorialpopup\tSIDEDISH\ttouch\t3\t0\ttanghuru\t0\tcenter\t\t0\t0\n"
                  "2\t\tRECIPEPOPUP\tnone\tNONE\t0\t0\tcandy\t0\tBOTTOM\t\t0\t0\n"));
    const TutorialData* first = TutorialTable::GetData(1);
    EXPECT_EQ(first->TutorialType(), TutorialType::TutorialPopup);
    EXPECT_EQ(first->FoodType(), FoodType::SideDish);
    EXPECT_EQ(first->TutorialEvent(), TutorialEvent::Touch);
    EXPECT_EQ(first->ObjectType(), ObjectType::Tanghuru);
    EXPECT_EQ(first->DescPositionType(), PositionType::Center);
    const TutorialData* second = TutorialTable::GetData(2);
    EXPECT_EQ(second->TutorialType(), TutorialType::RecipePopup);
    EXPECT_EQ(second->FoodType(), FoodType::None);
    EXPECT_EQ(second->TutorialEvent(), TutorialEvent::None);
    EXPECT_EQ(second->ObjectType(), ObjectType::Candy);
    EXPECT_EQ(second->DescPositionType(), PositionType::Bottom);
}

TEST(TutorialTable, AnEnumerationCellThatNamesNoMemberIsATableErrorNamingTheCell) {
    TableFixture f;
    struct Case {
        std::string column;
        std::string row;
    };
    // Each row has one bad cell among valid ones, so the column named in the error shows which
    // cell was refused.
    const std::vector<Case> cases = {
        {"TutorialType", "7\t\tJump\tDrink\tTouch\t0\t0\tGuest\t0\tTop\t\t0\t0\n"},
        {"FoodType", "7\t\tOrder\tSoup\tTouch\t0\t0\tGuest\t0\tTop\t\t0\t0\n"},
        {"TutorialEvent", "7\t\tOrder\tDrink\tSwipe\t0\t0\tGuest\t0\tTop\t\t0\t0\n"},
        {"ObjectType", "7\t\tOrder\tDrink\tTouch\t0\t0\tSpoon\t0\tTop\t\t0\t0\n"},
        {"DescPositionType", "7\t\tOrder\tDrink\tTouch\t0\t0\tGuest\t0\tLeft\t\t0\t0\n"},
        // An empty enumeration cell names no member either.
        {"TutorialType", "7\t\t\tDrink\tTouch\t0\t0\tGuest\t0\tTop\t\t0\t0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // loadDatas is called directly below, without the Clear that Load would do, so the table
        // is emptied here; the check for no rows then speaks for this case alone.
        TutorialTable::Clear();
        f.Write(TutorialTable::tableName, Tutorials(c.row));
        ExpectCellError([] { TutorialTable().loadDatas(); }, TutorialTable::tableName, 7, c.column);
        EXPECT_TRUE(TutorialTable::Datas().empty());
    }
}

TEST(TutorialTable, AnAbsentEnumerationColumnIsATableError) {
    TableFixture f;
    // This header also lacks columns such as Desc and RecipeID, but the error names
    // DescPositionType, since an enumeration column has to be present.
    f.Write(TutorialTable::tableName,
            "ID\tTutorialType\tFoodType\tTutorialEvent\tObjectType\n8\tOrder\tDrink\tTouch\tGuest\n");
    TutorialTable::Clear();
    ExpectCellError([] { TutorialTable().loadDatas(); }, TutorialTable::tableName, 8, "DescPositionType");
}
