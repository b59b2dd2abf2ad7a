#pragma once

#include <functional>
#include <string_view>

#include "foundation/UI_Singleton.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Tollbrook {

// The lobby's red dots: five badge objects of the lobby template, each shown while its condition holds.
// A badge whose object is not set is skipped, so the controller of another scene refreshes nothing.
// "RefreshVipBadge" broadcast by name reaches RefreshVipBadge.
class BadgeManager : public UI_Singleton<BadgeManager> {
public:
    static constexpr std::string_view kTypeName = "BadgeManager";

    // Conditions owned by the VIP guests and the farm fields, which are not in the library yet; false
    // until installed.
    struct Hooks {
        // Some VIP guest can level up (VipManager.ValidVipEnchatExp).
        std::function<bool()> validVipEnchatExp = [] { return false; };
        // Some farm field has finished growing (FarmManager.IsCompleteField).
        std::function<bool()> isCompleteField = [] { return false; };
        // A free normal or rare invitation is available (VipManager.ValidFreeNormalGacha /
        // ValidFreeRareGacha).
        std::function<bool()> validFreeGacha = [] { return false; };
    };
    static Hooks& hooks();

    BadgeManager();

    // Set in the lobby template.
    platform::Ref<platform::SceneObject> m_menuObject;
    platform::Ref<platform::SceneObject> m_vipObject;
    platform::Ref<platform::SceneObject> m_farmObject;
    platform::Ref<platform::SceneObject> m_upgradeObject;
    platform::Ref<platform::SceneObject> m_vipGachaObject;

    // The five below in order: menu, VIP, farm, upgrade, VIP invitation.
    void Refresh() override;
    void RefreshMenu();
    void RefreshVipBadge();
    void RefreshFarm();
    void RefreshUpgrade();
    void RefreshVipGacha();

    // Some offered upgrade's next level is affordable now.
    [[nodiscard]] static bool IsUpgradeAffordable();
    // The wallet's follow-up to every change: the upgrade badge, only when a controller is in the scene
    // (none is made for it).
    static void RefreshUpgradeIfPresent();

    // Tests only: forgets the registration, the quitting flag and the hooks.
    static void ResetForTest();

private:
    static void SetBadge(const platform::Ref<platform::SceneObject>& badge, bool visible);
};

}  // namespace Tollbrook
