#pragma once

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

    // Tests only: forgets the registration and the quitting flag.
    static void ResetForTest();

private:
    static void SetBadge(const platform::Ref<platform::SceneObject>& badge, bool visible);
};

}  // namespace Tollbrook
