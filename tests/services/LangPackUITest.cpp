/*
 * Drives LangPackUI, which puts the text, font, sprite or atlas for the current language on the
 * widget beside it. Each test builds a UIFixture: it fills a temporary folder with a small table,
 * fonts and atlases, stores the language, loads LangPack and makes a UI root. The test then adds a
 * widget with its localiser, sets the localiser's fields and steps one frame before reading the
 * widget. LangPack keeps static state, so the fixture resets it on construction and on
 * destruction.
 */
#include "services/LangPackUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "services/LangPack.h"

using namespace Tollbrook;
using platform::SceneObject;
using platform::TestApplication;
using platform::TestOptions;
using platform::UILabel;

namespace {

// Tab-separated: the first row names the languages, and the first column holds the keys. The
// values of TitleSprite are sprite names and those of TitleAtlas are atlas names. The CHI_T atlas
// has no file in the fixture, which the last test relies on.
constexpr std::string_view kLangs =
    "Key\tKOR\tENG\tTHA\tCHI_T\n"
    "Hello\tko-hello\ten-hello\tth-hello\tzh-hello\n"
    "CompleteCopy\tko-copied\ten-copied\tth-copied\tzh-copied\n"
    "TitleSprite\ttitle_ko\ttitle_en\ttitle_th\ttitle_zh\n"
    "TitleAtlas\tLobby_Text_KOR\tLobby_Text_ENG\tLobby_Text_THA\tNoSuchAtlas\n";

// Both atlases share this content. The two widths, 100 and 80, differ from each other and from the
// 10 the sprite test starts with, so the final width tells which entry was applied, or that none
// was.
constexpr std::string_view kAtlas = R"({"sprites": {"title_en": {"width": 100, "height": 50},
                                                  "title_ko": {"width": 80, "height": 40}}})";

// A UI root in a test application over a content folder with "Langs", the two fonts and an atlas.
struct UIFixture {
    // Order matters here: the files and the stored language must be in place before LoadTable
    // runs, and the table must be loaded before a localiser has its first frame.
    explicit UIFixture(LangType language) {
        LangPack::Reset();
        content.Write("Langs.txt", kLangs);
        content.Write("yg-jalnan.txt", "font");
        content.Write("NotoSans-Bold.txt", "font");
        content.Write("Atlas/Lobby_Text_ENG.json", kAtlas);
        content.Write("Atlas/Lobby.json", kAtlas);
        // Held by pointer so that it can be built here, after the files are written; a plain
        // member would be constructed before this body runs.
        app = std::make_unique<TestApplication>(TestOptions{content.path()});
        app->settings().SetInt("LangType", static_cast<int>(language));
        // As the title screen does before any screen shows.
        LangPack::LoadTable(false);
        root = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
        root->AddComponent<platform::UIRoot>();
    }
    // The destructor body runs before the members go, so LangPack is reset while the application
    // and its content folder still exist.
    ~UIFixture() { LangPack::Reset(); }

    // A label under the root carrying a localiser for `key`.
    LangPackUI* Label(std::string_view name, std::string_view key, std::string_view text = "") {
        // The localiser does not touch the label when it is added, only from the next frame on.
        // Callers can therefore still change the returned component's fields, the label's font or
        // the active state before they step.
        SceneObject* obj = SceneObject::Create(name, root->transform(), SceneObject::kUILayer);
        obj->AddComponent<UILabel>()->text(text);
        auto* ui = obj->AddComponent<LangPackUI>();
        ui->key = key;
        return ui;
    }
    static UILabel* LabelOf(LangPackUI* ui) { return ui->GetComponent<UILabel>(); }

    // Declared before `app` so that it is destroyed after it: the application's content root
    // outlives the application.
    platform::TempFolder content{"kettlewood-services"};
    std::unique_ptr<TestApplication> app;
    SceneObject* root = nullptr;
};

}  // namespace

