// Real folders for the game's file tests: a fresh writable folder (progress, settings, sound
// copies) and a small asset root the test fills with fixture files. Both are removed afterwards
// and the engine's previous roots come back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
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

    // Links the generated folders of `generatedRoot` into this asset root, which a test may
    // add levels to; `levels` are real generated levels to link as well.
    void linkGenerated(const std::string& generatedRoot, std::initializer_list<int> levels) const {
        namespace fs = std::filesystem;
        for (const char* folder : {"common", "dialogs", "effects", "fonts", "game", "map", "menu",
                                   "particles", "sounds", "shaders"}) {
            if (fs::exists(fs::path(generatedRoot) / folder))
                fs::create_directory_symlink(fs::path(generatedRoot) / folder,
                                             fs::path(assets_) / folder);
        }
        for (int level : levels) {
            const std::string n = std::to_string(level);
            fs::create_directories(assets_ + "levels");
            fs::create_directory_symlink(fs::path(generatedRoot) / ("levels/" + n),
                                         fs::path(assets_) / ("levels/" + n));
            for (const std::string& file : {"maps/" + n + ".dat", "texts/" + n + ".txt"}) {
                fs::create_directories(fs::path(assets_ + file).parent_path());
                fs::copy_file(fs::path(generatedRoot) / file, assets_ + file);
            }
        }
    }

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
