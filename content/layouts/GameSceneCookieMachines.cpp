#include <array>
#include <string>
#include <string_view>

#include "layouts/GameSceneParts.h"
#include "platform/core/SceneObject.h"
#include "shift/GameLayer.h"
#include "shift/stations/CookieFrameObject.h"
#include "shift/stations/CookieMachineObject.h"
#include "shift/stations/TanghuruFrameObject.h"
#include "shift/stations/TanghuruMachineObject.h"

namespace Tollbrook::Layouts::GameScene {

using platform::SceneObject;

namespace {

constexpr std::array<float, 3> kFrameX = {-5.05f, -4.2f, -3.35f};
constexpr float kFrameY = -0.85f;
constexpr float kMachineItemY = -1.5f;
// A mould or skewer frame of the upper row: tagged, with its pour and finish points. The machine
// classes hand out no machine row yet, so the frames stay locked (CookieStatus None).
template <class Frame>
Frame* MachineFrame(SceneObject& machine, int index, std::string_view picture) {
    SceneObject* obj = Node(machine, "Frame" + std::to_string(index), {kFrameX[index], kFrameY, 0});
    Target(*obj, {0.75f, 0.6f});
    auto* frame = obj->AddComponent<Frame>();
    frame->PourTransform = Local(*obj, "PourPoint", {0, 0.55f, 0})->transform();
    Local(*obj, "CompletePoint", {0, -0.65f, 0});
    PictureChild(*obj, "Frame", picture, kMachineOrder + 1);
    Inactive(PictureChild(*obj, "Lock", "Ingame/machine/machine_lock", kMachineOrder + 3)->sceneObject());
    return frame;
}

// The finished item waiting under its frame; only a stand-in picture until the machine classes
// take them.
void MachineItem(SceneObject& machine, std::string_view name, int index, std::string_view picture) {
    SceneObject* obj =
        Node(machine, std::string(name) + std::to_string(index), {kFrameX[index], kMachineItemY, 0});
    PictureChild(*obj, "Main", picture, kMachineItemOrder);
    obj->SetActive(false);
}

void CookieMachine(SceneObject& machines, GameLayer& layer) {
    SceneObject* obj = Local(machines, "CookieMachine");
    layer.m_cookieMachineObject = obj->AddComponent<CookieMachineObject>();
    PictureChild(*obj, "Deco", "Ingame/machine/machine_fire", kMachineOrder, nullptr, {-4.2f, -1.15f, 0});
    for (int i = 0; i < static_cast<int>(kFrameX.size()); ++i) {
        MachineFrame<CookieFrameObject>(*obj, i, "Ingame/SideDish/cookie_frame_hot");
        MachineItem(*obj, "Cookie", i, "Ingame/SideDish/cookie_hot_strawberry");
    }
    obj->SetActive(false);
}

void TanghuruMachine(SceneObject& machines, GameLayer& layer) {
    SceneObject* obj = Local(machines, "TanghuruMachine");
    layer.m_tanghuruMachineObject = obj->AddComponent<TanghuruMachineObject>();
    PictureChild(*obj, "Deco", "Ingame/machine/machine_fire", kMachineOrder, nullptr, {-4.2f, -1.15f, 0});
    for (int i = 0; i < static_cast<int>(kFrameX.size()); ++i) {
        MachineFrame<TanghuruFrameObject>(*obj, i, "Ingame/SideDish/tanghuru_frame")->Index = i;
        MachineItem(*obj, "Tanghuru", i, "Ingame/SideDish/tanghuru_strawberry");
    }
    obj->SetActive(false);
}

}  // namespace

// The town's cookie or skewer machine, both built and left inactive until the stage shows one.
void BuildCookieMachines(SceneObject& machines, GameLayer& layer) {
    CookieMachine(machines, layer);
    TanghuruMachine(machines, layer);
}

}  // namespace Tollbrook::Layouts::GameScene