TEST(LangPackUI, LanguageSwitchRefreshesActiveLabelsAndInactiveOnesWhenTheyWake) {
    UIFixture f(LangType::KOR);
    LangPackUI* shown = f.Label("shown", "Hello");
    LangPackUI* hiddenLater = f.Label("hiddenLater", "Hello");
    LangPackUI* neverShown = f.Label("neverShown", "Hello", "layout text");
    // Switched off before its first frame, so its localiser has not run yet and the layout text
    // survives the step below.
    neverShown->sceneObject()->SetActive(false);
    f.app->Step();
    EXPECT_EQ(UIFixture::LabelOf(shown)->text(), "ko-hello");
    EXPECT_EQ(UIFixture::LabelOf(hiddenLater)->text(), "ko-hello");
    EXPECT_EQ(UIFixture::LabelOf(neverShown)->text(), "layout text");

    // Unlike neverShown, this one has already had a frame, so the two inactive labels cover
    // different ways of catching up.
    hiddenLater->sceneObject()->SetActive(false);
    LangPack::ChangeLangType(LangType::ENG);
    // The broadcast refreshes at once, without a frame, and misses inactive objects.
    EXPECT_EQ(UIFixture::LabelOf(shown)->text(), "en-hello");
    EXPECT_EQ(UIFixture::LabelOf(hiddenLater)->text(), "ko-hello");
    EXPECT_EQ(UIFixture::LabelOf(neverShown)->text(), "layout text");

    // A localiser that ran before refreshes inside SetActive, without a frame. One that wakes for
    // the first time needs the step that follows.
    hiddenLater->sceneObject()->SetActive(true);
    EXPECT_EQ(UIFixture::LabelOf(hiddenLater)->text(), "en-hello");
    neverShown->sceneObject()->SetActive(true);
    f.app->Step();
    EXPECT_EQ(UIFixture::LabelOf(neverShown)->text(), "en-hello");
}

TEST(LangPackUI, EmptyKeyTakesTheLabelsOwnTextAsItsKey) {
    UIFixture f(LangType::ENG);
    LangPackUI* ui = f.Label("copy", "", "CompleteCopy");
    f.app->Step();
    // The key is stored back in the component. Without that the next language switch would have to
    // look up the label's current text, "en-copied", which is no key in the table.
    EXPECT_EQ(ui->key, "CompleteCopy");
    EXPECT_EQ(UIFixture::LabelOf(ui)->text(), "en-copied");
    LangPack::ChangeLangType(LangType::CHI_T);
    EXPECT_EQ(UIFixture::LabelOf(ui)->text(), "zh-copied");
}

// The ignored language hides its text, giving " " and not "th-hello"; the other two cases show
// that the setting leaves other languages alone.
TEST(LangPackUI, IgnoredLanguageShowsASingleSpace) {
    struct Case {
        LangType language;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {LangType::THA, " "}, {LangType::ENG, "en-hello"}, {LangType::KOR, "ko-hello"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.language));
        // The language is fixed when the fixture is built, so each case needs a fresh one.
        UIFixture f(c.language);
        LangPackUI* ui = f.Label("hello", "Hello");
        ui->IgnoreLangType = LangType::THA;
        f.app->Step();
        EXPECT_EQ(UIFixture::LabelOf(ui)->text(), c.expected);
    }
}

