/*
 * Runs the lobby scene from entry to the buttons that leave it. Start loads the player's state
 * before it reads the managers, then hands the ring its opening index and begins the chain of
 * start-up popups. A town choice flows one way: the ring's OnSelectTown event calls SelectTown,
 * which keeps the town in m_selectTown, passes it to the info panel and switches the start and buy
 * buttons. The start, buy and outro steps then work on that stored town. Delayed steps are started
 * by the method names registered in the constructor.
 */
#include "meta/LobbyUI.h"

#include <string>
#include <utility>
#include <vector>

#include "foundation/Config.h"
#include "foundation/Util.h"
#include "meta/RewardPopupData.h"
#include "meta/TownPopupDatas.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/Device.h"
#include "platform/storage/SettingsStore.h"
#include "progression/AttendanceManager.h"
#include "progression/QBUser.h"
#include "progression/RewardResult.h"
#include "progression/ShopStorageManager.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/Wealth.h"
#include "progression/tables/PaymentType.h"
#include "progression/tables/ShopData.h"
#include "progression/tables/ShopTable.h"
#include "progression/tables/StageData.h"
#include "progression/tables/TownData.h"
#include "progression/tables/TutorialTable.h"
#include "services/LangPack.h"
#include "services/PopupUI.h"
#include "services/SceneTransitionManager.h"
#include "services/SoundManager.h"
#include "shift/TutorialManager.h"

