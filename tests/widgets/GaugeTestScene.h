/*
 * Gives gauge tests a running application whose sprite sizes, sound clips and start time are
 * known. The constructor writes the content files before it makes the application over their
 * folder, then registers the sound templates and sets the clock. Tests advance it by frames with
 * Step and then ask how often a clip was started or how many voices play it now.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/DateTime.h"
#include "platform/base/FixedClock.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "services/SoundLoopManager.h"
#include "services/SoundManager.h"
#include "services/SoundObject.h"
#include "services_testing/SoundTemplates.h"

namespace Tollbrook::testing {

// An application over a temporary content folder with the sprite sizes and sound clips the gauges use,
// and the two sound templates as the layouts build them. The clock starts at a fixed date.
class GaugeScene {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    GaugeScene() {
        // Tests rely on this size: a width of 240 shows up as 2.4 units in the sprite's size.
        m_content.Write("Sprites.json", R"({"Game/bar": {"width": 240, "height": 30}})");
        m_content.Write("Sound/clips.json", R"({"effect/last_5sec": 1})");
        // Process-wide state outlives a single test, so it is reset before the application is made
        // and again when the scene ends.
        platform::ProcessState::ResetAll();
        m_app = std::make_unique<platform::TestApplication>(platform::TestOptions{m_content.path()});
        ResourcesManager::CleanCached(AssetBundleType::None);
        platform::World& world = m_app->app().world();
        RegisterGameSoundTemplates(world);
        m_app->clock().Set(kStart);
    }
    ~GaugeScene() {
        platform::ProcessState::ResetAll();
        m_app.reset();
    }
    GaugeScene(const GaugeScene&) = delete;
    GaugeScene& operator=(const GaugeScene&) = delete;

    static inline const platform::DateTime kStart{2024, 5, 1, 12, 0, 0};

    platform::TestApplication& app() { return *m_app; }
    void Step(int frames = 1) { m_app->Step(frames); }

    // Times the clip was started.
    int Plays(std::string_view clip) { return m_app->app().System<platform::AudioSystem>().playCount(clip); }
    // Voices now playing the clip.
    int Sounding(std::string_view clip) {
        SoundManager* sound = SoundManager::instance();
        // With no sound manager nothing can be sounding, so the count is 0 rather than a failure.
        if (!sound) return 0;
        std::vector<SoundObject*> voices;
        sound->soundSourcePool->GetComponentsInChildren(voices, true);
        int n = 0;
        for (SoundObject* v : voices) {
            const platform::AudioSource* s = v->audioSource.get();
            // A voice may have no source or no clip, so both are checked before the name is read.
            if (s && s->isPlaying() && s->clip() && s->clip()->name() == clip) ++n;
        }
        return n;
    }

private:
    // Members are destroyed in reverse order, so the folder must stay declared before the
    // application that reads from it.
    platform::TempFolder m_content{"kettlewood-gauges"};
    std::unique_ptr<platform::TestApplication> m_app;
};

}  // namespace Tollbrook::testing
