// Puts a level's hidden objects and its clutter into the painted scene: each on a support that
// suits it, its bottom on a shelf or the floor at its depth (or hung from a hook, floating on
// the water, flying in the sky), sized by that depth within the fairness floor, graded by the
// scene's light, with a contact shadow, spread over the whole picture and clear of the interface
// and of the level's animation.
#pragma once

#include <string>
#include <vector>

#include "tools/contentgen/common/EmojiFont.h"
#include "tools/contentgen/common/Rng.h"
#include "tools/contentgen/levels/AmbientEffects.h"
#include "tools/contentgen/levels/ItemPicker.h"
#include "tools/contentgen/levels/PaintedScene.h"

namespace contentgen {

// The kinds of support an object may rest on, for its size.
SupportMask objectSupports(const PickedEmoji& pick);
// Whether the support may take the object: of a kind that suits it, and far off when it is huge.
bool supportTakes(const Support& s, const PickedEmoji& pick);
// The most hidden objects the support takes (its own figure, or one by its length).
int supportCapacity(const Support& s);

struct PlacedObject {
    PickedEmoji pick;
    Canvas image{nullptr};
    int x = 0, y = 0;       // top-left in picture pixels
    int support = -1;       // index into the scene's supports
    SupportMask suits = 0;  // the kinds it was allowed to rest on
    double baseX = 0, baseY = 0;
    int layer = 0;
    int visible = 0;   // pixels with alpha >= kVisibleAlpha
    double cover = 0;  // share of them under the foreground
    std::vector<uint8_t> shape;
};

struct PlacementRules {
    int minSide = 40;             // a margin over the checker's 36 pixels
    double maxOverlap = 0.05;     // of the smaller object's visible pixels
    double maxCover = 0.26;       // under the foreground (the checker allows 30%)
    double maxInterface = 0.02;   // under the interface (the checker allows 10%)
    double maxSilhouette = 0.80;  // the checker allows 85%
    int cellCap = 13;             // objects per spread cell (the checker allows 15)
    int cellCapLast = 15;         // ... for an object that finds no other room
};

class ObjectPlacer {
public:
    ObjectPlacer(PaintedScene& scene, EmojiFont& font, std::vector<ClearBox> keepClear,
                 PlacementRules rules = {});

    // Up to `count` of the picks (in order, skipping those that find no room), nearest last.
    std::vector<PlacedObject> placeItems(const std::vector<PickedEmoji>& picks, int count,
                                         Rng& rng);
    // Clutter painted into the background around the placed objects; returns what was painted.
    std::vector<std::string> paintClutter(const std::vector<PickedEmoji>& picks,
                                          const std::vector<PlacedObject>& items, Rng& rng);
    // The shadow (or reflection) an object throws onto the background.
    void paintShadow(const PlacedObject& o);

private:
    bool trySpot(const PickedEmoji& pick, int supportIndex, double baseX, double baseY, double size,
                 double lean, PlacedObject* out) const;
    int cellOf(double x, double y) const;

    PaintedScene& scene_;
    EmojiFont& font_;
    std::vector<ClearBox> keepClear_;
    PlacementRules rules_;
};

// Grades an object's picture by the scene's light at (cx, cy): toward the light's colour and
// brightness, never so dark that it hides.
void gradeObject(Canvas& image, const SceneLight& light, double cx, double cy);

}  // namespace contentgen
