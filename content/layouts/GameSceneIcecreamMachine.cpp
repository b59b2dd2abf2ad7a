#include <array>
#include <string>
#include <string_view>

#include "layouts/GameSceneParts.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenRotation.h"
#include "platform/tween/UITweener.h"
#include "shift/GameLayer.h"
#include "shift/SideDishUI.h"
#include "shift/stations/IcecreamObject.h"
#include "shift/stations/SideDishGameManager.h"
#include "widgets/vyButton.h"

namespace Tollbrook::Layouts::GameScene {

using platform::SceneObject;

namespace {

constexpr int kIcecreamCount = 6;
constexpr float kLeverY = -0.8f;
constexpr float kPourY = -1.0f;
constexpr float kWaitY = -1.65f;
constexpr std::array<float, 6> kWaitX = {-5.45f, -5.0f, -4.55f, -3.95f, -3.5f, -3.05f};
constexpr float kLeverSec = 0.2f;
constexpr float kLeverTilt = -35.0f;
constexpr float kWobbleSec = 0.3f;

struct Lever {
    std::string_view name;
    float x;
    std::string_view handler;
};
constexpr std::array<Lever, 2> kLevers = {Lever{"BananaLever", -5.0f, "onClickBanana"},
                                          Lever{"ChocoLever", -3.5f, "onClickChoco"}};

// A lever: pressed only (untagged), its pull bound to FinishedTween at both ends, its development label.
void LeverObject(SceneObject& machine, SideDishGameManager& owner, const Lever& lever) {
    SceneObject* handle = Node(machine, lever.name, {lever.x, kLeverY, 0});
    Box(*handle, {0.6f, 0.5f});
    handle->AddComponent<vyButton>()->OnClickEvent.emplace_back(&owner, std::string(lever.handler));
    PictureChild(*handle, "Handle", "Ingame/machine/machine_lever", kMachineOrder + 2);
    auto* tilt = handle->AddComponent<platform::TweenRotation>();
    tilt->enabled(false);
    tilt->duration(kLeverSec);
    tilt->to({0, 0, kLeverTilt});
    SideDishGameManager* machineOwner = &owner;
    tilt->AddOnFinished(&owner, [machineOwner](platform::UITweener& tween) {
        machineOwner->FinishedTween(dynamic_cast<platform::TweenRotation*>(&tween));
    });
    owner.m_leverTweens.emplace_back(tilt);
    owner.m_buttonTrans.emplace_back(handle->transform());
    platform::TextMesh* debug = DebugText(*handle);
    if (lever.name == "BananaLever")
        owner.m_bananaDebugText = debug;
    else
        owner.m_chocoDebugText = debug;
}

// A pooled ice cream under the pour parent: hidden, in Cache; a tagged drop target for decorations. Its
// driver's flight home is also its pour.
IcecreamObject* Icecream(SceneObject& pour, int index) {
    const bool banana = index < kIcecreamCount / 2;
    auto* item = PooledSideDish<IcecreamObject>(pour, "Icecream" + std::to_string(index),
                                                {kLevers[banana ? 0 : 1].x, kPourY, 0}, {0.4f, 0.5f}, 0.2f);
    platform::SceneObject* viewObj = item->m_sideDishUI->sceneObject();
    auto* wobble = viewObj->AddComponent<platform::TweenPosition>();
    wobble->enabled(false);
    wobble->duration(kWobbleSec);
    wobble->from({-0.03f, 0, 0});
    wobble->to({0, 0, 0});
    item->m_widthTweenPosition = wobble;
    return item;
}

}  // namespace

// The ice-cream machine: the two levers, one parent at the origin holding the pour points and the six
// pooled ice creams (so a pour point's local position is an ice cream's start), the waiting row of six
// slots with their covers.
void BuildIcecreamMachine(SceneObject& machines, GameLayer& layer) {
    SceneObject* obj = Local(machines, "IcecreamMachine");
    auto* machine = obj->AddComponent<SideDishGameManager>();
    layer.m_icecreamMachineObject = machine;
    for (const Lever& lever : kLevers) LeverObject(*obj, *machine, lever);
    SceneObject* pour = Local(*obj, "Pour");
    machine->m_pourTransforms.emplace_back(Node(*pour, "BananaPour", {kLevers[0].x, kPourY, 0})->transform());
    machine->m_pourTransforms.emplace_back(Node(*pour, "ChocoPour", {kLevers[1].x, kPourY, 0})->transform());
    for (int i = 0; i < kIcecreamCount; ++i) machine->m_icecreamObjects.emplace_back(Icecream(*pour, i));
    for (size_t i = 0; i < kWaitX.size(); ++i) {
        machine->m_waitTansforms.emplace_back(
            Node(*obj, "Wait" + std::to_string(i), {kWaitX[i], kWaitY, 0})->transform());
        SceneObject* cover = Node(*obj, "Cover" + std::to_string(i), {kWaitX[i], kWaitY, 0});
        PictureChild(*cover, "Picture", "Ingame/machine/machine_cover", kMachineOrder + 4);
        machine->m_covers.emplace_back(cover);
    }
    obj->SetActive(false);
}

}  // namespace Tollbrook::Layouts::GameScene
