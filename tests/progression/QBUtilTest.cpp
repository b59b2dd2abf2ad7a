#include "progression/QBUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Util.h"

using namespace Tollbrook;

namespace {

using Groups = std::vector<std::vector<WealthType>>;
constexpr WealthType G = WealthType::Gold;
constexpr WealthType D = WealthType::Diamond;
constexpr WealthType S = WealthType::StarGem;

}  // namespace

TEST(QBUtil, ParseWealthTypeList2dSplitsLevelsAtBarsAndCurrenciesAtSlashes) {
    struct Case {
        std::string json;
        Groups groups;
    };
    const std::vector<Case> cases = {
        {R"({"K":"Gold/Diamond|Gold"})", {{G, D}, {G}}},
        {R"({"K":"gold|DIAMOND| stargem "})", {{G}, {D}, {S}}},
        {R"({"K":"StarGem"})", {{S}}},
        {R"({"K":"Gold/Gold/Diamond|StarGem/Gold"})", {{G, G, D}, {S, G}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(QBUtil::ParseWealthTypeList2d(JSONObject(c.json), "K"), c.groups);
    }
}

TEST(QBUtil, ParseWealthTypeList2dGivesNoneWithoutTheColumn) {
    EXPECT_EQ(QBUtil::ParseWealthTypeList2d(JSONObject(R"({"Other":"Gold"})"), "K"), std::nullopt);
}

TEST(QBUtil, ParseWealthTypeList2dRefusesItemsThatNameNoCurrency) {
    for (const std::string json : {R"({"K":"Gold/Ruby"})", R"({"K":"Gold|"})", R"({"K":""})",
                                   R"({"K":"Gold//Diamond"})", R"({"K":true})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW((void)QBUtil::ParseWealthTypeList2d(JSONObject(json), "K"), UtilError);
    }
}

TEST(QBUtil, ParseWealthTypeList2dNamesTheBadItemInItsError) {
    try {
        (void)QBUtil::ParseWealthTypeList2d(JSONObject(R"({"K":"Gold/Ruby"})"), "K");
        FAIL() << "no error";
    } catch (const UtilError& error) {
        EXPECT_NE(std::string(error.what()).find("Ruby"), std::string::npos) << error.what();
    }
}
