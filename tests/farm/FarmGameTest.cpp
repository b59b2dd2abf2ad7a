#include <gtest/gtest.h>

#include "FarmTestScene.h"
#include "farm/FarmGameLayer.h"
#include "farm/FarmGameUI.h"
#include "foundation/Config.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/MemorySettingsStore.h"
#include "progression/QBUser.h"

namespace Tollbrook {
namespace {

using testing::FarmTestScene;

// A scene "Farm" with the layer (three field views) and the screen, and an empty lobby to go back to.
class FarmGame : public ::testing::Test {
protected:
    // FarmTestScene registers no template for the collection popup, so one is added here under the
    // same "QB/Popup/" key scheme.
    FarmGame() {
        platform::World& world = s.t.app().world();
        world.RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::CollectPopup)),
                               [](platform::SceneObject& root) { root.AddComponent<PopupUI>(); });
        world.RegisterScene("Farm", [this] {
            platform::SceneObject* obj = platform::SceneObject::Create("Farm");
            // The views are appended after AddComponent returns, so the layer can only bind them
            // later, once frames run.
            auto* layer = obj->AddComponent<FarmGameLayer>();
            for (int i = 0; i < 3; ++i)
                layer->m_fieldObjcets.emplace_back(
                    platform::SceneObject::Create("Field", obj->transform())->AddComponent<FieldObject>());
            // The builder runs again on a second load, so these point at the newest layer and
            // screen, not those of the earlier visit.
            m_layer = layer;
            m_ui = obj->AddComponent<FarmGameUI>();
        });
        world.RegisterScene("Main", [] {});
    }
    void Enter() {
        platform::SceneManager::LoadScene("Farm");
        s.t.Step(2);
    }
    FarmGameLayer* Layer() { return m_layer.get(); }

    FarmTestScene s;
    platform::Ref<FarmGameLayer> m_layer;
    platform::Ref<FarmGameUI> m_ui;
};

TEST_F(FarmGame, BindsEachViewToItsFieldAndOpensTheBookOnTheFirstVisitOnly) {
    Enter();
    for (size_t i = 0; i < Layer()->m_fieldObjcets.size(); ++i)
        EXPECT_EQ(Layer()->m_fieldObjcets[i]->field(), FarmManager::Instance()->Get(static_cast<int>(i)));
    EXPECT_EQ(FarmTestScene::Open(PopupType::CollectPopup), 1);
    EXPECT_EQ(s.t.settings().GetInt(Config::SAVE_TUTORIAL_FARM_KEY), 1);
    EXPECT_EQ(QBUser::Scene, Scene::Farm);

    // Clears the first visit's book, so the count after the second Enter() shows only what that
    // visit opens.
    PopupUI::HideAllPopup();
    Enter();
    EXPECT_EQ(FarmTestScene::Open(PopupType::CollectPopup), 0);
}

TEST_F(FarmGame, BackLeavesForTheLobbyWithNoSceneCurrentUntilItStarts) {
    Enter();
    m_ui->onClickBack();
    // The current scene is cleared within the click itself, before a frame runs. The lobby becomes
    // active during the next two.
    EXPECT_EQ(QBUser::Scene, Scene::None);
    s.t.Step(2);
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "Main");
}

}  // namespace
}  // namespace Tollbrook