TEST(LangPackUI, FontAndCaseFollowTheLanguage) {
    struct Case {
        std::string name;
        LangType language;
        bool isChangeUpper;
        // Keeps the label's own text even though the key has a translation; combined with
        // isChangeUpper, that own text is upper-cased, "Layout Text" becoming "LAYOUT TEXT".
        bool isOnlyFontChange;
        // The component's own fonts by language position: entry 0 serves KOR and entry 1 ENG. With
        // {nullopt, "Own-ENG"}, ENG gets "Own-ENG" while KOR falls back to the language's font; an
        // empty list falls back too.
        std::vector<std::optional<std::string>> fonts;
        std::string text;
        std::string font;
    };
    const std::vector<Case> cases = {
        {"language font", LangType::ENG, false, false, {}, "en-hello", "yg-jalnan"},
        {"other language font", LangType::CHI_T, false, false, {}, "zh-hello", "NotoSans-Bold"},
        {"own font of the language",
         LangType::ENG,
         false,
         false,
         {std::nullopt, "Own-ENG"},
         "en-hello",
         "Own-ENG"},
        {"own font missing for the language",
         LangType::KOR,
         false,
         false,
         {std::nullopt, "Own-ENG"},
         "ko-hello",
         "yg-jalnan"},
        // Upper case looks for a "Title" font, which is never found, so the label keeps its font.
        {"upper case", LangType::ENG, true, false, {}, "EN-HELLO", "layout-font"},
        {"only the font", LangType::CHI_T, false, true, {}, "Layout Text", "NotoSans-Bold"},
        {"only the font, upper case", LangType::CHI_T, true, true, {}, "LAYOUT TEXT", "layout-font"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIFixture f(c.language);
        LangPackUI* ui = f.Label("hello", "Hello", "Layout Text");
        // A name that no language uses, so a label still carrying it proves that no font was
        // assigned.
        UIFixture::LabelOf(ui)->font("layout-font");
        ui->isChangeUpper = c.isChangeUpper;
        ui->isOnlyFontChange = c.isOnlyFontChange;
        ui->fonts = c.fonts;
        f.app->Step();
        EXPECT_EQ(UIFixture::LabelOf(ui)->text(), c.text);
        EXPECT_EQ(UIFixture::LabelOf(ui)->font(), c.font);
    }
}

TEST(LangPackUI, MissingFontResourceLeavesTheLabelItsFont) {
    UIFixture f(LangType::ENG);
    // The fixture has already loaded its fonts, so deleting the file has no effect until LangPack
    // is reset and loaded again.
    std::filesystem::remove(f.content.path() / "yg-jalnan.txt");
    // Fonts load once per process, at the first build.
    LangPack::Reset();
    LangPack::LoadTable(false);
    LangPackUI* ui = f.Label("hello", "Hello");
    UIFixture::LabelOf(ui)->font("layout-font");
    f.app->Step();
    EXPECT_EQ(UIFixture::LabelOf(ui)->text(), "en-hello");
    EXPECT_EQ(UIFixture::LabelOf(ui)->font(), "layout-font");
    // Only the language whose file is gone loses its font; the lookup for CHI_T still succeeds.
    EXPECT_FALSE(LangPack::FindFont("ENG"));
    EXPECT_EQ(LangPack::FindFont("CHI_T"), "NotoSans-Bold");
}

// The localiser sits on the child label while the input is on the parent. The text has to reach
// the input as its placeholder and must not count as typed, hence the empty value.
TEST(LangPackUI, InputFieldLabelTakesTheTextAsTheDefaultText) {
    UIFixture f(LangType::ENG);
    SceneObject* field = SceneObject::Create("field", f.root->transform(), SceneObject::kUILayer);
    auto* input = field->AddComponent<platform::UIInput>();
    SceneObject* labelObj = SceneObject::Create("label", field->transform(), SceneObject::kUILayer);
    auto* label = labelObj->AddComponent<UILabel>();
    input->label(label);
    input->defaultText("placeholder");
    labelObj->AddComponent<LangPackUI>()->key = "Hello";
    f.app->Step();
    EXPECT_EQ(input->defaultText(), "en-hello");
    EXPECT_EQ(input->value(), "");
}

TEST(LangPackUI, SpriteShowsTheLocalisedSpriteOrAtlas) {
    // Without isChangeAtlas the table value becomes the sprite name and the atlas stays. With it
    // the value becomes the atlas name and the sprite name stays, so "title_ko" is now measured in
    // the new atlas, giving 80.
    struct Case {
        std::string key;
        bool isChangeAtlas;
        std::string atlas;
        std::string sprite;
        int width;
    };
    const std::vector<Case> cases = {
        {"TitleSprite", false, "Lobby", "title_en", 100},
        {"TitleAtlas", true, "Lobby_Text_ENG", "title_ko", 80},
        {"Hello", false, "Lobby", "en-hello", 10},  // no atlas entry: the size stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        UIFixture f(LangType::ENG);
        SceneObject* obj = SceneObject::Create("sprite", f.root->transform(), SceneObject::kUILayer);
        auto* sprite = obj->AddComponent<platform::UISprite>();
        sprite->atlasName("Lobby");
        sprite->spriteName("title_ko");
        // A starting size that matches no atlas entry, so a width of 10 afterwards means the
        // sprite was not resized.
        sprite->SetDimensions(10, 10);
        auto* ui = obj->AddComponent<LangPackUI>();
        ui->key = c.key;
        ui->isChangeAtlas = c.isChangeAtlas;
        f.app->Step();
        EXPECT_EQ(sprite->atlasName(), c.atlas);
        EXPECT_EQ(sprite->spriteName(), c.sprite);
        EXPECT_EQ(sprite->width(), c.width);
    }
}

// For CHI_T the key gives "NoSuchAtlas". The sprite ends with an empty atlas name; it does not
// keep "Lobby", the atlas of its layout.
TEST(LangPackUI, AtlasMissingForTheLanguageLeavesTheSpriteWithoutAtlas) {
    UIFixture f(LangType::CHI_T);
    SceneObject* obj = SceneObject::Create("sprite", f.root->transform(), SceneObject::kUILayer);
    auto* sprite = obj->AddComponent<platform::UISprite>();
    sprite->atlasName("Lobby");
    auto* ui = obj->AddComponent<LangPackUI>();
    ui->key = "TitleAtlas";
    ui->isChangeAtlas = true;
    f.app->Step();
    EXPECT_EQ(sprite->atlasName(), "");
}
