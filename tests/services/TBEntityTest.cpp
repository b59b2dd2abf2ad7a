#include "services/TBEntity.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/DataTable.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "services/LangType.h"

using namespace Tollbrook;
using platform::TestApplication;
using platform::TestOptions;

namespace {

class RowTable : public DataTable {
public:
    void InsertData(const std::vector<JSONObject>& datas) override { rows = datas; }
    std::vector<JSONObject> rows;
};

// Loads `table` as the resource "Rows" of a temporary content folder.
struct RowFixture {
    explicit RowFixture(std::string_view table) {
        content.Write("Rows.txt", table);
        app = std::make_unique<TestApplication>(TestOptions{content.path()});
        rows.LoadLocalFile("Rows", true);
    }
    void Language(int number) { app->settings().SetInt("LangType", number); }

    platform::TempFolder content{"kettlewood-services"};
    std::unique_ptr<TestApplication> app;
    RowTable rows;
};

constexpr std::string_view kAllLanguages =
    "ID\tName\tName_ENG\tName_THA\tName_CHI_S\tName_CHI_T\tName_PTBR\tName_RU\tName_ESP\tName_GER\tName_ITA\t"
    "Desc\tDesc_ENG\tDesc_THA\tDesc_CHI_S\tDesc_CHI_T\tDesc_PTBR\tDesc_RU\tDesc_ESP\tDesc_GER\tDesc_ITA\n"
    "7\tn-ko\tn-en\tn-th\tn-zhs\tn-zht\tn-pt\tn-ru\tn-es\tn-de\tn-it\t"
    "d-ko\td-en\td-th\td-zhs\td-zht\td-pt\td-ru\td-es\td-de\td-it\n";

}  // namespace

TEST(TBEntity, NameAndDescriptFollowTheCurrentLanguageAtEveryRead) {
    RowFixture f(kAllLanguages);
    ASSERT_EQ(f.rows.rows.size(), 1u);
    const TBEntity entity(&f.rows.rows[0]);
    EXPECT_EQ(entity.id(), 7);
    struct Case {
        int language;
        std::string name;
        std::string descript;
    };
    const std::vector<Case> cases = {
        {0, "n-ko", "d-ko"},  {1, "n-en", "d-en"}, {2, "n-zhs", "d-zhs"}, {3, "n-zht", "d-zht"},
        {4, "n-pt", "d-pt"},  {5, "n-ru", "d-ru"}, {6, "n-th", "d-th"},   {7, "n-es", "d-es"},
        {8, "n-it", "d-it"},  {9, "n-de", "d-de"}, {10, "n-ko", "d-ko"},  {42, "n-ko", "d-ko"},
        {-1, "n-ko", "d-ko"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        f.Language(c.language);
        EXPECT_EQ(entity.name(), c.name);
        EXPECT_EQ(entity.descript(), c.descript);
        EXPECT_EQ(entity.name_eng(), "n-en");
    }
}

TEST(TBEntity, MissingOrEmptyTranslationIsEmptyWithoutFallback) {
    RowFixture f("ID\tName\tName_ENG\tDesc\n1\tn-ko\t\td-ko\n");
    const TBEntity entity(&f.rows.rows[0]);
    struct Case {
        LangType language;
        std::string name;
        std::string descript;
    };
    const std::vector<Case> cases = {
        {LangType::KOR, "n-ko", "d-ko"},
        {LangType::ENG, "", ""},  // an empty cell and a missing column
        {LangType::RU, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.language));
        f.Language(static_cast<int>(c.language));
        EXPECT_EQ(entity.name(), c.name);
        EXPECT_EQ(entity.descript(), c.descript);
    }
}

TEST(TBEntity, TextCellsReadAsTheirLiteralText) {
    struct Case {
        std::string cell;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"3.0", "3"},     {"3.5", "3.5"},     {"12", "12"},   {"007", "7"},
        {"true", "true"}, {"false", "false"}, {"abc", "abc"}, {"two\\nlines", "two\nlines"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        RowFixture f("ID\tName\tDesc\n1\t" + c.cell + "\t" + c.cell + "\n");
        f.Language(0);
        const TBEntity entity(&f.rows.rows[0]);
        EXPECT_EQ(entity.name(), c.text);
        EXPECT_EQ(entity.descript(), c.text);
    }
}

TEST(TBEntity, IdComesFromTheIdColumnOr9999) {
    struct Case {
        std::string table;
        int id;
    };
    const std::vector<Case> cases = {
        {"ID\tName\n12\tx\n", 12},    {"ID\tName\n12.5\tx\n", 12}, {"ID\tName\n13.5\tx\n", 14},
        {"ID\tName\nabc\tx\n", 9999}, {"Name\nx\n", 9999},         {"ID\tName\n-3\tx\n", -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        RowFixture f(c.table);
        EXPECT_EQ(TBEntity(&f.rows.rows[0]).id(), c.id);
    }
}

TEST(TBEntity, UpdateReplacesTheValuesAndNoDocumentChangesNothing) {
    RowFixture f("ID\tName\tName_ENG\n1\tfirst\tfirst-en\n2\tsecond\t\n");
    f.Language(1);
    TBEntity entity(&f.rows.rows[0]);
    entity.Update(nullptr);
    entity.Init(nullptr);
    EXPECT_EQ(entity.id(), 1);
    EXPECT_EQ(entity.name(), "first-en");
    entity.Update(&f.rows.rows[1]);
    EXPECT_EQ(entity.id(), 2);
    EXPECT_EQ(entity.name(), "");
    f.Language(0);
    EXPECT_EQ(entity.name(), "second");
    EXPECT_EQ(TBEntity(nullptr).id(), 0);
}
