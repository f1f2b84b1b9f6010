// The level-to-scene table.
#include "levels/SceneTable.h"

#include "levels/scenes/ScenePainters.h"

namespace contentgen {

namespace {

constexpr SupportMask kShelf = supportBit(SupportKind::Shelf);
constexpr SupportMask kTable = supportBit(SupportKind::Table);
constexpr SupportMask kFloor = supportBit(SupportKind::Floor);
constexpr SupportMask kGround = supportBit(SupportKind::Ground);
constexpr SupportMask kHook = supportBit(SupportKind::Hook);
constexpr SupportMask kWall = supportBit(SupportKind::Wall);
constexpr SupportMask kSill = supportBit(SupportKind::Sill);
constexpr SupportMask kBranch = supportBit(SupportKind::Branch);
constexpr SupportMask kWater = supportBit(SupportKind::Water);
constexpr SupportMask kSky = supportBit(SupportKind::Sky);

std::vector<SceneEntry> makeTable() {
    using namespace scenes;
    // clang-format off
    return {
        {1, "Winter cabin", paintWinterCabin, kBranch | kSky | kSill | kHook | kShelf | kTable | kFloor | kGround,
         {"clothing", "sport", "household", "food-sweet", "drink", "tool", "event"}},
        {2, "Night garden", paintNightGarden, kBranch | kHook | kSky | kSill | kShelf | kTable | kWater | kGround,
         {"plant-flower", "plant-other", "animal-bug", "light & video", "household", "tool", "food-fruit"}},
        {3, "Attic", paintAttic, kShelf | kTable | kFloor | kHook | kWall | kSill | kBranch,
         {"household", "musical-instrument", "book-paper", "clothing", "game", "light & video", "arts & crafts", "time"}},
        {4, "Harbour in the rain", paintRainyHarbour, kBranch | kHook | kSky | kSill | kTable | kWater | kShelf | kGround,
         {"transport-water", "animal-marine", "food-marine", "tool", "household", "clothing", "light & video"}},
        {5, "Kitchen garden", paintKitchenGarden, kSky | kBranch | kSill | kHook | kTable | kShelf | kGround,
         {"food-vegetable", "food-fruit", "plant-flower", "plant-other", "tool", "animal-bug", "household"}},
        {6, "Boathouse at night", paintBoathouse, kBranch | kHook | kShelf | kWall | kTable | kWater | kFloor,
         {"transport-water", "animal-marine", "tool", "household", "light & video", "sport"}},
        {7, "Candle-lit study", paintStudy, kShelf | kSill | kWall | kTable | kFloor,
         {"writing", "book-paper", "science", "office", "light & video", "time", "lock", "musical-instrument"}},
        {8, "Beach", paintBeach, kSky | kBranch | kWater | kShelf | kTable | kHook | kFloor | kGround,
         {"food-fruit", "drink", "sport", "animal-marine", "transport-water", "clothing", "food-sweet"}},
        {9, "Farmyard", paintFarmyard, kBranch | kSky | kHook | kFloor | kSill | kTable | kGround,
         {"animal-mammal", "animal-bird", "food-vegetable", "tool", "transport-ground", "plant-other", "food-prepared"}},
        {10, "Garden centre", paintGardenCentre, kHook | kSky | kSill | kShelf | kTable | kGround,
         {"plant-flower", "plant-other", "tool", "animal-bug", "food-fruit", "household"}},
        {11, "Railway platform in the rain", paintRailwayPlatform, kHook | kSill | kShelf | kWall | kTable | kFloor,
         {"transport-ground", "clothing", "mail", "office", "time", "phone", "money", "drink"}},
        {12, "Lakeside jetty", paintLakesideJetty, kBranch | kSky | kHook | kShelf | kFloor | kWater | kTable | kGround,
         {"animal-marine", "transport-water", "sport", "food-prepared", "drink", "tool", "animal-bird"}},
        {13, "Castle treasury", paintTreasury, kHook | kShelf | kWall | kTable | kFloor,
         {"award-medal", "money", "clothing", "musical-instrument", "game", "dishware", "other-object"}},
        {14, "Museum hall", paintMuseumHall, kSill | kShelf | kWall | kTable | kFloor,
         {"other-object", "musical-instrument", "award-medal", "science", "time", "arts & crafts", "animal-reptile", "book-paper"}},
        {15, "Bakery", paintBakery, kHook | kSill | kWall | kShelf | kTable | kFloor,
         {"food-prepared", "food-sweet", "food-fruit", "dishware", "drink", "household", "time"}},
        {16, "Ship's deck", paintShipDeck, kBranch | kHook | kSky | kWater | kSill | kTable | kFloor,
         {"transport-water", "animal-marine", "tool", "household", "sky & weather", "food-marine", "light & video"}},
        {17, "Village market", paintMarket, kSky | kHook | kSill | kShelf | kTable | kGround,
         {"food-fruit", "food-vegetable", "food-prepared", "drink", "money", "household", "clothing"}},
        {18, "Glasshouse", paintGlasshouse, kHook | kBranch | kSky | kShelf | kSill | kWater | kFloor,
         {"plant-flower", "plant-other", "animal-bug", "animal-bird", "food-fruit", "tool", "animal-reptile"}},
        {19, "Jeweller's shop", paintJeweller, kSill | kWall | kShelf | kTable | kFloor,
         {"money", "clothing", "time", "award-medal", "lock", "light & video", "office"}},
        {20, "Toymaker's workshop", paintWorkshop, kHook | kSill | kShelf | kWall | kTable | kFloor,
         {"tool", "game", "time", "science", "light & video", "household", "arts & crafts"}},
        {21, "Woodland clearing", paintWoodland, kBranch | kSky | kTable | kWater | kGround,
         {"animal-mammal", "plant-other", "animal-bug", "animal-bird", "food-vegetable", "food-fruit", "plant-flower"}},
        {22, "Library", paintLibrary, kShelf | kSill | kTable | kFloor,
         {"book-paper", "writing", "office", "science", "time", "light & video", "musical-instrument"}},
        {23, "Orchard", paintOrchard, kBranch | kSky | kHook | kTable | kGround,
         {"food-fruit", "animal-bird", "animal-bug", "tool", "plant-other", "plant-flower", "food-sweet", "drink"}},
        {24, "Water mill by moonlight", paintWaterMill, kBranch | kSky | kSill | kHook | kTable | kWall | kFloor | kWater | kGround,
         {"food-prepared", "food-vegetable", "tool", "household", "light & video", "plant-other", "animal-bird", "food-fruit"}},
        {25, "Lighthouse in a storm", paintLighthouse, kSky | kSill | kWater | kGround | kHook | kTable | kFloor,
         {"sky & weather", "light & video", "tool", "transport-water", "household", "clothing", "animal-marine"}},
        {26, "Tea on the terrace", paintTeaTerrace, kBranch | kHook | kSky | kSill | kTable | kShelf | kFloor,
         {"dishware", "drink", "food-sweet", "food-fruit", "plant-flower", "household", "game"}},
        {27, "Classroom", paintClassroom, kSill | kWall | kShelf | kHook | kTable | kFloor,
         {"writing", "office", "book-paper", "science", "arts & crafts", "game", "sport"}},
        {28, "Treehouse", paintTreehouse, kBranch | kSky | kWall | kSill | kShelf | kHook | kTable,
         {"game", "sport", "animal-bird", "book-paper", "light & video", "food-sweet", "animal-bug", "arts & crafts"}},
        {29, "Campsite", paintCampsite, kBranch | kSky | kHook | kShelf | kWater | kTable | kGround,
         {"food-prepared", "drink", "tool", "light & video", "sport", "clothing", "household", "dishware", "food-fruit"}},
        {30, "Barn", paintBarn, kBranch | kHook | kFloor | kTable | kSill,
         {"animal-mammal", "animal-bird", "tool", "food-vegetable", "transport-ground", "household", "plant-other"}},
    };
    // clang-format on
}

}  // namespace

const SceneEntry& sceneForLevel(int level) {
    static const std::vector<SceneEntry> table = makeTable();
    return table[static_cast<size_t>(level >= 1 && level <= 30 ? level - 1 : 0)];
}

}  // namespace contentgen
