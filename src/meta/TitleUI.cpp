/*
 * Runs the title scene from its start to the tap that leaves it. Awake loads the language, and
 * Start applies the settings, starts the music and plays the skeleton animation, whose events
 * drive the sounds and the fade through State_Event. A tap loads tables, then saved data, then the
 * lobby scene.
 */
#include "meta/TitleUI.h"

#include "foundation/Config.h"
#include "foundation/KWWWW.h"
#include "foundation/TableError.h"
#include "platform/base/Formatter.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/resources/Device.h"
#include "progression/QBUser.h"
#include "services/LangPack.h"
#include "services/SoundManager.h"

namespace Tollbrook {

TitleUI::TitleUI() {
    Method("onClick", &TitleUI::onClick);
}

void TitleUI::Awake() {
    QBUser::LoadLang();
}

std::string TitleUI::DeviceLine() {
    const platform::Rect safe = platform::Screen::safeArea();
    // The safe area is held as centre and size, so its low corner is the centre less half the
    // size: centre y 1170 with height 2200 logs y as 70.00.
    std::string line = platform::Formatter::Format("Screen.width:{0}  ", platform::Screen::width());
    line += platform::Formatter::Format("Screen.safeArea:(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})  ",
                                        safe.center.x - safe.size.x / 2, safe.center.y - safe.size.y / 2,
                                        safe.size.x, safe.size.y);
    line += platform::Formatter::Format("SystemInfo:{0}  ",
                                        platform::Application::current().device().deviceModel());
    return line;
}

void TitleUI::Start() {
    QBUser::Scene = Scene::Title;
    if (Config::DEVELOPMENT)
        if (KWWWW* sender = KWWWW::instance()) sender->SendLog(DeviceLine());
    platform::ApplicationFlags& flags = platform::Application::current().flags();
    flags.targetFrameRate = kFrameRate;
    if (!Config::DEVELOPMENT) platform::Log::echo(false);
    flags.neverSleep = true;
    if (SoundManager* sound = SoundManager::instance()) sound->PlayBgm(SoundType::bgm, kMusic, 1);
    if (m_skeleton) {
        // Initialize comes before any use of state(), so the animations and the event handler go
        // onto the state that will play.
        m_skeleton->Initialize(true);
        m_skeleton->state().SetAnimation(0, "start", false);
        // Queued on the same track, the looping "idle" follows the single run of "start".
        m_skeleton->state().AddAnimation(0, "idle", true, 0);
        m_events = m_skeleton->state().Event.Add(
            this, [this](platform::TrackEntry& entry, const platform::AnimationEvent& e) {
                State_Event(entry, e);
            });
    }
    if (m_titleLabel) m_titleLabel->text(LangPack::Get(kTitleKey));
}

void TitleUI::State_Event(platform::TrackEntry& /*entry*/, const platform::AnimationEvent& e) {
    if (e.name == "angel") {
        if (SoundManager* sound = SoundManager::instance())
            sound->PlaySound(SoundType::effect, "angel_hello", false);
        return;
    }
    // Apart from "angel", an event's name is also the name of its sound effect, so "open" starts
    // the fade and plays "open" too. A new event in the animation needs an effect of the same
    // name.
    if (e.name == "open" && m_titlwTweenAlpha) m_titlwTweenAlpha->PlayForward();
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySound(SoundType::effect, e.name, false);
}

void TitleUI::onClick() {
    try {
        QBUser::LoadStaticDatas();
    } catch (const TableError& error) {
        // The title stays, so a later tap tries again; the tables stay empty meanwhile.
        platform::Log::Error(error.what());
        return;
    }
    // Reached only once the tables have loaded; a TableError leaves both the saved data and the
    // scene alone.
    QBUser::LoadDatas();
    platform::SceneManager::LoadScene(kLobbyScene);
}

}  // namespace Tollbrook
