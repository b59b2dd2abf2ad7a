/*
 * Checks the farm from its tables through planting, growth and harvest to the stored entry.
 * FarmManager::LoadDatas builds eight fields from the saved list and fills gaps from the field
 * table; a field then moves from Available to EmptyField by purchase, to Production by planting,
 * and back to EmptyField by harvest or removal. Ripeness is worked out from the planting time and
 * the clock, or set outright by CompleteCropPlant. The tests share the managers' global state and
 * a settable clock, and compare the saved text after changes.
 */
#include "progression/FarmManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TownFixture.h"
#include "foundation/JSONText.h"
#include "platform/base/FixedClock.h"
#include "progression/MaterialManager.h"
#include "progression/QBUser.h"
#include "progression/RecordManager.h"
#include "progression/Wealth.h"
#include "progression/tables/CropTable.h"
#include "progression/tables/FieldTable.h"
#include "progression/tables/MaterialTable.h"
#include "progression/tables/RewardPoolTable.h"

using namespace Tollbrook;

namespace {

// Fields 1 and 2 come with the farm (a price on them all the same), 3 to 8 are for sale.
constexpr std::string_view kFields =
    "ID\tName_ENG\tPaymentType\tPrice\n"
    "1\tf1\tDefault\t30\n2\tf2\tdefault\t30\n3\tf3\tPurchase\t50\n4\tf4\tPurchase\t50\n"
    "5\tf5\tPurchase\t50\n6\tf6\tPurchase\t50\n7\tf7\tPurchase\t50\n8\tf8\tPurchase\t80\n";
// A fixed pool of 3 material 4, a random pool whose spreads are empty (so the draw cannot move it),
// and a crop whose pool is missing.
constexpr std::string_view kRewardPools =
    "ID\tName_ENG\tRewardProvideType\tRewardTypes\tRewardIDs\tMinRewardValues\tRewardValues\n"
    "500\tfixed\tNormal\tMaterial/Gold\t4/0\t0/0\t3/1000\n"
    "501\trandom\tRandom\tMaterial/Gold\t6/0\t5/7\t5/7\n";
// Apple takes 3600 seconds, so a third of its growth is 20 minutes, which the growth stage test
// relies on. Grape and Weed are ripe after a minute.
constexpr std::string_view kCrops =
    "ID\tName_ENG\tMaterialID\tRewardPoolID\tCompleteFileName\tPrefixFileName\tGrowTimeSec\tSeedPriceType\t"
    "SeedPrice\tSeedName\tCompleteEffectSkin\tAD\n"
    "10\tApple\t4\t500\tfarm_apple_done\tfarm_apple\t3600\tGold\t100\tseed_apple\tapple\t1\n"
    "11\tGrape\t6\t501\tfarm_grape_done\tfarm_grape\t60\tDiamond\t5\tseed_grape\tgrape\t0\n"
    "12\tWeed\t9\t999\tfarm_weed_done\tfarm_weed\t60\tgold\t0\tseed_weed\tweed\t0\n";
// The fruits the crops grow.
constexpr std::string_view kMaterials = "ID\tName_ENG\n4\tApple\n6\tGrape\n9\tWeed\n";

// Prepares tables, storehouse and towns but leaves the farm unloaded, so that a test can first set
// diamonds, business days or a damaged entry. Each farm test therefore calls M().LoadDatas()
// itself before it touches a field.
class FarmFixture : public TownFixture {
public:
    FarmFixture() {
        Load<FieldTable>(kFields);
        Load<CropTable>(kCrops);
        Load<RewardPoolTable>(kRewardPools);
        Load<MaterialTable>(kMaterials);
        MaterialManager::Instance()->LoadDatas();
        // The hook records prompts instead of opening a shop. It captures this fixture, so it may
        // only be called while the fixture exists.
        QBUser::hooks().showShopInducePopup = [this](WealthType type) { prompts.push_back(type); };
        TownManager::Instance()->LoadDatas();
    }

