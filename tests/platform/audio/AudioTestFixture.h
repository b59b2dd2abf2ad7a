#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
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
#include "platform/testing/TestApplication.h"

namespace platform {

inline std::filesystem::path MakeAudioContent() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kw-audio-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    std::filesystem::path root(pattern);
    std::filesystem::create_directories(root / "Sound");
    std::ofstream(root / "Sound" / "clips.json")
        << R"({"bgm/bgm_main": 92.5, "effect/btn_main": 0.3, "effect/walk": 0.5, "effect/broken": "long",
              "effect/backwards": -1})";
    return root;
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() : root(MakeAudioContent()), t(TestOptions{root}) { Log::ClearLines(); }
    ~AudioTest() override {
        Time::timeScale(1);
        std::filesystem::remove_all(root);
    }

    AudioSource* Source(const char* clip, bool loop = false) {
        auto* s = SceneObject::Create("voice")->AddComponent<AudioSource>();
        s->clip(AudioClip::Load(clip));
        s->loop(loop);
        return s;
    }
    AudioSystem& audio() { return t.app().System<AudioSystem>(); }

    std::filesystem::path root;
    TestApplication t;
};

}  // namespace platform
