#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "shift/GuestObject.h"

namespace Tollbrook {

class Recipes;
class StageData;

// The arrival scheduler: holds the day's orders, works out the length of the shift and seats guests in
// the guest slots on a beat and whenever a slot frees. Arrivals run on game time, so the pause stops them.
class OrderManager : public TBBehaviour {
public:
    OrderManager();

    // The end of the day, set by the scene controller; run once every guest has been settled after
    // time-up.
    std::function<void()> OnAllFinishOrder;
    // Set in the scene: the normal slots in seating order, and the separate boss slot (a stage without
    // it seats no boss).
    std::vector<platform::Ref<GuestObject>> m_guests;
    platform::Ref<GuestObject> m_bossGuestObject;

    // The shift length in seconds.
    float TotalRecipesOrderTime() const { return m_totalRecipesOrderTime; }
    void TotalRecipesOrderTime(float value) { m_totalRecipesOrderTime = value; }

    // Builds the day's orders and the shift length for `stage`; nothing without one.
    void InitStageData(const StageData* stage);
    // Seats the boss at once on a boss stage whose boss has not come yet, else starts the arrival routine.
    void StartSchedulerOrder();
    // Waits 2 seconds, then seats a guest after every arrival delay, for ever.
    platform::Routine SchedulerOrder();
    void EndSchedulerOrder();
    // Seats the next guest: the boss while the day's boss is due, else the first free normal slot.
    void Order();
    // Seats `recipes` at normal slot `guestIndex` for the tutorial; when its sheet shows, the overlay
    // opens over the sheet's first item and, with `isFillDrink`, the first counter cup gets the item's
    // drinks. nullptr without that slot.
    GuestObject* Order(int guestIndex, std::shared_ptr<Recipes> recipes, bool isFillDrink);
    // One more Order after the arrival delay.
    void NextOrder();
    // Seconds between arrivals, shortened by the town's sign and its arrival booster.
    float getOrderDelayTime() const;
    // The first normal slot that is free, or nullptr.
    GuestObject* getCacheGuestObject() const;
    // After time-up: once no slot is ordering any more, collects every uncollected coin pile and runs
    // the end of the day.
    void checkCompleteOrder();
    // The clock's end: no more arrivals, then the end-of-day check.
    void TimeUp();

    // The day's orders, in the order they are handed out.
    const std::vector<std::shared_ptr<Recipes>>& recipes() const { return m_recipes; }
    int32_t recipePivot() const { return m_recipePivot; }
    bool IsShowBoss() const { return isShowBoss; }

protected:
    void Start() override;

private:
    // Run when the boss slot frees: the day's boss is done and normal guests start coming.
    void onFinishBoss();
    bool hasBossDue() const;

    float m_totalRecipesOrderTime = 0;
    const StageData* m_stageData = nullptr;
    std::vector<std::shared_ptr<Recipes>> m_recipes;
    int32_t m_recipePivot = 0;
    bool isShowBoss = false;
};

}  // namespace Tollbrook
