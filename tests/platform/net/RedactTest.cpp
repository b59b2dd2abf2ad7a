/*
 * Checks that secrets are masked with *** before text or JSON is shown. RedactSecrets works on
 * plain text with a list of known secret values, while RedactSecretMembers walks a JSON value and
 * goes by member names, the kind that IsSecretMemberName picks out. Tables of inputs and expected
 * results pin down the edges of each.
 */
#include "platform/net/Redact.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

// Matching respects case, and an empty secret is skipped rather than found everywhere. A secret
// holding a quote is also recognised in its JSON-escaped form, so pa"ss is masked where the text
// has pa\"ss.
TEST(Redact, ReplacesEverySecretInAText) {
    struct Case {
        const char* text;
        std::vector<std::string> secrets;
        const char* expected;
    };
    const Case cases[] = {
        {"login tok123 ok", {"tok123"}, "login *** ok"},
        {"tok123/tok123", {"tok123"}, "***/***"},
        {"id=dev-9 pw=hunter2", {"dev-9", "hunter2"}, "id=*** pw=***"},
        // The longer secret wins where both start, so no tail of it is left.
        {"code ABCDEF", {"ABC", "ABCDEF"}, "code ***"},
        {"code ABCxyz", {"ABC", "ABCDEF"}, "code ***xyz"},
        {"nothing here", {}, "nothing here"},
        {"empty secret", {""}, "empty secret"},
        {"{\"password\":\"pa\\\"ss\"}", {"pa\"ss"}, "{\"password\":\"***\"}"},
        {"쿠폰 가나다라 사용", {"가나다라"}, "쿠폰 *** 사용"},
        {"case Tok123", {"tok123"}, "case Tok123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RedactSecrets(c.text, c.secrets), c.expected);
    }
}

// Case does not matter, but a plain search for "code" would be too wide: code and couponCode are
// secret, while statusCode must stay readable.
TEST(Redact, KnowsWhichMemberNamesCarrySecrets) {
    struct Case {
        const char* name;
        bool secret;
    };
    const Case cases[] = {
        {"access_token", true}, {"refresh_token", true}, {"accessToken", true},
        {"TOKEN", true},        {"password", true},      {"Password", true},
        {"code", true},         {"Code", true},          {"coupon", true},
        {"couponCode", true},   {"device_id", true},     {"deviceId", true},
        {"statusCode", false},  {"inDate", false},       {"uuid", false},
        {"title", false},       {"itemCount", false},    {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsSecretMemberName(c.name), c.secret);
    }
}

TEST(Redact, MasksSecretMembersAtAnyDepthKeepingOrderAndNumbers) {
    // The first number is 2^53 + 1, which a double cannot hold: a detour through floating point
    // would turn the final 3 into a 2. The ordered JSON type keeps members as written, so the
    // whole dump can be compared as one string.
    const auto value = nlohmann::ordered_json::parse(R"({
        "zeta": 9007199254740993,
        "access_token": "abc",
        "rows": [{"inDate": {"S": "2024"}, "Password": {"S": "pw"}}, "plain"],
        "refresh_token": {"nested": "object"},
        "alpha": {"code": 12345, "statusCode": "409"}
    })");
    // A secret member loses its whole value whatever its type: the object under Password and the
    // number 12345 both become the string "***". The result is a new value, and the input keeps
    // its token.
    const auto redacted = RedactSecretMembers(value);
    EXPECT_EQ(
        redacted.dump(),
        R"({"zeta":9007199254740993,"access_token":"***","rows":[{"inDate":{"S":"2024"},"Password":"***"},)"
        R"("plain"],"refresh_token":"***","alpha":{"code":"***","statusCode":"409"}})");
    EXPECT_EQ(value["access_token"], "abc");
}

TEST(Redact, LeavesValuesWithoutMembersAlone) {
    // "token" and "code" are values here, not member names, so they stay.
    const nlohmann::ordered_json cases[] = {nullptr, 42, "token", nlohmann::ordered_json::array({1, "code"})};
    for (const auto& value : cases) {
        SCOPED_TRACE(value.dump());
        EXPECT_EQ(RedactSecretMembers(value), value);
    }
}

}  // namespace
}  // namespace platform
