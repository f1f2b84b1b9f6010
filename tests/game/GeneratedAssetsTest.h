// The set-up the game's screen tests share: the generated asset root of the build, a fresh
// writable folder and user defaults, a recording audio backend with sounds on, and a test
// director; everything is put back afterwards. Plus small helpers for looking through a scene.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/RecordingAudioBackend.h"
#include "engine/services/TextureCache.h"
#include "engine/services/UserDefaults.h"
#include "game/progress/SoundPlayer.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestDirector.h"

class GeneratedAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* files = engine::FileUtils::getInstance();
        previousAssets_ = files->getAssetRoot();
        previousWritable_ = files->getWritablePath();
        const char* assets = std::getenv("IRONMEADOW_ASSETS");
        ASSERT_NE(assets, nullptr) << "IRONMEADOW_ASSETS is not set";
        files->setAssetRoot(std::string(assets) + "/");
        writable_ = files->useTemporaryWritablePath();
        ASSERT_FALSE(writable_.empty());
        engine::UserDefaults::getInstance()->reload();
        engine::AudioEngine::getInstance()->setBackend(&audio);
        SoundPlayer::enabled = true;
        td = std::make_unique<testing_support::TestDirector>();
    }

    void TearDown() override {
        engine::TextureCache::getInstance()->waitForPendingLoads();
        td.reset();
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        auto* files = engine::FileUtils::getInstance();
        files->setAssetRoot(previousAssets_);
        files->setWritablePath(previousWritable_);
        engine::UserDefaults::getInstance()->reload();
        std::error_code ignored;
        std::filesystem::remove_all(writable_, ignored);
    }

    // Effects whose file name holds `name`, played since the last clear.
    int effects(const std::string& name) const { return effectsPlayed(audio, name); }

    engine::RecordingAudioBackend audio;
    std::unique_ptr<testing_support::TestDirector> td;

private:
    std::string previousAssets_;
    std::string previousWritable_;
    std::string writable_;
};
