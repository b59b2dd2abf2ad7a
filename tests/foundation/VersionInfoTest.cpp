/*
 * Checks how a patch manifest is saved, loaded, imported from server JSON and searched, and how
 * PatchManager::CheckPatch replaces the stored one. Import fills the entries in memory, Save
 * writes them as JSON to a file in the cache folder, and Load reads that file back. CheckPatch
 * goes from server JSON to the stored file in one call. A refused manifest must leave no entries
 * in memory and the stored text unchanged.
 */
#include "foundation/VersionInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/CacheFolder.h"
#include "foundation/PatchManager.h"
#include "foundation/Util.h"
#include "platform/base/Log.h"
#include "platform/testing/TestApplication.h"

using namespace Tollbrook;

namespace {

struct VersionInfoTest : ::testing::Test {
    VersionInfoTest() { platform::Log::echo(false); }

    static std::string StoredText() {
        return CacheFolder::ReadAll(VersionInfo::fullPath()).value_or("<none>");
    }
    static void Store(const std::string& text) {
        // A failed ASSERT leaves only this helper, not the test that called it; the test is still
        // marked as failed.
        ASSERT_TRUE(CacheFolder::WriteAtomically(VersionInfo::fullPath(), text));
    }

    platform::TestApplication t;
};

PatchInfo Entry(AssetType type, std::string name, std::string url, std::string version) {
    return PatchInfo{type, std::move(name), std::move(url), std::move(version)};
}

}  // namespace

TEST_F(VersionInfoTest, ManifestSavedAndLoadedHoldsTheSameEntriesEvenWithQuotesInNames) {
    VersionInfo saved;
    // Quotes, a backslash, a tab, braces and a two-byte letter all need correct escaping or must
    // pass unchanged, and the last entry shows that an empty address and version are kept.
    const std::vector<PatchInfo> entries = {
        Entry(AssetType::Table, "Sta\"ges", "http://cdn/t?a=\"1\"&b=\\2", "0cc175b9c0f1b6a831c399e269772661"),
        Entry(AssetType::AssetBundle, "template", "http://cdn/b", "92eb5ffee6ae2fec3ad71c777531578f"),
        Entry(AssetType::Table, "Langs\xC3\xA9\t{}", "", ""),
    };
    for (const PatchInfo& e : entries) saved.patchInfos.emplace_back(e.name, e);
    ASSERT_TRUE(saved.Save());

    const std::string text = StoredText();
    // Proper JSON that any reader takes, in order, with no spaces added.
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text);
    ASSERT_EQ(parsed.at("VersionInfo").size(), 3u);
    EXPECT_EQ(parsed["VersionInfo"][0]["name"], "Sta\"ges");
    EXPECT_EQ(parsed["VersionInfo"][1]["patchType"], "AssetBundle");
    // The first 28 characters run up to the closing quote of "patchType", which fixes both the key
    // order and the absence of blanks.
    EXPECT_EQ(text.substr(0, 28), "{\"VersionInfo\":[{\"patchType\"");

    VersionInfo loaded;
    loaded.Load();
    ASSERT_EQ(loaded.patchInfos.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].name);
        EXPECT_EQ(loaded.patchInfos[i].first, entries[i].name);
        EXPECT_EQ(loaded.patchInfos[i].second, entries[i]);
    }
    // Nothing is left beside the file from the write.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CacheFolder::path()))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 1u);
}

TEST_F(VersionInfoTest, LoadWithoutAFileEmptiesTheManifest) {
    VersionInfo manifest;
    // Starts with an entry so that Load has to clear it; a Load that returned early without a file
    // would leave it behind.
    manifest.patchInfos.emplace_back("x", Entry(AssetType::Table, "x", "", ""));
    manifest.Load();
    EXPECT_TRUE(manifest.patchInfos.empty());
    EXPECT_TRUE(std::filesystem::is_directory(CacheFolder::path()));
}