    static platform::FixedClock& Clock() {
        // The cast throws std::bad_cast unless a FixedClock is installed as the current clock, so
        // the base fixture has to have set one.
        return dynamic_cast<platform::FixedClock&>(platform::DateTime::clock());
    }
    static void SetTime(int hour, int minute, int second = 0) {
        // Every time falls on the same day, so tests can name just hours and minutes.
        Clock().Set(platform::DateTime(2026, 3, 14, hour, minute, second));
    }
    static std::string FarmEntry() { return Entry(Config::SAVE_FARM_MANAGER_KEY); }
    static FarmManager& M() { return *FarmManager::Instance(); }
    static std::shared_ptr<const CropData> Crop(int id) { return CropTable::GetShared(id); }
    static size_t SavedFieldCount() {
        // An entry that is no list counts as 0, the same as an empty list, so the count alone
        // cannot tell the two apart.
        const JSONValue value = JSONText::Read(FarmEntry());
        const JSONListPtr* list = value.As<JSONListPtr>();
        return list && *list ? (*list)->size() : 0;
    }
    // An owned empty field planted at `hour`:`minute`.
    static std::shared_ptr<Field> Planted(int index, int cropID, int hour = 12, int minute = 0) {
        // The clock must be set before planting, because CropPlanting stamps the field with the
        // current time. It stays at that time afterwards, so a test moves it on itself.
        SetTime(hour, minute);
        std::shared_ptr<Field> field = M().Get(index);
        field->CropPlanting(Crop(cropID));
        return field;
    }

    // The storehouse's counts that are above 0, in its order.
    static std::vector<std::pair<int32_t, int32_t>> Stock() {
        std::vector<std::pair<int32_t, int32_t>> held;
        for (const auto& [id, count] : MaterialManager::Instance()->Dict())
            if (count != 0) held.emplace_back(id, count);
        return held;
    }
    // Currencies for which the shop was offered, in the order of the refusals; empty means no
    // purchase failed for lack of money.
    std::vector<WealthType> prompts;
};

// Follows the order of Dict, which matches the field index on a fresh farm but not after loading a
// short entry, where the added fields come last.
std::vector<FieldStatus> StatusesOf(const FarmManager& farm) {
    std::vector<FieldStatus> statuses;
    for (const auto& entry : farm.Dict()) statuses.push_back(entry.second->FieldStatus());
    return statuses;
}

}  // namespace

TEST(FarmManager, FirstStartOwnsTheDefaultFieldsWithoutPaymentAndWritesEightFields) {
    FarmFixture f;
    // The default fields carry a price of 30 each, so a wrong charge for both would show as 40
    // diamonds left.
    Wealth::Instance()->AddDiamond(100);
    f.M().LoadDatas();
    constexpr auto A = FieldStatus::Available;
    EXPECT_EQ(StatusesOf(f.M()),
              (std::vector<FieldStatus>{FieldStatus::EmptyField, FieldStatus::EmptyField, A, A, A, A, A, A}));
    EXPECT_EQ(Wealth::Instance()->Diamond(), 100);
    EXPECT_TRUE(f.prompts.empty());
    EXPECT_EQ(f.SavedFieldCount(), 8u);
    // The text closes straight after the planting time: a field that has no crop is saved without
    // a CropDataID key.
    EXPECT_TRUE(
        f.FarmEntry().starts_with("[{\"FieldStatus\":\"EmptyField\",\"Index\":0,\"MaterialID\":0,"
                                  "\"CropPlantingTime\":\"01/01/0001 00:00:00\"},"))
        << f.FarmEntry();
    EXPECT_FALSE(f.M().IsCompleteField());
}

TEST(FarmManager, DefaultFieldsAreFreeEvenWithAnEmptyWallet) {
    FarmFixture f;
    // With no diamonds, a default field that went through a normal purchase would be refused and
    // leave a prompt.
    f.M().LoadDatas();
    EXPECT_EQ(f.M().Get(0)->FieldStatus(), FieldStatus::EmptyField);
    EXPECT_EQ(f.M().Get(1)->FieldStatus(), FieldStatus::EmptyField);
    EXPECT_EQ(Wealth::Instance()->Diamond(), 0);
    EXPECT_TRUE(f.prompts.empty());
}

