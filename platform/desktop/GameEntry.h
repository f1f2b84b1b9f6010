// What the desktop host calls in the game, in the same order and on the same occasions as the
// phone's host calls the library: the renderer's initialisation callback each time a rendering
// surface exists (the first time starts the game; later times mean the context was re-created),
// then once per frame the director's main loop, and the lifecycle notices.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace desktop {

struct GameEntry {
    // The renderer's native initialisation callback, with the surface size in pixels.
    std::function<void(int width, int height)> surfaceCreated;
    // The application goes to the background (window minimised) and comes back.
    std::function<void()> enteredBackground;
    std::function<void()> enteringForeground;
    // For the monkey: the start screens it may open at any moment, how to open one, and how to
    // start the game again after it ended.
    std::vector<std::string> screens;
    std::function<bool(const std::string& screen)> openScreen;
    std::function<void()> relaunch;
};

// The engine's sample scene: sprites, labels, a button, particles. `scene` picks one by name
// ("sample" for all of them together).
GameEntry sampleGameEntry(const std::string& scene);
// Whether `scene` names one of the sample scenes.
bool isSampleScene(const std::string& scene);

}  // namespace desktop
