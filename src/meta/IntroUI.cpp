/*
 * Plays the story intro as a small state machine over a page index. Showing a page starts its
 * fades and sets Show; the end of the text fade or a tap moves it to ShowComplete, and the next
 * tap advances or loads the title scene. Start also reports the intro to analytics, guarded by a
 * saved flag.
 */
#include "meta/IntroUI.h"

#include <string>

#include "foundation/Config.h"
#include "platform/base/Formatter.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/storage/SettingsStore.h"
#include "progression/AnalyticsManager.h"
#include "progression/QBUser.h"
#include "services/LangPack.h"
#include "services/SoundManager.h"

namespace Tollbrook {

IntroUI::IntroUI() {
    Method("onClick", &IntroUI::onClick);
    Method("FinishedTweenAlphaText", &IntroUI::FinishedTweenAlphaText);
}

void IntroUI::Awake() {
    // The language is loaded here, ahead of Start, because the first page already reads its text
    // from LangPack.
    QBUser::LoadLang();
}

void IntroUI::Start() {
    m_pivot = 0;
    show(0);
    if (SoundManager* sound = SoundManager::instance()) sound->PlayBgm(SoundType::bgm, kMusic, 1);
    // Once per installation, also when the intro is opened again from the lobby.
    platform::SettingsStore& settings = platform::Application::current().settings();
    if (settings.GetInt(Config::SAVE_ANALYTICS_TITLE, 0) == 0) {
        AnalyticsManager::Instance()->SendEvent(kAnalyticsEvent);
        settings.SetInt(Config::SAVE_ANALYTICS_TITLE, 1);
    }
}

void IntroUI::show(int index) {
    m_status = Status::Show;
    if (m_label) {
        // The last page has no picture, so its text moves to the local origin.
        if (index == MAX_INDEX) m_label->transform()->localPosition({0, 0, 0});
        // Text keys count from 1 while pages count from 0: page 0 reads Intro_1 and page 5 reads
        // Intro_6.
        m_label->text(LangPack::Get(platform::Formatter::Format(kTextKey, index + 1)));
    }
    if (m_textTweenAlpha) {
        // Rewound first, since the previous page left the fade at its end.
        m_textTweenAlpha->ResetToBeginning();
        m_textTweenAlpha->PlayForward();
    }
    if (m_texture) {
        m_texture->sceneObject()->SetActive(index < MAX_INDEX);
        if (index >= 0 && static_cast<size_t>(index) < m_textures.size()) {
            m_texture->texturePath(m_textures[static_cast<size_t>(index)]);
            if (m_textureTweenAlpha) {
                m_textureTweenAlpha->ResetToBeginning();
                m_textureTweenAlpha->PlayForward();
            }
        }
    }
    // The bounds check matters on the last page: index 5 lies past the five sound entries.
    if (index >= 0 && static_cast<size_t>(index) < m_sounds.size() &&
        !m_sounds[static_cast<size_t>(index)].empty())
        if (SoundManager* sound = SoundManager::instance())
            sound->PlaySound(SoundType::effect, m_sounds[static_cast<size_t>(index)], false);
}

void IntroUI::FinishedTweenAlphaText() {
    // The check keeps a late finish from changing any state other than Show.
    if (m_status == Status::Show) m_status = Status::ShowComplete;
}

void IntroUI::onClick() {
    if (SoundManager* sound = SoundManager::instance())
        sound->PlayUISound(SoundType::effect, kTapSound, false);
    switch (m_status) {
        case Status::ShowComplete:
            // With MAX_INDEX 5 this holds once m_pivot is 5, so the tap after the sixth page
            // leaves the intro.
            if (m_pivot > MAX_INDEX - 1) {
                platform::SceneManager::LoadScene(kTitleScene);
                return;
            }
            ++m_pivot;
            show(m_pivot);
            break;
        case Status::Show:
            // Both fades stop fully shown; the page stays.
            for (platform::TweenAlpha* fade : {m_textTweenAlpha.get(), m_textureTweenAlpha.get()}) {
                if (!fade) continue;
                // Stopped before the value is set, so a running fade does not overwrite the full
                // alpha.
                fade->enabled(false);
                fade->value(1);
            }
            m_status = Status::ShowComplete;
            break;
        default:
            break;
    }
}

}  // namespace Tollbrook
