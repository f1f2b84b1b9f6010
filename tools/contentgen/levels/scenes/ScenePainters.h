// One painter per scene. Each paints the background and the near-plane foreground, lists its
// supports and builds its light map; the scene table says which level each belongs to.
#pragma once

#include "tools/contentgen/common/Rng.h"
#include "tools/contentgen/levels/PaintedScene.h"

namespace contentgen::scenes {

// Declares the scene painters, which share one signature, so a single function pointer type can
// refer to them. A painter returns nothing and fills the PaintedScene it is given in place. The
// Rng also comes by reference, so each random draw moves the caller's generator on, and two
// painters run on the same Rng affect each other by their order. Some, such as paintTreasury and
// paintTeaTerrace, look up the level's ambient effect through s.level, so the level has to be set
// before the call.
void paintWinterCabin(PaintedScene& s, Rng& rng);
void paintNightGarden(PaintedScene& s, Rng& rng);
void paintAttic(PaintedScene& s, Rng& rng);
void paintRainyHarbour(PaintedScene& s, Rng& rng);
void paintKitchenGarden(PaintedScene& s, Rng& rng);
void paintBoathouse(PaintedScene& s, Rng& rng);
void paintStudy(PaintedScene& s, Rng& rng);
void paintBeach(PaintedScene& s, Rng& rng);
void paintFarmyard(PaintedScene& s, Rng& rng);
void paintGardenCentre(PaintedScene& s, Rng& rng);
void paintRailwayPlatform(PaintedScene& s, Rng& rng);
void paintLakesideJetty(PaintedScene& s, Rng& rng);
void paintTreasury(PaintedScene& s, Rng& rng);
void paintMuseumHall(PaintedScene& s, Rng& rng);
void paintBakery(PaintedScene& s, Rng& rng);
void paintShipDeck(PaintedScene& s, Rng& rng);
void paintMarket(PaintedScene& s, Rng& rng);
void paintGlasshouse(PaintedScene& s, Rng& rng);
void paintJeweller(PaintedScene& s, Rng& rng);
void paintWorkshop(PaintedScene& s, Rng& rng);
void paintWoodland(PaintedScene& s, Rng& rng);
void paintLibrary(PaintedScene& s, Rng& rng);
void paintOrchard(PaintedScene& s, Rng& rng);
void paintWaterMill(PaintedScene& s, Rng& rng);
void paintLighthouse(PaintedScene& s, Rng& rng);
void paintTeaTerrace(PaintedScene& s, Rng& rng);
void paintClassroom(PaintedScene& s, Rng& rng);
void paintTreehouse(PaintedScene& s, Rng& rng);
void paintCampsite(PaintedScene& s, Rng& rng);
void paintBarn(PaintedScene& s, Rng& rng);

}  // namespace contentgen::scenes
