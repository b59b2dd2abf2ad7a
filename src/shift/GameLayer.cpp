/*
 * Runs one shift from scene start to the saved result. Start loads the stage records, then
 * InitStageData swaps in the stations the stage's recipe row lists, readies the town's machine,
 * and wires the clock to the order manager's TimeUp and the last finished order to EndOfDay. In a
 * tutorial the orders and the clock are held until CompleteTutorial, while FindTutorialTarget
 * turns each step into the object that the stencil, the drag hand and the drop guard use. EndOfDay
 * settles running work first, opens the result popup, and leaves the records to CommitDay.
 */
#include "shift/GameLayer.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "foundation/Config.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "progression/AchievementType.h"
#include "progression/EnchantEntity.h"
#include "progression/EnchantManager.h"
#include "progression/QBUser.h"
#include "progression/StageRecordManager.h"
#include "progression/StageRecordType.h"
#include "progression/Town.h"
#include "progression/TownRecord.h"
#include "progression/TownRecordManager.h"
#include "progression/tables/DecorationData.h"
#include "progression/tables/DecorationTable.h"
#include "progression/tables/RecipeData.h"
#include "progression/tables/RecipeTable.h"
#include "progression/tables/ShopTable.h"
#include "progression/tables/SideDishMachineData.h"
#include "progression/tables/SideDishMachineTable.h"
#include "progression/tables/StageData.h"
#include "progression/tables/TownData.h"
#include "progression/tables/TutorialData.h"
#include "services/PopupType.h"
#include "services/SoundLoopManager.h"
#include "services/SoundManager.h"
#include "shift/CoinEffectManager.h"
#include "shift/GameUI.h"
#include "shift/OrderObject.h"
#include "shift/Recipe.h"
#include "shift/Recipes.h"
#include "shift/TutorialGameManger.h"
#include "shift/TutorialManager.h"

