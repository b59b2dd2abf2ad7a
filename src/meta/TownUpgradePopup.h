#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "meta/TownUpgradeCell.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "services/PopupUI.h"
#include "widgets/StarListUI.h"

namespace Tollbrook {

class Town;

// A town's interior items with their levels and upgrade buttons; the town's stars are the item levels
// summed, four levels to a star.
class TownUpgradePopup : public PopupUI {
public:
    static constexpr std::string_view kEffect = "agel_yummy";
    static constexpr int kLevelsPerStar = 4;

    TownUpgradePopup();

    // Set in the layout; each may be missing.
    platform::Ref<StarListUI> m_stars;
    platform::Ref<platform::UILabel> m_titleLabel;
    // One per interior item, in the order of the town row's EnchantIDs.
    std::vector<platform::Ref<TownUpgradeCell>> m_cells;
    platform::Ref<platform::SkeletonAnimation> m_characterSkeleton;
    // Development builds only: the business-day entry and its group.
    platform::Ref<platform::UIInput> m_input;
    platform::Ref<platform::SceneObject> m_cheatObject;

    const std::shared_ptr<Town>& town() const { return m_town; }

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;
    void Refresh() override;

    // Development builds only: sets the town's business days from the entry.
    void onClickTempDay();

    // The whole stars of a sum of item levels.
    static int Stars(int levelSum) { return levelSum / kLevelsPerStar; }
    // The sum of the levels of the town's items that have a record.
    int LevelSum() const;

private:
    void WireCells();
    void Cheer();

    std::shared_ptr<Town> m_town;
    bool m_cellsWired = false;
};

}  // namespace Tollbrook
