#pragma once

#include "services/PopupUI.h"

namespace Tollbrook {

// The lacking-invitation popup: a plain popup that nothing opens.
class VipLackInviteTicketPopup : public PopupUI {
public:
    VipLackInviteTicketPopup() = default;
};

}  // namespace Tollbrook
