/*
 * Matches each background's ID against the entered town's, so without an entered town all of them
 * are hidden.
 */
#include "shift/GameBgManager.h"

#include "progression/QBUser.h"
#include "progression/Town.h"

namespace Tollbrook {

void GameBgManager::Init() {
    const Town* town = QBUser::EnterTown.get();
    for (const platform::Ref<TownBgObject>& bg : m_townBgObjects)
        if (bg) bg->SetVisible(town && town->ID() == bg->ID);
}

}  // namespace Tollbrook
