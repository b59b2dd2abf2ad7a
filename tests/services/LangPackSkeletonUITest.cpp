/*
 * Exercises a component that picks a skeleton's skin from the current language. The fixture stores
 * a language number in the settings and builds an object with the animation and the component; the
 * first application step applies the skin, and a later language change in LangPack reaches the
 * component directly. The language state is static, so it is reset on both sides of each fixture.
 */
#include "services/LangPackSkeletonUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIRoot.h"
#include "services/LangPack.h"

using namespace Tollbrook;
using platform::SceneObject;
using platform::SkeletonAnimation;
using platform::TestApplication;
using platform::TestOptions;

namespace {

// The skeleton does have skin_zh, but no skinNames entry refers to it, so the default skin for
// CHI_S comes from the empty entry and not from an unknown skin.
constexpr std::string_view kSkeleton = R"({"animations": {"idle": {"duration": 1.0}},
                                           "skins": ["default", "skin_ko", "skin_en", "skin_zh"]})";

struct SkeletonFixture {
    explicit SkeletonFixture(LangType language) {
        LangPack::Reset();
        content.Write("Langs.txt", "Key\tKOR\tENG\nHello\tko\ten\n");
        content.Write("Guest/bear/skeleton_SkeletonData.json", kSkeleton);
        app = std::make_unique<TestApplication>(TestOptions{content.path()});
        // Has to be stored before the language is first read; with no stored value LangPack would
        // choose one from the system language.
        app->settings().SetInt("LangType", static_cast<int>(language));
        SceneObject* root = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
        root->AddComponent<platform::UIRoot>();
        SceneObject* obj = SceneObject::Create("bear", root->transform(), SceneObject::kUILayer);
        animation = obj->AddComponent<SkeletonAnimation>("Guest/bear/skeleton_SkeletonData");
        ui = obj->AddComponent<LangPackSkeletonUI>();
        // Three entries, the third missing: CHI_S has no entry and PTBR (4) lies past the end.
        ui->skinNames = {"skin_ko", "skin_en", std::nullopt};
    }
    ~SkeletonFixture() { LangPack::Reset(); }

    platform::TempFolder content{"kettlewood-services"};
    std::unique_ptr<TestApplication> app;
    SkeletonAnimation* animation = nullptr;
    LangPackSkeletonUI* ui = nullptr;
};

}  // namespace

TEST(LangPackSkeletonUI, ShowsTheSkinOfTheLanguageOrDefault) {
    struct Case {
        LangType language;
        std::string skin;
    };
    // The language's number is the index into skinNames: KOR is 0, ENG is 1, CHI_S is 2 and finds
    // the empty entry, and PTBR is beyond the three entries. Both failures fall back to the
    // default skin.
    const std::vector<Case> cases = {{LangType::KOR, "skin_ko"},
                                     {LangType::ENG, "skin_en"},
                                     {LangType::CHI_S, "default"},
                                     {LangType::PTBR, "default"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.language));
        SkeletonFixture f(c.language);
        // The names were assigned after the component was added, so the skin is checked after a
        // step has let the component read them.
        f.app->Step();
        EXPECT_EQ(f.ui->GetSkinName(), c.skin);
        EXPECT_EQ(f.animation->skinName(), c.skin);
    }
}

TEST(LangPackSkeletonUI, LanguageSwitchChangesTheSkin) {
    SkeletonFixture f(LangType::KOR);
    f.app->Step();
    ASSERT_EQ(f.animation->skinName(), "skin_ko");
    // No step follows, so the skin has to change within this call.
    LangPack::ChangeLangType(LangType::ENG);
    EXPECT_EQ(f.animation->skinName(), "skin_en");
}
