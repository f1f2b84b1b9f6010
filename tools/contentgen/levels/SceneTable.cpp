// The level-to-scene table.
#include "tools/contentgen/levels/SceneTable.h"

#include "tools/contentgen/levels/scenes/ScenePainters.h"

namespace contentgen {

namespace {

// Short names for the kinds of support a scene offers, so that a table row can join several with
// |. Joining is a plain bitwise or: the order in which a row lists them carries no meaning, and
// naming one twice changes nothing.
constexpr SupportMask kShelf = supportBit(SupportKind::Shelf);
constexpr SupportMask kTable = supportBit(SupportKind::Table);
constexpr SupportMask kFloor = supportBit(SupportKind::Floor);
// Ground and floor are separate kinds, and a scene may have both: the beach and the lakeside jetty
// do, while the library lists only the floor and the orchard only the ground.
constexpr SupportMask kGround = supportBit(SupportKind::Ground);
constexpr SupportMask kHook = supportBit(SupportKind::Hook);
constexpr SupportMask kWall = supportBit(SupportKind::Wall);
constexpr SupportMask kSill = supportBit(SupportKind::Sill);
constexpr SupportMask kBranch = supportBit(SupportKind::Branch);
constexpr SupportMask kWater = supportBit(SupportKind::Water);
// Sky is a support of its own and does not follow from the outdoor setting: the glasshouse lists
// kSky without sOutdoor.
constexpr SupportMask kSky = supportBit(SupportKind::Sky);

// The setting masks describe a scene's themes, not its supports. They have their own mask type and
// their own column, the last in each row, and are joined in the same way. The s and k prefixes
// keep the two sets apart to the eye.
constexpr SettingMask sHome = settingBit(Setting::Home);
constexpr SettingMask sGarden = settingBit(Setting::Garden);
constexpr SettingMask sFarm = settingBit(Setting::Farm);
constexpr SettingMask sWild = settingBit(Setting::Wild);
constexpr SettingMask sPond = settingBit(Setting::Pond);
constexpr SettingMask sSea = settingBit(Setting::Sea);
constexpr SettingMask sToys = settingBit(Setting::Toys);
constexpr SettingMask sStudy = settingBit(Setting::Study);
constexpr SettingMask sWorkshop = settingBit(Setting::Workshop);
constexpr SettingMask sMarket = settingBit(Setting::Market);
constexpr SettingMask sTreasure = settingBit(Setting::Treasure);
constexpr SettingMask sMuseum = settingBit(Setting::Museum);
constexpr SettingMask sMusic = settingBit(Setting::Music);
constexpr SettingMask sWinter = settingBit(Setting::Winter);
constexpr SettingMask sCamp = settingBit(Setting::Camp);
constexpr SettingMask sTravel = settingBit(Setting::Travel);
constexpr SettingMask sSport = settingBit(Setting::Sport);
constexpr SettingMask sParty = settingBit(Setting::Party);
constexpr SettingMask sPicnic = settingBit(Setting::Picnic);
constexpr SettingMask sBaking = settingBit(Setting::Baking);
constexpr SettingMask sOutdoor = settingBit(Setting::Outdoor);
constexpr SettingMask sYard = settingBit(Setting::Yard);
// Foul weather is listed in addition to the other settings and does not imply sOutdoor: the
// harbour and the lighthouse have both, the railway platform only sFoul.
constexpr SettingMask sFoul = settingBit(Setting::FoulWeather);

// Builds the rows in level order: number, title, paint function, supports, settings. The lookup
// goes by position and does not read the number, so row n must stay at index n - 1; swapping two
// rows would swap the scenes of those levels whatever their numbers say. The paint functions are
// named here but not called, so building the table draws nothing.
std::vector<SceneEntry> makeTable() {
    using namespace scenes;
    // clang-format off
    return {
        {1, "Winter cabin", paintWinterCabin, kBranch | kSky | kSill | kHook | kShelf | kTable | kFloor | kGround,
         sWinter | sHome | sOutdoor | sWild},
        {2, "Night garden", paintNightGarden, kBranch | kHook | kSky | kSill | kShelf | kTable | kWater | kGround,
         sGarden | sPond | sWild | sOutdoor},
        {3, "Attic", paintAttic, kShelf | kTable | kFloor | kHook | kWall | kSill | kBranch,
         sHome | sToys | sMusic | sSport | sTravel},
        {4, "Harbour in the rain", paintRainyHarbour, kBranch | kHook | kSky | kSill | kTable | kWater | kShelf | kGround,
         sSea | sWorkshop | sTravel | sOutdoor | sFoul},
        {5, "Kitchen garden", paintKitchenGarden, kSky | kBranch | kSill | kHook | kTable | kShelf | kGround,
         sGarden | sFarm | sOutdoor},
        {6, "Boathouse at night", paintBoathouse, kBranch | kHook | kShelf | kWall | kTable | kWater | kFloor,
         sPond | sWorkshop | sCamp | sSea},
        {7, "Candle-lit study", paintStudy, kShelf | kSill | kWall | kTable | kFloor,
         sStudy | sHome | sMusic | sMuseum},
        {8, "Beach", paintBeach, kSky | kBranch | kWater | kShelf | kTable | kHook | kFloor | kGround,
         sSea | sSport | sOutdoor | sPicnic},
        {9, "Farmyard", paintFarmyard, kBranch | kSky | kHook | kFloor | kSill | kTable | kGround,
         sYard | sFarm | sGarden | sWorkshop | sOutdoor},
        {10, "Garden centre", paintGardenCentre, kHook | kSky | kSill | kShelf | kTable | kGround,
         sGarden | sOutdoor},
        {11, "Railway platform in the rain", paintRailwayPlatform, kHook | kSill | kShelf | kWall | kTable | kFloor,
         sTravel | sPicnic | sMarket | sStudy | sFoul},
        {12, "Lakeside jetty", paintLakesideJetty, kBranch | kSky | kHook | kShelf | kFloor | kWater | kTable | kGround,
         sPond | sCamp | sSport | sPicnic | sOutdoor},
        {13, "Castle treasury", paintTreasury, kHook | kShelf | kWall | kTable | kFloor,
         sTreasure | sMusic | sMuseum | sParty | sStudy},
        {14, "Museum hall", paintMuseumHall, kSill | kShelf | kWall | kTable | kFloor,
         sMuseum | sTreasure | sMusic | sStudy},
        {15, "Bakery", paintBakery, kHook | kSill | kWall | kShelf | kTable | kFloor,
         sBaking | sMarket | sParty},
        {16, "Ship's deck", paintShipDeck, kBranch | kHook | kSky | kWater | kSill | kTable | kFloor,
         sSea | sTravel | sWorkshop | sOutdoor},
        {17, "Village market", paintMarket, kSky | kHook | kSill | kShelf | kTable | kGround,
         sMarket | sOutdoor},
        {18, "Glasshouse", paintGlasshouse, kHook | kBranch | kSky | kShelf | kSill | kWater | kFloor,
         sGarden | sPond},
        {19, "Jeweller's shop", paintJeweller, kSill | kWall | kShelf | kTable | kFloor,
         sTreasure | sMuseum | sParty | sMusic},
        {20, "Toymaker's workshop", paintWorkshop, kHook | kSill | kShelf | kWall | kTable | kFloor,
         sToys | sWorkshop | sParty | sSport},
        {21, "Woodland clearing", paintWoodland, kBranch | kSky | kTable | kWater | kGround,
         sWild | sPond | sCamp | sOutdoor},
        {22, "Library", paintLibrary, kShelf | kSill | kTable | kFloor,
         sStudy | sMuseum | sHome | sMusic},
        {23, "Orchard", paintOrchard, kBranch | kSky | kTable | kGround,
         sFarm | sGarden | sPicnic | sOutdoor},
        {24, "Water mill by moonlight", paintWaterMill, kBranch | kSky | kSill | kHook | kTable | kWall | kFloor | kWater | kGround,
         sFarm | sPond | sWorkshop | sOutdoor},
        {25, "Lighthouse in a storm", paintLighthouse, kSky | kSill | kWater | kGround | kHook | kTable | kFloor,
         sSea | sWorkshop | sOutdoor | sFoul},
        {26, "Tea on the terrace", paintTeaTerrace, kBranch | kHook | kSky | kSill | kTable | kShelf | kFloor,
         sBaking | sGarden | sParty | sOutdoor},
        {27, "Classroom", paintClassroom, kSill | kWall | kShelf | kHook | kTable | kFloor,
         sStudy | sToys | sSport | sMusic},
        {28, "Treehouse", paintTreehouse, kBranch | kSky | kWall | kSill | kShelf | kHook | kTable | kGround,
         sToys | sWild | sCamp | sSport | sPicnic | sOutdoor | sParty},
        {29, "Campsite", paintCampsite, kBranch | kSky | kHook | kShelf | kWater | kTable | kGround,
         sCamp | sPond | sPicnic | sOutdoor | sSport | sTravel},
        {30, "Barn", paintBarn, kBranch | kHook | kFloor | kTable | kSill,
         sYard | sFarm | sWorkshop | sCamp},
    };
    // clang-format on
}

}  // namespace

// Finds the scene for a level counted from 1. A number outside 1 to 30 gets the first row instead
// of an error, so a caller cannot tell from the result that its level was out of range.
const SceneEntry& sceneForLevel(int level) {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid between calls. Being const, the table cannot gain rows later, which would move
    // the entries.
    static const std::vector<SceneEntry> table = makeTable();
    // The range is checked before the subtraction and the cast, so no negative number becomes a
    // huge index. Level 1 gives index 0 and level 30 index 29, the barn; 0, -5 and 31 all give
    // index 0, the winter cabin. The 30 must match the number of rows, because operator[] does no
    // bounds check: change both together when adding or removing a level.
    return table[static_cast<size_t>(level >= 1 && level <= 30 ? level - 1 : 0)];
}

}  // namespace contentgen
