/*
 * Finds a decoration container by kind and capacity level with a scan in file order.
 */
#include "progression/tables/BowlTable.h"

namespace Tollbrook {

const BowlData* BowlTable::GetData(DecoType type, int enchant) {
    for (const auto& data : s_datas)
        if (data->DecoType() == type && data->Enchant() == enchant) return data.get();
    return nullptr;
}

}  // namespace Tollbrook
