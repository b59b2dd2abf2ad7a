#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/TBBehaviour.h"
#include "meta/FreeShopRow.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"

namespace Tollbrook {

class ShopData;

// The lobby's bubble that offers one of the shop's three free video rows (gold, the reward pool row,
// star gems) in rotation. The offer follows the rows' purchase counters, so a row taken in the shop
// counts here too; with every limit used up the bubble hides.
class LobbyRandomAdUI : public TBBehaviour {
public:
    static constexpr int32_t DEFAULT_START_ID = 13;
    static constexpr std::string_view kAnimation = "animation";
    // Shown when the limit ran out while the video played (the shop's key, the same message).
    static constexpr std::string_view kLimitReachedKey = kShopLimitReachedKey;

    LobbyRandomAdUI();

    // Set in the layout; each may be missing.
    platform::Ref<platform::SkeletonAnimation> m_skeleton;
    platform::Ref<platform::UILabel> m_rewardLabel;
    platform::Ref<platform::SceneObject> m_contentObject;

    // The rows in the order they are tried next.
    std::array<int32_t, 3> m_shopIds{13, 14, 15};
    // Skin per row, indexed by row id - DEFAULT_START_ID.
    std::array<std::string_view, 3> m_skinNames{"gold", "dia", "starjem"};
    // The row offered now, or null.
    const ShopData* m_selectShopData = nullptr;

    // Offers the first row whose limit still allows one more, then rotates the order by one; hides the
    // bubble when none does.
    void CheckValidAD();
    bool _checkValidAD(int32_t shopID);
    void _show(const ShopData* shopData);
    void Hide();
    // The bubble's button: plays a rewarded video for the offered row.
    void onClick();

    // What the bubble shows and grants for a row: gold and star gems grow with their rules, any other
    // row shows its price.
    static int32_t Amount(const ShopData& row);
    // Grants an earned video's row (GrantFreeShopRow).
    static bool GrantRow(const ShopData* row);

    bool isWatching() const { return m_isWatching; }

protected:
    void Start() override;

private:
    bool m_isWatching = false;
};

}  // namespace Tollbrook
