// Shared set-up of the mini-game tests: the generated asset root, a fresh writable folder and
// user defaults, a recording audio backend, a fixed random sequence and a test director.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestDirector.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/RecordingAudioBackend.h"
#include "engine/services/TextureCache.h"
#include "engine/services/UserDefaults.h"
#include "game/SoundPlayer.h"

class MiniGameTest : public ::testing::Test {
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
        srand48(12345);
        td = std::make_unique<testing_support::TestDirector>();
    }

    void TearDown() override {
        engine::TextureCache::getInstance()->waitForPendingLoads();
        td->step(2);
        td.reset();
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        auto* files = engine::FileUtils::getInstance();
        files->setAssetRoot(previousAssets_);
        files->setWritablePath(previousWritable_);
        engine::UserDefaults::getInstance()->reload();
        std::error_code ignored;
        std::filesystem::remove_all(writable_, ignored);
    }

    int effects(const std::string& name) const {
        int count = 0;
        for (const auto& call : audio.callsOf(engine::RecordingAudioBackend::Kind::PlayEffect))
            count += call.file.find(name) != std::string::npos;
        return count;
    }
    int calls(engine::RecordingAudioBackend::Kind kind) const {
        return static_cast<int>(audio.callsOf(kind).size());
    }

    // Runs the scene and returns its only layer as T.
    template <typename T>
    T* show(engine::Scene* scene) {
        EXPECT_NE(scene, nullptr);
        if (!scene)
            return nullptr;
        td->run(scene);
        td->step();
        return scene->getChildren().empty() ? nullptr
                                            : dynamic_cast<T*>(scene->getChildren().front());
    }

    template <typename T>
    T* runningLayer() const {
        engine::Scene* scene = td->director()->getRunningScene();
        if (!scene || scene->getChildren().empty())
            return nullptr;
        return dynamic_cast<T*>(scene->getChildren().front());
    }

    engine::RecordingAudioBackend audio;
    std::unique_ptr<testing_support::TestDirector> td;

private:
    std::string previousAssets_;
    std::string previousWritable_;
    std::string writable_;
};

template <typename T>
void collect(engine::Node* root, std::vector<T*>& out) {
    if (T* match = dynamic_cast<T*>(root))
        out.push_back(match);
    for (engine::Node* child : root->getChildren())
        collect(child, out);
}

template <typename T>
T* findFirst(engine::Node* root) {
    std::vector<T*> found;
    collect(root, found);
    return found.empty() ? nullptr : found.front();
}

inline engine::Vec2 worldCentre(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
}
