// The reviewed names of the emoji the levels may hide: for each one the everyday words the text
// stages show ("Padlock", "Frying pan"), the kind of thing it is (no level holds two of a kind),
// the supports it may rest on, the places it belongs in (a hen in a farmyard, a lion nowhere) and
// how big it is. An emoji missing from the table is never used.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "tools/contentgen/levels/SupportKind.h"

namespace contentgen {

// The kinds of place a player expects to find an object in. A scene names the settings it is;
// an object belongs there when it shares one with it, or when it is an everyday thing found
// anywhere (a key, a coin, a cup).
enum class Setting : uint32_t {
    Anywhere = 1u << 0,
    Home = 1u << 1,       // rooms people live in: the attic, the study, a cabin
    Garden = 1u << 2,     // flowers, garden birds and bugs, pots and tools
    Farm = 1u << 3,       // crops, small farm creatures, barns and their tools
    Wild = 1u << 4,       // woodland creatures and plants
    Pond = 1u << 5,       // fresh water: ponds, lakes, rivers
    Sea = 1u << 6,        // the coast, harbours, beaches and ships
    Toys = 1u << 7,       // toys and games (a toy bus, a toy dinosaur)
    Study = 1u << 8,      // books, writing, school, science
    Workshop = 1u << 9,   // tools and hardware
    Market = 1u << 10,    // what a village market sells
    Treasure = 1u << 11,  // jewels, gold, fine things
    Museum = 1u << 12,    // curiosities and exhibits
    Music = 1u << 13,
    Winter = 1u << 14,
    Camp = 1u << 15,    // camping and outdoor gear, camp food
    Travel = 1u << 16,  // stations and journeys: what travellers carry
    Sport = 1u << 17,
    Party = 1u << 18,
    Picnic = 1u << 19,   // food that is carried out of doors
    Baking = 1u << 20,   // bread, cakes, sweets, tea and what makes and serves them
    Outdoor = 1u << 21,  // seen out of doors anywhere (a bluebird, a kite, a far house)
    Yard = 1u << 22,     // livestock and farm machines: only where a farm keeps them
    // Not a place but its weather: rain or a storm, where nothing of a summer's day is left
    // out (no sunglasses, no ice cream). Objects never carry it.
    FoulWeather = 1u << 23,
};
using SettingMask = uint32_t;
constexpr SettingMask settingBit(Setting s) {
    return static_cast<SettingMask>(s);
}

// How big the thing is in life. Objects are drawn at one size for fairness, so the big ones
// must be kept where that size makes sense: large things stand on the floor or the ground only,
// toward the back of it; huge things (a house, a ship) only far off, on a distant support.
enum class SizeClass : uint8_t { Tiny, Small, Middling, Large, Huge };

struct ObjectName {
    uint32_t codepoint;
    std::string_view name;  // one to three words, capitalised: "Road barrier"
    std::string_view kind;  // lower case: "padlock", "car", "shoe"
    SupportMask supports;   // the support kinds it may stand, hang, float or fly on
    SettingMask settings;   // the places it belongs in; 0: none, never picked
    SizeClass size;
};

// Whether an object of `settings` belongs in a scene that is `scene`.
constexpr bool belongsIn(SettingMask settings, SettingMask scene) {
    return (settings & (scene | settingBit(Setting::Anywhere))) != 0;
}
// Whether the object itself belongs in a scene that is `scene`: by its settings, never a
// creature or plant of warm weather (a snake, a ladybird, a cactus) in a winter scene, and never
// a thing of fine summer days (sunglasses, an ice cream, a beach umbrella) in a winter scene or
// one of foul weather.
bool belongsInScene(const ObjectName& object, SettingMask scene);
// "garden", for tables; empty for a value that is not one setting.
std::string_view settingName(Setting setting);
// The support kinds an object of `size` may use of `supports`: a large one only the floor, the
// ground and the water, a huge one only the ground and the water far off and the open sky.
SupportMask supportsForSize(SupportMask supports, SizeClass size);

// Null when the code point is not in the reviewed table: such an emoji is never used.
const ObjectName* findObjectName(uint32_t codepoint);
// The entry whose name is `name` (compared without regard to case); null when none.
const ObjectName* findObjectNameByName(std::string_view name);
// The whole table, in code point order.
std::span<const ObjectName> objectNames();

}  // namespace contentgen