TEST(FarmManager, AShortEntryGetsItsMissingFieldsAndAFullOneIsNotRewritten) {
    FarmFixture f;
    std::string five = "[";
    for (int index : {0, 1, 2, 5, 6})
        five += "{\"FieldStatus\":\"EmptyField\",\"Index\":" + std::to_string(index) +
                ",\"MaterialID\":0,\"CropPlantingTime\":\"01/01/0001 00:00:00\"},";
    // The last character is the comma after the fifth object; replacing it closes the list.
    five.back() = ']';
    f.SetEntry(Config::SAVE_FARM_MANAGER_KEY, five);
    f.M().LoadDatas();
    std::vector<int> indices;
    for (const auto& entry : f.M().Dict()) indices.push_back(entry.first);
    // Stored fields keep their place and the missing 3, 4 and 7 follow in rising order, so
    // position in Dict is not the field index.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 5, 6, 3, 4, 7}));
    // Index 3 belongs to row 4, which is for sale, so the added field starts as Available. Index 2
    // is for sale too but stays owned, as stored.
    EXPECT_EQ(f.M().Get(3)->FieldStatus(), FieldStatus::Available);
    EXPECT_EQ(f.M().Get(2)->FieldStatus(), FieldStatus::EmptyField);
    EXPECT_EQ(f.SavedFieldCount(), 8u);

    // Spaces that a rewrite would drop show whether the entry was written again.
    std::string full = f.FarmEntry();
    full.insert(1, " ");
    f.SetEntry(Config::SAVE_FARM_MANAGER_KEY, full);
    f.M().LoadDatas();
    EXPECT_EQ(f.FarmEntry(), full);
    EXPECT_EQ(f.M().Dict().size(), 8u);
}

TEST(Field, BuyingPaysDiamondsOnceAndARefusalOpensTheShopPrompt) {
    FarmFixture f;
    f.M().LoadDatas();
    Wealth::Instance()->AddDiamond(60);
    std::shared_ptr<Field> third = f.M().Get(2);
    // Index 2 is row 3 at a price of 50, so 60 diamonds leave 10, and the owned field is saved at
    // once.
    EXPECT_TRUE(f.M().Purchase(third.get()));
    EXPECT_EQ(third->FieldStatus(), FieldStatus::EmptyField);
    EXPECT_EQ(Wealth::Instance()->Diamond(), 10);
    EXPECT_NE(f.FarmEntry().find("{\"FieldStatus\":\"EmptyField\",\"Index\":2"), std::string::npos);

    // Owned fields and a null pointer are turned down before any payment. That is why neither the
    // wallet nor the list of prompts changes, unlike a refusal for lack of diamonds.
    EXPECT_FALSE(third->Purchase());
    EXPECT_FALSE(f.M().Get(0)->Purchase());
    EXPECT_FALSE(f.M().Purchase(nullptr));
    EXPECT_EQ(Wealth::Instance()->Diamond(), 10);
    EXPECT_TRUE(f.prompts.empty());

    // Row 8 costs 80 and only 10 diamonds are left. The refusal asks for the shop in the currency
    // that is short and leaves the field for sale.
    std::shared_ptr<Field> last = f.M().Get(7);
    EXPECT_FALSE(last->Purchase());
    EXPECT_EQ(last->FieldStatus(), FieldStatus::Available);
    EXPECT_EQ(Wealth::Instance()->Diamond(), 10);
    EXPECT_EQ(f.prompts, (std::vector<WealthType>{WealthType::Diamond}));

    // A field without a row cannot be bought.
    Field stray(8, FieldStatus::Available);
    EXPECT_EQ(stray.FieldData(), nullptr);
    EXPECT_FALSE(stray.Purchase());
}

