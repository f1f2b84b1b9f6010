// The level-to-scene table.
#include "levels/LevelTheme.h"

#include "levels/AmbientEffects.h"
#include "levels/SceneTable.h"

namespace contentgen {

namespace {

SceneKind kindFor(int level) {
    switch (level) {
        case 1:
            return SceneKind::SnowyYard;
        case 2:
        case 6:
        case 24:
            return SceneKind::NightPond;
        case 12:
            return SceneKind::DayPond;
        case 3:
        case 22:
            return SceneKind::Attic;
        case 20:
        case 30:
            return SceneKind::Cellar;
        case 4:
        case 11:
            return SceneKind::RainyStreet;
        case 5:
        case 29:
            return SceneKind::Garden;
        case 7:
            return SceneKind::CandleStudy;
        case 8:
        case 9:
        case 16:
        case 17:
        case 23:
        case 28:
            return SceneKind::OpenSky;
        case 10:
        case 18:
        case 26:
            return SceneKind::Meadow;
        case 13:
        case 14:
        case 19:
            return SceneKind::TreasureRoom;
        case 15:
        case 21:
        case 27:
            return SceneKind::SunlitWoods;
        case 25:
            return SceneKind::StormyNight;
        default:
            return SceneKind::Meadow;
    }
}

}  // namespace

const char* sceneKindName(SceneKind kind) {
    switch (kind) {
        case SceneKind::SnowyYard:
            return "snowy yard";
        case SceneKind::NightPond:
            return "pond at night";
        case SceneKind::DayPond:
            return "pond by day";
        case SceneKind::Attic:
            return "attic";
        case SceneKind::Cellar:
            return "cellar";
        case SceneKind::RainyStreet:
            return "rainy street";
        case SceneKind::Garden:
            return "garden";
        case SceneKind::CandleStudy:
            return "candle-lit study";
        case SceneKind::OpenSky:
            return "hilltop under open sky";
        case SceneKind::Meadow:
            return "meadow";
        case SceneKind::TreasureRoom:
            return "treasure room";
        case SceneKind::SunlitWoods:
            return "sunlit woods";
        case SceneKind::StormyNight:
            return "stormy night";
    }
    return "scene";
}

namespace {

// The ambient animations of the levels, in the game's upward coordinates, turned into boxes
// measured from the top.
void addEffectBoxes(LevelTheme& t) {
    auto around = [&t](double x, double yUp, double halfW, double halfH) {
        const double y = 1024 - yUp;
        t.keepClear.push_back({x - halfW, y - halfH, x + halfW, y + halfH});
    };
    switch (t.level) {
        case 2:
        case 6:
        case 12:
        case 24: {
            static const double kFrogs[][3] = {
                {2, 180, 120}, {6, 460, 215}, {12, 170, 130}, {24, 126, 226}};
            for (const auto& f : kFrogs) {
                if (f[0] == t.level) {
                    around(f[1], f[2], 48, 40);
                    t.frogX = f[1];
                    t.frogY = 1024 - f[2];
                }
            }
            break;
        }
        case 7:
            around(500, 210, 28, 62);
            break;
        case 10:
            around(560, 360, 38, 34);
            break;
        case 18:
            around(280, 580, 38, 34);
            break;
        case 26:
            around(460, 670, 38, 34);
            break;
        case 3:
        case 20:
        case 22:
        case 30: {
            // The spider lowers itself from the top edge by about 104 pixels.
            const double x = t.level == 3 ? 20 : t.level == 20 ? 580 : t.level == 22 ? 40 : 434;
            t.keepClear.push_back({x - 28, 0, x + 28, 116});
            break;
        }
        case 5:
        case 29:
            // The beetle walks from (650, 800) towards (450, 1100).
            for (int k = 0; k <= 6; ++k) {
                around(650 - 200.0 * k / 6, 800 + 300.0 * k / 6, 30, 30);
            }
            break;
        default:
            break;
    }
}

}  // namespace

LevelTheme themeForLevel(int level) {
    LevelTheme t;
    t.level = level;
    t.kind = kindFor(level);
    for (int earlier = 1; earlier < level; ++earlier) {
        t.variant += kindFor(earlier) == t.kind;
    }
    t.title = sceneKindName(t.kind);
    switch (t.kind) {
        case SceneKind::SnowyYard:
            t.light = {0.92, 0.96, 1.0, 1};
            t.preferred = {"clothing", "event",     "sport", "food-sweet",
                           "drink",    "household", "tool"};
            break;
        case SceneKind::NightPond:
            t.light = {0.62, 0.70, 0.92, 1};
            t.preferred = {"animal-amphibian", "animal-marine", "animal-bug",     "plant-flower",
                           "plant-other",      "sky & weather", "transport-water"};
            break;
        case SceneKind::DayPond:
            t.light = {1.0, 1.0, 0.97, 1};
            t.preferred = {"animal-marine",   "animal-bird", "plant-flower", "plant-other",
                           "transport-water", "sport",       "food-fruit"};
            break;
        case SceneKind::Attic:
            t.light = {0.95, 0.86, 0.72, 1};
            t.preferred = {"household", "musical-instrument", "book-paper",    "clothing",
                           "game",      "light & video",      "arts & crafts", "tool"};
            break;
        case SceneKind::Cellar:
            t.light = {0.85, 0.78, 0.66, 1};
            t.preferred = {"tool", "household", "drink",        "food-vegetable",
                           "lock", "science",   "food-prepared"};
            break;
        case SceneKind::RainyStreet:
            t.light = {0.80, 0.86, 0.94, 1};
            t.preferred = {"clothing", "transport-ground", "mail", "office",
                           "money",    "transport-sign",   "phone"};
            break;
        case SceneKind::Garden:
            t.light = {1.0, 0.98, 0.92, 1};
            t.preferred = {"plant-flower", "plant-other", "food-vegetable", "food-fruit",
                           "animal-bug",   "tool",        "animal-mammal"};
            break;
        case SceneKind::CandleStudy:
            t.light = {1.0, 0.82, 0.60, 1};
            t.preferred = {"writing",       "book-paper",         "science", "office",
                           "light & video", "musical-instrument", "lock",    "household"};
            break;
        case SceneKind::OpenSky:
            t.light = {1.0, 1.0, 1.0, 1};
            t.preferred = {"animal-bird", "sky & weather", "transport-air", "sport",
                           "event",       "plant-other",   "animal-mammal"};
            break;
        case SceneKind::Meadow:
            t.light = {1.0, 0.99, 0.94, 1};
            t.preferred = {"plant-flower", "animal-bug",  "food-fruit", "animal-mammal",
                           "sport",        "plant-other", "food-sweet"};
            break;
        case SceneKind::TreasureRoom:
            t.light = {1.0, 0.90, 0.70, 1};
            t.preferred = {"award-medal", "money",     "clothing",    "musical-instrument",
                           "game",        "household", "other-object"};
            break;
        case SceneKind::SunlitWoods:
            t.light = {1.0, 0.97, 0.86, 1};
            t.preferred = {"animal-mammal", "plant-other", "food-vegetable", "animal-bug",
                           "animal-bird",   "tool",        "food-fruit"};
            break;
        case SceneKind::StormyNight:
            t.light = {0.66, 0.70, 0.86, 1};
            t.preferred = {"sky & weather",   "light & video", "tool",
                           "transport-water", "household",     "clothing"};
            break;
    }
    addEffectBoxes(t);
    // The scene table decides the name, the families and the supports; the boxes kept clear are
    // those of the game's effect placement.
    const SceneEntry& scene = sceneForLevel(level);
    t.title = scene.name;
    t.preferred = scene.families;
    t.offers = scene.offers;
    t.keepClear.clear();
    for (const ClearBox& b : effectClearBoxes(level)) {
        t.keepClear.push_back({b.x0, b.y0, b.x1, b.y1});
    }
    return t;
}

}  // namespace contentgen
