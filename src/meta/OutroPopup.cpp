/*
 * Fills the story page from the town id in its popup data and starts the lobby music again when
 * the page is destroyed. SetPopupInfo also starts the timer that calls SetValidTouch; until then
 * onClick ignores taps.
 */
#include "meta/OutroPopup.h"

#include <utility>

#include "foundation/Util.h"
#include "meta/TownPopupDatas.h"
#include "platform/base/Formatter.h"
#include "platform/core/World.h"
#include "progression/tables/TownData.h"
#include "progression/tables/TownTable.h"
#include "services/SoundManager.h"

namespace Tollbrook {

OutroPopup::OutroPopup() {
    Method("onClick", &OutroPopup::onClick);
    Method("SetValidTouch", &OutroPopup::SetValidTouch);
}

void OutroPopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                              PopupAction cancelAction, std::shared_ptr<Nullable> param) {
    // With other data or none, the picture, sound and title are left alone, but the timer below
    // still starts, so the page can be closed.
    if (const auto* data = dynamic_cast<const OutroPopupData*>(popupData.get())) {
        // The pictures and clips are numbered from the first town opened after the start.
        const std::string file = platform::Formatter::Format(kFileFormat, data->TownID - 1);
        // Town 2 gives 2 - 1 = 1 and so "outro_1", a name used for both the picture and the sound
        // effect.
        Util::SetUITexture(m_texture, kFolder, file);
        if (SoundManager* sound = SoundManager::instance()) sound->StopBgm();
        PlayEffect(file);
        if (const TownData* row = TownTable::GetData(data->TownID))
            Util::SetUILabel(m_label, platform::Formatter::Format(kTitleFormat, row->name_eng()));
    }
    Invoke("SetValidTouch", kTouchDelay);
    // The data is moved away only here, after the last use of the pointer into it.
    PopupUI::SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

void OutroPopup::SetValidTouch() {
    m_validTouch = true;
}

void OutroPopup::onClick() {
    if (m_validTouch) HideUI();
}

void OutroPopup::OnDestroy() {
    PopupUI::OnDestroy();
    // A scene change keeps the sound service; a quitting game must not make a new one.
    const platform::World* world = platform::World::currentOrNull();
    // No current world is treated like quitting, and the music is left alone.
    if (!world || world->isQuitting()) return;
    if (SoundManager* sound = SoundManager::instance()) sound->PlayBgm(SoundType::bgm, "bgm_main", 1.0f);
}

}  // namespace Tollbrook
