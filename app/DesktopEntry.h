// The game's entry points for a host other than the phone's (the desktop host), called exactly
// as the phone's host calls the native ones: the surface callback each time a rendering surface
// exists, and the lifecycle notices. All on the rendering thread.
#pragma once

// First call: starts the game on a w x h pixel frame. Later calls: the context was re-created.
void ironmeadowSurfaceCreated(int width, int height);
void ironmeadowEnteredBackground();
void ironmeadowEnteringForeground();
