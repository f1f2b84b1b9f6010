// What a frame animation needs of the node it plays on: something that shows one texture at a
// time. Sprites implement it; the actions module knows nothing else about drawing.
#pragma once

namespace engine {

class Texture2D;

class FrameDisplay {
public:
    virtual ~FrameDisplay() = default;
    // Shows `frame` from now on; the display retains it as long as it shows it.
    virtual void setDisplayFrame(Texture2D* frame) = 0;
};

}  // namespace engine