namespace Tollbrook {

namespace {

platform::SettingsStore& Settings() {
    return platform::Application::current().settings();
}

// Layout references may be missing; a null one is skipped here, so the callers need no check of
// their own.
void SetActive(const platform::Ref<platform::SceneObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}

}  // namespace

// Invoke below passes "selectTownRefresh" and "showOutro" as strings, so the names registered here
// must match those spellings exactly.
LobbyUI::LobbyUI() {
    Method("onClickStart", &LobbyUI::onClickStart);
    Method("onClickBuyTown", &LobbyUI::onClickBuyTown);
    Method("onClickFarm", &LobbyUI::onClickFarm);
    Method("onClickUpgrade", &LobbyUI::onClickUpgrade);
    Method("onClickVip", &LobbyUI::onClickVip);
    Method("onClickMap", &LobbyUI::onClickMap);
    Method("onClickUserInfo", &LobbyUI::onClickUserInfo);
    Method("onClickCollect", &LobbyUI::onClickCollect);
    Method("onClickMenu", &LobbyUI::onClickMenu);
    Method("onClickVipGacha", &LobbyUI::onClickVipGacha);
    Method("onClickShop", &LobbyUI::onClickShop);
    Method("onClickStarterPack", &LobbyUI::onClickStarterPack);
    Method("onClickSns", &LobbyUI::onClickSns);
    Method("OnChangeLang", &LobbyUI::OnChangeLang);
    Method("refreshStarterPack", &LobbyUI::refreshStarterPack);
    Method("selectTownRefresh", &LobbyUI::selectTownRefresh);
    Method("showOutro", &LobbyUI::showOutro);
}

// The listeners are added here so that they exist before Start calls Init on the ring.
void LobbyUI::Awake() {
    if (m_selectTownInfoUI) {
        // The info panel raises OnRefresh from its booster popup's callback; the ring redraws too,
        // so both show the same state.
        m_selectTownInfoUI->OnRefresh.Add(this, [this] {
            if (m_selectTownUI) m_selectTownUI->Refresh();
        });
    }
    if (m_selectTownUI)
        m_selectTownUI->OnSelectTown.Add(this,
                                         [this](std::shared_ptr<Town> town) { SelectTown(std::move(town)); });
}

// Turns a town id counted from 1 into a ring index counted from 0: a highest owned town of 4 gives
// index 3.
int LobbyUI::FirstTownIndex() {
    TownManager* towns = TownManager::Instance();
    if (towns->GetHighTownID() < 1) {
        bool granted = false;
        for (const auto& [id, town] : towns->Dict()) {
            const TownData* row = town->TownData();
            // Gives back just the unowned towns whose lock type is Default; a town without a table
            // row is passed over.
            if (row && row->LockType() == PaymentType::Default && !town->isPurchase()) {
                town->isPurchase(true);
                granted = true;
            }
        }
        // Saves only when the loop changed something, so an entry with nothing to restore writes
        // nothing.
        if (granted) {
            platform::Log::Warning("lobby: no town was owned; the default towns are owned again");
            towns->SaveDatas();
        }
    }
    // The highest id is read again because the loop may have raised it. With town 1 restored the
    // result is 1 - 1 = 0; if still no town is owned, 0 - 1 = -1 is lifted to 0.
    const int index = towns->GetHighTownID() - 1;
    return index < 0 ? 0 : index;
}

void LobbyUI::Start() {
    QBUser::Scene = Scene::Lobby;
    QBUser::LoadStaticDatas();
    QBUser::LoadDatas();
    AttendanceManager::Instance()->Enter();
    if (SoundManager* sound = SoundManager::instance()) sound->PlayBgm(SoundType::bgm, "bgm_main", 1.0f);

    const int first = FirstTownIndex();
    if (m_selectTownUI) m_selectTownUI->Init(first);
    if (m_badgeManager) m_badgeManager->Refresh();

    // The chain goes on from each popup's destruction; steps below run in this frame regardless.
    const AttendanceManager* attendance = AttendanceManager::Instance();
    // The attendance popup needs both an open daily reward and at least one business day over all
    // towns; with a total of 0 the lobby goes straight to the tutorial step.
    if (attendance->ValidDaily() && TownManager::Instance()->GetTotalBusinessDays() >= 1) {
        if (PopupUI* popup = PopupUI::ShowPopup(PopupType::AttendancePopup))
            popup->onDestoryCallback = PopupAction(this, [this] { ShowTutorialLobby(); });
    } else {
        ShowTutorialLobby();
    }

    // The SNS button shows while the stored flag is 0. onClickSns writes 1, so it stays hidden on
    // later entries.
    SetActive(m_snsObject, Settings().GetInt(Config::SAVE_SNS_REWARD_KEY, 0) == 0);
    refreshStarterPack();
    refreshUserInfoButton();
}

// Stored values of 0 and 1 still open the tutorial popup; from 2 on it is skipped. Either way the
// package offer comes last: after the popup is destroyed, or at once when the tutorial is skipped
// or no popup could be opened.
void LobbyUI::ShowTutorialLobby() {
    if (Settings().GetInt(Config::SAVE_TUTORIAL_LOBBY_MANAGER_KEY, 0) <= 1) {
        if (PopupUI* popup = PopupUI::ShowPopup(PopupType::TutorialLobbyPopup)) {
            // The action captures nothing from the lobby and goes through the QBUser singleton, so
            // it is not tied to this object. The return after it keeps the offer from also opening
            // right now, under the tutorial.
            popup->onDestoryCallback = PopupAction([] { QBUser::Instance()->ShowShopPackageInducePopup(); });
            return;
        }
    }
    QBUser::Instance()->ShowShopPackageInducePopup();
}

// An owned town shows the start button and a purchasable one the buy button. A town that is
// neither, or a null town, hides both.
void LobbyUI::SelectTown(std::shared_ptr<Town> town) {
    m_selectTown = std::move(town);
    if (m_selectTownInfoUI) m_selectTownInfoUI->Show(m_selectTown);
    SetActive(m_startButtonObject, m_selectTown && m_selectTown->isPurchase());
    SetActive(m_buyButtonObject, m_selectTown && m_selectTown->ValidPurchase());
}

void LobbyUI::onClickStart() {
    PlayEffect("btn_main");
    if (!m_selectTown) return;
    // The choice travels to the shift scene through QBUser's static fields, so they must be filled
    // before the scene is loaded.
    QBUser::EnterTown = m_selectTown;
    QBUser::EnterStageData = m_selectTown->GetStageData();
    const StageData* stage = QBUser::EnterStageData;
    if (!stage) return;
    TutorialManager* tutorial = TutorialManager::Instance();
    const int32_t step = stage->TutorialID();
    // A step runs only when its id is above LastTutorialID: with 2 stored, a stage with step 3
    // gets row 3, while step 2 passes null and so clears what an earlier start had set.
    tutorial->SetTutorial(tutorial->LastTutorialID < step ? TutorialTable::GetData(step) : nullptr);
    // Without the transition service the scene is loaded directly, so the button works in both
    // cases.
    if (SceneTransitionManager* transition = SceneTransitionManager::Instance())
        transition->TransScene(std::string(kShiftScene));
    else
        platform::SceneManager::LoadScene(kShiftScene);
}

void LobbyUI::onClickBuyTown() {
    PlayEffect("btn_main");
    PlayEffect("booster_buff");
    if (!m_selectTown || !m_selectTown->Purchase()) return;
    // Selecting the same town again makes the buttons and the info panel follow the new ownership.
    // The argument is a copy of the shared pointer, so moving it back into m_selectTown loses
    // nothing.
    SelectTown(m_selectTown);
    if (m_selectTownUI) {
        m_selectTownUI->ShowBuyEffect();
        // The redraw waits for kRefreshDelay so the buy effect has started on the old picture. The
        // ring changes at 0.5 and the story page opens at 1.2, which leaves 0.7 to see the new
        // town.
        Invoke("selectTownRefresh", kRefreshDelay);
    }
    Invoke("showOutro", kOutroDelay);
}

void LobbyUI::selectTownRefresh() {
    // Cancels a call still queued under this name, so one redraw serves several quick requests.
    CancelInvoke("selectTownRefresh");
    if (m_selectTownUI) m_selectTownUI->Refresh();
}

void LobbyUI::showOutro() {
    CancelInvoke("showOutro");
    if (!m_selectTown) return;
    PopupUI::ShowPopup(PopupType::OutroPopup, std::make_shared<OutroPopupData>(m_selectTown->ID()));
}

void LobbyUI::onClickFarm() {
    PlayEffect("btn_main");
    platform::SceneManager::LoadScene(kFarmScene);
}

void LobbyUI::onClickUpgrade() {
    PlayEffect("btn_main");
    PopupUI::ShowPopup(PopupType::UpgradePopup);
}

void LobbyUI::onClickVip() {
    PlayEffect("btn_main");
    PopupUI::ShowPopup(PopupType::VipPopup);
}

void LobbyUI::onClickMap() {
    PlayEffect("btn_main");
    PopupUI::ShowPopup(PopupType::WorldMapPopup);
}

void LobbyUI::onClickUserInfo() {
    PlayEffect("btn_main");
    PopupUI::ShowPopup(PopupType::UserInfoPopup);
}

void LobbyUI::onClickCollect() {
    PlayEffect("btn_main");
    PopupUI::ShowPopup(PopupType::CollectPopup);
}

void LobbyUI::onClickMenu() {
    PlayEffect("btn_main");
    PopupUI::ShowPopup(PopupType::MenuPopup);
}

void LobbyUI::onClickVipGacha() {
    PlayEffect("btn_main");
    PopupUI::ShowPopup(PopupType::VipRandomInvitePopup);
}

void LobbyUI::onClickShop() {
    PlayEffect("btn_main");
    QBUser::ShowShopPopup(ShopMenuType::Other);
}

// Looks the row up on first use and keeps the pointer. A null result is not remembered, so a
// missing row is looked up again on the next call.
const ShopData* LobbyUI::StarterPackData() {
    if (!m_shopData) m_shopData = ShopTable::GetData(Config::STARTER_PACK_SHOP_ID);
    return m_shopData;
}

// Runs on entry and again from the package popup's callback, since a purchase there can make the
// row invalid. Without a row the button keeps its state.
void LobbyUI::refreshStarterPack() {
    const ShopData* row = StarterPackData();
    if (!row) return;
    SetActive(m_startPackObject, ShopStorageManager::Instance()->Valid(row));
}

void LobbyUI::onClickStarterPack() {
    PlayEffect("btn_main");
    const ShopData* row = StarterPackData();
    if (!row) return;
    // The callback can run after the lobby is gone, so it holds a Ref and tests it instead of
    // capturing a bare this.
    const platform::Ref<LobbyUI> self(this);
    QBUser::ShowShopPackagePopup(row, false, [self] {
        if (self) self->refreshStarterPack();
    });
}

void LobbyUI::onClickSns() {
    PlayEffect("btn_main");
    platform::SettingsStore& settings = Settings();
    if (settings.GetInt(Config::SAVE_SNS_REWARD_KEY, 0) != 0) return;
    // The flag is written before the link opens and the diamonds are added, so a further tap
    // already stops at the check above.
    settings.SetInt(Config::SAVE_SNS_REWARD_KEY, 1);
    const bool korean = LangPack::langType() == LangType::KOR;
    const std::string url = korean ? settings.GetString(kShareUrlKoreanKey, kDefaultShareUrlKorean)
                                   : settings.GetString(kShareUrlKey, kDefaultShareUrl);
    platform::Application::current().device().OpenURL(url);
    // This call grants the diamonds; the RewardResult built next only tells the popup what to
    // show, so both must use the same amount.
    Wealth::Instance()->AddDiamond(kSnsRewardDiamond);
    std::vector<std::shared_ptr<RewardResult>> rewards;
    rewards.push_back(std::make_shared<RewardResult>(RewardType::Diamond, 0, kSnsRewardDiamond));
    PopupUI::ShowPopup(PopupType::RewardPopup, std::make_shared<RewardPopupData>(std::move(rewards), ""));
    SetActive(m_snsObject, false);
}

// The share link needs no update here, because onClickSns reads the language on each tap.
void LobbyUI::OnChangeLang() {
    refreshUserInfoButton();
}

void LobbyUI::refreshUserInfoButton() {
    Util::SetUISpriteFileName(m_userInfoSprite,
                              LangPack::langType() == LangType::KOR ? "user_info_korean" : "user_info", true);
}

}  // namespace Tollbrook
