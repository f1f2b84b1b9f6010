// The table of the collection's games: index 1 to 15 to a new play layer or help layer.
#pragma once

class BasePlayLayer;
class BaseHelpLayer;

class Games {
public:
    // Null for an index without a game.
    static BasePlayLayer* makePlay(int index);
    static BaseHelpLayer* makeHelp(int index);
};
