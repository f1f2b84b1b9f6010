// Real folders for the game's file tests: a fresh writable folder (progress, settings, sound
// copies) and a small asset root the test fills with fixture files. Both are removed afterwards
// and the engine's previous roots come back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/services/FileUtils.h"
#include "engine/services/UserDefaults.h"

class GameTestFolders {
public:
    GameTestFolders() {
        auto* files = engine::FileUtils::getInstance();
        previousAssets_ = files->getAssetRoot();
        previousWritable_ = files->getWritablePath();
        writable_ = files->useTemporaryWritablePath();
        assets_ = std::filesystem::path(writable_).parent_path().string() + "-assets/";
        std::filesystem::create_directories(assets_);
        files->setAssetRoot(assets_);
        engine::UserDefaults::getInstance()->reload();
    }
    ~GameTestFolders() {
        auto* files = engine::FileUtils::getInstance();
        files->setAssetRoot(previousAssets_);
        files->setWritablePath(previousWritable_);
        engine::UserDefaults::getInstance()->reload();
        std::error_code ignored;
        std::filesystem::remove_all(writable_, ignored);
        std::filesystem::remove_all(assets_, ignored);
    }
    GameTestFolders(const GameTestFolders&) = delete;
    GameTestFolders& operator=(const GameTestFolders&) = delete;

    const std::string& writable() const { return writable_; }
    const std::string& assets() const { return assets_; }

    void writeAsset(const std::string& relative, const std::string& bytes) const {
        writeFile(assets_ + relative, bytes);
    }

    static void writeFile(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::optional<std::string> readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::string previousAssets_;
    std::string previousWritable_;
    std::string writable_;
    std::string assets_;
};

#include "engine/services/Image.h"

// A plain opaque PNG of the given size in the asset root, as the level folders hold them.
inline void writeAssetPng(const GameTestFolders& folders, const std::string& relative, int width,
                          int height) {
    std::filesystem::create_directories(
        std::filesystem::path(folders.assets() + relative).parent_path());
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 200),
                                      width, height));
    ASSERT_TRUE(image.saveToPng(folders.assets() + relative));
}
