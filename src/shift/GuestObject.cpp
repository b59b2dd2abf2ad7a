/*
 * Runs one guest slot through a visit: SetRecipes picks a guest and walks it in, the end of that
 * walk opens the order, and serves complete recipes until endOrder settles the pay. After that the
 * walk-out and the taking of the reward may end in either order, and checkFinish frees the slot
 * once both are done. Status guards the settlement and the payment against running twice.
 * m_characterStatus follows the walk separately, because one tween and one finish handler serve
 * both the way in and the way out.
 */
#include "shift/GuestObject.h"

#include <cstddef>
#include <string>
#include <utility>

#include "foundation/Asset.h"
#include "foundation/AssetBundleType.h"
#include "foundation/Config.h"
#include "foundation/EnumNames.h"
#include "foundation/ResourcesManager.h"
#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/core/SceneObject.h"
#include "progression/AchievementType.h"
#include "progression/EnchantEntity.h"
#include "progression/QBUser.h"
#include "progression/QBUtil.h"
#include "progression/StageRecordManager.h"
#include "progression/StageRecordType.h"
#include "progression/Town.h"
#include "progression/Vip.h"
#include "progression/VipManager.h"
#include "progression/tables/DecorationData.h"
#include "progression/tables/FoodType.h"
#include "progression/tables/GuestData.h"
#include "progression/tables/GuestTable.h"
#include "progression/tables/ObjectType.h"
#include "progression/tables/RecipeData.h"
#include "progression/tables/StageData.h"
#include "progression/tables/TownData.h"
#include "progression/tables/TutorialData.h"
#include "progression/tables/TutorialType.h"
#include "progression/tables/VipData.h"
#include "services/ConfigTable.h"
#include "services/SoundLoopManager.h"
#include "services/SoundManager.h"
#include "shift/CandyAlertManager.h"
#include "shift/CoinEffectManager.h"
#include "shift/GameUI.h"
#include "shift/GameWealthEffectManager.h"
#include "shift/OrderPick.h"
#include "shift/Recipe.h"
#include "shift/Recipes.h"
#include "shift/ShiftLog.h"
#include "shift/SideDishUI.h"
#include "shift/TutorialManager.h"

