#pragma once

#include <string_view>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIPanel.h"
#include "progression/tables/ShopData.h"
#include "widgets/ScrollViewGrid.h"

namespace Tollbrook {

// The list of one shop tab. It fills itself with one cell per row of its tab when it first starts, that is
// the first time the tab shows, so a tab never opened makes no cells.
class ShopLayer : public TBBehaviour {
public:
    static constexpr float kScrollAlignDelay = 0.1f;

    ShopLayer();

    // Set in the layout; each may be missing.
    platform::Ref<ScrollViewGrid> m_gird;
    platform::Ref<platform::UIPanel> m_panel;

    virtual void Init(int depth);
    // One cell per row of `type`, by Index, then the list springs back into its view a moment later.
    void InitWithType(ShopMenuType type);
    void SetVisible(bool b);
    // Delayed call by name.
    void scrollAlign();

    int depth() const { return m_depth; }
    bool filled() const { return m_filled; }

protected:
    int m_depth = 0;

private:
    bool m_filled = false;
};

// The layer of one tab, filled with that tab's rows when it first starts.
template <ShopMenuType Tab>
class ShopTabLayer : public ShopLayer {
protected:
    void Start() override { InitWithType(Tab); }
};

class ShopOtherLayer : public ShopTabLayer<ShopMenuType::Other> {};
class ShopPackageLayer : public ShopTabLayer<ShopMenuType::Package> {};
class ShopStarGemLayer : public ShopTabLayer<ShopMenuType::StarGem> {};
class ShopDiaLayer : public ShopTabLayer<ShopMenuType::Diamond> {};
class ShopGoldLayer : public ShopTabLayer<ShopMenuType::Gold> {};

}  // namespace Tollbrook
