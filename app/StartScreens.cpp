// The named start screens: the eleven mini-games and the built brain-training games.
#include "app/StartScreens.h"

#include "braintraining/BrainTrainingGameStarter.h"
#include "braintraining/Games.h"
#include "minigames/catchathief/GameScene.h"
#include "minigames/icecubejump/GameScene.h"
#include "minigames/jigsaw/GameScene.h"
#include "minigames/matches/GameScene.h"
#include "minigames/movingboxes/GameScene.h"
#include "minigames/puzzle4096/GameScene.h"
#include "minigames/quickmatch/GameScene.h"
#include "minigames/stayintheline/GameScene.h"
#include "minigames/sweep/GameScene.h"
#include "minigames/tangram/GameScene.h"
#include "minigames/trueorfalse/GameScene.h"

namespace {

// Builds the list of named screens, each pairing a name and a title with a function that makes the
// scene. The mini-games are written out by type, while the brain-training entries are made from
// Games::all(). Building the list makes no scene: T::scene() or the starter runs when makeScene is
// called.
template <typename T>
StartScreen miniGame(const char* name) {
    return {name, T::getName(), [] { return T::scene(); }};
}

// Titles of the collection are spaced for its own font; one space reads better in a list.
std::string singleSpaced(const std::string& text) {
    std::string out;
    // A space is dropped when the last character kept is a space, so three spaces between words
    // become one. A leading run also shrinks to one space rather than none, as the first is kept
    // while out is empty.
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ')
            out += c;
    return out;
}

}  // namespace

std::vector<StartScreen> startScreens() {
    std::vector<StartScreen> screens = {
        miniGame<puzzle4096::GameScene>("4096"),
        miniGame<trueorfalse::GameScene>("trueorfalse"),
        miniGame<jigsaw::GameScene>("jigsaw"),
        miniGame<tangram::GameScene>("tangram"),
        miniGame<sweep::GameScene>("sweep"),
        miniGame<movingboxes::GameScene>("movingboxes"),
        miniGame<matchespuzzle::GameScene>("matches"),
        miniGame<catchathief::GameScene>("catchathief"),
        miniGame<icecubejump::GameScene>("icecubejump"),
        miniGame<quickmatch::GameScene>("quickmatch"),
        miniGame<stayintheline::GameScene>("stayintheline"),
    };
    for (const BrainGame& game : Games::all()) {
        // Copied so that the lambda holds the number itself and not a reference to the loop's
        // game.
        const int index = game.index;
        screens.push_back({"brain" + std::to_string(index),
                           "Brain training: " + singleSpaced(game.name),
                           [index] { return BrainTrainingGameStarter::scene(index); }});
    }
    return screens;
}

// The pointer returned points into the caller's vector, which must outlive it and stay unchanged
// meanwhile.
const StartScreen* findStartScreen(const std::vector<StartScreen>& screens,
                                   const std::string& name) {
    for (const StartScreen& screen : screens)
        if (screen.name == name)
            return &screen;
    return nullptr;
}
