#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/UI_Singleton.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/TweenRotation.h"
#include "shift/stations/IcecreamObject.h"
#include "shift/stations/IcecreamType.h"

namespace Tollbrook {

class SideDishData;

// The ice-cream machine: two levers that pour banana and chocolate ice creams, each paid at the tap and
// parked in one of its lever's three waiting slots once poured. How many slots a lever may fill follows
// its side dish's capacity upgrade; a lever pours one ice cream at a time.
class SideDishGameManager : public UI_Singleton<SideDishGameManager> {
public:
    static constexpr std::string_view kTypeName = "SideDishGameManager";
    static constexpr int32_t CONST_ICECREAM_GROUP_COUNT = 3;

    SideDishGameManager();

    // Set in the scene. The pool, in scene order; the slot table needs at least six.
    std::vector<platform::Ref<IcecreamObject>> m_icecreamObjects;
    // By IcecreamType; they share the ice creams' parent, so a local position is an ice cream's start.
    std::vector<platform::Ref<platform::Transform>> m_pourTransforms;
    // The six waiting slots: 0 to 2 banana, 3 to 5 chocolate.
    std::vector<platform::Ref<platform::Transform>> m_waitTansforms;
    // By IcecreamType; their ends are bound to FinishedTween.
    std::vector<platform::Ref<platform::TweenRotation>> m_leverTweens;
    // Over the locked slots, by slot number.
    std::vector<platform::Ref<platform::SceneObject>> m_covers;
    platform::Ref<platform::TextMesh> m_bananaDebugText;
    platform::Ref<platform::TextMesh> m_chocoDebugText;
    // The levers, for the tutorial's pointer.
    std::vector<platform::Ref<platform::Transform>> m_buttonTrans;

    // Shows the machine and unlocks each lever's slots for the day.
    void Init();
    void onClickBanana();
    void onClickChoco();
    // A lever tween ended: a pull swings back, a swing back does nothing.
    void FinishedTween(platform::TweenRotation* tween);

    // Whether the lever is free to pour (not pouring now).
    [[nodiscard]] bool IsValidMaking(IcecreamType type) const { return m_validMakings[Slot(type)]; }
    // Slots the lever may fill today.
    [[nodiscard]] int32_t ValidSlotCount(IcecreamType type) const { return m_validSlotCount[Slot(type)]; }
    // Whether an ice cream waits in slot `slot` or is out of it in the player's hand or on its way back.
    [[nodiscard]] bool IsTakenSlot(int32_t slot) const;
    // Taken slots of the lever.
    [[nodiscard]] int32_t TakenCount(IcecreamType type) const;
    // Where the lever's next ice cream would park: its first slot not taken, or -1 when none is or its
    // unlocked slots are all taken.
    [[nodiscard]] int32_t FreeSlot(IcecreamType type) const;
    // The lever's "SideDishs" row; nullptr when the table lacks it.
    [[nodiscard]] const SideDishData* Data(IcecreamType type) const;

protected:
    void Awake() override;

private:
    static size_t Slot(IcecreamType type) { return static_cast<size_t>(type); }
    void InitLever(IcecreamType type);
    void onClickLever(IcecreamType type);
    void FinishPour(IcecreamType type, platform::Ref<IcecreamObject> item, int32_t slot);
    IcecreamObject* FirstPooled() const;
    void ShowDebugText(IcecreamType type, float seconds);
    void PlayLever(IcecreamType type);
    void BookPrice(IcecreamType type, const SideDishData& data);

    std::array<bool, 2> m_validMakings = {true, true};
    std::array<int32_t, 2> m_validSlotCount = {0, 0};
    const SideDishData* m_bananaData = nullptr;
    const SideDishData* m_chocoData = nullptr;
    std::vector<platform::Ref<platform::TweenRotation>> m_playTweens;
};

}  // namespace Tollbrook
