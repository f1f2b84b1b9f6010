// Shared by the variants' suites: the generated interface art under a fresh writable folder, the
// test director, recorded sounds, and small look-ups in the running scene.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/nodes/BitmapLabel.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/RecordingAudioBackend.h"
#include "engine/services/TextureCache.h"
#include "game/progress/GameInfo.h"
#include "tests/game/GameTestFolders.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestDirector.h"

namespace variants_test {

class VariantTest : public ::testing::Test {
protected:
    // Links the generated folders into the test's own asset root, which a test may add levels
    // to; `levels` are real generated levels to link as well.
    void linkGeneratedAssets(std::initializer_list<int> levels) {
        folders.linkGenerated(realRoot, levels);
    }
    bool haveGeneratedContent() const {
        return std::filesystem::exists(std::filesystem::path(realRoot) / "texts/1.txt");
    }
    void SetUp() override {
        if (!haveGeneratedContent())
            GTEST_SKIP() << "no generated content at " << realRoot;
        engine::AudioEngine::getInstance()->setBackend(&audio);
        GameInfo::setChallenge(false);
        GameInfo::load();
    }
    void TearDown() override {
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        engine::TextureCache::getInstance()->removeAllTextures();
        GameInfo::setChallenge(false);
    }

    template <typename T>
    T* runningLayer() const {
        engine::Scene* scene = harness.director()->getRunningScene();
        if (!scene || scene->getChildren().empty())
            return nullptr;
        return dynamic_cast<T*>(scene->getChildren().front());
    }
    size_t played(const std::string& name) const { return size_t(effectsPlayed(audio, name)); }

    // Before the folders, so it is read while the real root is still set.
    std::string realRoot = engine::FileUtils::getInstance()->getAssetRoot();
    GameTestFolders folders;
    engine::RecordingAudioBackend audio;
    testing_support::TestDirector harness;
};

}  // namespace variants_test
