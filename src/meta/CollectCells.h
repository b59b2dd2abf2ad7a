#pragma once

#include <string_view>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace Tollbrook {

class DecorationData;
class GuestData;
class TownData;

// One guest of the collection book: icon and name; a tap opens the guest's profile. Without a row the
// cell keeps its template look.
class CollectGuestCell : public TBBehaviour {
public:
    CollectGuestCell();

    // Set in the layout; each may be missing.
    platform::Ref<platform::UISprite> m_bgSprite;
    platform::Ref<platform::UISprite> m_sprite;
    platform::Ref<platform::UILabel> m_nameLabel;

    const GuestData* m_data = nullptr;
    bool isSpecial = false;

    void Show(const GuestData* data, bool special);
    // Bound to the cell's button.
    void onClickInfo();
};

// One town's special guests, one guest cell per entry of the town's guest list.
class CollectSpecialGuestCell : public TBBehaviour {
public:
    platform::Ref<platform::UILabel> m_townNameLabel;
    std::vector<platform::Ref<CollectGuestCell>> m_cells;

    // A cell beyond the list, or whose id has no row, keeps its template look.
    void Show(const TownData* data);
};

// One decoration: icon and name.
class CollectTownDecoDetailCell : public TBBehaviour {
public:
    platform::Ref<platform::UISprite> m_iconSprite;
    platform::Ref<platform::UILabel> m_nameLabel;

    // Shows the cell; straw icons keep the template's tilt, every other kind stands upright.
    void Show(const DecorationData* data);
    void Hide();
};

// One town's decorations; detail cells beyond the list or without a row are hidden.
class CollectTownDecoCell : public TBBehaviour {
public:
    platform::Ref<platform::UILabel> m_townNameLabel;
    std::vector<platform::Ref<CollectTownDecoDetailCell>> m_cells;

    void Show(const TownData* data);
};

}  // namespace Tollbrook
