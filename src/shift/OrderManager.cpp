/*
 * Turns a stage into a list of orders and a shift length, then hands the orders to free guest
 * slots while the day is in play. Timed calls and the slots' callbacks both lead to Order, which
 * uses m_recipePivot to find the next order. A due boss comes first and holds back normal arrivals
 * until its slot frees. InitStageData must run before arrivals start, because Order seats nobody
 * without a stage. Once TimeUp ends play, settled orders lead to the end-of-day check instead of
 * new guests.
 */
#include "shift/OrderManager.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "progression/EnchantEntity.h"
#include "progression/QBUser.h"
#include "progression/SkillType.h"
#include "progression/StageRecordManager.h"
#include "progression/Town.h"
#include "progression/TownBuff.h"
#include "progression/tables/StageData.h"
#include "progression/tables/TownBuffData.h"
#include "shift/GuestObject.h"
#include "shift/OrderObject.h"
#include "shift/Recipe.h"
#include "shift/Recipes.h"
#include "shift/TutorialGameManger.h"

namespace Tollbrook {

namespace {

constexpr float kFirstArrivalSec = 2.0f;

// The rate of the town's booster of that kind while it runs; 0 otherwise.
float ActiveBuffValue(const Town& town, SkillType type) {
    const std::shared_ptr<TownBuff> buff = town.GetTownBuff(type);
    if (!buff || !buff->IsActive() || !buff->TownBuffData()) return 0;
    return buff->TownBuffData()->Value();
}

// A missing record counts as 0, so callers can add rates without checking each one.
float RecordValue(const std::shared_ptr<EnchantEntity>& record) {
    return record ? record->Value() : 0;
}

}  // namespace

// Invoke in NextOrder uses this name; the cast picks the overload without arguments.
OrderManager::OrderManager() {
    Method("Order", static_cast<void (OrderManager::*)()>(&OrderManager::Order));
}

void OrderManager::Start() {
    const platform::Ref<OrderManager> self(this);
    // During play a settled order needs no action here. After time-up any settled order may be the
    // last one, so each repeats the end-of-day check.
    auto onEndOrder = [self](GuestObject*) {
        if (self && !QBUser::IsPlayGame()) self->checkCompleteOrder();
    };
    for (const platform::Ref<GuestObject>& guest : m_guests) {
        if (!guest) continue;
        guest->OnFinishOrder = [self](GuestObject*) {
            if (self && QBUser::IsPlayGame()) self->NextOrder();
        };
        guest->OnEndOrder = onEndOrder;
    }
    // The boss slot does not queue a single next order when it frees; it starts the whole arrival
    // routine through onFinishBoss.
    if (m_bossGuestObject) {
        m_bossGuestObject->OnFinishOrder = [self](GuestObject*) {
            if (self) self->onFinishBoss();
        };
        m_bossGuestObject->OnEndOrder = onEndOrder;
    }
}

void OrderManager::InitStageData(const StageData* stage) {
    m_stageData = stage;
    m_recipePivot = 0;
    m_totalRecipesOrderTime = 0;
    m_recipes.clear();
    if (!stage) return;
    GuestObject::PreloadCharacters(stage);

    // A normal order adds a third of its time to the shift, a boss order all of it. Three normal
    // orders of 30 seconds give 10 each, so 30 seconds in total.
    if (stage->BossRecipeID() <= 0) {
        for (int i = 0; i < stage->QuestGuestCount(); ++i) {
            auto order = std::make_shared<Recipes>(-1);
            m_totalRecipesOrderTime += order->InpureOrderTime() / 3.0f;
            m_recipes.push_back(std::move(order));
        }
    } else {
        auto order = std::make_shared<Recipes>(stage->BossRecipeID());
        m_totalRecipesOrderTime += order->InpureOrderTime();
        m_recipes.push_back(std::move(order));
    }

    // The rates are summed before they are applied: 0.1 and 0.2 on a 100 second shift give 130
    // seconds, not a compounded 132.
    float bonus = 0;
    if (const Town* town = QBUser::EnterTown.get()) {
        bonus += RecordValue(town->GetEnchantGarland());
        bonus += ActiveBuffValue(*town, SkillType::BusinessIncrease);
    }
    m_totalRecipesOrderTime += bonus * m_totalRecipesOrderTime;
}

// This stays true while the boss sits at the counter; it turns false once the stage record marks
// the boss complete.
bool OrderManager::hasBossDue() const {
    return m_stageData && !StageRecordManager::Instance()->IsCompleteBoss() &&
           m_stageData->BossRecipeID() > 0 && m_bossGuestObject;
}

void OrderManager::StartSchedulerOrder() {
    // Stopping first keeps a repeated start from leaving two arrival routines running.
    StopAllCoroutines();
    if (QBUser::IsPlayGame() && hasBossDue()) {
        Order();
        return;
    }
    StartCoroutine("SchedulerOrder", SchedulerOrder());
}

platform::Routine OrderManager::SchedulerOrder() {
    co_await platform::WaitForSeconds(kFirstArrivalSec);
    for (;;) {
        Order();
        // The delay is worked out again on each pass, so a booster that starts or ends changes the
        // next wait, not the one already running.
        co_await platform::WaitForSeconds(getOrderDelayTime());
    }
}

void OrderManager::EndSchedulerOrder() {
    StopAllCoroutines();
}

void OrderManager::Order() {
    // A call queued by NextOrder can still arrive after time-up; the play check stops it from
    // seating anyone.
    if (!QBUser::IsPlayGame() || !m_stageData) return;
    const bool pivotInList = static_cast<size_t>(m_recipePivot) < m_recipes.size();
    if (hasBossDue()) {
        // A boss stage lists one order, so after seating it the pivot is 1 and further calls stop
        // here while the boss is still due, instead of seating it twice.
        if (!pivotInList) return;
        m_bossGuestObject->SetRecipes(m_recipes[static_cast<size_t>(m_recipePivot)], true, nullptr);
        isShowBoss = true;
        ++m_recipePivot;
        return;
    }
    GuestObject* guest = getCacheGuestObject();
    // With every slot taken the pivot stays where it is, so the same order is handed out on a
    // later call.
    if (!guest) return;
    // Guests keep coming after the list is used up, each with a newly built order. On a boss stage
    // every normal guest gets one, since the boss took the only listed order.
    if (!pivotInList) {
        guest->SetRecipes(std::make_shared<Recipes>(-1), false, nullptr);
        return;
    }
    guest->SetRecipes(m_recipes[static_cast<size_t>(m_recipePivot)], false, nullptr);
    ++m_recipePivot;
}

// Leaves the pivot alone and checks neither the play flag nor whether the slot is free, so the
// caller must choose the slot.
GuestObject* OrderManager::Order(int guestIndex, std::shared_ptr<Recipes> recipes, bool isFillDrink) {
    if (guestIndex < 0 || static_cast<size_t>(guestIndex) >= m_guests.size()) return nullptr;
    GuestObject* guest = m_guests[static_cast<size_t>(guestIndex)].get();
    if (!guest) return nullptr;
    const platform::Ref<GuestObject> self(guest);
    // The callback runs later, when `recipes` has already been moved into the slot, so it needs
    // its own share of the order.
    std::shared_ptr<Recipes> order = recipes;
    guest->SetRecipes(std::move(recipes), false, [self, order, isFillDrink] {
        if (!self) return;
        if (OrderObject* item = self->GetFirstSheetOrderObject())
            if (TutorialGameManger* overlay = TutorialGameManger::Find())
                overlay->Show(item->sceneObject()->transform()->position(), {0, 25, 0});
        // The cup comes with the drinks the step does not teach.
        OrderObject* cup = self->GetFirstPickupOrderObject(0);
        const std::shared_ptr<Recipe> first = order ? order->Get(0) : nullptr;
        if (cup && isFillDrink && first)
            for (const DrinkData* drink : first->Drinks) cup->AddDrink(drink);
    });
    return guest;
}

void OrderManager::NextOrder() {
    Invoke("Order", getOrderDelayTime());
}

// With a 10 second delay, rates of 0.1 and 0.2 give 7 seconds. Rates summing to 1 or more give 0,
// never a negative wait.
float OrderManager::getOrderDelayTime() const {
    if (!m_stageData) return 0;
    const float delay = static_cast<float>(m_stageData->GuestDelaySec());
    float rate = 0;
    if (const Town* town = QBUser::EnterTown.get()) {
        rate += RecordValue(town->GetEnchantSign());
        rate += ActiveBuffValue(*town, SkillType::GuestArrivalDecrease);
    }
    return std::max(0.0f, delay - rate * delay);
}

GuestObject* OrderManager::getCacheGuestObject() const {
    for (const platform::Ref<GuestObject>& guest : m_guests)
        if (guest && guest->Status == CommonStatus::Cache) return guest.get();
    return nullptr;
}

void OrderManager::onFinishBoss() {
    if (!QBUser::IsPlayGame() || !isShowBoss) return;
    isShowBoss = false;
    // The record must be marked before the restart. Otherwise hasBossDue would still hold,
    // StartSchedulerOrder would take its boss branch with the list used up, and the arrival
    // routine would not start.
    StageRecordManager::Instance()->IsCompleteBoss(true);
    StartSchedulerOrder();
}

void OrderManager::TimeUp() {
    // Play ends first, so that orders settled from here on lead to checkCompleteOrder. The direct
    // call below covers a day that ends with nobody ordering.
    QBUser::IsPlayGame(false);
    EndSchedulerOrder();
    checkCompleteOrder();
}

void OrderManager::checkCompleteOrder() {
    const auto ordering = [](const platform::Ref<GuestObject>& guest) {
        return guest && guest->Status == CommonStatus::Play;
    };
    // Only slots still in Play hold up the end of the day; a pile waiting to be tapped does not.
    // The forced collection below pays such piles before OnAllFinishOrder runs.
    if (std::any_of(m_guests.begin(), m_guests.end(), ordering) || ordering(m_bossGuestObject)) return;
    for (const platform::Ref<GuestObject>& guest : m_guests)
        if (guest) guest->ReceiveReward(true);
    if (m_bossGuestObject) m_bossGuestObject->ReceiveReward(true);
    if (OnAllFinishOrder) OnAllFinishOrder();
}

}  // namespace Tollbrook