TEST_F(VersionInfoTest, ServerListsOfTablesAndBundlesAreImportedInThatOrder) {
    VersionInfo manifest;
    // The assets come first in this JSON, yet the tables must come first in the result, so the
    // order does not depend on the server. The version given as the number 7 is kept as the text
    // "7".
    manifest.Import(JSONObject(R"({"assetVersions":[{"name":"sound","url":"u1","version":"v1"}],
        "entityVersions":[{"name":"Stages","url":"u2","version":7},{"name":"Cups","url":"u3","version":"v3"}]})"));
    const std::vector<std::pair<std::string, PatchInfo>> expected = {
        {"Stages", Entry(AssetType::Table, "Stages", "u2", "7")},
        {"Cups", Entry(AssetType::Table, "Cups", "u3", "v3")},
        {"sound", Entry(AssetType::AssetBundle, "sound", "u1", "v1")},
    };
    EXPECT_EQ(manifest.patchInfos, expected);
    ASSERT_NE(manifest.Find("Cups"), nullptr);
    EXPECT_EQ(manifest.Find("Cups")->url, "u3");
    // Names are matched with regard to case, and an unknown name gives null.
    EXPECT_EQ(manifest.Find("cups"), nullptr);
}

TEST_F(VersionInfoTest, RefusedManifestsRaiseAndLeaveTheManifestEmpty) {
    struct Case {
        const char* name;
        std::string json;
    };
    // Each list made here starts with a good entry, "Ok", so an import that stopped at the bad one
    // without clearing up would leave one entry behind.
    auto table = [](const std::string& name) {
        return R"({"entityVersions":[{"name":"Ok","url":"","version":""},{"name":")" + name +
               R"(","url":"","version":""}]})";
    };
    // The first rows are names that repeat, are empty or contain path parts; the doubled
    // backslashes reach the manifest as a single one. The last five are broken UTF-8: 80 cannot
    // start a character, C0 AF is a slash in too many bytes, ED A0 80 is the surrogate U+D800, E2
    // 82 lacks its third byte, and F4 90 80 80 is U+110000, past the last code point U+10FFFF.
    const std::vector<Case> cases = {
        {"duplicate", table("Ok")},
        {"parent folder", table("..")},
        {"climbs out", table("../../../home/x")},
        {"separator", table("sub/Stages")},
        {"backslash", table("sub\\\\Stages")},
        {"absolute", table("/etc/passwd")},
        {"empty", table("")},
        {"dot", table(".")},
        {"missing name", R"({"assetVersions":[{"url":"u","version":"v"}]})"},
        {"bad patch type", R"({"VersionInfo":[{"patchType":"Texture","name":"a","url":"","version":""}]})"},
        {"stray continuation byte", table("Sta\x80ges")},
        {"overlong slash", table("a\xC0\xAF")},
        {"surrogate", table("a\xED\xA0\x80")},
        {"cut-off sequence", table("a\xE2\x82")},
        {"above the last code point", table("a\xF4\x90\x80\x80")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VersionInfo manifest;
        bool raised = false;
        try {
            // Either error type will do, and reading the JSON is inside the try as well, so the
            // test does not fix which layer refuses the input.
            manifest.Import(JSONObject(c.json));
        } catch (const PatchError&) {
            raised = true;
        } catch (const UtilError&) {
            raised = true;
        }
        EXPECT_TRUE(raised);
        EXPECT_TRUE(manifest.patchInfos.empty());
    }
}