TEST(Field, GrowthStagesFollowTheLocalClockAndAVideoHurriesByTenMinutes) {
    FarmFixture f;
    f.M().LoadDatas();
    std::shared_ptr<Field> field = f.Planted(0, 10);
    EXPECT_EQ(field->FieldStatus(), FieldStatus::Production);
    EXPECT_EQ(field->CropPlantingTime(), platform::DateTime(2026, 3, 14, 12, 0, 0));
    // The rate is the share of growth still to come, so it is 1 at planting and falls from there.
    EXPECT_FLOAT_EQ(field->GetPlantingRate(), 1.0f);

    struct Case {
        int minute;
        int stage;
        std::string file;
        bool complete;
    };
    // Exactly two thirds (or one third) of the time left still shows the earlier stage.
    const std::vector<Case> cases = {{0, 1, "farm_strawberry_1", false}, {20, 1, "farm_strawberry_1", false},
                                     {21, 2, "farm_apple_2", false},     {40, 2, "farm_apple_2", false},
                                     {41, 3, "farm_apple_3", false},     {60, 3, "farm_apple_3", false},
                                     {61, 3, "farm_apple_3", true},      {600, 3, "farm_apple_3", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minute);
        f.Clock().Set(platform::DateTime(2026, 3, 14, 12, 0, 0).AddMinutes(c.minute));
        EXPECT_EQ(field->GetGrowthStage(), c.stage);
        EXPECT_EQ(field->GetCropFileName(), c.file);
        EXPECT_EQ(field->IsComplete(), c.complete);
        EXPECT_EQ(f.M().IsCompleteField(), c.complete);
    }

    f.SetTime(12, 10);
    // A negative amount moves the planting time back, here from 12:00 to 11:50, and the end moves
    // with it from 13:00 to 12:50.
    field->AddTime(-600);
    EXPECT_EQ(field->CropPlantingTime(), platform::DateTime(2026, 3, 14, 11, 50, 0));
    EXPECT_EQ(field->EndCropPlantingTime(), platform::DateTime(2026, 3, 14, 12, 50, 0));
    // The loop above found the field complete by the clock, yet the status is still Production:
    // passing time alone does not change it.
    EXPECT_EQ(field->FieldStatus(), FieldStatus::Production);
    f.SetTime(12, 11);
    // At 12:11 the field counts as 21 minutes old, which leaves 39 of 60 minutes and gives stage
    // 2. Without the hurry, 11 minutes would still be stage 1.
    EXPECT_EQ(field->GetGrowthStage(), 2);
    EXPECT_NE(f.FarmEntry().find("\"CropPlantingTime\":\"03/14/2026 11:50:00\",\"CropDataID\":10"),
              std::string::npos);

    // It is 12:11 and the crop would end at 12:50, so the field is complete through its status and
    // not through the clock.
    field->CompleteCropPlant();
    EXPECT_EQ(field->FieldStatus(), FieldStatus::FinishedProduction);
    EXPECT_TRUE(field->IsComplete());
}

TEST(Field, WithoutACropThereIsNoEndNoRateAndNoPicture) {
    FarmFixture f;
    f.M().LoadDatas();
    std::shared_ptr<Field> field = f.M().Get(1);
    // The latest possible date as the end means that a field with no crop can never ripen by the
    // clock.
    EXPECT_EQ(field->EndCropPlantingTime(), platform::DateTime::MaxValue());
    EXPECT_EQ(field->GetPlantingRate(), 0.0f);
    EXPECT_EQ(field->GetCropFileName(), "");
    // Hurrying a field planted at the earliest date stays at the earliest date.
    field->AddTime(-600);
    EXPECT_EQ(field->CropPlantingTime(), platform::DateTime::MinValue());
    EXPECT_EQ(field->OnReward(1), 0);
    EXPECT_EQ(field->FieldStatus(), FieldStatus::EmptyField);
}