namespace Tollbrook {

namespace {

using platform::Numbers;

constexpr std::string_view kWalkLoop = "walk";
// Counter cups: their band of draw orders, scale and the band's size.
constexpr int kPickupDepth = 200;
constexpr float kPickupScale = 1.0f;
constexpr int kPickupResetValue = 100;
constexpr float kAutoCompleteSideDishSec = 2.0f;

bool IsTutorialPlaying() {
    return TutorialManager::Instance()->IsPlaying();
}

// Rounds up, so 4.1 becomes 5: in the settlement a part of a coin counts as a whole one.
int32_t CeilToInt(float x) {
    return Numbers::TruncateToInt32(Numbers::Ceil(x));
}

int32_t GoldPerCoin() {
    const Town* town = QBUser::EnterTown.get();
    const TownData* row = town ? town->TownData() : nullptr;
    return row ? row->GoldPerCoin() : 0;
}

std::string CharacterPath(const GuestData& guest) {
    return platform::Formatter::Format("Guest/{0}/skeleton_SkeletonData", guest.Model());
}

// A guest without a skeleton file is no error here: it appears without a character, as when it is seated.
void LoadCharacter(int guestID) {
    if (const GuestData* guest = GuestTable::GetData(guestID))
        (void)ResourcesManager::LoadAsset<SkeletonDataAsset>(AssetBundleType::None, CharacterPath(*guest));
}

// A missing row or one without guest IDs loads nothing, so a stage's boss row can be passed in as
// it comes.
void LoadCharacters(const RecipeData* row) {
    if (!row || !row->GuestIDs()) return;
    for (const int id : *row->GuestIDs()) LoadCharacter(id);
}

}  // namespace

GuestObject::GuestObject() {
    Method("FinishedCharacterTween", &GuestObject::FinishedCharacterTween);
    Method("onClick", &GuestObject::onClick);
    // AutoComplete schedules this method by the same string through Invoke, so the two spellings
    // have to change together.
    Method("ForceCompleteSideDishs", &GuestObject::ForceCompleteSideDishs);
}

// Wires the cups and the sheet to the slot once; the same listeners then serve guest after guest.
// Which cup fired is not passed on, because checkCompleteDrinks goes over all of them.
void GuestObject::Awake() {
    // Every listener checks the slot is still there: the cups and the sheet may outlive it.
    const platform::Ref<GuestObject> self(this);
    for (const platform::Ref<OrderObject>& cup : m_pickupOrderObjects) {
        if (!cup) continue;
        cup->OnCheckFinishedCallback = [self](OrderObject*) {
            if (self) self->checkCompleteDrinks();
        };
    }
    if (m_orderSheetObject) {
        m_orderSheetObject->OnFinishOrderTime = [self] {
            if (self) self->endOrder(false);
        };
        m_orderSheetObject->OnChangeRate = [self](float) {
            if (self) self->SetCharacterAnimationLoop("wait");
        };
    }
}

void GuestObject::PlayEffect(std::string_view name) {
    // The qualifier is needed: a bare PlayEffect would call this method again without end.
    if (!name.empty()) Tollbrook::PlayEffect(name);
}

// Resets the slot for a new visit. The recipes are stored before ChooseGuest, whose tutorial
// branch reads the first of them, and the guest is chosen before AppearCharacer looks up its
// skeleton.
void GuestObject::SetRecipes(std::shared_ptr<Recipes> order, bool isBoss,
                             std::function<void()> onOrderSheetShown) {
    m_receivedCandyData = nullptr;
    m_recipes = std::move(order);
    Status = CommonStatus::Play;
    m_isOutCharacter = false;
    onShowOrderSheet = std::move(onOrderSheetShown);
    // ChooseGuest sets m_vip only when a VIP appears, so without this reset the next guest would
    // bring the last one's tip and gems.
    m_vip.reset();
    cacheSceneObject()->SetActive(true);
    HideOrderSheet();
    if (Config::DEVELOPMENT && m_recipes) {
        std::string lines;
        for (const std::shared_ptr<Recipe>& item : m_recipes->recipes())
            if (item) lines += item->ToListString();
        platform::Log::Info(lines);
    }

    ChooseGuest(isBoss);
    // Counts arrivals: a guest who later leaves unserved has still added 1.
    StageRecordManager::Instance()->AddAchievementValue(AchievementType::Guest, 1, 0);
    AppearCharacer();
}

// Tries the sources in turn: the boss row if asked for, then a VIP, then a draw from the stage's
// normal guests. A boss request on a stage without a boss row falls through to the rest, and a
// boss comes first even while a tutorial plays. Without stage data the previous m_guestData stays.
void GuestObject::ChooseGuest(bool isBoss) {
    const StageData* stage = QBUser::EnterStageData;
    if (!stage) return;
    if (isBoss) {
        if (const RecipeData* boss = stage->BossRecipeData()) {
            m_guestData = GuestTable::GetData(GetRandomGuestID(boss));
            PlayEffect("boss_warning");
            return;
        }
    }
    if (!IsTutorialPlaying()) {
        if (std::shared_ptr<Vip> vip = VipManager::Instance()->Appear()) {
            m_vip = std::move(vip);
            const VipData* row = m_vip->VipData();
            m_guestData = row ? GuestTable::GetData(row->GuestID()) : nullptr;
            return;
        }
        m_guestData = GuestTable::GetData(GetRandomGuestID(stage->NormalGuestRecipeData()));
        return;
    }
    // The tutorial's guest is the first of its recipe row; a row without one keeps the guest there was.
    const std::shared_ptr<Recipe> first = m_recipes ? m_recipes->Get(0) : nullptr;
    const RecipeData* row = first ? first->RecipeData() : nullptr;
    if (row && row->GuestIDs() && !row->GuestIDs()->empty())
        m_guestData = GuestTable::GetData(row->GuestIDs()->front());
}

// Returns the new entry on track 0, so that a caller can queue a follow-up or attach a handler to
// it. Null means there is no skeleton; callers that use the entry have to check for it.
platform::TrackEntry* GuestObject::PlayCharacter(int depth, std::string_view name, bool loop) {
    if (!m_characterSkeleton) return nullptr;
    Util::SetSkeletonDepth(m_characterSkeleton, depth);
    m_characterSkeleton->Initialize();
    return m_characterSkeleton->state().SetAnimation(0, name, loop);
}

void GuestObject::AppearCharacer() {
    SoundLoopManager::Instance()->Play(kWalkLoop);
    // Set before the tween starts, because FinishedCharacterTween tells an arrival from a
    // departure by this value alone.
    m_characterStatus = CharacterStatus::Appear;
    if (m_characterSkeleton && m_guestData) {
        const std::string path = CharacterPath(*m_guestData);
        const bool found =
            ResourcesManager::LoadAsset<SkeletonDataAsset>(AssetBundleType::None, path) != nullptr;
        m_characterSkeleton->skeletonDataAsset(found ? std::string_view(path) : std::string_view());
    }
    PlayCharacter(Config::DEPTH_INGAME_GUEST_SKELETON_APPEAR, "walk", true);
    // Guests always come in from the left.
    if (m_characterTween) {
        m_characterTween->from(m_characterLeftTrans);
        m_characterTween->to(m_characterWaitTrans);
        m_characterTween->ResetToBeginning();
        m_characterTween->PlayForward();
    }
}

// Ends both walks. After the way out, a guest with gold still to collect stays in ValidReward, so
// checkFinish does nothing until the tap; one whose reward was already taken is Complete and frees
// the slot here. A call in the Order state is ignored, so the sheet opens once a visit.
void GuestObject::FinishedCharacterTween() {
    if (m_characterStatus == CharacterStatus::Out) {
        m_isOutCharacter = true;
        // With nothing to pay there is no tap to wait for. ValidReward is included because a
        // served order can still come to 0 gold.
        if (m_totalCompletePrice <= 0 &&
            (Status == CommonStatus::EndOrder || Status == CommonStatus::ValidReward))
            Status = CommonStatus::Complete;
        checkFinish();
        return;
    }
    if (m_characterStatus != CharacterStatus::Appear) return;
    m_characterStatus = CharacterStatus::Order;
    // A non-null entry also proves the skeleton is set, so the next line uses it unchecked. The
    // idle loop is queued behind the single run of "order".
    if (PlayCharacter(Config::DEPTH_INGAME_GUEST_SKELETON_DEFAULT, "order", false))
        m_characterSkeleton->state().AddAnimation(0, "idle", true, 0);
    SoundLoopManager::Instance()->End(kWalkLoop);
    PlayEffect("oder");
    ShowOrderSheet();
}

void GuestObject::ShowOrderSheet() {
    if (m_orderSheetObject) m_orderSheetObject->Show(m_recipes, m_vip != nullptr);
    // Tutorial guests never run out of patience.
    if (IsTutorialPlaying()) {
        GameUI::Instance()->SetTouchValid(true);
        Stop();
    }
    if (m_guestData) PlayEffect(m_guestData->Sound_oder());

    // getCachePickupOrderObject passes over cups in Play, so the last order's cups are hidden
    // before new ones are handed out. In the loop below each Show has to leave its cup in Play, or
    // the next drink would be given the same one.
    HidePickupOrderObjects();
    if (m_recipes) {
        for (const std::shared_ptr<Recipe>& item : m_recipes->recipes()) {
            if (!item || item->FoodType() != FoodType::Drink) continue;
            // A drink beyond the cups gets none and can only end with the patience.
            if (OrderObject* cup = getCachePickupOrderObject())
                cup->Show(item, true, kPickupDepth, kPickupScale, kPickupResetValue);
        }
    }
    // Runs last, so the receiver finds the sheet and the cups already set up.
    if (onShowOrderSheet) onShowOrderSheet();
}

void GuestObject::HideOrderSheet() {
    if (m_orderSheetObject) m_orderSheetObject->Hide();
}

void GuestObject::Stop() {
    if (m_orderSheetObject) m_orderSheetObject->Stop();
}

// Unlike PlayCharacter, leaves the draw depth as it is.
void GuestObject::SetCharacterAnimationLoop(std::string_view name) {
    if (!m_characterSkeleton) return;
    m_characterSkeleton->Initialize();
    m_characterSkeleton->state().SetAnimation(0, name, true);
}

// Reads as 0 without a sheet. endOrder takes the rate before it hides the sheet, OutCharacter on a
// win after it, so the choice of walk-out rests on what the hidden sheet reports.
float GuestObject::SheetRate() const {
    return m_orderSheetObject ? m_orderSheetObject->Rate() : 0.0f;
}

// Ticks the recipe off twice: on the sheet's matching entry and in the recipe itself, whose Status
// checkAllComplete and endOrder read. Each item served this way also adds patience. The item must
// not be null.
void GuestObject::CompleteItem(const std::shared_ptr<Recipe>& item) {
    if (m_orderSheetObject) {
        if (OrderObject* entry = m_orderSheetObject->GetEquals(item.get())) entry->Complete();
    }
    item->Complete();
    if (m_orderSheetObject) m_orderSheetObject->AddTime(Config::ORDER_COMPLETE_TIME_RATE);
}

// Takes one candy a visit, and only while the sheet is up; false means it was not taken. The
// stored pointer doubles as the "already had one" mark, so it must not be null. endOrder later
// raises the price and the tip for it.
bool GuestObject::AddCandy(const DecorationData* candy) {
    if (m_receivedCandyData || !m_orderSheetObject || !m_orderSheetObject->sceneObject()->activeInHierarchy())
        return false;
    PlayEffect("candy");
    m_receivedCandyData = candy;
    const float seconds = m_orderSheetObject->AddTime(Config::ORDER_COMPLETE_TIME_RATE);
    if (CandyAlertManager* alerts = CandyAlertManager::Instance())
        alerts->Show(seconds, cacheTransform()->position());
    if (m_candyParticle) {
        m_candyParticle->sceneObject()->SetActive(true);
        m_candyParticle->Play();
    }
    return true;
}

// Changes the order, although it reads like a query: the first open side dish that the view
// answers is completed, so with two equal dishes ordered one serve ticks off one. If that was the
// last open item, the order is already settled when this returns true.
bool GuestObject::isCompleteSideDish(const SideDishUI* view) {
    // A settled guest takes nothing more: the dish would be booked as sold and never paid.
    if (Status != CommonStatus::Play || !m_recipes) return false;
    for (const std::shared_ptr<Recipe>& item : m_recipes->recipes()) {
        if (!item || item->Status == CommonStatus::Complete || item->FoodType() != FoodType::SideDish)
            continue;
        if (!item->isAnswerSideDish(view)) continue;
        CompleteItem(item);
        checkAllComplete();
        return true;
    }
    return false;
}

// Tries each cup in Play against the open drinks in list order. A cup may answer any of them, not
// just the recipe it was shown for.
void GuestObject::checkCompleteDrinks() {
    if (!m_recipes) return;
    const std::vector<std::shared_ptr<Recipe>>& items = m_recipes->recipes();
    LogInfo("checkCompleteDrinks {0}", m_pickupOrderObjects.size());
    for (size_t index = 0; index < m_pickupOrderObjects.size(); ++index) {
        OrderObject* cup = m_pickupOrderObjects[index].get();
        if (!cup) continue;
        LogInfo("Status:{0} index{1}", EnumName(cup->CommonStatus), index);
        if (cup->CommonStatus != CommonStatus::Play) continue;
        for (size_t i = 0; i < items.size(); ++i) {
            const std::shared_ptr<Recipe>& item = items[i];
            if (!item) continue;
            LogInfo("Recipe Index {0} {1} {2}", i, EnumName(item->Status), EnumName(item->FoodType()));
            if (item->Status == CommonStatus::Complete || item->FoodType() != FoodType::Drink) continue;
            if (!cup->isAnswerDrink(item.get())) continue;
            cup->Hide();
            CompleteItem(item);
            PlayEffect("success");
            // One cup serves one recipe: with two equal drinks ordered, the second needs a cup of
            // its own.
            break;
        }
    }
    checkAllComplete();
}

// Settles the order as won once no recipe is left in Play. An order without recipes passes this
// test too.
void GuestObject::checkAllComplete() {
    if (!m_recipes) return;
    for (const std::shared_ptr<Recipe>& item : m_recipes->recipes())
        if (item && item->Status == CommonStatus::Play) return;
    endOrder(true);
}

// Completes the side dishes still in Play without matching a dish and, unlike CompleteItem,
// without adding patience.
void GuestObject::ForceCompleteSideDishs() {
    if (!m_recipes) return;
    for (const std::shared_ptr<Recipe>& item : m_recipes->recipes()) {
        if (!item || item->Status != CommonStatus::Play || item->FoodType() != FoodType::SideDish) continue;
        if (m_orderSheetObject)
            if (OrderObject* entry = m_orderSheetObject->GetEquals(item.get())) entry->Complete();
        item->Complete();
    }
    checkAllComplete();
}

// Settles in a fixed order: the price of the completed recipes, the candy's raise, the tip on the
// raised price, the coin, then the departure. A lost order still pays for what was served; `win`
// decides only how the guest leaves and which counts go up.
void GuestObject::endOrder(bool win) {
    // Settled once: a late serve or a patience end after the settlement pays nothing twice.
    if (Status != CommonStatus::Play) return;
    StageRecordManager* tally = StageRecordManager::Instance();
    // Taken before the sheet is hidden, so it is the patience left at the moment the order ended.
    const float rate = SheetRate();
    const GuestSatisfaction satisfaction = QBUtil::GetSatisfactionTipIndexWithRate(rate);

    int64_t price = 0;
    int served = 0;
    if (m_recipes) {
        for (const std::shared_ptr<Recipe>& item : m_recipes->recipes()) {
            if (!item || item->Status != CommonStatus::Complete) continue;
            price = Numbers::WrapAdd(price, static_cast<int64_t>(item->GetPrice()));
            ++served;
        }
    }
    const bool candy = m_receivedCandyData != nullptr;
    // Raised before the booking, so candy lifts the sales and, through the price, the tip as well.
    // If the rate were 1.5, 101 gold would become 151.5 and round up to 152. The tip is booked
    // apart from the sales further down.
    if (candy) price = CeilToInt(static_cast<float>(price) * Config::INGAME_CANDY_INCREMENT_RATE);
    tally->AddSalesGold(price);

    const int32_t goldPerCoin = GoldPerCoin();
    int32_t silverCoins = 0;
    if (m_orderSheetObject) {
        // Example: a price of 200 with tip rates adding up to 0.1 gives a tip of 20; an enchant
        // value of 0.5 would make it 30. Candy doubles the result, so the plain 20 becomes 40.
        const float vipTip = m_vip ? m_vip->CurrentTip() : 0.0f;
        float tip = (vipTip + ConfigTable::GetSatisfactionTipRate(static_cast<int>(satisfaction))) *
                    static_cast<float>(price);
        if (const Town* town = QBUser::EnterTown.get())
            if (const std::shared_ptr<EnchantEntity> table = town->GetEnchantTable())
                tip += tip * table->Value();
        if (candy) tip = static_cast<float>(CeilToInt(tip + tip));
        // A silver coin stands for a tenth of a gold coin: at 50 gold per coin a tip of 40 makes
        // 40 / 5 = 8. The count goes only to the reward coin's Show. The gold paid is the tip cut
        // down to a whole number, so 20.7 pays 20.
        silverCoins = CeilToInt(tip / (static_cast<float>(goldPerCoin) * 0.1f));
        const int64_t tipGold = Numbers::TruncateToInt64(tip);
        price = Numbers::WrapAdd(price, tipGold);
        tally->AddTipGold(tipGold);
        // Independent of `win`: an order completed late can count both as a success and here. A
        // missing sheet, which reads as rate 0, is not counted.
        if (rate < Config::GUEST_MIN_ANNOY_RATE)
            tally->AddStageRecord(StageRecordType::FailGuestSatisfaction, 1);
    }

    int starGem = 0;
    if (satisfaction == GuestSatisfaction::Tranquility && m_vip) {
        starGem = m_vip->DropGem();
        if (starGem >= 1) tally->AddStarGem(starGem);
    }

    // Price and tip together. This is not yet stage gold; ReceiveReward credits it when the coin
    // is taken.
    m_totalCompletePrice = price;
    // A coin is offered only if something was served. Its gold count rounds up: 200 plus a tip of
    // 40 at 50 gold per coin is 4.8, shown as 5. In EndOrder the end of the walk-out completes the
    // slot instead of a tap.
    if (served >= 1 && m_guestRewardCoinObject) {
        Status = CommonStatus::ValidReward;
        m_guestRewardCoinObject->Show(CeilToInt(static_cast<float>(price) / static_cast<float>(goldPerCoin)),
                                      silverCoins, starGem);
    } else {
        Status = CommonStatus::EndOrder;
    }
    HideOrderSheet();

    if (win) {
        OutCharacter();
        tally->AddStageRecord(StageRecordType::SuccessOrder, 1);
        tally->AddAchievementValue(AchievementType::OrderSuccess, 1, 0);
        tally->AddAchievementValue(
            m_vip ? AchievementType::CelebrityOrderSuccess : AchievementType::NormalGuestOrderSuccess, 1, 0);
        // Read back after the success was added, so the figure includes this guest.
        GameUI::Instance()->SetGuestCount(tally->GetStageRecord(StageRecordType::SuccessOrder));
    } else {
        // Re-initialising for the walk-out drops this handler, so it acts once.
        // Tied to the slot, so a skeleton that outlives it never calls back into it.
        if (platform::TrackEntry* angry =
                PlayCharacter(Config::DEPTH_INGAME_GUEST_SKELETON_DEFAULT, "angry", false))
            angry->Complete.Add(this, [this](platform::TrackEntry&) { OutCharacter(); });
        tally->AddStageRecord(StageRecordType::FailOrder, 1);
    }

    HidePickupOrderObjects();
    // Told last, with the pay and Status already set. The slot is not free yet; OnFinishOrder
    // reports that.
    if (OnEndOrder) OnEndOrder(this);
}

// Sends the guest off with the animation of the first table rate at or above the patience left, so
// the table has to ascend and keep step with the animation names. Were the rates 0.3, 0.6 and 1, a
// patience of 0.5 would pick the second. If none is high enough, the first entry is used.
void GuestObject::OutCharacter() {
    m_characterStatus = CharacterStatus::Out;
    const float rate = SheetRate();
    size_t pick = 0;
    for (size_t i = 0; i < OUT_CHARACTER_ANIMATION_RATE.size(); ++i) {
        if (OUT_CHARACTER_ANIMATION_RATE[i] >= rate) {
            pick = i;
            break;
        }
    }
    const std::string_view animation = OUT_CHARACTER_ANIMATION[pick];
    PlayCharacter(Config::DEPTH_INGAME_GUEST_SKELETON_APPEAR, animation, true);
    // The sound follows the animation, not the result, so a guest served in full but late can
    // still leave with the angry one.
    if (m_guestData)
        PlayEffect(animation == "happy_out" ? m_guestData->Sound_happy() : m_guestData->Sound_angry());
    if (m_characterTween) {
        m_characterTween->from(m_characterWaitTrans);
        // Either side is about equally likely on the way out.
        m_characterTween->to(platform::Random::Value() > 0.5f ? m_characterLeftTrans : m_characterRightTrans);
        m_characterTween->ResetToBeginning();
        m_characterTween->PlayForward();
    }
}

// Called at the end of the walk-out and again after the tap; whichever comes last finds both
// conditions met. Cache is set before the callback, so a receiver that gives the slot a new guest
// at once does not have its Play overwritten, and a repeated call does nothing.
void GuestObject::checkFinish() {
    if (!m_isOutCharacter || Status != CommonStatus::Complete) return;
    Status = CommonStatus::Cache;
    if (OnFinishOrder) OnFinishOrder(this);
}

// A tap with no reward waiting returns at once and so cannot move the tutorial on. The reward is
// taken before the step is checked, so it is paid whatever the tutorial expects.
void GuestObject::onClick() {
    if (Status != CommonStatus::ValidReward) return;
    ReceiveReward(false);
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial->TutorialStatus != TutorialStatus::Play) return;
    const TutorialData* step = tutorial->CurrentTutorialData();
    if (step && step->TutorialType() == TutorialType::Touch && step->ObjectType() == ObjectType::GuestCoin)
        tutorial->NextTutorial();
}

