#pragma once

#include <memory>
#include <string_view>

#include "foundation/TBBehaviour.h"
#include "meta/SelectTownInfoUI.h"
#include "meta/SelectTownUI.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UISprite.h"
#include "progression/BadgeManager.h"

namespace Tollbrook {

class ShopData;
class Town;

// The lobby scene "Main": makes the player's state current on every entry, centres the ring on the
// highest owned town, runs the start-up popups (attendance, lobby tutorial, the stored package offer)
// and answers the lobby's buttons.
class LobbyUI : public TBBehaviour {
public:
    static constexpr std::string_view kShiftScene = "Game";
    static constexpr std::string_view kFarmScene = "Farm";
    // The share links are settings; these stand in until one is stored.
    static constexpr std::string_view kShareUrlKoreanKey = "SNS_SHARE_URL_KOR";
    static constexpr std::string_view kShareUrlKey = "SNS_SHARE_URL";
    static constexpr std::string_view kDefaultShareUrlKorean =
        "https://social.example.com/share?u=https%3A%2F%2Fvideo.example.com%2Fkettlewood-kr";
    static constexpr std::string_view kDefaultShareUrl =
        "https://social.example.com/share?u=https%3A%2F%2Fvideo.example.com%2Fkettlewood";
    static constexpr int kSnsRewardDiamond = 10;
    static constexpr float kRefreshDelay = 0.5f;
    static constexpr float kOutroDelay = 1.2f;

    LobbyUI();

    // Set in the layout; each may be missing.
    platform::Ref<SelectTownUI> m_selectTownUI;
    platform::Ref<SelectTownInfoUI> m_selectTownInfoUI;
    platform::Ref<platform::SceneObject> m_startButtonObject;
    platform::Ref<platform::SceneObject> m_buyButtonObject;
    platform::Ref<BadgeManager> m_badgeManager;
    platform::Ref<platform::SceneObject> m_snsObject;
    platform::Ref<platform::SceneObject> m_startPackObject;
    platform::Ref<platform::UISprite> m_userInfoSprite;

    const std::shared_ptr<Town>& selectTown() const { return m_selectTown; }

    void Awake() override;
    void Start() override;

    void SelectTown(std::shared_ptr<Town> town);

    void onClickStart();
    void onClickBuyTown();
    void onClickFarm();
    void onClickUpgrade();
    void onClickVip();
    void onClickMap();
    void onClickUserInfo();
    void onClickCollect();
    void onClickMenu();
    void onClickVipGacha();
    void onClickShop();
    void onClickStarterPack();
    void onClickSns();

    void OnChangeLang();
    void refreshStarterPack();
    void refreshUserInfoButton();
    void selectTownRefresh();
    void showOutro();

    // The index the ring opens on: the highest owned town's. A save without an owned town (damaged, or
    // loaded from the server) gets its default towns back first, so the ring never starts before item 0.
    static int FirstTownIndex();

private:
    void ShowTutorialLobby();
    const ShopData* StarterPackData();

    std::shared_ptr<Town> m_selectTown;
    const ShopData* m_shopData = nullptr;
};

}  // namespace Tollbrook
