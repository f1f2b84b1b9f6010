// The generic scenes of the first content, as a painter of the scene table: their surfaces are
// turned into supports (ground or floor bands, shelves, walls, open sky, tree canopies).
#include "levels/LevelTheme.h"
#include "levels/ScenePainter.h"
#include "levels/scenes/ScenePainters.h"

namespace contentgen::scenes {

void paintLegacy(PaintedScene& s, Rng& rng) {
    const LevelTheme theme = themeForLevel(s.level);
    Scene old;
    ScenePainter painter(theme, rng.fork("legacy"));
    painter.paintBase(old);
    painter.finishBackground(old);
    painter.paintForeground(old);
    const bool interior = theme.kind == SceneKind::Attic || theme.kind == SceneKind::Cellar ||
                          theme.kind == SceneKind::CandleStudy ||
                          theme.kind == SceneKind::TreasureRoom;
    for (const Surface& f : old.surfaces) {
        Support sup;
        sup.line = {{f.x0, f.yTop}, {f.x1, f.yTop}};
        sup.depth = f.yBottom - f.yTop;
        sup.sizeFar = f.sizeFar;
        sup.sizeNear = f.sizeNear;
        sup.weight = f.weight;
        if (f.onWall) {
            sup.kind = SupportKind::Wall;
        } else if (f.flyersOnly) {
            sup.kind = SupportKind::Sky;
        } else if (!f.standing) {
            sup.kind = SupportKind::Branch;
        } else if (sup.depth <= 0) {
            sup.kind = interior ? SupportKind::Shelf : SupportKind::Table;
        } else {
            sup.kind = interior ? SupportKind::Floor : SupportKind::Ground;
        }
        s.supports.push_back(sup);
    }
    s.background = std::move(old.background);
    s.foreground = std::move(old.foreground);
    s.light.map.fill(theme.light);
    s.light.colour = theme.light;
    s.light.shadowAlpha = old.shadowAlpha;
}

}  // namespace contentgen::scenes
