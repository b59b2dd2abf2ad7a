#include "shift/CoinEffectManager.h"

namespace Tollbrook {

void CoinEffectManager::CompleteAll() {}

}  // namespace Tollbrook
