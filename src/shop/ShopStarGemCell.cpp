/*
 * Shows a row as the base cell does, then writes its bare price on the button.
 */
#include "shop/ShopStarGemCell.h"

#include "platform/base/Formatter.h"

namespace Tollbrook {

void ShopStarGemCell::Show(const Tollbrook::ShopData* data) {
    ShopCell::Show(data);
    if (data && m_button) m_button->SetValue(platform::Formatter::Format("{0}", data->Price()));
}

}  // namespace Tollbrook