TEST_F(VersionInfoTest, CheckPatchStoresTheServerManifestAndRefusesAnEscapingName) {
    ASSERT_TRUE(PatchManager::CheckPatch(
        JSONObject(R"({"entityVersions":[{"name":"Stages","url":"u","version":"v"}]})")));
    VersionInfo stored;
    stored.Load();
    ASSERT_EQ(stored.patchInfos.size(), 1u);
    EXPECT_EQ(stored.patchInfos[0].second, Entry(AssetType::Table, "Stages", "u", "v"));

    // The whole text is compared, so even rewriting the same entries in another form would be
    // noticed.
    const std::string before = StoredText();
    EXPECT_THROW(PatchManager::CheckPatch(
                     JSONObject(R"({"entityVersions":[{"name":"../Stages","url":"u","version":"v"}]})")),
                 PatchError);
    EXPECT_EQ(StoredText(), before);
    EXPECT_FALSE(std::filesystem::exists(
        std::filesystem::path(CacheFolder::path()).parent_path().parent_path() / "Stages"));
}

TEST_F(VersionInfoTest, CheckPatchReplacesADamagedStoredManifest) {
    // This file repeats a name and lacks addresses and versions. CheckPatch must still succeed, or
    // a damaged file would block each later patch.
    Store(R"({"VersionInfo":[{"patchType":"Table","name":"a"},{"patchType":"Table","name":"a"}]})");
    ASSERT_TRUE(PatchManager::CheckPatch(
        JSONObject(R"({"assetVersions":[{"name":"sound","url":"u","version":"v"}]})")));
    VersionInfo stored;
    stored.Load();
    ASSERT_EQ(stored.patchInfos.size(), 1u);
    EXPECT_EQ(stored.patchInfos[0].first, "sound");
}

TEST_F(VersionInfoTest, NamesDifferingOnlyInBadBytesAreRefusedAndTheStoredManifestStaysReadable) {
    ASSERT_TRUE(PatchManager::CheckPatch(
        JSONObject(R"({"entityVersions":[{"name":"Stages","url":"u","version":"v"}]})")));
    const std::string before = StoredText();
    // Both would be written as "a" and U+FFFD, and the file would then hold one name twice.
    EXPECT_THROW(PatchManager::CheckPatch(JSONObject("{\"entityVersions\":[{\"name\":\"a\xFF\",\"url\":\"\","
                                                     "\"version\":\"\"},{\"name\":\"a\xFE\",\"url\":\"\","
                                                     "\"version\":\"\"}]}")),
                 PatchError);
    EXPECT_EQ(StoredText(), before);

    // The refusal is about malformed bytes, not about characters beyond ASCII: a two-byte letter
    // and a four-byte symbol are stored and read back unchanged.
    ASSERT_TRUE(PatchManager::CheckPatch(
        JSONObject("{\"entityVersions\":[{\"name\":\"Caf\xC3\xA9\",\"url\":\"u\",\"version\":\"v\"},"
                   "{\"name\":\"\xF0\x9F\x8D\x93\",\"url\":\"u\",\"version\":\"v\"}]}")));
    VersionInfo stored;
    stored.Load();
    ASSERT_EQ(stored.patchInfos.size(), 2u);
    EXPECT_EQ(stored.patchInfos[0].first, "Caf\xC3\xA9");
    EXPECT_EQ(stored.patchInfos[1].first, "\xF0\x9F\x8D\x93");
}

TEST_F(VersionInfoTest, AnAddressOrVersionWithBadBytesIsRefusedAndTheStoredManifestStays) {
    ASSERT_TRUE(PatchManager::CheckPatch(
        JSONObject(R"({"entityVersions":[{"name":"Stages","url":"u","version":"v"}]})")));
    const std::string before = StoredText();
    // Stored, either would read back as another address or digest than the server sent.
    for (const char* entry : {"{\"name\":\"Towns\",\"url\":\"http://127.0.0.1/T\xB3\",\"version\":\"v\"}",
                              "{\"name\":\"Towns\",\"url\":\"u\",\"version\":\"\xC0\xAF\"}"}) {
        SCOPED_TRACE(entry);
        EXPECT_THROW(
            PatchManager::CheckPatch(JSONObject(std::string("{\"entityVersions\":[") + entry + "]}")),
            PatchError);
        EXPECT_EQ(StoredText(), before);
    }
}
