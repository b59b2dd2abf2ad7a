#include <array>
#include <string>
#include <string_view>

#include "layouts/GameSceneParts.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenRotation.h"
#include "shift/GameLayer.h"
#include "shift/stations/SideDishGameManager.h"
#include "widgets/vyButton.h"

namespace Tollbrook::Layouts::GameScene {

using platform::SceneObject;

// The ice-cream machine: the two levers (untagged, pressed only), the pour points, the waiting row of
// six places with their covers. Its class has no parts to hand them to yet.
void BuildIcecreamMachine(SceneObject& machines, GameLayer& layer) {
    SceneObject* obj = Local(machines, "IcecreamMachine");
    layer.m_icecreamMachineObject = obj->AddComponent<SideDishGameManager>();
    struct Lever {
        std::string_view name;
        float x;
        std::string_view picture;
    };
    constexpr std::array<Lever, 2> kLevers = {Lever{"BananaLever", -5.0f, "Ingame/SideDish/icecream_banana"},
                                              Lever{"ChocoLever", -3.5f, "Ingame/SideDish/icecream_choco"}};
    for (const Lever& lever : kLevers) {
        SceneObject* handle = Node(*obj, lever.name, {lever.x, -0.8f, 0});
        Box(*handle, {0.6f, 0.5f});
        handle->AddComponent<vyButton>();
        PictureChild(*handle, "Handle", "Ingame/machine/machine_lever", kMachineOrder + 2);
        auto* tilt = handle->AddComponent<platform::TweenRotation>();
        tilt->enabled(false);
        tilt->duration(0.2f);
        tilt->to({0, 0, -35});
    }
    // One parent at the origin: a pour point's local position is an ice cream's start.
    SceneObject* pour = Local(*obj, "Pour");
    Node(*pour, "BananaPour", {-5.0f, -1.0f, 0});
    Node(*pour, "ChocoPour", {-3.5f, -1.0f, 0});
    for (int i = 0; i < 6; ++i) {
        SceneObject* icecream =
            Node(*pour, "Icecream" + std::to_string(i), {i < 3 ? -5.0f : -3.5f, -1.0f, 0});
        Target(*icecream, {0.4f, 0.5f});
        icecream->AddComponent<vyButton>();
        PictureChild(*icecream, "Main",
                     i < 3 ? "Ingame/SideDish/icecream_banana" : "Ingame/SideDish/icecream_choco",
                     kMachineItemOrder);
        icecream->SetActive(false);
    }
    constexpr std::array<float, 6> kWaitX = {-5.45f, -5.0f, -4.55f, -3.95f, -3.5f, -3.05f};
    for (size_t i = 0; i < kWaitX.size(); ++i) {
        Node(*obj, "Wait" + std::to_string(i), {kWaitX[i], -1.65f, 0});
        PictureChild(*Node(*obj, "Cover" + std::to_string(i), {kWaitX[i], -1.65f, 0}), "Picture",
                     "Ingame/machine/machine_cover", kMachineOrder + 4);
    }
    obj->SetActive(false);
}

}  // namespace Tollbrook::Layouts::GameScene
