/*
 * Checks how skeleton descriptions in JSON become SkeletonData, first by parsing text directly and
 * then by loading files through a cache that belongs to the running application. The parse tests
 * need no files: they hand over a document and read back either the data or a reason in the error
 * string. The load tests use the small content folder that the fixture fills, and observe the
 * result through the returned pointer, the cache size and the log. Failed loads leave nothing in
 * the cache, so a later attempt reads the disk again.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/allocations/AllocationCounter.h"
#include "platform/anim/SkeletonData.h"
#include "platform/base/Log.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"

using namespace platform;

namespace {

// The ordered JSON type keeps keys as written. The default type sorts them, which would put "ilde"
// ahead of "walk" and defeat the file order check. Text that is not valid JSON throws here, before
// SkeletonData sees it.
nlohmann::ordered_json Json(const std::string& text) {
    return nlohmann::ordered_json::parse(text);
}

class SkeletonDataTest : public ::testing::Test {
protected:
    SkeletonDataTest() {
        // These files are written after the application in t has been built, so loading has to
        // read them on demand and not at startup.
        content.Write("Guest/bear/skeleton_SkeletonData.json",
                      R"({"animations": {"idle": {"duration": 1.0}}, "skins": ["default", "gold"]})");
        content.Write("Guest/torn/skeleton_SkeletonData.json", R"({"animations": {"idle": )");
        content.Write("Guest/odd/skeleton_SkeletonData.json",
                      R"({"animations": {"idle": {"duration": -2}}})");
        Log::ClearLines();
    }
    // Declared before t, whose initializer needs the folder's path. Destruction runs in reverse,
    // so the application is gone before its folder is.
    TempFolder content{"kw-anim"};
    TestApplication t{TestOptions{content.path()}};
};

}  // namespace

TEST_F(SkeletonDataTest, ParsesAnimationsEventsSkinsAndBounds) {
    std::string error;
    // The events are listed out of time order, b at 0.3 before a at 0.1, so finding a first proves
    // they were sorted. The bounds leave out x, which then counts as 0 in the centre (0, 130).
    auto data = SkeletonData::Parse(Json(R"({
        "animations": {"walk": {"duration": 0.4, "events": [{"name": "b", "time": 0.3}, {"name": "a", "time": 0.1}]},
                       "ilde": {"duration": 2}},
        "skins": ["default", "starjem"],
        "bounds": {"width": 180, "height": 260, "y": 130}})"),
                                    "x", error);
    ASSERT_NE(data, nullptr) << error;
    ASSERT_EQ(data->animations().size(), 2u);
    EXPECT_EQ(data->animations()[0].name, "walk") << "file order is kept";
    const AnimationInfo* walk = data->FindAnimation("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_FLOAT_EQ(walk->duration, 0.4f);
    ASSERT_EQ(walk->events.size(), 2u);
    EXPECT_EQ(walk->events[0].name, "a") << "events are in time order";
    EXPECT_FLOAT_EQ(walk->events[1].time, 0.3f);
    EXPECT_NE(data->FindAnimation("ilde"), nullptr);
    // Names must match exactly: a near miss such as "idle" for "ilde" gives null.
    EXPECT_EQ(data->FindAnimation("idle"), nullptr);
    EXPECT_TRUE(data->HasSkin("starjem"));
    EXPECT_FALSE(data->HasSkin("gold"));
    EXPECT_EQ(data->boundsSize(), Vector2(180, 260));
    EXPECT_EQ(data->boundsCenter(), Vector2(0, 130));
}

TEST_F(SkeletonDataTest, SkinsDefaultToDefault) {
    std::string error;
    auto data = SkeletonData::Parse(Json(R"({"animations": {}})"), "x", error);
    ASSERT_NE(data, nullptr) << error;
    EXPECT_EQ(data->skins(), std::vector<std::string>{"default"});
    EXPECT_EQ(data->boundsSize(), Vector2(0, 0));
}

// Each reason is only a fragment of the expected error, so the rest of the wording may change
// freely. An event at 1.5 in an animation of length 1 and an event without a name get the same
// "within" message. Bounds need both width and height, and an x that is present must be a number.
TEST_F(SkeletonDataTest, RefusesMalformedDocumentsWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    const std::vector<Case> cases{
        {R"([])", "not a JSON object"},
        {R"({"skins": ["default"]})", "\"animations\""},
        {R"({"animations": {"idle": {}}})", "'idle' needs a \"duration\""},
        {R"({"animations": {"idle": {"duration": "long"}}})", "'idle' needs a \"duration\""},
        {R"({"animations": {"idle": {"duration": -1}}})", "'idle' needs a \"duration\""},
        {R"({"animations": {"idle": {"duration": 1, "events": {}}}})", "must be a list"},
        {R"({"animations": {"idle": {"duration": 1, "events": [{"name": "late", "time": 1.5}]}}})", "within"},
        {R"({"animations": {"idle": {"duration": 1, "events": [{"time": 0.5}]}}})", "within"},
        {R"({"animations": {}, "skins": "gold"})", "\"skins\""},
        {R"({"animations": {}, "skins": [3]})", "\"skins\""},
        {R"({"animations": {}, "bounds": {"width": 10}})", "\"bounds\""},
        {R"({"animations": {}, "bounds": {"width": 10, "height": 5, "x": "left"}})", "\"bounds\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_EQ(SkeletonData::Parse(Json(c.json), "x", error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(SkeletonDataTest, LoadCachesPerApplicationByPath) {
    auto first = SkeletonData::Load("Guest/bear/skeleton_SkeletonData");
    ASSERT_NE(first, nullptr);
    // Backslashes are treated as slashes before the lookup, so both spellings share one entry, and
    // the name is reported with slashes.
    EXPECT_EQ(SkeletonData::Load("Guest\\bear\\skeleton_SkeletonData"), first);
    EXPECT_EQ(first->name(), "Guest/bear/skeleton_SkeletonData");
    EXPECT_EQ(t.app().System<SkeletonDataCache>().size(), 1u);
}

// Every guest that appears looks its skeleton up; once cached, a lookup allocates nothing, whichever
// separators the path uses.
TEST_F(SkeletonDataTest, ACachedLookupAllocatesNothing) {
    auto first = SkeletonData::Load("Guest/bear/skeleton_SkeletonData");
    ASSERT_NE(first, nullptr);
    SkeletonDataCache& cache = t.app().System<SkeletonDataCache>();
    const size_t before = AllocationCount();
    // The comparison is stored first, so that no test macro runs between the two readings of the
    // allocation count.
    const bool same = cache.Get("Guest/bear/skeleton_SkeletonData") == first &&
                      cache.Get("Guest\\bear\\skeleton_SkeletonData") == first;
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_TRUE(same);
}

TEST_F(SkeletonDataTest, MissingOrMalformedFilesGiveNullAndAnError) {
    struct Case {
        const char* path;
        const char* logged;
    };
    const std::vector<Case> cases{{"Guest/nobody/skeleton_SkeletonData", "not found"},
                                  {"Guest/torn/skeleton_SkeletonData", "torn"},
                                  {"Guest/odd/skeleton_SkeletonData", "needs a \"duration\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Cleared for each case, or an error from the previous path could satisfy this one's
        // check.
        Log::ClearLines();
        EXPECT_EQ(SkeletonData::Load(c.path), nullptr);
        EXPECT_TRUE(Log::Contains(c.logged, LogLevel::Error));
    }
    EXPECT_EQ(t.app().System<SkeletonDataCache>().size(), 0u) << "misses are looked up again";
    // The path that failed above now exists. Had the miss been remembered, this load would still
    // give null.
    content.Write("Guest/nobody/skeleton_SkeletonData.json", R"({"animations": {}})");
    EXPECT_NE(SkeletonData::Load("Guest/nobody/skeleton_SkeletonData"), nullptr);
}