TEST(Field, RemovingEmptiesTheFieldKeepsTheCropAndPaysNothing) {
    FarmFixture f;
    f.M().LoadDatas();
    std::shared_ptr<Field> field = f.Planted(0, 10);
    f.SetTime(12, 30);
    field->Remove();
    EXPECT_EQ(field->FieldStatus(), FieldStatus::EmptyField);
    ASSERT_NE(field->CropData(), nullptr);
    EXPECT_EQ(field->CropData()->id(), 10);
    // The saved object keeps planting time and crop after removal, so anything that reads the
    // entry has to go by FieldStatus to know whether something is growing.
    EXPECT_NE(f.FarmEntry().find("{\"FieldStatus\":\"EmptyField\",\"Index\":0,\"MaterialID\":0,"
                                 "\"CropPlantingTime\":\"03/14/2026 12:00:00\",\"CropDataID\":10}"),
              std::string::npos)
        << f.FarmEntry();

    // At 15:00 the crop planted at 12:00 would long be ripe, so only the empty status can be what
    // stops the harvest.
    f.SetTime(15, 0);
    EXPECT_EQ(field->OnReward(1), 0);
    EXPECT_TRUE(f.Stock().empty());
    EXPECT_EQ(RecordManager::Instance()->GetGlobal(GlobalRecordType::GainFarmMaterial, 4), nullptr);

    // Planting again replaces the reference.
    field->CropPlanting(f.Crop(11));
    EXPECT_EQ(field->CropData()->id(), 11);
}

TEST(Field, AFixedHarvestGrowsWithBusinessDaysAndPaysOnce) {
    FarmFixture f;
    TownManager::Instance()->Get(1)->BusinessDays(4);
    TownManager::Instance()->Get(3)->BusinessDays(5);
    f.M().LoadDatas();
    std::shared_ptr<Field> field = f.Planted(0, 10);

    // Still growing: nothing is paid and nothing changes.
    f.SetTime(12, 30);
    // At 12:30 half the growth is left. An early call must return 0 without emptying the field, or
    // the player would lose the crop.
    EXPECT_EQ(field->OnReward(1), 0);
    EXPECT_EQ(field->FieldStatus(), FieldStatus::Production);
    EXPECT_TRUE(f.Stock().empty());

    f.SetTime(13, 1);
    // With 4 and 5 business days in two towns and an argument of 2, the pool's 3 units become 30.
    // Only material 4 is paid; the pool's second entry of 1000 gold is not, as the gold check
    // below shows.
    EXPECT_EQ(field->OnReward(2), 30);
    EXPECT_EQ(field->FieldStatus(), FieldStatus::EmptyField);
    EXPECT_EQ(field->CropData()->id(), 10);
    EXPECT_EQ(f.Stock(), (std::vector<std::pair<int32_t, int32_t>>{{4, 30}}));
    EXPECT_EQ(Wealth::Instance()->Gold(), 0);
    EXPECT_NE(f.FarmEntry().find("{\"FieldStatus\":\"EmptyField\",\"Index\":0"), std::string::npos);

    // The first harvest emptied the field, so a second call finds nothing to pay, and the record
    // stays at 30.
    EXPECT_EQ(field->OnReward(1), 0);
    EXPECT_EQ(f.Stock(), (std::vector<std::pair<int32_t, int32_t>>{{4, 30}}));
    auto record = RecordManager::Instance()->GetGlobal(GlobalRecordType::GainFarmMaterial, 4);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Value(), 30);
}

TEST(Field, ARandomHarvestIsGrantedWholeAtTheRateAndARipeMarkedFieldPaysOnce) {
    FarmFixture f;
    f.M().LoadDatas();
    std::shared_ptr<Field> field = f.Planted(1, 11);
    // Marking the field ripe avoids waiting out the 60 seconds; the clock still stands at the
    // planting time.
    field->CompleteCropPlant();
    // The spreads are empty, so each entry is its minimum times the rate: material 10, gold 14.
    EXPECT_EQ(field->OnReward(2), 24);
    EXPECT_EQ(f.Stock(), (std::vector<std::pair<int32_t, int32_t>>{{6, 10}}));
    EXPECT_EQ(Wealth::Instance()->Gold(), 14);
    EXPECT_EQ(field->FieldStatus(), FieldStatus::EmptyField);
    EXPECT_EQ(field->OnReward(2), 0);
    EXPECT_EQ(Wealth::Instance()->Gold(), 14);
    // The record under material 6 takes the whole 24, gold included, although only 10 of the
    // material reached the storehouse.
    EXPECT_EQ(RecordManager::Instance()->GetGlobal(GlobalRecordType::GainFarmMaterial, 6)->Value(), 24);
}

