#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "meta/UpgradeCell.h"
#include "meta/UpgradeIconUI.h"
#include "meta/UpgradeListCell.h"
#include "meta/UpgradeSelectTownUI.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "progression/tables/UpgradeData.h"
#include "services/PopupUI.h"
#include "widgets/ScrollViewGrid.h"
#include "widgets/StarListUI.h"

namespace Tollbrook {

// The equipment upgrade screen: the list of upgrade items on the left, the selected item's upgrade rows on
// the right, with town tabs for the items that exist once per town.
class UpgradePopup : public PopupUI {
public:
    static constexpr int kRowHeight = 100;
    static constexpr int kBgPadding = 20;

    UpgradePopup() = default;

    // Set in the layout; each may be missing.
    std::vector<platform::Ref<UpgradeCell>> m_upgradeCells;
    platform::Ref<platform::UISprite> m_upgradeBgSprite;
    platform::Ref<platform::UILabel> m_selectNameLabel;
    platform::Ref<StarListUI> m_selectStarListUI;
    platform::Ref<UpgradeIconUI> m_selectUpgradeIconUI;
    platform::Ref<ScrollViewGrid> m_listGrid;
    std::vector<platform::Ref<UpgradeListCell>> m_listCells;
    platform::Ref<UpgradeSelectTownUI> m_upgradeSelectTownUI;
    platform::Ref<platform::UIGrid> m_upgradeCellGrid;
    platform::Ref<platform::SkeletonAnimation> m_characterSkeleton;

    const UpgradeData* selectUpgradeData() const { return m_selectUpgradeData; }
    const UpgradeData* currentViewUpgradeData() const { return m_currentViewUpgradeData; }
    UpgradeListCell* selectCell() const { return m_selectCell.get(); }

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;

    void Select(UpgradeListCell* cell);
    void SelectTown(int index);
    void _showSelectUpgradeList(const UpgradeData* upgradeData);
    UpgradeListCell* getUpgradeListCell();

    // Whether the list offers the item now (its view type and its lock town).
    static bool IsListed(const UpgradeData& data);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnRefreshCell(UpgradeCell* cell);
    // The item's stars: the average level over all its listed upgrades, none for an item without any.
    void ShowStars(const UpgradeData* data);

    const UpgradeData* m_selectUpgradeData = nullptr;
    const UpgradeData* m_currentViewUpgradeData = nullptr;
    platform::Ref<UpgradeListCell> m_selectCell;
};

}  // namespace Tollbrook
