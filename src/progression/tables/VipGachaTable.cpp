/*
 * Draws through the row found by id; a draw's -1 passes through unchanged, distinct from 0.
 */
#include "progression/tables/VipGachaTable.h"

namespace Tollbrook {

int VipGachaTable::RandomVipID(int id) {
    const VipGachaData* data = GetData(id);
    return data ? data->RandomID() : 0;
}

}  // namespace Tollbrook