TEST(Field, ACropWithoutItsPoolHarvestsNothingButEmptiesTheField) {
    FarmFixture f;
    f.M().LoadDatas();
    std::shared_ptr<Field> field = f.Planted(0, 12);
    // Planted at 12:00 with 60 seconds to grow, the crop is ripe, so the 0 comes from its missing
    // pool 999. Emptying the field anyway keeps it usable.
    f.SetTime(12, 2);
    EXPECT_EQ(field->OnReward(1), 0);
    EXPECT_EQ(field->FieldStatus(), FieldStatus::EmptyField);
    EXPECT_TRUE(f.Stock().empty());
}

TEST(FarmManager, SavingAndLoadingKeepsEveryFieldExactly) {
    FarmFixture f;
    Wealth::Instance()->AddDiamond(50);
    f.M().LoadDatas();
    ASSERT_TRUE(f.M().Get(4)->Purchase());
    // One field each is left growing, marked ripe and removed, so the entry holds every status
    // together with different crops and planting times.
    f.Planted(0, 10, 8, 15);
    f.Planted(1, 11, 8, 20)->CompleteCropPlant();
    f.Planted(4, 12, 8, 25)->Remove();
    const std::string saved = f.FarmEntry();

    f.SetTime(8, 30);
    // Loading again on the same manager has to replace the fields from the text, and a complete
    // entry is not rewritten.
    f.M().LoadDatas();
    EXPECT_EQ(f.FarmEntry(), saved);
    EXPECT_EQ(
        StatusesOf(f.M()),
        (std::vector<FieldStatus>{FieldStatus::Production, FieldStatus::FinishedProduction,
                                  FieldStatus::Available, FieldStatus::Available, FieldStatus::EmptyField,
                                  FieldStatus::Available, FieldStatus::Available, FieldStatus::Available}));
    EXPECT_EQ(f.M().Get(0)->CropPlantingTime(), platform::DateTime(2026, 3, 14, 8, 15, 0));
    EXPECT_EQ(f.M().Get(0)->CropData()->id(), 10);
    EXPECT_EQ(f.M().Get(4)->CropData()->id(), 12);
    EXPECT_EQ(f.M().Get(2)->CropData(), nullptr);
    // Index 1 was saved as FinishedProduction. The field at index 0 ends only at 9:15 and the one
    // at index 4 is empty, so neither could answer for it.
    EXPECT_TRUE(f.M().IsCompleteField());
    f.M().SaveDatas();
    EXPECT_EQ(f.FarmEntry(), saved);
}

