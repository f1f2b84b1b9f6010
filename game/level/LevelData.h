// The content files of one level: where they live, the description file ("texts/<n>.txt",
// one "<token> <description>" per line) and the item table ("maps/<n>.dat", records of
// id, x, y from the top, scale and layer).
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr float kLevelPictureWidth = 600.0f;
constexpr float kLevelPictureHeight = 1024.0f;

std::string levelTextsPath(int levelNumber);
std::string itemTablePath(int levelNumber);
std::string itemImagePath(int levelNumber, int id);
std::string levelBackgroundPath(int levelNumber);
std::string levelForegroundPath(int levelNumber);

// One description per non-empty line, in file order; a line holding only its token gives "".
std::vector<std::string> parseTexts(std::string_view data);

// The level's descriptions; empty (and logged) when the file is missing.
std::vector<std::string> readLevelTexts(int levelNumber);

// The description of item `id` (1-based), or "???" when the list has none for it.
std::string itemText(const std::vector<std::string>& texts, int id);

struct ItemRecord {
    int id = 0;
    int x = 0;  // left edge, pixels from the left of the picture
    int y = 0;  // top edge, pixels from the top (the file's downward y)
    float scale = 1.0f;
    int layer = 0;  // 0: under the foreground picture; anything else: above it
};

// Records in file order, up to the first one that does not parse.
std::vector<ItemRecord> parseItemTable(std::string_view data);
// The level's item table; empty (and logged) when the file is missing.
std::vector<ItemRecord> readItemTable(int levelNumber);
