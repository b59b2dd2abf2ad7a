/*
 * Moves the wallet bar's panel to a requested depth, or back to DEFAULT_DEPTH, 1.
 */
#include "meta/MainWealthUIManager.h"

#include "foundation/Util.h"

namespace Tollbrook {

void MainWealthUIManager::SetDepth(int depth) {
    Util::SetPanelDepth(m_panel, depth);
}

void MainWealthUIManager::SetDefaultDepth() {
    SetDepth(DEFAULT_DEPTH);
}

}  // namespace Tollbrook