namespace Tollbrook {

namespace {

// The decoration the candy bowl always holds.
constexpr int kCandyDecorationID = 1000;

bool IsTutorialPlaying() {
    return TutorialManager::Instance()->IsPlaying();
}

// The active flag stands for "in use", so the same bowl comes back until something activates it. A
// caller must show the bowl it got before asking for the next one.
DecorationBowlObject* FirstHidden(const std::vector<platform::Ref<DecorationBowlObject>>& bowls) {
    for (const platform::Ref<DecorationBowlObject>& bowl : bowls)
        if (bowl && !bowl->sceneObject()->activeSelf()) return bowl.get();
    return nullptr;
}

// Item `index` of a list of components, or nullptr beyond it.
template <class List>
platform::Transform* At(const List& list, int index) {
    // A negative index, one past the end and an unset scene entry all give nullptr, so a step
    // whose ObjectIndex does not fit the scene falls back to its text. With three baskets, 0 to 2
    // can be pointed at.
    if (index < 0 || static_cast<size_t>(index) >= list.size() || !list[static_cast<size_t>(index)])
        return nullptr;
    return list[static_cast<size_t>(index)]->sceneObject()->transform();
}

// A machine's frames, finished items or levers at `index`. A machine without such a list has nothing
// to point at.
template <class Machine>
platform::Transform* FrameAt(const Machine* machine, int index) {
    // The requires test is settled at compile time for each machine type, so a type without the
    // list still compiles and gives nullptr. Renaming the list in a machine class therefore raises
    // no error here; the tutorial just stops finding its target.
    if constexpr (requires { machine->m_frameObjects; })
        return machine ? At(machine->m_frameObjects, index) : nullptr;
    return nullptr;
}

template <class Machine>
platform::Transform* ItemAt(const Machine* machine, int index) {
    if constexpr (requires { machine->m_objects; }) return machine ? At(machine->m_objects, index) : nullptr;
    return nullptr;
}

template <class Machine>
platform::Transform* LeverAt(const Machine* machine, int index) {
    if constexpr (requires { machine->m_buttonTrans; })
        return machine ? At(machine->m_buttonTrans, index) : nullptr;
    return nullptr;
}

// Passes nullptr through, so a target that was not found also leaves the guard empty.
platform::SceneObject* ObjectOf(platform::Transform* t) {
    return t ? t->sceneObject() : nullptr;
}

// The shop row whose package is offered after the stage; 0 for none.
int PackageShopID(int stageID) {
    // Stages 20 and 2010 share one offer. Stage 7, for example, gives 0, and EndOfDay then makes
    // an offer only if the shop table has a row for that ID.
    if (stageID == 5) return Config::STARTER_PACK_SHOP_ID;
    if (stageID == 20 || stageID == 2010) return Config::SUPER_CELEB_PACK_SHOP_ID;
    return 0;
}

}  // namespace

GameLayer::GameLayer() {
    // The name must stay equal to the strings given to Invoke in Start and to CancelInvoke in
    // hideQuestStartPopup.
    Method("hideQuestStartPopup", &GameLayer::hideQuestStartPopup);
}

void GameLayer::Start() {
    QBUser::IsPlayGame(true);
    const Town* town = QBUser::EnterTown.get();
    if (const TownData* row = town ? town->TownData() : nullptr)
        if (SoundManager* sound = SoundManager::instance()) sound->PlayBgm(SoundType::bgm, row->BGM(), 1.0f);
    // Loaded before InitStageData lets orders start, because the day is counted in these records
    // and CommitDay reads and saves them at its end.
    StageRecordManager::Instance()->Load();
    if (m_gameBgManger) m_gameBgManger->Init();
    InitStageData(QBUser::EnterStageData);
    updateBlenderVisibles();
    updateInterior();

    PlayEffect("rabbit_oder");
    m_questStartPopup = PopupUI::ShowPopup(PopupType::StageQuestStartPopup);
    Invoke("hideQuestStartPopup", kQuestStartPopupSec);
}

// Looping sounds and the tutorial belong to managers that are reached through Instance() and not
// owned by this object, so they are ended here by hand.
void GameLayer::OnDestroy() {
    SoundLoopManager::Instance()->AllStop();
    TutorialManager::Instance()->EndScene();
    UI_Singleton<GameLayer>::OnDestroy();
}

void GameLayer::hideQuestStartPopup() {
    // Drops the pending timed call, so hiding the popup early does not lead to a second hide when
    // the 1.5 seconds are over.
    CancelInvoke("hideQuestStartPopup");
    if (m_questStartPopup) m_questStartPopup->HideUI();
}

// With null data, or a stage without a recipe row, the stations stay as the scene has them, but
// the machine, the candy bowl, the orders and the clock are still set up.
void GameLayer::InitStageData(const StageData* data) {
    m_currentStageData = data;
    const RecipeData* stations = nullptr;
    // A boss ID above 0 makes the boss's recipe row decide the stations; with 0 or less the normal
    // guests' row does. The choice affects only which stations are set out.
    if (data) stations = data->BossRecipeID() > 0 ? data->BossRecipeData() : data->NormalGuestRecipeData();

    if (data && stations) {
        for (const platform::Ref<BasketObject>& basket : m_basketObjects)
            if (basket) basket->Hide();
        // Materials without a basket in the scene are skipped.
        if (stations->MaterialIDs())
            for (int id : *stations->MaterialIDs())
                if (BasketObject* basket = GetBasketObject(id)) basket->Show();

        for (const platform::Ref<ElementalObject>& station : m_elementalObjects)
            if (station) station->Hide();
        // Straw and topping bowls have to be hidden before the decorations are walked, since the
        // two GetCache methods hand out hidden bowls only. One left active by the scene would
        // count as taken.
        for (const platform::Ref<DecorationBowlObject>& bowl : m_strawBowlObjects)
            if (bowl) bowl->Hide();
        for (const platform::Ref<DecorationBowlObject>& bowl : m_toppingBowlObjects)
            if (bowl) bowl->Hide();
        if (stations->DecorationIDs()) {
            for (int id : *stations->DecorationIDs()) {
                const DecorationData* deco = DecorationTable::GetData(id);
                if (!deco) continue;
                switch (deco->DecoType()) {
                    case DecoType::Elemental:
                        // A station is tied to one decoration by its DecorationID, unlike the
                        // bowls below, which take whatever decoration comes next.
                        if (ElementalObject* station = GetElementalObject(id)) station->Show();
                        break;
                    case DecoType::Straw:
                        // Bowls are filled in the order the row lists the decorations: the first
                        // straw gets bowl 0, the second bowl 1. Once no hidden bowl is left,
                        // further straws are left out. Toppings work the same way.
                        if (DecorationBowlObject* bowl = GetCacheStrawObject()) bowl->Show(deco);
                        break;
                    case DecoType::Topping:
                        if (DecorationBowlObject* bowl = GetCacheToppingObject()) bowl->Show(deco);
                        break;
                    default:
                        break;
                }
            }
        }
    }

    const Town* town = QBUser::EnterTown.get();
    const TownData* townRow = town ? town->TownData() : nullptr;
    // The machine comes from the town's row and not from the stage, so every stage of a town uses
    // the same one.
    if (const SideDishMachineData* machine =
            townRow ? SideDishMachineTable::GetData(townRow->MachineID()) : nullptr) {
        switch (machine->SideDishType()) {
            case SideDishType::Cookie:
                if (m_cookieMachineObject) m_cookieMachineObject->Init(machine);
                break;
            case SideDishType::Tanghuru:
                if (m_tanghuruMachineObject) m_tanghuruMachineObject->Init(machine);
                break;
            // Any type other than cookie and tanghuru lands here, and SideDishTarget has the same
            // default. A new machine type needs its own case in both.
            default:
                if (m_icecreamMachineObject) m_icecreamMachineObject->Init();
                break;
        }
    }

    if (m_candyBowlObject) m_candyBowlObject->Show(DecorationTable::GetData(kCandyDecorationID));

    if (m_orderManager) {
        // The order manager takes in the stage before TotalRecipesOrderTime is asked below,
        // because the length of the clock depends on the day's orders.
        m_orderManager->InitStageData(data);
        // In a tutorial guests must not arrive on their own; CompleteTutorial starts the scheduler
        // instead.
        if (!IsTutorialPlaying()) m_orderManager->StartSchedulerOrder();
        // Each callback tests its Ref before use, since an order or the clock may finish after the
        // object is gone.
        const platform::Ref<GameLayer> self(this);
        m_orderManager->OnAllFinishOrder = [self] {
            if (self) self->EndOfDay();
        };
        const platform::Ref<OrderManager> orders = m_orderManager;
        // Running out of time does not end the day directly. It goes to the order manager, and the
        // day ends through OnAllFinishOrder.
        GameUI::Instance()->PlayTimer(m_orderManager->TotalRecipesOrderTime(), [orders] {
            if (orders) orders->TimeUp();
        });
        // The clock is started first and then stopped, so that its length and callback are already
        // in place when CompleteTutorial resumes it.
        if (IsTutorialPlaying()) GameUI::Instance()->StopTimer();
    }

    // Must come before the tutorial block: StartGame finishes by allowing touches and would undo
    // the SetTouchValid(false) there.
    GameUI::Instance()->StartGame();

    // A tutorial shift keeps touches off until its guest's order shows.
    if (IsTutorialPlaying()) {
        TutorialManager::Instance()->ExcuteCurrentTutotial();
        GameUI::Instance()->SetTouchValid(false);
    }
}

// The guest is kept because the steps for the guest, the cup and the coins aim at it. Until this
// has run, those steps have no target.
void GameLayer::TutorialOrder(const TutorialData* data) {
    if (!data || !m_orderManager) return;
    auto item = std::make_shared<Recipe>(data->FoodType(), 1, RecipeTable::GetData(data->RecipeID()), true);
    auto order = std::make_shared<Recipes>(std::vector<std::shared_ptr<Recipe>>{std::move(item)});
    m_tutorialGuestObject = m_orderManager->Order(0, std::move(order), data->FillDrink());
}

// Follows the same town row and type switch as InitStageData, so it points into the machine that
// was set up. Cookies and skewers are reached through their frames, other machines through their
// levers.
platform::Transform* GameLayer::SideDishTarget(int index) const {
    const Town* town = QBUser::EnterTown.get();
    const TownData* row = town ? town->TownData() : nullptr;
    const SideDishMachineData* machine = row ? SideDishMachineTable::GetData(row->MachineID()) : nullptr;
    if (!machine) return nullptr;
    switch (machine->SideDishType()) {
        case SideDishType::Cookie:
            return FrameAt(m_cookieMachineObject.get(), index);
        case SideDishType::Tanghuru:
            return FrameAt(m_tanghuruMachineObject.get(), index);
        default:
            return LeverAt(m_icecreamMachineObject.get(), index);
    }
}

// ObjectIndex is a position in the scene's list and not a material or decoration ID: index 2 of
// Material is the third basket, whatever it holds. The object is what the stencil covers, and
// select is what a drop must hit; an empty select means no guard.
GameLayer::TutorialTarget GameLayer::FindTutorialTarget(const TutorialData& data) const {
    const int index = data.ObjectIndex();
    GuestObject* guest = m_tutorialGuestObject.get();
    TutorialTarget t;
    switch (data.ObjectType()) {
        case ObjectType::Material:
            t.object = At(m_basketObjects, index);
            t.select = ObjectOf(t.object);
            break;
        case ObjectType::Straw:
            t.object = At(m_strawBowlObjects, index);
            t.offset = {0, 20, 0};
            t.select = ObjectOf(t.object);
            break;
        case ObjectType::Topping:
            t.object = At(m_toppingBowlObjects, index);
            t.select = ObjectOf(t.object);
            break;
        case ObjectType::Blender:
            t.object = At(m_blenderObjects, index);
            t.offset = {0, 10, 0};
            t.select = ObjectOf(t.object);
            break;
        case ObjectType::Elemental:
            t.object = At(m_elementalObjects, index);
            t.select = ObjectOf(t.object);
            break;
        case ObjectType::SideDish: {
            t.object = SideDishTarget(index);
            // The row is looked up again because only the tanghuru frames need the sideways
            // offset.
            const Town* town = QBUser::EnterTown.get();
            const TownData* row = town ? town->TownData() : nullptr;
            const SideDishMachineData* machine =
                row ? SideDishMachineTable::GetData(row->MachineID()) : nullptr;
            if (machine && machine->SideDishType() == SideDishType::Tanghuru) t.offset = {-30, 0, 0};
            t.select = ObjectOf(t.object);
            break;
        }
        case ObjectType::GuestCup:
            // Without a guest, or before it has an active cup to pick up, the target stays empty
            // and the step shows only its text.
            if (OrderObject* cup = guest ? guest->GetActivePickUpOrderObject(0) : nullptr) {
                t.object = cup->sceneObject()->transform();
                t.offset = {-5, 30, 0};
                t.select = cup->sceneObject();
            }
            break;
        case ObjectType::GuestCoin:
            // The tap lands on the guest, whose pile it collects.
            if (guest && guest->m_guestRewardCoinObject) {
                t.object = guest->m_guestRewardCoinObject->sceneObject()->transform();
                t.offset = {30, 20, 0};
                t.select = guest->sceneObject();
            }
            break;
        // Has an object but no select, so the stencil opens over the can while ShowTutorial
        // returns nullptr. The candy bowl is handled the same way.
        case ObjectType::TrashCan:
            t.object = m_trashCanTrans.get();
            break;
        case ObjectType::Tanghuru:
            // Points at an item the machine holds, where the SideDish case points at one of its
            // frames.
            t.object = ItemAt(m_tanghuruMachineObject.get(), index);
            t.select = ObjectOf(t.object);
            break;
        case ObjectType::Cookie:
            t.object = ItemAt(m_cookieMachineObject.get(), index);
            t.select = ObjectOf(t.object);
            break;
        case ObjectType::Guest:
            if (guest) {
                t.object = guest->sceneObject()->transform();
                t.offset = {-75, 100, 0};
                t.select = guest->sceneObject();
            }
            break;
        case ObjectType::Candy:
            t.object = m_candyBowlObject ? m_candyBowlObject->sceneObject()->transform() : nullptr;
            break;
        // These kinds have no object. ShowTutorial deals with both before it gets here, and
        // GetObjectTransform answers nullptr for them.
        case ObjectType::Interior:
        case ObjectType::None:
            break;
    }
    return t;
}

platform::SceneObject* GameLayer::ShowTutorial(const TutorialData* data) {
    if (!data) return nullptr;
    TutorialGameManger* overlay = TutorialGameManger::Find();
    // An interior step leaves the overlay untouched, whereas a step of kind None still shows its
    // text.
    if (data->ObjectType() == ObjectType::Interior) return nullptr;
    if (data->ObjectType() == ObjectType::None) {
        if (overlay) {
            overlay->SetStencilSize(false);
            overlay->ShowCurrentDesc();
        }
        return nullptr;
    }
    const TutorialTarget t = FindTutorialTarget(*data);
    if (!t.object) {
        // Nothing to open the stencil over: the text alone tells what to do.
        if (overlay) overlay->ShowCurrentDesc();
        return nullptr;
    }
    if (overlay) overlay->Show(t.object->position(), t.offset);
    // The guarded object can differ from the one under the stencil: a coin step opens over the
    // coins but returns the guest.
    return t.select;
}

platform::Transform* GameLayer::GetObjectTransform(const TutorialData* data) const {
    return data ? FindTutorialTarget(*data).object : nullptr;
}

// Both ends are needed, so no hand is drawn when there is no next step or when either step names
// an object that is not found.
void GameLayer::ShowTutorialDragStart(const TutorialData* current, const TutorialData* next) {
    platform::Transform* from = GetObjectTransform(current);
    platform::Transform* to = GetObjectTransform(next);
    if (!from || !to) return;
    if (TutorialGameManger* overlay = TutorialGameManger::Find()) overlay->ShowGuide(from, to);
}

// Releases the two things InitStageData held back for the tutorial. The clock goes on with the
// length and callback given to it there.
void GameLayer::CompleteTutorial() {
    if (m_orderManager) m_orderManager->StartSchedulerOrder();
    GameUI::Instance()->ResumeTimer();
}

void GameLayer::updateBlenderVisibles() {
    const std::shared_ptr<EnchantEntity> quantity =
        EnchantManager::Instance()->Get(Config::ENCHANT_ID_BLENDER_QUANTITY);
    // With a value of 2, blenders 0 and 1 show and blender 2 does not, as 2 is not above 2.
    // Without the upgrade entry none of them shows.
    for (size_t i = 0; i < m_blenderObjects.size(); ++i)
        if (m_blenderObjects[i])
            m_blenderObjects[i]->SetVisible(quantity && quantity->Value() > static_cast<float>(i));
}

void GameLayer::updateInterior() {
    EnchantManager* enchants = EnchantManager::Instance();
    // Picture numbers start at 1 and levels at 0, so level 0 uses main_counter_1 and level 3 uses
    // main_counter_4. Without an entry the scene's own picture stays. The table below follows the
    // same rule.
    if (const std::shared_ptr<EnchantEntity> counter = enchants->Get(Config::ENCHANT_ID_INTERIOR_COUNTER))
        if (m_interiorCounterSprite)
            m_interiorCounterSprite->sprite(
                platform::Formatter::Format("Ingame/Interior/main_counter_{0}", counter->Enchant() + 1));
    if (const std::shared_ptr<EnchantEntity> table = enchants->Get(Config::ENCHANT_ID_INTERIOR_TABLE))
        if (m_interiorTableSprite)
            m_interiorTableSprite->sprite(
                platform::Formatter::Format("Ingame/Interior/main_table_{0}", table->Enchant() + 1));
}

// If two baskets carry the same material, only the first in the scene's list is found, and so only
// that one is shown for the stage.
BasketObject* GameLayer::GetBasketObject(int materialID) const {
    for (const platform::Ref<BasketObject>& basket : m_basketObjects)
        if (basket && basket->MaterialID == materialID) return basket.get();
    return nullptr;
}

ElementalObject* GameLayer::GetElementalObject(int decoID) const {
    for (const platform::Ref<ElementalObject>& station : m_elementalObjects)
        if (station && station->DecorationID == decoID) return station.get();
    return nullptr;
}

DecorationBowlObject* GameLayer::GetCacheStrawObject() const {
    return FirstHidden(m_strawBowlObjects);
}

DecorationBowlObject* GameLayer::GetCacheToppingObject() const {
    return FirstHidden(m_toppingBowlObjects);
}

// Must run before the result popup and CommitDay read the records, or whatever is finished here
// would be missing from the day.
void GameLayer::SettleRunningWork() {
    if (CoinEffectManager::HasInstance()) CoinEffectManager::Instance()->CompleteAll();
    for (const platform::Ref<ElementalObject>& station : m_elementalObjects)
        if (station) station->FinishRefill();
    for (const platform::Ref<BasketObject>& basket : m_basketObjects)
        if (basket) basket->FinishRefill();
    // A bowl's refill is paid at the tap; its units must not be lost to the end of the day.
    for (const platform::Ref<DecorationBowlObject>& bowl : m_strawBowlObjects)
        if (bowl) bowl->FinishRefill();
    for (const platform::Ref<DecorationBowlObject>& bowl : m_toppingBowlObjects)
        if (bowl) bowl->FinishRefill();
    if (m_candyBowlObject) m_candyBowlObject->FinishRefill();
}

void GameLayer::EndOfDay() {
    // Leaving for the lobby from the pause clears the scene kind before the transition; a clock or a
    // guest that ends during it must not settle a day the player walked out of.
    if (m_isEndOfDay || QBUser::Scene == Scene::None) return;
    // Set before any work starts, so a call that arrives while the running work is being settled
    // returns at once and the day is not counted twice.
    m_isEndOfDay = true;
    SettleRunningWork();

    GameUI::Instance()->StopTimer();
    if (m_currentStageData)
        if (const ShopData* offer = ShopTable::GetData(PackageShopID(m_currentStageData->id())))
            QBUser::Instance()->SetShopPackageInduceData(offer);
    PlayEffect("gameover");

    const std::shared_ptr<Town> town = QBUser::EnterTown;
    if (town) town->Enter();
    // Only a finished tutorial is saved here; one still in play leaves its data alone.
    if (TutorialManager::Instance()->TutorialStatus == TutorialStatus::Complete)
        TutorialManager::Instance()->SaveDatas();
    // Opened before UseTownBuff and CommitDay, so as it opens the buffs are not yet used up and
    // the stored high score is still the one from before this day.
    PopupUI::ShowPopup(PopupType::StageResultPopup);
    if (town) town->UseTownBuff();
    CommitDay();
}

// Without stage data the quest part is skipped, but the high score and the records are still
// saved.
void GameLayer::CommitDay() {
    StageRecordManager* tally = StageRecordManager::Instance();
    if (m_currentStageData) {
        const int32_t served = tally->GetStageRecord(StageRecordType::SuccessOrder);
        const int32_t quest = m_currentStageData->QuestGuestCount();
        if (served < quest) GameUI::Instance()->FailQuest(StageQuestType::NumberOfGuests);
        // Success takes the full guest count and neither an unsatisfied guest nor a failed food.
        // With a quest of 10, serving 10 guests but failing one food earns nothing, though the
        // guest cell is not failed here. The value has to be added before the tally is saved
        // below.
        if (served >= quest && tally->GetStageRecord(StageRecordType::FailGuestSatisfaction) <= 0 &&
            tally->GetStageRecord(StageRecordType::FailFood) <= 0)
            tally->AddAchievementValue(AchievementType::StageQuestSuccess, 1, 0);
    }
    TownRecordManager* records = TownRecordManager::Instance();
    // The high score changes only when the day's gold is strictly higher: a stored 500 stays after
    // a day of 500. Gold is counted in 64 bits and the record holds 32, hence the narrowing.
    if (const Town* town = QBUser::EnterTown.get())
        if (const std::shared_ptr<TownRecord> record = records->Get(town->ID()))
            if (record->Get(AchievementType::HighScore) < tally->StageGold())
                record->Set(AchievementType::HighScore, platform::Numbers::NarrowToInt32(tally->StageGold()));
    records->SaveDatas();
    tally->Save();
}

}  // namespace Tollbrook
