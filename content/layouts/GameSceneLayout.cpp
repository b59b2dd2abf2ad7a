/*
 * Builds the main play scene as an object tree and registers its builder with the world. One
 * GameLayer on the "Game" root is passed through the part builders, which fill its fields with the
 * components they create. The camera and that root come first, and the UI must be built before the
 * coins, because BuildUI returns the transform the coins fly to. Registration also gives two popup
 * paths a plain closing popup when nothing holds them yet.
 */
#include <string>
#include <string_view>

#include "layouts/GameSceneParts.h"
#include "layouts/LayoutParts.h"
#include "layouts/Layouts.h"
#include "platform/base/Vector.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UITexture.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "shift/GameBgManager.h"
#include "shift/GameLayer.h"
#include "shift/TownBgObject.h"

namespace Tollbrook::Layouts {

namespace {

using platform::SceneObject;
using platform::Vector3;
using namespace GameScene;

// Ids run from 1 to this count and are part of the picture paths, so a higher count needs a
// background and four item pictures for each new id.
constexpr int kTowns = 7;

void Backgrounds(SceneObject& game, GameLayer& layer) {
    SceneObject* bg = Local(game, "Background");
    auto* manager = bg->AddComponent<GameBgManager>();
    for (int id = 1; id <= kTowns; ++id) {
        SceneObject* town = Local(*bg, "TownBg" + std::to_string(id));
        auto* view = town->AddComponent<TownBgObject>();
        view->ID = id;
        Picture(*town, "Ingame/Town/town_bg_" + std::to_string(id), kTownBgOrder);
        // The four interior items the player can buy for the town, each over the background.
        auto item = [&](std::string_view name, Vector3 at, int order) {
            SceneObject* obj = Local(*town, name, at);
            Picture(*obj, "Ingame/Town/town_" + std::to_string(id) + "_" + std::string(name), order);
            obj->SetActive(false);
            return obj;
        };
        // The items take orders -90 to -87, over the background at -100 and far under the counter
        // at 60. For id 3 the first one loads Ingame/Town/town_3_garland.
        view->m_garlandObject = item("garland", {0, 2.9f, 0}, kTownBgOrder + 10);
        view->m_chairObject = item("chair", {-4.5f, 0.2f, 0}, kTownBgOrder + 11);
        view->m_tableObject = item("table", {4.5f, 0.2f, 0}, kTownBgOrder + 12);
        view->m_signObject = item("sign", {0, 1.9f, 0}, kTownBgOrder + 13);
        // Appended in id order, so town id N sits at index N - 1.
        manager->m_townBgObjects.emplace_back(view);
    }
    layer.m_gameBgManger = manager;
}

// The counter the guests stand behind and the work table in front, drawn at their upgrade levels.
void Interior(SceneObject& game, GameLayer& layer) {
    auto picture = [&](std::string_view name, Vector3 at, platform::Vector2 size, std::string_view path,
                       int order) {
        platform::SpriteRenderer* sprite = Picture(*Node(game, name, at), path, order);
        sprite->drawMode(platform::SpriteDrawMode::Sliced);
        sprite->size(size);
        return sprite;
    };
    layer.m_interiorCounterSprite =
        picture("Counter", {0, -0.95f, 0}, {11.36f, 1.0f}, "Ingame/Interior/main_counter_1", kCounterOrder);
    layer.m_interiorTableSprite = picture("WorkTable", {0, -2.35f, 0}, {11.36f, 1.75f},
                                          "Ingame/Interior/main_table_1", kWorkTableOrder);
}

void BuildGameScene() {
    SceneObject* cam = SceneObject::Create("MainCamera");
    cam->tag("MainCamera");
    cam->transform()->position({0, 0, -10});
    // Half the view height, so the camera shows y from -3.2 to 3.2, which takes in the stations
    // around y = -2.5.
    cam->AddComponent<platform::Camera>()->orthographicSize(3.2f);

    SceneObject* game = SceneObject::Create("Game");
    auto* layer = game->AddComponent<GameLayer>();
    Backgrounds(*game, *layer);
    Interior(*game, *layer);
    BuildGuests(*game, *layer);
    BuildStations(*game, *layer);
    BuildMachines(*game, *layer);
    platform::Transform* goldIcon = BuildUI();
    BuildCoins(*game, goldIcon);
}

// The least a popup without its own class needs: the dimming that swallows presses and one
// CloseButton.
void BuildClosingPopup(SceneObject& root) {
    auto* popup = root.AddComponent<PopupUI>();
    SceneObject* box = PopupFrame(root, *popup, 720, 440);
    SceneObject* close = Child(*box, "CloseButton", {0, -160, 0});
    Sprite(*close, "btn_close", 200, 80, 3);
    // The same 200 by 80 as the picture, so all of it can be pressed. Centred at y -160, the
    // button ends at -200, inside the box's lower edge at -220.
    close->AddComponent<platform::BoxCollider2D>()->size({200, 80});
    close->AddComponent<platform::UIButton>()->onClick.emplace_back(popup, "PlaySoundHideUI");
}

}  // namespace

void RegisterGameScene(platform::World& world) {
    world.RegisterScene(std::string(kGameScene), BuildGameScene);
    // The collection book and the tutorial's help page have no layouts of their own yet; a later one
    // registered under the same path replaces these.
    for (const PopupType kind : {PopupType::CollectPopup, PopupType::TutorialPopup}) {
        const std::string path = "QB/Popup/" + std::string(EnumName(kind));
        // The check keeps a template registered earlier under this path from being overwritten by
        // the plain one.
        if (!world.HasTemplate(path)) world.RegisterTemplate(path, BuildClosingPopup);
    }
}

}  // namespace Tollbrook::Layouts
