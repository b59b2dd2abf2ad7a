/*
 * Stamps the purchase time and raises the count, which wraps rather than overflows.
 */
#include "progression/ShopStorageData.h"

#include "platform/base/Numbers.h"

namespace Tollbrook {

void ShopStorageData::Purchase() {
    m_time = platform::DateTime::Now();
    m_count = platform::Numbers::WrapAdd(m_count, 1);
}

}  // namespace Tollbrook