// Pays the waiting reward once, since both ways out leave ValidReward. A tap shows the amount,
// sends coins and finishes through checkFinish. The forced way credits at once and skips the coins
// and OnFinishOrder.
void GuestObject::ReceiveReward(bool forced) {
    if (Status != CommonStatus::ValidReward) return;
    PlayEffect("gold_fly");
    if (m_guestRewardCoinObject) m_guestRewardCoinObject->Hide();
    const int64_t payment = m_totalCompletePrice;
    if (forced) {
        // Goes straight to Cache: a walk-out still under way then finds neither a reward nor
        // Complete, and reports nothing.
        Status = CommonStatus::Cache;
        StageRecordManager::Instance()->AddStageGold(payment);
        return;
    }
    const platform::Vector3 at = cacheTransform()->position();
    if (GameWealthEffectManager* amounts = GameWealthEffectManager::Instance())
        amounts->Show(at, Numbers::NarrowToInt32(payment));
    // The landing credits the amount of the tap, not the slot: the slot may hold another guest by then,
    // or be gone with its scene.
    auto land = [payment] { StageRecordManager::Instance()->AddStageGold(payment); };
    // Without the coin effect there is no landing to wait for, so the gold is credited at once.
    if (CoinEffectManager* coins = CoinEffectManager::Instance())
        coins->Play(at, land);
    else
        land();
    Status = CommonStatus::Complete;
    checkFinish();
}

