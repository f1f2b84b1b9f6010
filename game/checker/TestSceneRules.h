// The rules the content checker applies to one level's files, as lists of findings in the
// checker's own wording. An empty list means the files are well formed. Everything is read
// through the engine's file utilities and texture cache, relative to the asset root.
#pragma once

#include <string>
#include <vector>

namespace testscene {

// The item table against the item images (loadable, not tiny, inside the picture, 50 of them)
// and the size of the background and foreground pictures.
std::vector<std::string> checkObjects(int levelNumber);
// The description file: no empty lines, line k starts with the index k, descriptions of at
// least three characters.
std::vector<std::string> checkTexts(int levelNumber);

// One finding, with the level it is about.
struct LevelFinding {
    int levelNumber = 0;
    std::string text;
};
constexpr int kCheckedLevels = 30;
// Both rules over level numbers 1 to 30, in that order.
std::vector<LevelFinding> checkAllLevels();

}  // namespace testscene