TEST(FarmManager, ADamagedEntrySkipsBadFieldsAndAnUnreadableOneIsKept) {
    FarmFixture f;
    // Index 3 twice (the first kept), an index beyond the farm, a status that names nothing, an element
    // that is no object, a crop without a row, a date that does not read, a status in lower case.
    f.SetEntry(Config::SAVE_FARM_MANAGER_KEY,
               "[{\"FieldStatus\":\"Production\",\"Index\":3,\"MaterialID\":7,"
               "\"CropPlantingTime\":\"not a date\",\"CropDataID\":404},"
               "{\"FieldStatus\":\"EmptyField\",\"Index\":3},"
               "{\"FieldStatus\":\"EmptyField\",\"Index\":42},"
               "{\"FieldStatus\":\"Growing\",\"Index\":5},7,"
               "{\"FieldStatus\":\"finishedproduction\",\"Index\":6,\"CropDataID\":11}]");
    f.M().LoadDatas();
    std::vector<int> indices;
    for (const auto& entry : f.M().Dict()) indices.push_back(entry.first);
    // Only 3 and 6 survive from the entry and keep their order; the other six are added behind
    // them, including 5, whose stored record was dropped.
    EXPECT_EQ(indices, (std::vector<int>{3, 6, 0, 1, 2, 4, 5, 7}));
    std::shared_ptr<Field> third = f.M().Get(3);
    // An unknown crop and an unreadable date do not discard the record. The field stays in
    // Production with no crop, and because its end is then the latest date, it does not count as
    // complete.
    EXPECT_EQ(third->FieldStatus(), FieldStatus::Production);
    EXPECT_EQ(third->MaterialID(), 7);
    EXPECT_EQ(third->CropPlantingTime(), platform::DateTime::MinValue());
    EXPECT_EQ(third->CropData(), nullptr);
    EXPECT_EQ(third->EndCropPlantingTime(), platform::DateTime::MaxValue());
    EXPECT_FALSE(third->IsComplete());
    // Status names are read without regard to case.
    EXPECT_EQ(f.M().Get(6)->FieldStatus(), FieldStatus::FinishedProduction);
    EXPECT_EQ(f.M().Get(5)->FieldStatus(), FieldStatus::Available);
    EXPECT_EQ(f.SavedFieldCount(), 8u);

    // The first text is an object where a list is expected, the second breaks off. Both give a
    // fresh farm in memory while the stored text stays for a later look.
    for (const std::string text : {"{\"FieldStatus\":\"EmptyField\"}", "[{\"Index\":"}) {
        SCOPED_TRACE(text);
        f.SetEntry(Config::SAVE_FARM_MANAGER_KEY, text);
        f.M().LoadDatas();
        EXPECT_EQ(f.M().Dict().size(), 8u);
        EXPECT_EQ(f.M().Get(0)->FieldStatus(), FieldStatus::EmptyField);
        EXPECT_EQ(f.M().Get(2)->FieldStatus(), FieldStatus::Available);
        EXPECT_EQ(f.FarmEntry(), text);
    }
}

TEST(FieldTable, RowsLoadWithTheirColumnsAndABadPaymentTypeNamesTheCell) {
    FarmFixture f;
    ASSERT_EQ(FieldTable::Datas().size(), 8u);
    EXPECT_EQ(FieldTable::GetData(8)->Price(), 80);
    // The cell of row 2 reads "default" in lower case, so payment types are matched without regard
    // to case as well.
    EXPECT_EQ(FieldTable::GetData(2)->PaymentType(), PaymentType::Default);
    EXPECT_EQ(FieldTable::GetData(9), nullptr);
    const CropData* grape = CropTable::GetData(11);
    ASSERT_NE(grape, nullptr);
    EXPECT_EQ(grape->MaterialID(), 6);
    EXPECT_EQ(grape->RewardPoolID(), 501);
    EXPECT_EQ(grape->CompleteFileName(), "farm_grape_done");
    EXPECT_EQ(grape->GrowTimeSec(), 60);
    EXPECT_EQ(grape->SeedPriceType(), WealthType::Diamond);
    EXPECT_EQ(grape->SeedPrice(), 5);
    EXPECT_EQ(grape->SeedName(), "seed_grape");
    EXPECT_EQ(grape->CompleteEffectSkin(), "grape");
    EXPECT_FALSE(grape->AD());
    EXPECT_TRUE(CropTable::GetData(10)->AD());

    // An unknown name in a typed column is an error that must point to table, row id and column,
    // so that a bad cell can be found in a large table.
    ExpectCellError([&] { f.Load<FieldTable>("ID\tName_ENG\tPaymentType\tPrice\n4\tx\tRent\t1\n"); },
                    "Fields", 4, "PaymentType");
    ExpectCellError([&] { f.Load<CropTable>("ID\tName_ENG\tMaterialID\tSeedPriceType\n7\tx\t1\tShells\n"); },
                    "Crops", 7, "SeedPriceType");
}