// Sets no limit on the distance: the nearest cup in Play is returned however far off it is, and
// nullptr only when none is in Play. At equal distances the earlier cup wins.
OrderObject* GuestObject::GetNearPickupOrderObject(platform::Vector3 worldPoint) const {
    OrderObject* nearest = nullptr;
    float best = 0;
    for (const platform::Ref<OrderObject>& cup : m_pickupOrderObjects) {
        if (!cup || cup->CommonStatus != CommonStatus::Play) continue;
        const float distance = platform::Vector3::Distance(cup->cacheTransform()->position(), worldPoint);
        if (!nearest || distance < best) {
            nearest = cup.get();
            best = distance;
        }
    }
    return nearest;
}

// The index plays no part; the first cup in Play is returned for any value.
OrderObject* GuestObject::GetActivePickUpOrderObject(int index) const {
    (void)index;
    for (const platform::Ref<OrderObject>& cup : m_pickupOrderObjects)
        if (cup && cup->CommonStatus == CommonStatus::Play) return cup.get();
    return nullptr;
}

// Goes by position alone, so the cup may be out of play; an index outside the list gives nullptr.
OrderObject* GuestObject::GetFirstPickupOrderObject(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_pickupOrderObjects.size()) return nullptr;
    return m_pickupOrderObjects[static_cast<size_t>(index)].get();
}

