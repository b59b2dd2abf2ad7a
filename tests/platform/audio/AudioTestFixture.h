/*
 * Shared setup for the audio tests: it writes a small clip table to a temporary folder, starts an
 * application on it and offers short ways to make sources and reach the AudioSystem.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"

namespace platform {

class AudioTest : public ::testing::Test {
protected:
    // WithClips runs while t is being initialized, so content must stay declared above t.
    AudioTest() : t(TestOptions{WithClips(content)}) { Log::ClearLines(); }
    ~AudioTest() override { Time::timeScale(1); }

    // The clip lengths, written before the application reads its content.
    static const std::filesystem::path& WithClips(const TempFolder& folder) {
        // The last two entries are unusable on purpose: one length is text, the other is negative.
        folder.Write(
            "Sound/clips.json",
            R"({"bgm/bgm_main": 92.5, "effect/btn_main": 0.3, "effect/walk": 0.5, "effect/broken": "long",
              "effect/backwards": -1})");
        return folder.path();
    }

    // Makes a new object on each call, so sources never share one. An unknown clip name leaves the
    // source with a null clip.
    AudioSource* Source(const char* clip, bool loop = false) {
        auto* s = SceneObject::Create("voice")->AddComponent<AudioSource>();
        s->clip(AudioClip::Load(clip));
        s->loop(loop);
        return s;
    }
    AudioSystem& audio() { return t.app().System<AudioSystem>(); }

    TempFolder content{"kw-audio"};
    TestApplication t;
};

}  // namespace platform
