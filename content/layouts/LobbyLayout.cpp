/*
 * Builds the lobby scene in code and registers it, along with a bare farm scene and plain closing
 * popups for paths that are still free. The scene builder hangs the town ring, the info panel, the
 * buttons with their badges and the video-offer bubble under the UI camera's object. The helpers
 * create the objects and store pointers to the parts in the fields of the component that controls
 * them. Buttons reach their handlers by method name on the component passed as target.
 * Registration has to follow the layouts that own those popups and the farm, since it checks what
 * is already there.
 */
#include <string>
#include <string_view>

#include "layouts/LayoutParts.h"
#include "layouts/Layouts.h"
#include "meta/LobbyRandomAdUI.h"
#include "meta/LobbyUI.h"
#include "meta/SelectTownInfoUI.h"
#include "meta/SelectTownObject.h"
#include "meta/SelectTownUI.h"
#include "meta/WealthListUI.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "progression/BadgeManager.h"
#include "services/ParticleSystems.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"
#include "shift/BoosterThumbnailUI.h"
#include "widgets/vyUILabelProgressBar.h"

namespace Tollbrook::Layouts {

namespace {

using platform::SceneObject;
using platform::UILabel;
using platform::Vector3;

// Ring item moves and scales; short enough that two quick presses overlap.
constexpr float kMoveSeconds = 0.3f;
// Equal to the move time, so a move and a scale started together also end together.
constexpr float kScaleSeconds = 0.3f;

// The way back of the least farm scene.
class FarmBackButton : public platform::Behaviour {
public:
    // Buttons call their target by method name, so this text has to match the one
    // BuildLeastFarmScene passes to Button.
    FarmBackButton() { Method("onClickBack", &FarmBackButton::onClickBack); }
    void onClickBack() { platform::SceneManager::LoadScene(kLobbyScene); }
};

// A red dot, hidden until its condition holds.
SceneObject* Badge(SceneObject& parent, Vector3 at) {
    // The dot is a child of the button it marks, so it moves and hides with it. Its depth of 6
    // lies above the 3 that Button gives its own sprite.
    SceneObject* dot = Child(parent, "Badge", at);
    Sprite(*dot, "icon_badge", 28, 28, 6);
    dot->SetActive(false);
    return dot;
}

// Builds one town of the ring and stores its parts in the item's fields. Each town starts at the
// same spot, {0, 60, 0}; nothing here spreads them around the ring.
SelectTownObject* RingItem(SceneObject& ring, int townID) {
    SceneObject* obj = Child(ring, "Town" + std::to_string(townID), {0, 60, 0});
    auto* item = obj->AddComponent<SelectTownObject>();
    item->m_townSprite = Sprite(*Child(*obj, "Picture"), "town_" + std::to_string(townID), 420, 300, 2);
    auto* move = obj->AddComponent<platform::TweenPosition>();
    move->duration(kMoveSeconds);
    move->method(platform::UITweener::Method::EaseOut);
    // Both tweens start disabled, because they have a duration here but no end points yet.
    move->enabled(false);
    // Only the move has a finish callback; the scale ends without telling the item.
    move->AddOnFinished(platform::Ref<platform::Behaviour>(item), "FinishTweenPosition");
    item->m_tweenPosition = move;
    auto* scale = obj->AddComponent<platform::TweenScale>();
    scale->duration(kScaleSeconds);
    scale->enabled(false);
    item->m_tweenScale = scale;

    platform::World& world = platform::World::current();
    // This check runs when the scene is built, not when it is registered, so the wallet layouts
    // may register the price list after the lobby. Without that template the item gets no price
    // list and m_openPriceWealthListUI is not assigned here.
    if (world.HasTemplate(kWealthListTemplate)) {
        SceneObject* price = world.Instantiate(kWealthListTemplate, obj->transform());
        price->name("Price");
        price->transform()->localPosition({0, -170, 0});
        item->m_openPriceWealthListUI = price->GetComponent<WealthListUI>();
        price->SetActive(false);
    }
    // The description label is a child of the lock, so switching the lock on or off takes the text
    // with it.
    SceneObject* lock = Child(*obj, "Lock");
    Sprite(*lock, "icon_lock", 80, 96, 5);
    item->m_lockDescLabel = Label(*lock, "LockDesc", {0, -120, 0}, 22, 4);
    lock->SetActive(false);
    item->m_lockObject = lock;
    SceneObject* booster = Child(*obj, "Booster", {170, 120, 0});
    Sprite(*booster, "icon_booster", 60, 60, 5);
    booster->SetActive(false);
    item->m_boosterObject = booster;
    return item;
}

// Builds the towns, the purchase effect and the two arrows. IDs run from 1 while list positions
// run from 0, so town 1 is m_objects[0] and the town with ID kCount is the last entry.
SelectTownUI* Ring(SceneObject& parent) {
    SceneObject* obj = Child(parent, "SelectTown", {0, 40, 0});
    auto* ring = obj->AddComponent<SelectTownUI>();
    for (int id = 1; id <= SelectTownUI::kCount; ++id) ring->m_objects.emplace_back(RingItem(*obj, id));
    SceneObject* effect = Child(*obj, "BuyParticle", {0, 60, 0});
    auto* group = effect->AddComponent<ParticleSystems>();
    auto* particles = Child(*effect, "Sparkle")->AddComponent<platform::ParticleSystem>();
    particles->duration(1.0f);
    particles->burstCount(30);
    particles->startLifetime(1.0f);
    group->m_particles.emplace_back(particles);
    effect->SetActive(false);
    ring->m_buyParticle = group;
    // The arrows hang from the lobby object, not from the ring, so the ring's own offset does not
    // move them. They sit at y 60, while a town sits at 40 + 60 = 100 in the same space.
    Button(parent, "Left", "btn_arrow_left", {-420, 60, 0}, 90, 120, ring, "onClickLeft");
    Button(parent, "Right", "btn_arrow_right", {420, 60, 0}, 90, 120, ring, "onClickRight");
    return ring;
}

// Builds the strip below the ring. Positions inside it count from the middle of the 760 x 160
// background, so its edges lie 380 and 80 units away.
SelectTownInfoUI* Panel(SceneObject& parent) {
    SceneObject* obj = Child(parent, "SelectTownInfo", {0, -200, 0});
    auto* panel = obj->AddComponent<SelectTownInfoUI>();
    Sprite(*obj, "panel_bg", 760, 160, 1);
    panel->m_townNameLabel = Label(*obj, "TownName", {-200, 50, 0}, 30, 4);
    panel->m_townDescLabel = Label(*obj, "TownDesc", {-200, 10, 0}, 20, 4);

    // The day label and the quest bar share this parent, so m_progressObject can show or hide both
    // at once.
    SceneObject* progress = Child(*obj, "Progress", {-200, -40, 0});
    panel->m_progressObject = progress;
    panel->m_progressDayLabel = Label(*progress, "Days", {-80, 0, 0}, 22, 4);
    SceneObject* barObj = Child(*progress, "QuestProgress", {80, 0, 0});
    auto* bar = barObj->AddComponent<vyUILabelProgressBar>();
    // The bar component sits on the same object as its wrapper, and the percent label is a child
    // at its origin; the wrapper needs both pointers set.
    bar->m_progressBar = barObj->AddComponent<platform::UIProgressBar>();
    bar->m_valueLabel = Label(*barObj, "Percent", {}, 20, 4);
    panel->m_questProgressBar = bar;

    SceneObject* boosters = Child(*obj, "Boosters", {180, 30, 0});
    auto* thumbnail = boosters->AddComponent<BoosterThumbnailUI>();
    // Frames stand 60 apart for sprites 56 wide, leaving 4 between them; the last, i = 3, is at x
    // 180. Both lists grow in the same pass, so one index means the same booster in m_bgSprites
    // and m_dayLabels.
    for (int i = 0; i < 4; ++i) {
        SceneObject* frame = Child(*boosters, "Booster" + std::to_string(i), {i * 60.0f, 0, 0});
        thumbnail->m_bgSprites.emplace_back(Sprite(*frame, "buff_icon_frame_off", 56, 56, 3));
        thumbnail->m_dayLabels.emplace_back(Label(*frame, "Days", {0, -36, 0}, 18, 4));
    }
    panel->m_boosterThumbnailUI = thumbnail;

    // The three buttons of the strip are 110 wide and stand at x 30, 150 and 270, which leaves 10
    // units between them.
    Button(*obj, "TownUpgradeButton", "btn_town_upgrade", {150, -45, 0}, 110, 60, panel, "onClickUpgrade");
    SceneObject* quest =
        Button(*obj, "TownQuestButton", "btn_town_quest", {270, -45, 0}, 110, 60, panel, "onClickQuest");
    panel->m_badgeObject = Badge(*quest, {45, 25, 0});
    Button(*obj, "BoosterButton", "btn_booster", {30, -45, 0}, 110, 60, panel, "onClickBooster");
    return panel;
}

// The video-offer bubble: its animation (skinned per offer), the amount and the button over both.
void RandomAd(SceneObject& parent) {
    SceneObject* obj = Child(parent, "RandomAd", {-390, 200, 0});
    auto* bubble = obj->AddComponent<LobbyRandomAdUI>();
    // The button is one level below the component, so m_contentObject can be switched off while
    // LobbyRandomAdUI stays active on the outer object.
    SceneObject* content = Button(*obj, "Bubble", "toast_bg", {}, 100, 100, bubble, "onClick");
    bubble->m_contentObject = content;
    auto* skeleton = Child(*content, "Animation")->AddComponent<platform::SkeletonAnimation>();
    skeleton->skeletonDataAsset("Lobby/RandomAd/skeleton_SkeletonData");
    bubble->m_skeleton = skeleton;
    bubble->m_rewardLabel = Label(*content, "Reward", {0, -40, 0}, 22, 6);
}

void BuildLobbyScene() {
    SceneObject* cam = SceneObject::Create("MainCamera");
    cam->tag("MainCamera");
    cam->transform()->position({0, 0, -10});
    cam->AddComponent<platform::Camera>()->orthographicSize(3.2f);

    UIManager* manager = SceneUIRoot();
    // The lobby goes under the camera's object, where popups go too. Positions count from the
    // middle of the 1136 x 640 design screen, so the edges are at 568 and 320: the menu button at
    // {520, 270}, 80 wide, ends at 560 and 310.
    SceneObject* camObj = manager->uiCamera->sceneObject();

    SceneObject* lobbyObj = Child(*camObj, "Lobby");
    auto* lobby = lobbyObj->AddComponent<LobbyUI>();
    lobby->m_selectTownUI = Ring(*lobbyObj);
    lobby->m_selectTownInfoUI = Panel(*lobbyObj);
    lobby->m_startButtonObject =
        Button(*lobbyObj, "StartButton", "btn_start", {440, -200, 0}, 200, 90, lobby, "onClickStart");
    // Has the same place and size as the start button, so only one of the two should be active at
    // a time; the scene opens with start showing.
    SceneObject* buy =
        Button(*lobbyObj, "BuyButton", "btn_buy", {440, -200, 0}, 200, 90, lobby, "onClickBuyTown");
    buy->SetActive(false);
    lobby->m_buyButtonObject = buy;

    auto* badges = lobbyObj->AddComponent<BadgeManager>();
    lobby->m_badgeManager = badges;
    // Button returns the new object, Badge hangs a hidden dot on it, and only the dot is kept.
    // Dots sit 10 units in from the button's edges: 30 for a half size of 40 here, 35 for a half
    // size of 45 below.
    badges->m_menuObject =
        Badge(*Button(*lobbyObj, "MenuButton", "btn_menu", {520, 270, 0}, 80, 80, lobby, "onClickMenu"),
              {30, 30, 0});
    badges->m_upgradeObject = Badge(
        *Button(*lobbyObj, "UpgradeButton", "btn_upgrade", {-520, -270, 0}, 90, 90, lobby, "onClickUpgrade"),
        {35, 35, 0});
    badges->m_vipObject =
        Badge(*Button(*lobbyObj, "VipButton", "btn_vip", {-400, -270, 0}, 90, 90, lobby, "onClickVip"),
              {35, 35, 0});
    badges->m_vipGachaObject = Badge(
        *Button(*lobbyObj, "GachaButton", "btn_gacha", {-300, -270, 0}, 90, 90, lobby, "onClickVipGacha"),
        {35, 35, 0});
    badges->m_farmObject =
        Badge(*Button(*lobbyObj, "FarmButton", "btn_farm", {-200, -270, 0}, 90, 90, lobby, "onClickFarm"),
              {35, 35, 0});
    // These three carry no badge, and the lobby keeps no pointer to them.
    Button(*lobbyObj, "MapButton", "btn_map", {-520, 180, 0}, 80, 80, lobby, "onClickMap");
    Button(*lobbyObj, "CollectButton", "btn_collect", {-520, 90, 0}, 80, 80, lobby, "onClickCollect");
    Button(*lobbyObj, "ShopButton", "btn_shop", {520, 180, 0}, 80, 80, lobby, "onClickShop");
    SceneObject* userInfo =
        Button(*lobbyObj, "UserInfoButton", "user_info", {-520, 270, 0}, 80, 80, lobby, "onClickUserInfo");
    // Button hands back the object, so the sprite it added is fetched from there.
    lobby->m_userInfoSprite = userInfo->GetComponent<platform::UISprite>();
    lobby->m_snsObject = Button(*lobbyObj, "SnsButton", "btn_sns", {520, 90, 0}, 80, 80, lobby, "onClickSns");
    SceneObject* pack = Button(*lobbyObj, "StarterPackButton", "btn_starter_pack", {520, 0, 0}, 80, 80, lobby,
                               "onClickStarterPack");
    pack->SetActive(false);
    lobby->m_startPackObject = pack;

    RandomAd(*lobbyObj);

    // The toast lives under the popup parent like the popups.
    platform::World& world = platform::World::current();
    // A world without the toast template still gets a working scene, only without the toast.
    if (world.HasTemplate(kAlertTemplatePath)) world.Instantiate(kAlertTemplatePath, camObj->transform());
}

// The least a popup of a later screen needs: the dimming that swallows presses and one CloseButton.
void BuildClosingPopup(SceneObject& root) {
    // The component has to exist before PopupFrame, which fills its panel list, cover and box
    // fields.
    auto* popup = root.AddComponent<PopupUI>();
    SceneObject* box = PopupFrame(root, *popup, 720, 440);
    Button(*box, "CloseButton", "btn_close", {0, -160, 0}, 200, 80, popup, "PlaySoundHideUI");
}

// Makes its own root and camera instead of calling SceneUIRoot, so this scene gets no UIManager
// from its builder. The back handler sits on the camera's object and serves as the button's
// target.
void BuildLeastFarmScene() {
    SceneObject* root = SceneObject::Create("UIRoot", nullptr, SceneObject::kUILayer);
    root->AddComponent<platform::UIRoot>()->manualHeight(640);
    SceneObject* camObj = Child(*root, "UICamera");
    camObj->AddComponent<platform::Camera>()->isUICamera(true);
    auto* back = camObj->AddComponent<FarmBackButton>();
    Button(*camObj, "BackButton", "btn_back", {-520, 270, 0}, 90, 90, back, "onClickBack");
}

}  // namespace

void RegisterLobbyScene(platform::World& world) {
    world.RegisterScene(std::string(kLobbyScene), BuildLobbyScene);
    // A farm registered earlier keeps its place; RegisterAll runs the farm layouts before this.
    if (!world.HasScene(kFarmScene)) world.RegisterScene(std::string(kFarmScene), BuildLeastFarmScene);
    // Screens of later steps; a layout of their own registered under the same path replaces these.
    for (const PopupType kind :
         {PopupType::WorldMapPopup, PopupType::UserInfoPopup, PopupType::CollectPopup, PopupType::MenuPopup,
          PopupType::AttendancePopup, PopupType::TutorialLobbyPopup, PopupType::OutroPopup}) {
        const std::string path = "QB/Popup/" + std::string(EnumName(kind));
        // The path decides, so the first registrar to claim it wins. After the menu layouts have
        // run, four of these seven kinds are taken: the world map, the menu, the lobby tutorial
        // and the outro.
        if (!world.HasTemplate(path)) world.RegisterTemplate(path, BuildClosingPopup);
    }
}

}  // namespace Tollbrook::Layouts
