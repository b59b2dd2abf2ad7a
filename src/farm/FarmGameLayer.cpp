/*
 * Sets the farm scene up in Start: music if a sound manager exists, then the field views, then a
 * popup that a stored setting limits to the first visit.
 */
#include "farm/FarmGameLayer.h"

#include <memory>

#include "foundation/Config.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"
#include "progression/FarmManager.h"
#include "services/PopupUI.h"
#include "services/SoundManager.h"
#include "shift/CollectPopupData.h"

namespace Tollbrook {

void FarmGameLayer::Start() {
    if (SoundManager* sound = SoundManager::instance()) sound->PlayBgm(SoundType::bgm, kMusic, 1.0f);
    FarmManager* farm = FarmManager::Instance();
    // Empty slots are skipped without shifting the rest, since the position in the list is the
    // field index.
    for (size_t i = 0; i < m_fieldObjcets.size(); ++i)
        if (FieldObject* view = m_fieldObjcets[i].get()) view->Show(farm->Get(static_cast<int>(i)));
    platform::SettingsStore& settings = platform::Application::current().settings();
    // A missing key reads as 0 and counts as the first visit; writing 1 keeps the popup from
    // returning.
    if (settings.GetInt(Config::SAVE_TUTORIAL_FARM_KEY, 0) == 0) {
        PopupUI::ShowPopup(PopupType::CollectPopup, std::make_shared<CollectPopupData>(true, kCollectTab));
        settings.SetInt(Config::SAVE_TUTORIAL_FARM_KEY, 1);
    }
}

}  // namespace Tollbrook
