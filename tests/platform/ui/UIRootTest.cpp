/*
 * Checks the root that maps design pixels to world units, and its broadcast to everything below
 * the roots. A small listener component writes the name of its object to a shared list when the
 * message arrives, so both the set of receivers and their order can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIRoot.h"

using namespace platform;

namespace {

// Shared by all listeners and not tied to a test's lifetime, so a test must clear it before it
// broadcasts.
std::vector<std::string> g_heard;

class LangListener : public Behaviour {
public:
    // Registering the method under this string is what lets a message find it; the broadcast has
    // to use the same spelling.
    LangListener() { Method("OnChangeLang", &LangListener::OnChangeLang); }

private:
    void OnChangeLang() { g_heard.push_back(sceneObject()->name()); }
};

SceneObject* Listener(const char* name, Transform* parent) {
    SceneObject* obj = SceneObject::Create(name, parent, SceneObject::kUILayer);
    obj->AddComponent<LangListener>();
    return obj;
}

}  // namespace

// Adding the root moves the object from (3, 4, 5) to the origin. A child at x = 250 then stands at
// 2.5 in the world, and 2.5 * 100 is 250 again. Doubling the manual height from 640 to 1280 gives
// an adjustment of 2.
TEST(UIRoot, SitsAtTheOriginWithScaleOneHundredthSoUIUnitsAreDesignPixels) {
    TestApplication t;
    SceneObject* obj = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
    obj->transform()->position({3, 4, 5});
    auto* root = obj->AddComponent<UIRoot>();
    EXPECT_EQ(root->manualHeight(), 640);
    EXPECT_EQ(root->activeHeight(), 640);
    EXPECT_EQ(obj->transform()->position(), Vector3::zero());
    SceneObject* child = SceneObject::Create("coin", obj->transform(), SceneObject::kUILayer);
    child->transform()->localPosition({250, -120, 0});
    EXPECT_NEAR(child->transform()->position().x * 100, 250.0f, 1e-3f);
    EXPECT_NEAR(child->transform()->position().y * 100, -120.0f, 1e-3f);
    root->manualHeight(1280);
    EXPECT_FLOAT_EQ(root->pixelSizeAdjustment(), 2.0f);
}

// Being active is judged over the whole parent chain: "underHidden" is active itself but its
// parent is not, so it hears nothing, and an inactive root silences its whole tree. "world" has no
// root above it. Parents hear the message before their children.
TEST(UIRoot, BroadcastReachesOnlyActiveObjectsUnderUIRoots) {
    TestApplication t;
    g_heard.clear();
    SceneObject* rootA = Listener("rootA", nullptr);
    rootA->AddComponent<UIRoot>();
    SceneObject* child = Listener("child", rootA->transform());
    Listener("grandchild", child->transform());
    Listener("hidden", rootA->transform())->SetActive(false);
    SceneObject* hiddenParent = SceneObject::Create("hiddenParent", rootA->transform());
    Listener("underHidden", hiddenParent->transform());
    hiddenParent->SetActive(false);

    SceneObject* rootB = SceneObject::Create("rootB", nullptr, SceneObject::kUILayer);
    rootB->AddComponent<UIRoot>();
    KeepAcrossScenes(rootB);
    Listener("persistent", rootB->transform());
    // A root inside a root is reached once.
    SceneObject* nested = Listener("nested", rootB->transform());
    nested->AddComponent<UIRoot>();

    Listener("world", nullptr);
    SceneObject* offRoot = SceneObject::Create("offRoot", nullptr, SceneObject::kUILayer);
    offRoot->AddComponent<UIRoot>();
    Listener("underOffRoot", offRoot->transform());
    offRoot->SetActive(false);

    UIRoot::Broadcast("OnChangeLang");
    EXPECT_EQ(g_heard, (std::vector<std::string>{"rootA", "child", "grandchild", "persistent", "nested"}));
}
