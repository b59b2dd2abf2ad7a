#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "services/SoundLoopManager.h"
#include "services/SoundManager.h"
#include "services/SoundObject.h"
#include "services_testing/SoundTemplates.h"

// Clip lengths of the test content, seconds.
inline constexpr std::string_view kSoundClips = R"({
  "bgm/bgm_main": 60, "bgm/title": 30, "bgm/bgm_ingame": 40,
  "effect/btn_main": 0.5, "effect/long": 10, "effect/short": 0.3, "effect/walk": 0.5,
  "effect/last_5sec": 1, "effect/boom": 0.3
})";

// An application over a content folder holding the clip list, with the two sound templates registered
// as the game's layouts build them. Settings given before the service is made are what it starts with.
struct SoundTestScene {
    explicit SoundTestScene(std::string_view clips = kSoundClips, bool registerTemplates = true) {
        platform::ProcessState::ResetAll();
        content.Write("Sound/clips.json", clips);
        app = std::make_unique<platform::TestApplication>(platform::TestOptions{content.path()});
        // The asset cache lives for the process; start each application from an empty one.
        Tollbrook::ResourcesManager::CleanCached(Tollbrook::AssetBundleType::None);
        if (registerTemplates) RegisterTemplates(app->app().world());
    }
    ~SoundTestScene() { platform::ProcessState::ResetAll(); }

    static void RegisterTemplates(platform::World& world) { RegisterGameSoundTemplates(world); }

    void Set(std::string_view key, int value) { app->settings().SetInt(key, value); }
    Tollbrook::SoundManager& Sound() { return *Tollbrook::SoundManager::instance(); }
    platform::AudioSource& Music() { return *Sound().bgmSource; }

    // Every voice made so far, in the order it was made.
    std::vector<Tollbrook::SoundObject*> Voices() {
        std::vector<Tollbrook::SoundObject*> voices;
        Sound().soundSourcePool->GetComponentsInChildren(voices, true);
        return voices;
    }
    // Voices now playing the clip at `path` ("effect/walk").
    int Sounding(std::string_view path) { return ::Sounding(path); }
    // Plays recorded for the clip at `path`.
    int Plays(std::string_view path) { return app->app().System<platform::AudioSystem>().playCount(path); }

    platform::TempFolder content{"kettlewood-services"};
    std::unique_ptr<platform::TestApplication> app;
};
