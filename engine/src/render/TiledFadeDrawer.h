// Installs the GL drawing of the tiled fade transitions (GLRenderer does it at init).
#pragma once

namespace engine {

void installTiledFadeDrawer();
// Drops the drawer and its render texture (the renderer's destructor).
void releaseTiledFadeDrawer();

}  // namespace engine