OrderObject* GuestObject::GetFirstSheetOrderObject() const {
    if (!m_orderSheetObject || m_orderSheetObject->m_orderObjects.empty()) return nullptr;
    return m_orderSheetObject->m_orderObjects.front().get();
}

OrderObject* GuestObject::getCachePickupOrderObject() const {
    for (const platform::Ref<OrderObject>& cup : m_pickupOrderObjects)
        if (cup && cup->CommonStatus != CommonStatus::Play) return cup.get();
    return nullptr;
}

void GuestObject::HidePickupOrderObjects() {
    for (const platform::Ref<OrderObject>& cup : m_pickupOrderObjects)
        if (cup) cup->Hide();
}

// Fills the order in the player's place: drinks are put into their cups at once, side dishes
// follow after a delay.
void GuestObject::AutoComplete() {
    if (!m_recipes) return;
    int drink = 0;
    for (const std::shared_ptr<Recipe>& item : m_recipes->recipes()) {
        if (!item) continue;
        if (item->FoodType() == FoodType::SideDish) {
            // Scheduled once for each side dish, though one call completes all of the order's
            // dishes; the next finds none of them in Play.
            Invoke("ForceCompleteSideDishs", kAutoCompleteSideDishSec);
            continue;
        }
        if (item->FoodType() != FoodType::Drink) continue;
        // Counts drinks only: in an order of drink, side dish, drink, the cups are 0 and 1. The
        // count goes up even when a cup is missing, so the later drinks keep their own cups.
        OrderObject* cup = GetFirstPickupOrderObject(drink++);
        auto* view = cup ? dynamic_cast<CupUI*>(cup->GetSelectFoodUI()) : nullptr;
        if (!view) continue;
        for (const DecorationData* deco : item->Decorations) view->AddDeco(deco, false);
        for (const DrinkData* layer : item->Drinks) view->AddDrink(layer);
    }
}

// Covers the guests ChooseGuest can draw for this stage: normal, boss and VIP. A tutorial's guest
// comes from its recipe row, which is not looked at here.
void GuestObject::PreloadCharacters(const StageData* stage) {
    if (!stage) return;
    LoadCharacters(stage->NormalGuestRecipeData());
    LoadCharacters(stage->BossRecipeData());
    for (const auto& entry : VipManager::Instance()->Dict())
        if (const VipData* row = entry.second ? entry.second->VipData() : nullptr)
            LoadCharacter(row->GuestID());
}

// A missing row gives -1, which ChooseGuest hands to the guest table unchecked; the table's answer
// becomes m_guestData.
int GuestObject::GetRandomGuestID(const RecipeData* recipeData) {
    if (!recipeData) return -1;
    return OrderPick::ID(OrderPick::Of(recipeData->GuestIDs()), OrderPick::Of(recipeData->GuestRates()));
}

}  // namespace Tollbrook
