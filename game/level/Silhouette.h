// Draws a sprite as the dark outline of its picture, for the silhouette stage.
#pragma once

namespace engine {
class Sprite;
}

inline constexpr const char* kSilhouetteShaderKey = "kBWShaderProgram";

// Builds the silhouette program anew from its shader assets, keeps it in the shader cache under
// kSilhouetteShaderKey (replacing an earlier one) and gives it to `sprite`. False (logged) when
// the shader files cannot be read; the sprite then keeps its colours.
bool silhouette(engine::Sprite* sprite);
