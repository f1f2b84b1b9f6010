// A level's theme, read from the scene table.
#include "tools/contentgen/levels/LevelTheme.h"

#include "tools/contentgen/levels/SceneTable.h"

namespace contentgen {

LevelTheme themeForLevel(int level) {
    const SceneEntry& scene = sceneForLevel(level);
    LevelTheme t;
    t.level = level;
    t.title = scene.name;
    t.settings = scene.settings;
    t.offers = scene.offers;
    t.distant = scene.distant;
    t.effect = ambientEffect(level).kind;
    return t;
}

}  // namespace contentgen
