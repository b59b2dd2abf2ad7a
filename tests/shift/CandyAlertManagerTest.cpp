/*
 * Checks a small pool of alerts that show how many seconds were given back. The fixture wires a
 * manager by hand with three hidden alerts, of which two are in Cache and so free to use. Show
 * takes the first free alert and sets it to Play; the end of its rise calls Hide, which switches
 * it off and returns it to Cache for the next Show.
 */
#include "shift/CandyAlertManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/UILabel.h"
#include "shift/CandyAlertObject.h"

using namespace Tollbrook;

namespace {

using platform::SceneObject;
using platform::Vector3;

// Two usable alerts and a third the layout left without its starting Status; each rises 40 units over
// 1 s, bound to Hide, and fades after 0.5 s.
class CandyAlertManagerTest : public ::testing::Test {
protected:
    CandyAlertManagerTest() {
        // The manager is reached as a shared instance, so it is reset before and after each test
        // to keep one test's alerts out of the next.
        CandyAlertManager::ResetForTest();
        SceneObject* root = SceneObject::Create("CandyAlertManager");
        manager = root->AddComponent<CandyAlertManager>();
        for (int i = 0; i < 3; ++i) {
            SceneObject* obj = SceneObject::Create("Alert" + std::to_string(i), root->transform());
            auto* alert = obj->AddComponent<CandyAlertObject>();
            SceneObject* line = SceneObject::Create("Line", obj->transform());
            alert->m_timeValue = line->AddComponent<platform::UILabel>();
            auto* rise = line->AddComponent<platform::TweenPosition>();
            rise->to({0, 40, 0});
            rise->duration(1.0f);
            rise->AddOnFinished(platform::Ref<platform::Behaviour>(alert), "Hide");
            auto* fade = line->AddComponent<platform::TweenAlpha>();
            fade->from(1);
            fade->to(0);
            // Waits 0.5 s and lasts 0.5 s, so the fade ends together with the 1 s rise.
            fade->delay(0.5f);
            fade->duration(0.5f);
            alert->m_tweenPosition = rise;
            alert->m_tweenAlphas = {fade};
            if (i < 2) alert->Status = CommonStatus::Cache;
            obj->SetActive(false);
            manager->m_objects.emplace_back(alert);
        }
    }
    ~CandyAlertManagerTest() override { CandyAlertManager::ResetForTest(); }

    CandyAlertObject& Alert(size_t i) const { return *manager->m_objects[i]; }

    // Declared before manager, so it exists before the constructor body creates scene objects and
    // is destroyed after the manager reference.
    platform::TestApplication t;
    platform::Ref<CandyAlertManager> manager;
};

TEST_F(CandyAlertManagerTest, TheSecondsGivenBackShowAtTheGuest) {
    struct Case {
        float seconds;
        std::string text;
    };
    // Two decimals at most and no trailing zeros: 1/3 shows as 0.33 and 2.0 as 2.
    const std::vector<Case> cases = {{1.5f, "+1.5s"}, {2.0f, "+2s"}, {1.0f / 3.0f, "+0.33s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        manager->Show(c.seconds, {-1.3f, 1.0f, 0});
        EXPECT_EQ(Alert(0).m_timeValue->text(), c.text);
        EXPECT_EQ(Alert(0).transform()->position(), (Vector3{-1.3f, 1.0f, 0}));
        // Frees alert 0 at once; otherwise the next case would land on alert 1 while alert 0 is
        // checked.
        Alert(0).Hide();
    }
}

TEST_F(CandyAlertManagerTest, EachAlertShowsUntilItsRiseEndsAndWithNoneFreeNothingShows) {
    manager->Show(1.0f, {0, 0, 0});
    manager->Show(2.0f, {1, 0, 0});
    EXPECT_EQ(Alert(0).Status, CommonStatus::Play);
    EXPECT_EQ(Alert(1).Status, CommonStatus::Play);
    // The third was never made usable by the layout.
    manager->Show(3.0f, {2, 0, 0});
    EXPECT_EQ(Alert(2).Status, CommonStatus::None);
    EXPECT_FALSE(Alert(2).sceneObject()->activeSelf());

    // Slightly longer than the 1 s rise, so alert 0 has been hidden and can be used again.
    t.RunFor(1.1);
    EXPECT_EQ(Alert(0).Status, CommonStatus::Cache);
    EXPECT_FALSE(Alert(0).sceneObject()->activeSelf());
    manager->Show(4.0f, {0, 0, 0});
    EXPECT_EQ(Alert(0).m_timeValue->text(), "+4s");
    // Replayed from the start: the line is back at the bottom of its rise.
    EXPECT_EQ(Alert(0).m_timeValue->transform()->localPosition(), Vector3::zero());
}

}  // namespace
