// The game's entry points for a host other than the phone's (the desktop host), called exactly
// as the phone's host calls the native ones: the surface callback each time a rendering surface
// exists, and the lifecycle notices. All on the rendering thread.
#pragma once

#include <string>

// First call: starts the game on a w x h pixel frame. Later calls: the context was re-created.
void ironmeadowSurfaceCreated(int width, int height);
// The same, but the first call opens the start screen of that name (app/StartScreens.h) over
// the started game instead of the title menu; Back leads from there into the game as usual.
// False (logged) when the screen cannot be made; the game then goes on to its title menu.
bool ironmeadowSurfaceCreatedAt(int width, int height, const std::string& screen);
// Replaces whatever runs by the start screen of that name; false (logged) when there is none.
bool ironmeadowOpenScreen(const std::string& screen);
// After the game ended (Back on the title menu): starts it again from the logo, as a player
// starting it anew would; the progress is read again by the title menu.
void ironmeadowRelaunch();
void ironmeadowEnteredBackground();
void ironmeadowEnteringForeground();
