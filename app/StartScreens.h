// The screens a host can open straight away instead of the title menu, so that every part of the
// game can be played from a command line: each mini-game, registered or not, and the start
// screen of each brain-training game of the collection that is built.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

struct StartScreen {
    std::string name;   // what the host's command line calls it ("tangram", "brain3")
    std::string title;  // what the player sees it called
    std::function<engine::Scene*()> makeScene;
};

// The brain-training games come from the collection's table, so a game added there appears here
// without more ado.
std::vector<StartScreen> startScreens();
// Null when no screen has that name.
const StartScreen* findStartScreen(const std::vector<StartScreen>& screens,
                                   const std::string& name);
