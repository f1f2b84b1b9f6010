// The collection's one table of games: each game's index, name and instructions, where its start
// screen puts them, and the maker of its play layer. The start screen, the play screen and the
// host's list of start screens all read it, so a game is added in one place.
#pragma once

#include <span>

class BasePlayLayer;
class HelpLayer;

namespace engine {
class Node;
}

// Where a start screen puts the game's picture and instructions; most games keep the defaults.
struct HelpLayout {
    float pictureY = 780;  // the picture's centre is at (400, pictureY)
    float pictureScale = 0.8f;
    const char* font = "fonts/korinna-46.fnt";
    float lineWidth = 700;
    float textTop = 440;  // the instructions hang from their top centre at (400, textTop)
    float textScale = 0.8f;
};

struct BrainGame {
    int index = 0;  // 1 to 15: the game's folder of pictures, its icon and its best-score key
    const char* name = "";
    const char* instructions = "";
    BasePlayLayer* (*makePlay)() = nullptr;
    HelpLayout help;
    // What the start screen shows between the picture and the instructions; null for nothing.
    bool (*addToHelp)(engine::Node* help) = nullptr;
};

class Games {
public:
    // Every game of the collection, by index.
    static std::span<const BrainGame> all();
    // Null for an index without a game.
    static const BrainGame* find(int index);
    static BasePlayLayer* makePlay(int index);
    static HelpLayer* makeHelp(int index);
};
