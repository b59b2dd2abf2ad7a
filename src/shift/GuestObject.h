#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenTransform.h"
#include "shift/GuestRewardCoinObject.h"
#include "shift/OrderObject.h"
#include "shift/OrderSheetObject.h"
#include "widgets/CommonStatus.h"

namespace Tollbrook {

class DecorationData;
class GuestData;
class RecipeData;
class StageData;
class Recipes;
class SideDishUI;
class Vip;

// One guest slot at the counter. The arrival scheduler seats an order here; the slot picks the guest,
// walks it in, shows the order sheet and one empty counter cup per drink, checks what the player serves,
// settles the order when all is served or patience runs out, walks the guest out and leaves a coin pile
// to tap. It raises OnEndOrder when the order is settled and OnFinishOrder once it is free again.
class GuestObject : public TBBehaviour {
public:
    enum class CharacterStatus { Appear = 0, Order = 1, Out = 2 };
    using SlotCallback = std::function<void(GuestObject*)>;

    // The exit animation is the first whose rate is at or above the patience left.
    static constexpr std::array<float, 3> OUT_CHARACTER_ANIMATION_RATE = {0.2f, 0.5f, 1.0f};
    static constexpr std::array<std::string_view, 3> OUT_CHARACTER_ANIMATION = {"angry_out", "wait_out",
                                                                                "happy_out"};

    GuestObject();

    // Raised when the slot becomes free again (set by the scheduler).
    SlotCallback OnFinishOrder;
    // Raised when the order is settled (set by the scheduler).
    SlotCallback OnEndOrder;
    // Cache free, Play seated and ordering, ValidReward settled with a pile, EndOrder settled without
    // payment, Complete paid and waiting for the guest to be gone.
    CommonStatus Status = CommonStatus::Cache;
    // Set in the template; each may be missing.
    std::vector<platform::Ref<OrderObject>> m_pickupOrderObjects;
    platform::Ref<OrderSheetObject> m_orderSheetObject;
    platform::Ref<GuestRewardCoinObject> m_guestRewardCoinObject;
    platform::Ref<platform::SkeletonAnimation> m_characterSkeleton;
    platform::Ref<platform::TweenTransform> m_characterTween;
    platform::Ref<platform::Transform> m_characterWaitTrans;
    platform::Ref<platform::Transform> m_characterLeftTrans;
    platform::Ref<platform::Transform> m_characterRightTrans;
    platform::Ref<platform::ParticleSystem> m_candyParticle;

    CharacterStatus characterStatus() const { return m_characterStatus; }
    const DecorationData* receivedCandyData() const { return m_receivedCandyData; }
    const std::shared_ptr<Recipes>& recipes() const { return m_recipes; }
    const GuestData* guestData() const { return m_guestData; }
    const std::shared_ptr<Vip>& vip() const { return m_vip; }
    bool isOutCharacter() const { return m_isOutCharacter; }
    // The payment: price of the served items plus the tip.
    int64_t totalCompletePrice() const { return m_totalCompletePrice; }

    // Seats a guest with `order`; `onOrderSheetShown` runs once its order sheet shows.
    void SetRecipes(std::shared_ptr<Recipes> order, bool isBoss, std::function<void()> onOrderSheetShown);
    void AppearCharacer();
    // The character tween's finish handler, bound in the template.
    void FinishedCharacterTween();
    void ShowOrderSheet();
    void HideOrderSheet();
    // Stops the patience gauge.
    void Stop();
    void SetCharacterAnimationLoop(std::string_view name);
    // Takes one candy per guest while its sheet shows; false when refused.
    [[nodiscard]] bool AddCandy(const DecorationData* candy);
    // Serves the first open side-dish item the dish answers; false when none does.
    [[nodiscard]] bool isCompleteSideDish(const SideDishUI* view);
    // Serves every item a counter cup in Play now answers.
    void checkCompleteDrinks();
    // Settles the order as won once no item is open.
    void checkAllComplete();
    void ForceCompleteSideDishs();
    // Prices the served items with the tip and star gems, leaves the pile and sends the guest out.
    void endOrder(bool win);
    void OutCharacter();
    // Frees the slot once the guest has walked out and the status is Complete.
    void checkFinish();
    // The slot's tap handler, bound in the template: collects the pile.
    void onClick();
    // Collects the coin pile; forced (end of the day) puts the payment into the shift gold at once.
    void ReceiveReward(bool forced);
    // Among the counter cups in Play, the nearest to the point (the first of equals), or none.
    OrderObject* GetNearPickupOrderObject(platform::Vector3 worldPoint) const;
    OrderObject* GetActivePickUpOrderObject(int index) const;
    OrderObject* GetFirstPickupOrderObject(int index) const;
    OrderObject* GetFirstSheetOrderObject() const;
    // The first counter cup not in Play, or none.
    OrderObject* getCachePickupOrderObject() const;
    // Development aid: serves the whole order by itself.
    void AutoComplete();

    // The "Guests" id a recipe row seats: one draw over its GuestRates. A draw that finds no entry (a
    // draw of exactly 1, rates summing under 1) takes the last guest with a rate above 0, so a seated
    // order always has a guest; -1 only when the row lists no guest with a rate.
    [[nodiscard]] static int GetRandomGuestID(const RecipeData* recipeData);
    // Loads the skeletons of every guest `stage` may seat (its guest and boss rows' guests and the vips)
    // with the scene, so that no guest's first walk-in loads one during play.
    static void PreloadCharacters(const StageData* stage);

protected:
    void Awake() override;

private:
    void ChooseGuest(bool isBoss);
    // The patience left on the sheet; 0 without one.
    float SheetRate() const;
    // Marks the item done on the sheet, books it and gives back part of the patience.
    void CompleteItem(const std::shared_ptr<Recipe>& item);
    void HidePickupOrderObjects();
    // Re-initialises the skeleton at that draw order and plays the animation on track 0.
    platform::TrackEntry* PlayCharacter(int depth, std::string_view name, bool loop);
    static void PlayEffect(std::string_view name);

    CharacterStatus m_characterStatus = CharacterStatus::Appear;
    const DecorationData* m_receivedCandyData = nullptr;
    std::shared_ptr<Recipes> m_recipes;
    const GuestData* m_guestData = nullptr;
    std::shared_ptr<Vip> m_vip;
    bool m_isOutCharacter = false;
    std::function<void()> onShowOrderSheet;
    int64_t m_totalCompletePrice = 0;
};

}  // namespace Tollbrook
