// Texture coordinates of a quad's edges, as a fraction of the texture; v = 0 is the top row of the
// image.
#pragma once

namespace engine {

struct QuadUV {
    float left = 0, top = 0, right = 1, bottom = 1;
};

}  // namespace engine
