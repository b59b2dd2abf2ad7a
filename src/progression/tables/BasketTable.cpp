/*
 * Finds a fruit's basket for a capacity level by scanning the rows in file order.
 */
#include "progression/tables/BasketTable.h"

namespace Tollbrook {

const BasketData* BasketTable::GetData(int materialID, int enchant) {
    for (const auto& data : s_datas)
        if (data->MaterialID() == materialID && data->Enchant() == enchant) return data.get();
    return nullptr;
}

}  // namespace Tollbrook
