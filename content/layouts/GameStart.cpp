/*
 * Runs the start-up steps in a fixed order: both entry points register layouts before hooks, and
 * the full one loads the tables before the hooks and the saved state after them.
 */
#include "layouts/GameStart.h"

#include "layouts/Layouts.h"
#include "progression/QBUser.h"
#include "shift/InstallShiftHooks.h"
#include "shop/InstallShopHooks.h"

namespace Tollbrook {

void InstallGameHooks() {
    QBUser::InstallBackKeyHooks();
    InstallShiftHooks();
    InstallShopHooks();
}

void PrepareGame(platform::World& world) {
    Layouts::RegisterAll(world);
    QBUser::LoadLang();
    QBUser::LoadStaticDatas();
    InstallGameHooks();
    QBUser::LoadDatas();
}

void BootGame(platform::World& world) {
    Layouts::RegisterAll(world);
    InstallGameHooks();
}

}  // namespace Tollbrook
