// The reviewed object table, written by hand after looking at each glyph: the name a child would
// give it, its kind (what a player could take it for: a taxi is a car, a tulip a flower), where
// it may rest, the places it belongs in and its size in life. Animals of zoos and the wild far
// away, weather, rides and street furniture belong nowhere: no scene of ours is their place, and
// a vehicle belongs with the toys, where a bus at the size of a cup reads as what it is. Nothing
// here is a weapon, tobacco, alcohol, a drug, an injury or death.
#include "tools/contentgen/levels/ObjectNames.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace contentgen {

namespace {

// The unnamed namespace keeps words as common as these out of other files. A table row joins them
// with |, which reads as "may rest on any of these", not "needs them all". Shelf is among the
// supports that supportsForSize() strips from Large and Huge objects: Castle is written Ground |
// Shelf, but being Huge it comes out with Ground alone.
constexpr SupportMask Shelf = supportBit(SupportKind::Shelf);
// An object listed with Table alone, such as Pancakes or Butter, has a single chance: in a scene
// that offers no table it suits nothing. Adding Shelf to such a row widens the range of scenes it
// can turn up in.
constexpr SupportMask Table = supportBit(SupportKind::Table);
// Floor and Ground are separate bits, so a row that allows both has to name both, as Dog does.
// Size treats them differently too: supportsForSize() keeps Floor for a Large object and drops it
// for a Huge one, so Tram, written Ground | Floor and Huge, is left with Ground.
constexpr SupportMask Floor = supportBit(SupportKind::Floor);
// Survives the filters for Large and for Huge, so a big object listed with Ground keeps at least
// one support. Ladder, Large with Floor | Ground | Wall, keeps the first two; Giraffe, Huge with
// Ground alone, keeps what it has.
constexpr SupportMask Ground = supportBit(SupportKind::Ground);
// Of use to objects up to Middling size, as supportsForSize() drops it above that. Disco ball is
// Small and has Hook as its one support; raising its size to Large would leave it an empty mask
// and no place to rest.
constexpr SupportMask Hook = supportBit(SupportKind::Hook);
// Dropped for Large and Huge objects. Wall clock and Painting rest on a wall alone and keep it
// because they are Mid. Door is Large with Wall | Floor, so it is left with Floor.
constexpr SupportMask Wall = supportBit(SupportKind::Wall);
// Reaches the rows in two ways: through Tabletop, which adds Shelf and Table as well, or by itself
// where those two would be wrong, as for Snowflake and Ladybug. Cat takes Sill and Shelf but
// leaves Table out, so it cannot use Tabletop. A change to Tabletop alters all rows written with
// it at once.
constexpr SupportMask Sill = supportBit(SupportKind::Sill);
// Dropped above Middling size. Leopard is Large with Ground | Branch, so it comes out of
// supportsForSize() with Ground; Koala is Mid with Branch alone and keeps it.
constexpr SupportMask Branch = supportBit(SupportKind::Branch);
// Kept at all sizes, so sea creatures listed with Water alone still have a place when they are
// big: Shark as Large and Whale as Huge both come through supportsForSize() unchanged.
constexpr SupportMask Water = supportBit(SupportKind::Water);
// Kept for Huge objects but not for Large ones, so the filters are not steps on one scale where
// bigger means fewer choices. Airplane is Huge with Sky alone and keeps it; the same row marked
// Large would be left with nothing.
constexpr SupportMask Sky = supportBit(SupportKind::Sky);
// Small things that stand on a shelf, a table or a window sill.
constexpr SupportMask Tabletop = Shelf | Table | Sill;

// An empty mask, for objects that no setting claims. Such rows still stand in the table, so
// findObjectName(), findObjectNameByName() and objectNames() hand them out like the rest. Joining
// it with another setting by | would add nothing, so it stands alone in its rows.
constexpr SettingMask Nowhere = 0;
// A bit of its own, not a mask with all bits set, so code that tests an object's mask for one
// named setting does not find that setting through Anywhere. Some rows name settings beside it, as
// Coffee cup does with Travel and Glasses with Travel and Treasure; dropping those as redundant
// would change the mask that belongsIn() sees.
constexpr SettingMask Anywhere = settingBit(Setting::Anywhere);
// Settings say where a thing belongs and supports say what can hold it, and the two are
// independent. Telephone lists Home among its settings, yet it also needs a table, a shelf or a
// wall there. In a row the supports come first and the settings second.
constexpr SettingMask Home = settingBit(Setting::Home);
constexpr SettingMask Garden = settingBit(Setting::Garden);
constexpr SettingMask Farm = settingBit(Setting::Farm);
constexpr SettingMask Wild = settingBit(Setting::Wild);
// Several pond animals, such as Frog and Turtle, are of kinds barred in winter, so a scene with
// both Pond and Winter gets fewer objects than this bit alone suggests. Beaver and Duck are of
// other kinds and stay.
constexpr SettingMask Pond = settingBit(Setting::Pond);
constexpr SettingMask Sea = settingBit(Setting::Sea);
// Size goes with this setting for the vehicles. Bus is listed as a toy and Small, so it keeps both
// Ground and Floor; Trolleybus is Nowhere and Huge. Marking Bus as Huge would take Floor from it
// in supportsForSize(), and it could no longer stand on a playroom floor.
constexpr SettingMask Toys = settingBit(Setting::Toys);
constexpr SettingMask Study = settingBit(Setting::Study);
constexpr SettingMask Workshop = settingBit(Setting::Workshop);
constexpr SettingMask Market = settingBit(Setting::Market);
constexpr SettingMask Treasure = settingBit(Setting::Treasure);
constexpr SettingMask Museum = settingBit(Setting::Museum);
constexpr SettingMask Music = settingBit(Setting::Music);
// Does two jobs. In an object's row it is a setting like the others, as for Skis and Snowman. In a
// scene's mask it also switches on both bans in belongsInScene(), the one on warm-weather kinds
// and the one on fine-day names, so adding it to a scene takes objects away as well as bringing
// some in.
constexpr SettingMask Winter = settingBit(Setting::Winter);
constexpr SettingMask Camp = settingBit(Setting::Camp);
constexpr SettingMask Travel = settingBit(Setting::Travel);
constexpr SettingMask Sport = settingBit(Setting::Sport);
constexpr SettingMask Party = settingBit(Setting::Party);
constexpr SettingMask Picnic = settingBit(Setting::Picnic);
constexpr SettingMask Baking = settingBit(Setting::Baking);
// Carries many of the things seen at a distance: House and Cottage on the ground, Airplane and
// Helicopter in the sky, all of them Huge. Smaller things such as Balloon and Backpack have it
// too, so the bit says nothing about size.
constexpr SettingMask Outdoor = settingBit(Setting::Outdoor);
// Separate from Farm, and the split matters for animals. Cow, Horse, Hen and Pig have Yard and not
// Farm, while Chick, Rat and Cat have Farm and not Yard. A scene whose mask has Farm without Yard
// therefore does not claim a cow by setting. Duck and Goose have Yard beside Pond.
constexpr SettingMask Yard = settingBit(Setting::Yard);

// supportsForSize() treats Tiny, Small and Mid alike and leaves their supports as written. Moving
// a row among these three does not change where it may rest, though the size still travels with
// the entry for code that reads it.
constexpr SizeClass Tiny = SizeClass::Tiny;
constexpr SizeClass Small = SizeClass::Small;
constexpr SizeClass Mid = SizeClass::Middling;
// The first size at which supports are taken away: Floor, Ground and Water remain. Before raising
// a row to Large, see that it lists at least one of these, or it will have nothing to rest on.
// Sofa passes with Floor, while Window, on Wall alone, does not.
constexpr SizeClass Large = SizeClass::Large;
// Leaves Ground, Water and Sky, so an object of this size has no indoor support at all, Floor
// included. That is why Christmas tree, meant to stand on a floor as well, is Large, while Pine
// tree, with Ground alone, can be Huge.
constexpr SizeClass Huge = SizeClass::Huge;

// Columns in order: code point, name, kind, supports, settings, size. Names are matched exactly by
// the fine-day list in belongsInScene() and kinds by its warm-weather list, so renaming "Sandal"
// or the kind "beetle" here silently lifts a ban unless that list changes too. Several rows may
// share a kind, as Dog, Guide dog and Poodle do, but a code point entered twice would leave
// findObjectName() able to reach just one of its rows. The order of the rows is free, as lookups
// use a sorted copy.
constexpr ObjectName kTable[] = {
    // ---- Mammals (the face-only pictures of animals that also have a whole body are left out)
    {0x1F412, "Monkey", "monkey", Branch | Ground, Nowhere, Mid},
    {0x1F98D, "Gorilla", "gorilla", Ground, Nowhere, Large},
    {0x1F9A7, "Orangutan", "orangutan", Branch | Ground, Nowhere, Large},
    {0x1F415, "Dog", "dog", Floor | Ground, Home | Farm | Outdoor | Travel, Mid},
    {0x1F9AE, "Guide dog", "dog", Floor | Ground, Home | Outdoor | Travel, Mid},
    {0x1F429, "Poodle", "dog", Floor | Ground, Home | Outdoor, Mid},
    {0x1F43A, "Wolf", "wolf", Ground, Wild, Mid},
    {0x1F98A, "Fox", "fox", Ground, Wild | Farm, Mid},
    {0x1F99D, "Raccoon", "raccoon", Ground | Branch, Wild | Camp, Mid},
    {0x1F408, "Cat", "cat", Floor | Ground | Sill | Shelf, Home | Farm | Outdoor | Travel | Baking,
     Small},
    {0x1F981, "Lion", "lion", Ground, Nowhere, Large},
    {0x1F405, "Tiger", "tiger", Ground, Nowhere, Large},
    {0x1F406, "Leopard", "leopard", Ground | Branch, Nowhere, Large},
    {0x1FACE, "Moose", "moose", Ground, Wild, Large},
    {0x1FACF, "Donkey", "donkey", Ground, Yard, Large},
    {0x1F40E, "Horse", "horse", Ground, Yard, Large},
    {0x1F984, "Unicorn", "unicorn", Ground, Nowhere, Large},
    {0x1F993, "Zebra", "zebra", Ground, Nowhere, Large},
    {0x1F98C, "Deer", "deer", Ground, Wild, Large},
    {0x1F9AC, "Bison", "cattle", Ground, Nowhere, Large},
    {0x1F402, "Bull", "cattle", Ground, Yard, Large},
    {0x1F403, "Buffalo", "cattle", Ground, Nowhere, Large},
    {0x1F404, "Cow", "cattle", Ground, Yard, Large},
    {0x1F416, "Pig", "pig", Ground, Yard, Mid},
    {0x1F417, "Wild boar", "pig", Ground, Wild, Large},
    {0x1F40F, "Ram", "sheep", Ground, Yard, Mid},
    {0x1F411, "Sheep", "sheep", Ground, Yard, Mid},
    {0x1F410, "Goat", "goat", Ground, Yard, Mid},
    {0x1F42A, "Camel", "camel", Ground, Nowhere, Large},
    {0x1F999, "Llama", "llama", Ground, Nowhere, Large},
    {0x1F992, "Giraffe", "giraffe", Ground, Nowhere, Huge},
    {0x1F418, "Elephant", "elephant", Ground, Nowhere, Huge},
    {0x1F9A3, "Mammoth", "elephant", Ground, Nowhere, Huge},
    {0x1F98F, "Rhino", "rhino", Ground, Nowhere, Large},
    {0x1F99B, "Hippo", "hippo", Ground | Water, Nowhere, Large},
    {0x1F401, "Mouse", "mouse", Floor | Ground | Shelf | Table, Home | Farm | Wild | Baking, Small},
    {0x1F400, "Rat", "mouse", Floor | Ground, Farm, Small},
    {0x1F439, "Hamster", "hamster", Floor | Shelf | Table, Home | Toys, Small},
    {0x1F407, "Rabbit", "rabbit", Ground | Floor, Garden | Farm | Wild, Small},
    {0x1F43F, "Squirrel", "squirrel", Branch | Ground, Wild | Garden, Small},
    {0x1F9AB, "Beaver", "beaver", Ground | Water, Pond | Wild, Mid},
    {0x1F994, "Hedgehog", "hedgehog", Ground, Garden | Wild, Small},
    {0x1F987, "Bat", "bat", Sky | Branch, Wild | Camp, Small},
    {0x1F43B, "Bear", "bear", Ground, Nowhere, Large},
    {0x1F428, "Koala", "koala", Branch, Nowhere, Mid},
    {0x1F43C, "Panda", "panda", Ground, Nowhere, Large},
    {0x1F9A5, "Sloth", "sloth", Branch, Nowhere, Mid},
    {0x1F9A6, "Otter", "otter", Water | Ground, Pond | Sea, Mid},
    {0x1F9A8, "Skunk", "skunk", Ground, Wild, Small},
    {0x1F998, "Kangaroo", "kangaroo", Ground, Nowhere, Large},
    {0x1F9A1, "Badger", "badger", Ground, Wild, Mid},
    {0x1F43E, "Paw prints", "paw prints", Ground | Floor, Nowhere, Small},

    // ---- Birds ("Bluebird", not "Bird": every bird is a bird)
    {0x1F983, "Turkey", "turkey", Ground, Yard, Mid},
    {0x1F414, "Hen", "chicken", Ground, Yard, Mid},
    {0x1F413, "Rooster", "chicken", Ground, Yard, Mid},
    {0x1F423, "Hatching chick", "chick", Ground | Table | Shelf, Farm, Small},
    {0x1F424, "Chick", "chick", Ground | Table | Shelf, Farm | Garden, Small},
    {0x1F426, "Bluebird", "bluebird", Branch | Sky | Ground, Garden | Wild | Outdoor, Small},
    {0x1F427, "Penguin", "penguin", Ground | Water, Nowhere, Mid},
    {0x1F54A, "Dove", "dove", Branch | Sky | Ground, Garden | Outdoor, Small},
    {0x1F985, "Eagle", "eagle", Sky | Branch, Wild, Mid},
    {0x1F986, "Duck", "waterbird", Water | Ground, Pond | Yard, Mid},
    {0x1F9A2, "Swan", "waterbird", Water, Pond, Mid},
    {0x1FABF, "Goose", "waterbird", Water | Ground, Pond | Yard, Mid},
    {0x1F989, "Owl", "owl", Branch, Wild | Farm, Small},
    {0x1FAB6, "Feather", "feather", Tabletop | Floor | Ground, Anywhere, Small},
    {0x1F9A9, "Flamingo", "flamingo", Water | Ground, Nowhere, Mid},
    {0x1F99A, "Peacock", "peacock", Ground, Nowhere, Mid},
    {0x1F99C, "Parrot", "parrot", Branch, Sea, Mid},

    // ---- Reptiles, frogs, sea creatures
    {0x1F438, "Frog", "frog", Water | Ground, Pond | Garden, Small},
    {0x1F40A, "Crocodile", "crocodile", Water | Ground, Nowhere, Large},
    {0x1F422, "Turtle", "turtle", Ground | Water, Pond | Sea, Small},
    {0x1F98E, "Lizard", "lizard", Ground | Wall | Branch, Garden, Small},
    {0x1F40D, "Snake", "snake", Ground | Branch, Wild, Mid},
    {0x1F409, "Dragon", "dragon", Ground | Sky, Nowhere, Huge},
    {0x1F995, "Dinosaur", "dinosaur", Ground, Toys | Museum, Small},
    {0x1F996, "T-Rex", "dinosaur", Ground, Toys | Museum, Small},
    {0x1F40B, "Whale", "whale", Water, Sea, Huge},
    {0x1F42C, "Dolphin", "dolphin", Water, Sea, Large},
    {0x1F9AD, "Seal", "seal", Water | Ground, Sea, Mid},
    {0x1F41F, "Fish", "fish", Water, Pond | Sea, Small},
    {0x1F420, "Tropical fish", "fish", Water, Sea, Small},
    {0x1F421, "Pufferfish", "fish", Water, Sea, Small},
    {0x1F988, "Shark", "fish", Water, Sea, Large},
    {0x1F419, "Octopus", "octopus", Water, Sea, Mid},
    {0x1F41A, "Seashell", "shell", Ground | Tabletop, Sea | Museum, Small},
    {0x1FAB8, "Coral", "coral", Water | Shelf, Sea | Museum, Small},
    {0x1FABC, "Jellyfish", "fish", Water, Sea, Small},

    // ---- Small creatures
    {0x1F40C, "Snail", "snail", Ground | Wall | Branch | Sill, Garden | Wild, Tiny},
    {0x1F98B, "Butterfly", "butterfly", Sky | Branch, Garden | Wild | Outdoor, Small},
    {0x1F41B, "Caterpillar", "caterpillar", Branch | Ground, Garden | Wild, Small},
    {0x1F41C, "Ant", "ant", Ground | Floor | Table, Garden | Wild | Camp, Tiny},
    {0x1F41D, "Bee", "bee", Sky | Branch, Garden | Farm | Outdoor, Tiny},
    {0x1FAB2, "Beetle", "beetle", Ground | Branch, Garden | Wild, Tiny},
    {0x1F41E, "Ladybug", "beetle", Ground | Branch | Sill, Garden | Wild, Tiny},
    {0x1F997, "Cricket", "cricket", Ground | Branch, Garden | Wild, Tiny},
    {0x1F577, "Spider", "spider", Wall | Branch | Hook | Ground,
     Home | Garden | Wild | Workshop | Farm, Small},
    {0x1F578, "Cobweb", "cobweb", Wall | Branch | Hook, Home | Farm | Workshop | Museum, Small},
    {0x1F99F, "Mosquito", "mosquito", Sky | Wall, Pond | Camp | Wild, Tiny},
    {0x1FAB0, "Fly", "fly", Sky | Wall | Sill | Table, Farm | Camp, Tiny},
    {0x1FAB1, "Worm", "worm", Ground, Garden | Farm, Small},

    // ---- Flowers and plants
    {0x1F490, "Bouquet", "flower", Tabletop | Floor,
     Garden | Home | Party | Market | Travel | Baking | Treasure, Small},
    {0x1F338, "Blossom", "flower", Branch | Tabletop | Ground, Garden, Small},
    {0x1FAB7, "Water lily", "flower", Water, Pond | Garden, Small},
    {0x1F3F5, "Orange flower", "flower", Ground | Tabletop, Garden, Small},
    {0x1F339, "Rose", "flower", Tabletop | Ground, Garden | Home | Market | Baking | Treasure,
     Small},
    {0x1F940, "Wilted rose", "flower", Tabletop | Ground, Home | Garden, Small},
    {0x1F33A, "Pink flower", "flower", Ground | Tabletop, Garden, Small},
    {0x1F33B, "Sunflower", "flower", Ground | Table | Sill, Garden | Farm, Small},
    {0x1F33C, "Daisy", "flower", Ground | Tabletop, Garden | Wild, Small},
    {0x1F337, "Tulip", "flower", Ground | Tabletop, Garden | Market | Baking, Small},
    {0x1FABB, "Purple flower", "flower", Ground | Tabletop, Garden, Small},
    {0x1F331, "Sprout", "sprout", Ground | Tabletop, Garden | Farm, Small},
    {0x1FAB4, "Potted plant", "pot plant", Floor | Tabletop, Garden | Home | Study | Baking, Small},
    {0x1F332, "Pine tree", "tree", Ground, Wild | Winter | Camp, Huge},
    {0x1F333, "Tree", "tree", Ground, Garden | Farm | Wild, Huge},
    {0x1F334, "Palm tree", "tree", Ground, Sea, Huge},
    {0x1F335, "Cactus", "cactus", Ground | Tabletop, Garden | Home | Baking, Small},
    {0x1F33E, "Wheat", "wheat", Ground | Table, Farm | Baking, Small},
    {0x1F33F, "Herbs", "herb", Tabletop | Ground, Garden | Market | Baking, Small},
    {0x2618, "Shamrock", "clover", Ground | Table, Garden | Wild, Small},
    {0x1F340, "Clover", "clover", Ground | Table, Garden | Wild | Farm, Small},
    {0x1F341, "Maple leaf", "leaf", Ground | Table | Floor | Branch, Wild | Garden | Outdoor,
     Small},
    {0x1F342, "Autumn leaves", "leaf", Ground | Floor | Table, Wild | Garden | Outdoor, Small},
    {0x1F343, "Leaf", "leaf", Sky | Ground, Wild | Garden | Outdoor, Small},
    {0x1FAB9, "Nest", "nest", Branch | Ground, Wild | Garden | Farm, Small},
    {0x1FABA, "Nest with eggs", "nest", Branch, Wild | Garden | Farm, Small},
    {0x1F344, "Mushroom", "mushroom", Ground | Table, Wild | Garden | Camp, Small},

    // ---- Fruit and vegetables
    {0x1F347, "Grapes", "grapes", Tabletop, Market | Farm, Small},
    {0x1F348, "Melon", "melon", Table | Shelf | Ground, Market | Farm | Garden | Baking, Mid},
    {0x1F349, "Watermelon", "melon", Table | Shelf | Ground, Market | Farm | Picnic, Mid},
    {0x1F34A, "Orange", "orange", Tabletop, Market | Picnic | Baking, Small},
    {0x1F34B, "Lemon", "lemon", Tabletop, Market | Baking, Small},
    {0x1F34C, "Banana", "banana", Tabletop, Market | Picnic | Travel | Baking, Small},
    {0x1F34D, "Pineapple", "pineapple", Table | Shelf | Ground, Market, Mid},
    {0x1F96D, "Mango", "mango", Tabletop, Market, Small},
    {0x1F34E, "Apple", "apple", Tabletop, Market | Farm | Picnic | Baking | Travel, Small},
    {0x1F34F, "Green apple", "apple", Tabletop, Market | Farm | Picnic | Baking, Small},
    {0x1F350, "Pear", "pear", Tabletop, Market | Farm | Picnic | Baking, Small},
    {0x1F351, "Peach", "peach", Tabletop, Market | Farm | Baking, Small},
    {0x1F352, "Cherries", "cherry", Tabletop, Market | Farm | Garden | Baking, Small},
    {0x1F353, "Strawberry", "strawberry", Tabletop, Market | Garden | Picnic | Baking, Small},
    {0x1FAD0, "Blueberries", "blueberry", Tabletop, Market | Garden | Baking, Small},
    {0x1F95D, "Kiwi", "kiwi", Table | Shelf, Market | Baking, Small},
    {0x1F345, "Tomato", "tomato", Tabletop, Market | Garden | Farm, Small},
    {0x1FAD2, "Olives", "olive", Table | Shelf, Market, Small},
    {0x1F965, "Coconut", "coconut", Table | Shelf | Ground, Market | Baking, Mid},
    {0x1F951, "Avocado", "avocado", Table | Shelf, Market, Small},
    {0x1F346, "Eggplant", "eggplant", Table | Shelf, Market | Garden, Small},
    {0x1F954, "Potato", "potato", Table | Shelf | Ground, Market | Farm | Garden, Small},
    {0x1F955, "Carrot", "carrot", Table | Shelf | Ground, Market | Farm | Garden, Small},
    {0x1F33D, "Corn", "corn", Table | Shelf | Ground, Market | Farm | Baking, Small},
    {0x1F336, "Chili pepper", "pepper", Table | Shelf | Hook, Market | Garden, Small},
    {0x1FAD1, "Green pepper", "pepper", Table | Shelf, Market | Garden, Small},
    {0x1F952, "Cucumber", "cucumber", Table | Shelf, Market | Garden, Small},
    {0x1F96C, "Lettuce", "lettuce", Table | Shelf | Ground, Market | Garden | Farm, Small},
    {0x1F966, "Broccoli", "broccoli", Table | Shelf, Market | Garden, Small},
    {0x1F9C4, "Garlic", "garlic", Table | Shelf | Hook, Market, Small},
    {0x1F9C5, "Onion", "onion", Table | Shelf, Market | Garden, Small},
    {0x1F95C, "Peanut", "peanut", Table | Shelf, Market | Baking, Tiny},
    {0x1FAD8, "Beans", "bean", Table | Shelf, Market, Small},
    {0x1F330, "Chestnut", "chestnut", Table | Shelf | Ground, Market | Wild | Baking, Small},
    {0x1FADA, "Ginger", "ginger", Table | Shelf, Market, Small},
    {0x1FADB, "Pea pod", "pea", Table | Shelf, Market | Garden, Small},

    // ---- Food
    {0x1F35E, "Bread", "bread", Table | Shelf, Baking | Market | Picnic, Small},
    {0x1F950, "Croissant", "croissant", Table | Shelf, Baking | Market, Small},
    {0x1F956, "Baguette", "bread", Table | Shelf, Baking | Market | Picnic, Small},
    {0x1F968, "Pretzel", "pretzel", Table | Shelf | Hook, Baking | Market | Travel, Small},
    {0x1F96F, "Bagel", "donut", Table | Shelf, Baking, Small},
    {0x1F95E, "Pancakes", "pancake", Table, Baking, Small},
    {0x1F9C7, "Waffle", "waffle", Table | Shelf, Baking, Small},
    {0x1F9C0, "Cheese", "cheese", Table | Shelf, Market | Picnic | Baking, Small},
    {0x1F357, "Chicken leg", "chicken leg", Table, Picnic | Camp, Small},
    {0x1F969, "Steak", "steak", Table, Camp, Small},
    {0x1F953, "Bacon", "bacon", Table, Camp, Small},
    {0x1F354, "Burger", "burger", Table | Shelf, Camp, Small},
    {0x1F35F, "Fries", "fries", Table | Shelf, Nowhere, Small},
    {0x1F355, "Pizza", "pizza", Table, Nowhere, Small},
    {0x1F32D, "Hot dog", "hot dog", Table, Camp | Picnic, Small},
    {0x1F96A, "Sandwich", "sandwich", Table | Shelf, Picnic | Travel | Baking, Small},
    {0x1F32E, "Taco", "taco", Table, Nowhere, Small},
    {0x1F32F, "Burrito", "burrito", Table, Nowhere, Small},
    {0x1F95A, "Egg", "egg", Tabletop, Baking | Farm | Market | Camp, Tiny},
    {0x1F373, "Frying pan", "pan", Table | Hook | Shelf, Baking | Camp | Market, Small},
    {0x1F372, "Cooking pot", "pot", Table | Floor | Shelf | Ground, Camp | Baking | Market, Mid},
    {0x1F963, "Bowl", "bowl", Table | Shelf, Baking | Market, Small},
    {0x1F957, "Salad", "salad", Table, Picnic, Small},
    {0x1F37F, "Popcorn", "popcorn", Table | Shelf | Floor, Party | Baking, Small},
    {0x1F9C8, "Butter", "butter", Table, Baking | Market, Small},
    {0x1F9C2, "Salt shaker", "salt", Table | Shelf, Baking | Camp, Small},
    {0x1F96B, "Tin can", "can", Table | Shelf | Floor | Ground, Camp, Small},
    {0x1F35A, "Bowl of rice", "rice", Table, Nowhere, Small},
    {0x1F35C, "Noodles", "noodles", Table, Nowhere, Small},
    {0x1F35D, "Spaghetti", "noodles", Table, Nowhere, Small},
    {0x1F360, "Sweet potato", "potato", Table, Market, Small},
    {0x1F363, "Sushi", "sushi", Table, Nowhere, Small},
    {0x1F364, "Fried shrimp", "shrimp", Table, Nowhere, Small},
    {0x1F95F, "Dumpling", "dumpling", Table, Nowhere, Small},
    {0x1F960, "Fortune cookie", "cookie", Table | Shelf, Nowhere, Small},
    {0x1F961, "Takeout box", "takeout box", Table | Shelf, Nowhere, Small},
    {0x1F980, "Crab", "crab", Ground | Water | Table, Sea, Small},
    {0x1F99E, "Lobster", "lobster", Table | Water | Ground, Sea, Small},
    {0x1F990, "Shrimp", "shrimp", Table | Water, Sea, Small},
    {0x1F991, "Squid", "squid", Water, Sea, Small},
    {0x1F9AA, "Oyster", "oyster", Table | Water | Ground, Sea, Small},
    {0x1F366, "Ice cream cone", "ice cream", Table | Shelf, Sea | Picnic | Party | Baking, Small},
    {0x1F368, "Ice cream", "ice cream", Table, Baking | Party, Small},
    {0x1F369, "Donut", "donut", Table | Shelf, Baking, Small},
    {0x1F36A, "Cookie", "cookie", Table | Shelf, Baking | Picnic, Small},
    {0x1F382, "Birthday cake", "cake", Table, Baking | Party, Mid},
    {0x1F370, "Slice of cake", "cake", Table | Shelf, Baking | Party, Small},
    {0x1F9C1, "Cupcake", "cake", Table | Shelf, Baking | Party, Small},
    {0x1F967, "Pie", "pie", Tabletop, Baking | Market, Small},
    {0x1F36B, "Chocolate bar", "chocolate", Table | Shelf, Baking | Picnic | Travel, Small},
    {0x1F36C, "Candy", "candy", Table | Shelf, Baking | Party | Toys, Small},
    {0x1F36D, "Lollipop", "candy", Table | Shelf, Baking | Party | Toys | Market, Small},
    {0x1F36E, "Pudding", "pudding", Table, Baking, Small},
    {0x1F36F, "Honey pot", "jar", Table | Shelf, Baking | Market | Farm, Small},
    {0x1F371, "Lunch box", "lunch box", Table | Shelf, Picnic | Study | Travel, Small},
    {0x1F359, "Rice ball", "rice", Table, Nowhere, Small},

    // ---- Drinks and tableware (no alcohol)
    {0x1F37C, "Baby bottle", "bottle", Table | Shelf | Floor, Home, Small},
    {0x1F95B, "Glass of milk", "milk", Table | Shelf, Baking | Farm, Small},
    {0x2615, "Coffee cup", "cup", Tabletop, Anywhere | Travel, Small},
    {0x1FAD6, "Teapot", "teapot", Table | Shelf, Baking | Home, Small},
    {0x1F375, "Cup of tea", "cup", Tabletop, Baking | Home | Study | Travel, Small},
    {0x1F964, "Soda cup", "cup", Table | Shelf, Picnic | Party | Travel | Baking, Small},
    {0x1F9C3, "Juice box", "juice box", Table | Shelf, Picnic | Study | Travel | Baking, Small},
    {0x1F9CB, "Bubble tea", "bubble tea", Table | Shelf, Nowhere, Small},
    {0x1F9CA, "Ice cube", "ice", Table, Nowhere, Tiny},
    {0x1F962, "Chopsticks", "chopsticks", Table, Nowhere, Small},
    {0x1F37D, "Plate", "plate", Table | Shelf, Baking | Market | Home, Small},
    {0x1F944, "Spoon", "spoon", Table | Shelf | Hook, Baking | Home | Camp, Small},
    {0x1FAD9, "Jar", "jar", Tabletop, Baking | Market | Home | Garden, Small},
    {0x1F3FA, "Vase", "vase", Table | Shelf | Floor, Home | Museum | Garden | Baking | Treasure,
     Mid},

    // ---- Places small enough to hide: seen far off on the ground
    {0x1F9ED, "Compass", "compass", Table | Shelf, Camp | Travel | Sea | Museum | Study | Treasure,
     Small},
    {0x1F5FA, "Map", "map", Wall | Table, Camp | Travel | Study | Museum | Sea, Small},
    {0x1F30D, "Globe", "globe", Table | Shelf, Study | Museum | Treasure, Small},
    {0x1F3D7, "Crane", "crane", Ground, Sea, Huge},
    {0x1FAA8, "Rock", "rock", Ground | Floor, Nowhere, Mid},
    {0x1FAB5, "Log", "log", Ground | Floor, Nowhere, Mid},
    {0x1F6D6, "Hut", "house", Ground, Nowhere, Huge},
    {0x1F3E0, "House", "house", Ground, Outdoor, Huge},
    {0x1F3E1, "Cottage", "house", Ground, Outdoor, Huge},
    {0x1F3F0, "Castle", "castle", Ground | Shelf, Outdoor, Huge},
    {0x26F2, "Fountain", "fountain", Ground, Market | Garden, Large},
    {0x26FA, "Tent", "tent", Ground, Camp, Huge},
    {0x1F3AA, "Circus tent", "tent", Ground, Nowhere, Huge},
    {0x1F3A0, "Carousel horse", "horse", Floor | Ground, Toys, Mid},
    {0x1F6DD, "Slide", "slide", Ground, Nowhere, Large},
    {0x1F3A1, "Ferris wheel", "ferris wheel", Ground, Nowhere, Huge},
    {0x1F3A2, "Roller coaster", "roller coaster", Ground, Nowhere, Huge},
    {0x1F3DD, "Island", "island", Water, Sea, Huge},
    {0x1F30B, "Volcano", "volcano", Ground, Nowhere, Huge},

    // ---- Vehicles (a taxi is a car, an ambulance a van, a fire truck a truck)
    {0x1F682, "Steam train", "train", Ground | Floor, Toys, Small},
    {0x1F686, "Train", "train", Ground | Floor, Toys, Small},
    {0x1F685, "Bullet train", "train", Ground, Nowhere, Huge},
    {0x1F69D, "Monorail", "train", Ground, Nowhere, Huge},
    {0x1F689, "Tram stop", "tram", Ground, Nowhere, Huge},
    {0x1F68A, "Tram", "tram", Ground | Floor, Nowhere, Huge},
    {0x1F68C, "Bus", "bus", Ground | Floor, Toys, Small},
    {0x1F68E, "Trolleybus", "bus", Ground, Nowhere, Huge},
    {0x1F690, "Van", "van", Ground | Floor, Toys, Small},
    {0x1F691, "Ambulance", "van", Ground | Floor, Toys, Small},
    {0x1F692, "Fire truck", "truck", Ground | Floor, Toys, Small},
    {0x1F693, "Police car", "car", Ground | Floor, Toys, Small},
    {0x1F695, "Taxi", "car", Ground | Floor, Toys, Small},
    {0x1F697, "Car", "car", Ground | Floor, Toys, Small},
    {0x1F3CE, "Race car", "car", Ground | Floor, Toys, Small},
    {0x1F6FB, "Pickup truck", "truck", Ground | Floor, Toys, Small},
    {0x1F69A, "Truck", "truck", Ground | Floor, Toys, Small},
    {0x1F69C, "Tractor", "tractor", Ground | Floor, Toys | Yard, Large},
    {0x1F3CD, "Motorbike", "motorbike", Ground | Floor, Nowhere, Large},
    {0x1F6F5, "Scooter", "scooter", Ground | Floor, Nowhere, Large},
    {0x1F6F4, "Kick scooter", "scooter", Ground | Floor, Toys, Mid},
    {0x1F9BD, "Wheelchair", "wheelchair", Floor | Ground, Nowhere, Large},
    {0x1F6B2, "Bicycle", "bicycle", Ground | Floor, Outdoor | Travel, Large},
    {0x1F6F9, "Skateboard", "skateboard", Ground | Floor, Toys | Sport, Mid},
    {0x1F6FC, "Roller skate", "skate", Ground | Floor | Shelf, Toys | Sport, Small},
    {0x1F68F, "Bus stop", "bus stop", Ground, Nowhere, Huge},
    {0x1F6E2, "Barrel", "barrel", Ground | Floor, Farm | Workshop | Sea | Market, Mid},
    {0x26FD, "Fuel pump", "pump", Ground, Nowhere, Large},
    {0x1F6DE, "Wheel", "wheel", Ground | Floor | Wall, Farm | Workshop, Mid},
    {0x1F6A8, "Siren", "siren", Table | Shelf | Ground, Nowhere, Small},
    {0x1F6A6, "Traffic light", "traffic light", Ground, Nowhere, Large},
    {0x1F6D1, "Stop sign", "sign", Ground, Nowhere, Large},
    {0x1F6A7, "Road barrier", "barrier", Ground | Floor, Nowhere, Large},
    {0x2693, "Anchor", "anchor", Floor | Ground | Water | Wall | Hook, Sea | Pond, Mid},
    {0x1F6DF, "Life ring", "life ring", Water | Wall | Hook, Sea | Pond, Mid},
    {0x26F5, "Sailboat", "boat", Water, Sea | Pond, Large},
    {0x1F6F6, "Canoe", "boat", Water | Ground, Pond | Camp, Large},
    {0x1F6A4, "Speedboat", "boat", Water, Sea | Pond, Large},
    {0x1F6E5, "Motorboat", "boat", Water, Sea | Pond, Large},
    {0x1F6F3, "Cruise ship", "ship", Water, Sea, Huge},
    {0x26F4, "Ferry", "ship", Water, Sea, Huge},
    {0x1F6A2, "Ship", "ship", Water, Sea, Huge},
    {0x2708, "Airplane", "plane", Sky, Outdoor, Huge},
    {0x1F6E9, "Small plane", "plane", Sky, Outdoor, Huge},
    {0x1FA82, "Parachute", "parachute", Sky, Outdoor, Huge},
    {0x1F4BA, "Plane seat", "chair", Floor, Nowhere, Large},
    {0x1F681, "Helicopter", "helicopter", Sky, Outdoor, Huge},
    {0x1F6A0, "Cable car", "cable car", Sky, Winter, Huge},
    {0x1F6F0, "Satellite", "satellite", Sky, Nowhere, Huge},
    {0x1F680, "Rocket", "rocket", Sky | Ground, Nowhere, Huge},
    {0x1F6F8, "Flying saucer", "flying saucer", Sky, Nowhere, Huge},
    {0x1F6CE, "Desk bell", "bell", Table | Shelf, Study | Market | Treasure | Travel | Baking,
     Small},
    {0x1F9F3, "Suitcase", "case", Floor | Ground | Shelf, Travel | Home, Mid},

    // ---- Clocks, sky and weather
    {0x231B, "Hourglass", "hourglass", Tabletop, Study | Museum | Home | Treasure, Small},
    {0x231A, "Watch", "watch", Tabletop, Treasure | Study | Home | Travel, Tiny},
    {0x23F1, "Stopwatch", "watch", Table | Shelf | Hook,
     Sport | Study | Workshop | Treasure | Travel | Baking, Small},
    {0x23F0, "Alarm clock", "clock", Tabletop, Home | Study | Treasure | Baking, Small},
    {0x1F570, "Clock", "clock", Shelf | Table | Wall,
     Home | Study | Museum | Travel | Treasure | Baking, Small},
    {0x1F552, "Wall clock", "clock", Wall, Home | Study | Travel | Workshop | Baking | Treasure,
     Mid},
    {0x1F315, "Full moon", "moon", Sky, Nowhere, Huge},
    {0x1F319, "Moon", "moon", Sky, Nowhere, Huge},
    {0x1F321, "Thermometer", "thermometer", Wall | Table | Shelf | Hook,
     Garden | Study | Home | Baking, Small},
    {0x2600, "Sun", "sun", Sky, Nowhere, Huge},
    {0x1FA90, "Planet", "planet", Sky, Nowhere, Huge},
    {0x2B50, "Star", "star", Sky | Wall | Shelf | Table, Toys | Party | Treasure, Small},
    {0x1F31F, "Shining star", "star", Sky | Wall | Shelf, Treasure, Small},
    {0x2601, "Cloud", "cloud", Sky, Nowhere, Huge},
    {0x1F327, "Rain cloud", "cloud", Sky, Nowhere, Huge},
    {0x1F329, "Storm cloud", "cloud", Sky, Nowhere, Huge},
    {0x1F32A, "Tornado", "tornado", Sky | Ground, Nowhere, Huge},
    {0x1F308, "Rainbow", "rainbow", Sky, Nowhere, Huge},
    {0x1F302, "Folded umbrella", "umbrella", Hook | Floor | Wall | Ground, Anywhere | Travel, Mid},
    {0x2602, "Umbrella", "umbrella", Hook | Floor | Ground, Anywhere | Travel, Mid},
    {0x26F1, "Beach umbrella", "umbrella", Ground, Sea, Large},
    {0x26A1, "Lightning bolt", "lightning", Sky, Nowhere, Huge},
    {0x2744, "Snowflake", "snowflake", Sky | Wall | Sill, Winter, Small},
    {0x2603, "Snowman", "snowman", Ground, Winter, Large},
    {0x2604, "Comet", "comet", Sky, Nowhere, Huge},
    {0x1F525, "Flame", "fire", Ground, Nowhere, Mid},
    {0x1F4A7, "Water drop", "drop", Sill | Table | Wall | Sky, Nowhere, Tiny},
    {0x1F30A, "Wave", "wave", Water, Nowhere, Huge},

    // ---- Parties, prizes and sport
    {0x1F383, "Pumpkin", "pumpkin", Ground | Tabletop | Floor, Farm | Garden | Market | Party, Mid},
    {0x1F384, "Christmas tree", "tree", Floor | Ground, Winter | Home, Large},
    {0x1F388, "Balloon", "balloon", Sky | Hook, Party | Toys | Outdoor | Travel | Baking, Small},
    {0x1F389, "Party popper", "party popper", Table | Shelf | Floor, Party, Small},
    {0x1F380, "Bow", "bow", Table | Shelf | Hook | Wall,
     Party | Toys | Home | Market | Baking | Treasure, Small},
    {0x1F381, "Present", "present", Table | Floor | Shelf,
     Party | Toys | Home | Winter | Travel | Baking | Treasure, Small},
    {0x1F39F, "Tickets", "ticket", Table | Shelf | Wall, Travel | Party, Small},
    {0x1F3C6, "Trophy", "trophy", Shelf | Table, Sport | Treasure | Museum | Study, Small},
    {0x1F3C5, "Medal", "medal", Hook | Wall | Table | Shelf, Sport | Treasure | Museum, Small},
    {0x1F947, "Gold medal", "medal", Hook | Wall | Table | Shelf, Sport | Treasure | Museum, Small},
    {0x26BD, "Soccer ball", "ball", Floor | Ground | Shelf, Sport | Toys, Small},
    {0x26BE, "Baseball", "ball", Floor | Ground | Shelf | Table, Sport | Toys, Small},
    {0x1F3C0, "Basketball", "ball", Floor | Ground | Shelf, Sport | Toys, Small},
    {0x1F3D0, "Volleyball", "ball", Floor | Ground | Shelf, Sport | Toys | Sea, Small},
    {0x1F3C9, "Rugby ball", "ball", Floor | Ground | Shelf, Sport | Toys, Small},
    {0x1F3BE, "Tennis racket", "racket", Floor | Ground | Wall | Hook | Table, Sport, Mid},
    {0x1F3F8, "Shuttlecock", "racket", Floor | Ground | Table | Wall | Hook, Sport, Small},
    {0x1F94F, "Flying disc", "flying disc", Ground | Sky | Floor, Sport | Toys | Sea | Camp, Small},
    {0x1F3B3, "Bowling pins", "bowling", Floor, Sport | Toys, Small},
    {0x1F3CF, "Cricket bat", "bat", Ground | Floor | Wall | Hook, Sport, Mid},
    {0x1F3D3, "Ping pong bat", "bat", Table | Floor | Hook | Wall, Sport, Small},
    {0x1F3D2, "Hockey stick", "hockey stick", Floor | Ground | Wall | Hook, Sport | Winter, Mid},
    {0x1F94A, "Boxing glove", "glove", Hook | Wall | Floor | Shelf, Sport, Small},
    {0x1F945, "Goal", "goal", Ground, Nowhere, Large},
    {0x26F3, "Golf flag", "flag", Ground, Nowhere, Large},
    {0x26F8, "Ice skate", "skate", Floor | Ground | Hook | Shelf, Winter | Sport, Small},
    {0x1F3A3, "Fishing rod", "fishing rod", Floor | Ground | Wall | Hook, Pond | Sea | Camp, Mid},
    {0x1F93F, "Diving mask", "mask", Table | Shelf | Ground | Hook, Sea | Sport, Small},
    {0x1F3BF, "Skis", "skis", Ground | Floor | Wall, Winter, Mid},
    {0x1F6F7, "Sled", "sled", Ground | Floor, Winter | Toys, Mid},
    {0x1F94C, "Curling stone", "curling stone", Floor | Ground, Winter | Sport, Small},
    {0x1F3AF, "Dartboard", "dartboard", Wall, Sport | Toys, Small},

    // ---- Toys, games and crafts
    {0x1FA80, "Yo-yo", "yo-yo", Table | Shelf | Floor | Hook, Toys, Small},
    {0x1FA81, "Kite", "kite", Sky, Outdoor, Mid},
    {0x1F3B1, "Pool ball", "ball", Table | Floor | Shelf, Toys | Sport, Tiny},
    {0x1F52E, "Crystal ball", "crystal ball", Table | Shelf, Museum | Treasure, Small},
    {0x1FA84, "Magic wand", "wand", Table | Shelf, Toys | Party, Small},
    {0x1F3AE, "Controller", "game controller", Table | Shelf | Floor, Toys, Small},
    {0x1F579, "Joystick", "game controller", Table | Shelf, Toys, Small},
    {0x1F3B2, "Dice", "dice", Table | Shelf | Floor, Toys | Home, Tiny},
    {0x1F9E9, "Puzzle piece", "puzzle", Table | Floor | Shelf, Toys | Study | Travel, Small},
    {0x1F9F8, "Teddy bear", "teddy", Floor | Tabletop, Toys | Home | Travel | Treasure, Small},
    {0x1FAA9, "Disco ball", "disco ball", Hook, Party, Small},
    {0x1FA86, "Nesting dolls", "doll", Tabletop, Toys | Home | Museum | Market | Treasure, Small},
    {0x265F, "Chess piece", "chess", Table | Shelf, Toys | Study | Museum | Home | Treasure, Small},
    {0x1F0CF, "Playing card", "playing card", Table | Shelf, Toys | Home | Party | Travel, Small},
    {0x1F3AD, "Masks", "mask", Wall | Table | Shelf, Museum | Party | Toys | Treasure, Small},
    {0x1F5BC, "Painting", "picture", Wall, Home | Museum | Study | Treasure, Mid},
    {0x1F3A8, "Paint palette", "palette", Table | Shelf | Wall, Study | Toys | Home, Small},
    {0x1F9F5, "Thread", "thread", Table | Shelf, Home | Toys | Market, Tiny},
    {0x1FAA1, "Sewing needle", "needle", Table | Shelf, Home | Toys, Tiny},
    {0x1F9F6, "Yarn", "yarn", Tabletop | Floor, Home | Toys | Market | Travel, Small},
    {0x1FAA2, "Rope", "rope", Hook | Floor | Ground | Table, Sea | Workshop | Camp | Farm | Pond,
     Mid},

    // ---- Clothes (a sneaker is a shoe, a cap a hat, goggles glasses)
    {0x1F453, "Glasses", "glasses", Tabletop, Anywhere | Travel | Treasure, Small},
    {0x1F576, "Sunglasses", "glasses", Tabletop | Ground, Sea | Camp | Travel | Treasure, Small},
    {0x1F97D, "Goggles", "glasses", Table | Shelf | Hook, Workshop | Study | Sport, Small},
    {0x1F97C, "Lab coat", "coat", Hook | Wall, Study, Mid},
    {0x1F9BA, "Safety vest", "vest", Hook | Wall | Floor, Workshop | Travel, Mid},
    {0x1F454, "Shirt and tie", "shirt", Hook | Wall, Home | Market, Mid},
    {0x1F455, "T-shirt", "shirt", Hook | Floor | Table | Wall, Home | Market | Camp | Sport, Mid},
    {0x1F45A, "Blouse", "shirt", Hook | Floor | Table, Home | Market, Mid},
    {0x1F456, "Jeans", "trousers", Hook | Floor | Table, Home | Market | Farm, Mid},
    {0x1FA73, "Shorts", "shorts", Hook | Floor | Ground | Table, Sea | Camp | Sport | Home, Small},
    {0x1F9E3, "Scarf", "scarf", Hook | Floor | Table | Branch, Anywhere | Travel, Small},
    {0x1F9E4, "Gloves", "glove", Hook | Table | Floor | Shelf, Anywhere | Travel, Small},
    {0x1F9E5, "Coat", "coat", Hook | Wall, Home | Travel | Winter, Mid},
    {0x1F9E6, "Socks", "socks", Hook | Floor | Table, Home | Market | Winter | Travel, Small},
    {0x1F457, "Dress", "dress", Hook | Wall, Home | Market, Mid},
    {0x1FA71, "Swimsuit", "swimsuit", Hook | Ground | Floor, Sea, Small},
    {0x1FAAD, "Fan", "fan", Table | Shelf | Wall, Home | Museum | Treasure, Small},
    {0x1F45B, "Purse", "purse", Table | Shelf, Treasure | Market | Home | Travel, Small},
    {0x1F45C, "Handbag", "bag", Table | Shelf | Floor | Hook, Home | Market | Travel | Treasure,
     Small},
    {0x1F6CD, "Shopping bags", "bag", Floor | Table, Market | Travel, Mid},
    {0x1F392, "Backpack", "backpack", Floor | Ground | Hook, Camp | Study | Travel | Outdoor, Mid},
    {0x1FA74, "Flip-flop", "shoe", Floor | Ground, Sea, Small},
    {0x1F45E, "Shoe", "shoe", Floor | Shelf | Ground, Home | Market | Travel, Small},
    {0x1F45F, "Sneaker", "shoe", Floor | Ground | Shelf, Sport | Home | Camp | Travel, Small},
    {0x1F460, "High heel", "shoe", Floor | Shelf, Home | Market, Small},
    {0x1F461, "Sandal", "shoe", Floor | Ground, Sea | Home, Small},
    {0x1FA70, "Ballet shoes", "shoe", Floor | Shelf | Hook, Home | Toys, Small},
    {0x1F97E, "Boot", "boot", Floor | Ground | Shelf, Winter | Farm | Camp | Garden | Travel,
     Small},
    {0x1FAAE, "Comb", "comb", Tabletop, Home | Treasure, Small},
    {0x1F451, "Crown", "crown", Table | Shelf, Treasure | Museum | Toys, Small},
    {0x1F452, "Sun hat", "hat", Hook | Table | Shelf | Wall, Garden | Sea | Market | Farm | Travel,
     Small},
    {0x1F3A9, "Top hat", "hat", Hook | Table | Shelf,
     Home | Museum | Party | Toys | Travel | Treasure, Small},
    {0x1F393, "Graduation cap", "hat", Hook | Table | Shelf, Study, Small},
    {0x1F9E2, "Cap", "hat", Hook | Table | Shelf, Sport | Camp | Home | Travel, Small},
    {0x26D1, "Helmet", "hat", Hook | Table | Shelf | Floor, Nowhere, Small},
    {0x1F484, "Lipstick", "lipstick", Tabletop, Home | Treasure, Tiny},
    {0x1F48D, "Ring", "ring", Tabletop, Treasure | Home, Tiny},
    {0x1F48E, "Diamond", "gem", Table | Shelf | Ground | Floor, Treasure | Museum, Tiny},

    // ---- Sound and music
    {0x1F4E3, "Megaphone", "megaphone", Table | Shelf | Floor, Sport | Travel, Small},
    {0x1F4EF, "Horn", "horn", Wall | Hook | Table, Music | Museum | Travel | Treasure, Small},
    {0x1F514, "Bell", "bell", Hook | Wall | Table | Shelf,
     Music | Home | Farm | Study | Sea | Travel | Baking | Treasure, Small},
    {0x1F3A4, "Microphone", "microphone", Table | Shelf, Music | Party, Small},
    {0x1F3A7, "Headphones", "headphones", Table | Shelf | Hook, Music | Home | Study | Travel,
     Small},
    {0x1F4FB, "Radio", "radio", Tabletop, Home | Workshop | Camp | Music | Travel | Baking, Small},
    {0x1F3B7, "Saxophone", "saxophone", Floor | Table | Shelf | Wall, Music, Mid},
    {0x1FA97, "Accordion", "accordion", Floor | Table | Shelf, Music, Mid},
    {0x1F3B8, "Guitar", "guitar", Floor | Wall | Hook, Music | Home | Camp | Toys, Mid},
    {0x1FA95, "Banjo", "guitar", Floor | Wall | Hook, Music | Camp | Farm, Mid},
    {0x1F3BA, "Trumpet", "trumpet", Table | Shelf | Wall | Hook, Music | Treasure, Small},
    {0x1F3BB, "Violin", "violin", Table | Shelf | Wall | Hook, Music | Museum | Treasure, Small},
    {0x1F941, "Drum", "drum", Floor | Table | Shelf, Music | Toys, Mid},
    {0x1FA98, "Hand drum", "drum", Floor | Table, Music, Mid},
    {0x1FA87, "Maracas", "maracas", Table | Shelf, Music | Toys | Party, Small},
    {0x1FA88, "Flute", "flute", Table | Shelf | Wall, Music | Treasure, Small},

    // ---- Phones, computers, cameras and lights
    {0x1F4F1, "Mobile phone", "phone", Tabletop, Anywhere, Tiny},
    {0x260E, "Telephone", "phone", Table | Shelf | Wall, Home | Study | Travel | Baking | Treasure,
     Small},
    {0x1F50B, "Battery", "battery", Table | Shelf | Floor, Workshop | Toys | Home, Tiny},
    {0x1F50C, "Plug", "plug", Floor | Wall | Table, Workshop | Home, Small},
    {0x1F4BB, "Laptop", "computer", Table, Study | Travel, Small},
    {0x1F5A5, "Computer", "computer", Table, Study, Mid},
    {0x1F5A8, "Printer", "printer", Table | Floor, Study, Mid},
    {0x2328, "Keyboard", "keyboard", Table, Study, Small},
    {0x1F5B1, "Computer mouse", "computer mouse", Table, Study, Tiny},
    {0x1F4BF, "Disc", "disc", Table | Shelf | Floor, Study | Home | Music, Small},
    {0x1F9EE, "Abacus", "abacus", Table | Shelf | Floor, Study | Toys | Museum, Small},
    {0x1F3A5, "Film camera", "camera", Table | Shelf | Floor, Home | Museum, Small},
    {0x1F4F7, "Camera", "camera", Table | Shelf, Travel | Camp | Sea | Museum | Home, Small},
    {0x1F39E, "Film strip", "film", Table | Wall | Shelf, Home | Museum, Small},
    {0x1F4FD, "Projector", "projector", Table | Shelf, Study | Home | Museum, Small},
    {0x1F3AC, "Clapperboard", "clapperboard", Table | Shelf | Floor, Nowhere, Small},
    {0x1F4FA, "Television", "television", Table | Shelf | Floor, Home, Mid},
    {0x1F50D, "Magnifying glass", "magnifier", Table | Shelf,
     Study | Museum | Home | Garden | Travel | Treasure, Small},
    {0x1F56F, "Candle", "candle", Tabletop, Home | Study | Museum | Treasure | Baking, Small},
    {0x1F4A1, "Light bulb", "bulb", Table | Shelf | Hook, Workshop | Home | Study, Small},
    {0x1F526, "Flashlight", "flashlight", Table | Shelf | Floor | Ground,
     Camp | Workshop | Home | Farm | Sea | Travel, Small},
    {0x1F3EE, "Paper lantern", "lantern", Hook | Branch, Party | Garden | Camp | Baking | Treasure,
     Small},
    {0x1FA94, "Oil lamp", "lamp", Tabletop,
     Home | Camp | Sea | Farm | Museum | Workshop | Travel | Treasure, Small},

    // ---- Books, paper, money and post
    {0x1F4D5, "Book", "book", Shelf | Table, Anywhere | Travel | Treasure, Small},
    {0x1F4D6, "Open book", "book", Table | Shelf, Study | Home | Museum, Small},
    {0x1F4DA, "Books", "book", Table | Shelf | Floor, Study | Home | Museum, Small},
    {0x1F4D3, "Notebook", "book", Table | Shelf, Anywhere | Travel, Small},
    {0x1F5D2, "Notepad", "book", Table | Shelf, Study | Home, Small},
    {0x1F4DC, "Scroll", "scroll", Table | Shelf, Museum | Study | Treasure, Small},
    {0x1F4F0, "Newspaper", "newspaper", Table | Floor | Shelf, Travel | Home | Study | Baking,
     Small},
    {0x1F516, "Bookmark", "tag", Table | Shelf, Study, Small},
    {0x1F3F7, "Price tag", "tag", Table | Shelf | Hook, Market | Treasure | Baking, Small},
    {0x1F4B0, "Money bag", "money bag", Table | Shelf | Floor, Treasure | Market | Baking, Small},
    {0x1FA99, "Coin", "coin", Table | Shelf | Ground | Floor, Anywhere, Tiny},
    {0x1F4B5, "Banknote", "money", Table | Shelf, Treasure | Market | Travel | Baking, Small},
    {0x1F4B3, "Credit card", "card", Table, Market | Travel | Treasure, Small},
    {0x1FAAA, "ID card", "card", Table, Travel | Study, Small},
    {0x1F9FE, "Receipt", "receipt", Table, Market | Baking | Travel | Treasure, Small},
    {0x2709, "Envelope", "envelope", Table | Shelf | Floor, Anywhere | Travel | Treasure, Small},
    {0x1F48C, "Love letter", "envelope", Table | Shelf, Home | Study | Travel | Treasure, Small},
    {0x1F4E6, "Parcel", "box", Floor | Table | Shelf | Ground,
     Travel | Home | Workshop | Toys | Market, Mid},
    {0x1F4EB, "Mailbox", "mailbox", Ground, Yard | Winter, Large},
    {0x1F4EE, "Postbox", "mailbox", Ground, Travel | Market, Large},

    // ---- Desk things
    {0x270F, "Pencil", "pencil", Table | Shelf, Study | Home | Toys, Small},
    {0x1F58B, "Fountain pen", "pen", Table | Shelf, Study | Museum | Treasure, Small},
    {0x1F58A, "Pen", "pen", Table | Shelf, Study | Home | Travel, Small},
    {0x1F58C, "Paintbrush", "brush", Table | Shelf, Study | Toys | Home | Workshop, Small},
    {0x1F58D, "Crayon", "crayon", Table | Shelf | Floor, Study | Toys, Small},
    {0x1F4BC, "Briefcase", "case", Floor | Table | Shelf, Travel | Study, Mid},
    {0x1F4C1, "Folder", "folder", Table | Shelf, Study, Small},
    {0x1F4C5, "Calendar", "calendar", Wall | Table, Study | Home | Workshop | Travel | Baking,
     Small},
    {0x1F4CB, "Clipboard", "clipboard", Table | Wall | Hook, Study | Workshop | Farm | Garden,
     Small},
    {0x1F4CC, "Pushpin", "pin", Wall | Table, Study, Tiny},
    {0x1F4CD, "Map pin", "pin", Wall | Table, Study, Tiny},
    {0x1F9F7, "Safety pin", "pin", Table | Shelf, Home | Toys, Tiny},
    {0x1F4CE, "Paperclip", "paperclip", Table | Shelf, Study, Tiny},
    {0x1F4CF, "Ruler", "ruler", Table | Shelf, Study | Workshop | Toys, Small},
    {0x1F4D0, "Triangle ruler", "ruler", Table | Shelf, Study | Workshop, Small},
    {0x2702, "Scissors", "scissors", Table | Shelf | Hook, Study | Home | Toys | Garden, Small},
    {0x1F5C4, "Filing cabinet", "cabinet", Floor, Study, Large},
    {0x1F5D1, "Wastebasket", "basket", Floor, Study | Home | Baking, Mid},

    // ---- Locks and tools
    {0x1F512, "Padlock", "padlock", Table | Shelf | Hook, Workshop | Treasure | Farm | Travel,
     Small},
    {0x1F513, "Open padlock", "padlock", Table | Shelf | Hook, Workshop | Treasure | Farm | Travel,
     Small},
    {0x1F511, "Key", "key", Tabletop | Hook | Floor, Anywhere | Travel, Tiny},
    {0x1F5DD, "Old key", "key", Table | Shelf | Hook | Wall,
     Home | Museum | Treasure | Study | Farm | Travel, Small},
    {0x1F528, "Hammer", "hammer", Table | Floor | Hook | Wall | Shelf, Workshop | Farm | Toys,
     Small},
    {0x26CF, "Pickaxe", "pickaxe", Ground | Floor | Wall, Workshop | Farm, Mid},
    {0x1FA83, "Boomerang", "boomerang", Table | Shelf | Ground | Wall | Sky, Toys | Museum | Sport,
     Small},
    {0x1FA9A, "Saw", "saw", Table | Wall | Hook | Floor, Workshop | Farm, Mid},
    {0x1F527, "Wrench", "wrench", Table | Wall | Hook | Floor, Workshop | Farm | Sea, Small},
    {0x1FA9B, "Screwdriver", "screwdriver", Table | Wall | Hook | Shelf, Workshop | Toys, Small},
    {0x1F529, "Nut and bolt", "bolt", Table | Shelf | Floor, Workshop | Toys, Tiny},
    {0x2699, "Gear", "gear", Table | Shelf | Floor | Wall, Workshop | Toys | Museum | Treasure,
     Small},
    {0x1F5DC, "Clamp", "clamp", Table | Shelf, Workshop, Small},
    {0x2696, "Scales", "scales", Table | Shelf, Market | Baking | Study | Treasure, Small},
    {0x26D3, "Chain", "chain", Hook | Floor | Ground, Workshop | Sea | Farm, Mid},
    {0x1FA9D, "Hook", "hook", Wall | Table | Floor, Workshop | Sea | Farm | Pond, Small},
    {0x1F9F0, "Toolbox", "toolbox", Floor | Table | Shelf, Workshop | Farm | Sea, Mid},
    {0x1F9F2, "Magnet", "magnet", Table | Shelf | Wall, Workshop | Study | Toys, Small},
    {0x1FA9C, "Ladder", "ladder", Floor | Ground | Wall, Workshop | Farm | Garden | Home, Large},

    // ---- Science
    {0x2697, "Flask", "flask", Table | Shelf, Study | Museum, Small},
    {0x1F9EA, "Test tube", "test tube", Table | Shelf, Study, Small},
    {0x1F9EC, "DNA", "dna", Wall | Table | Shelf, Study | Museum, Small},
    {0x1F52C, "Microscope", "microscope", Table | Shelf, Study | Museum, Small},
    {0x1F52D, "Telescope", "telescope", Floor | Ground | Table, Study | Museum | Home | Sea, Mid},
    {0x1F4E1, "Satellite dish", "dish", Ground | Wall | Floor, Nowhere, Large},
    {0x1FA7A, "Stethoscope", "stethoscope", Table | Hook | Shelf, Nowhere, Small},

    // ---- Around the house
    {0x1F6AA, "Door", "door", Wall | Floor, Nowhere, Large},
    {0x1FA9E, "Mirror", "mirror", Wall | Table, Home | Treasure | Museum, Small},
    {0x1FA9F, "Window", "window", Wall, Nowhere, Large},
    {0x1F6CF, "Bed", "bed", Floor, Nowhere, Large},
    {0x1F6CB, "Sofa", "sofa", Floor, Nowhere, Large},
    {0x1FA91, "Chair", "chair", Floor | Ground, Home | Study | Garden | Camp, Large},
    {0x1F6BD, "Toilet", "toilet", Floor, Nowhere, Large},
    {0x1FAA0, "Plunger", "plunger", Floor, Nowhere, Mid},
    {0x1F6BF, "Shower head", "shower", Wall, Nowhere, Small},
    {0x1F6C1, "Bathtub", "bath", Floor, Nowhere, Large},
    {0x1F9F4, "Soap pump", "soap pump", Tabletop, Home, Small},
    {0x1F9F9, "Broom", "broom", Floor | Wall | Hook | Ground,
     Home | Farm | Workshop | Baking | Garden, Mid},
    {0x1F9FA, "Basket", "basket", Floor | Table | Shelf | Ground,
     Market | Farm | Garden | Picnic | Home | Baking, Mid},
    {0x1F9FB, "Paper roll", "paper roll", Table | Shelf | Floor, Home | Camp | Baking, Small},
    {0x1FAA3, "Bucket", "bucket", Floor | Ground,
     Farm | Garden | Sea | Workshop | Camp | Pond | Home, Mid},
    {0x1F9FC, "Soap", "soap", Tabletop, Home, Small},
    {0x1FAA5, "Toothbrush", "toothbrush", Tabletop, Home | Camp, Small},
    {0x1F9FD, "Sponge", "sponge", Tabletop, Home | Baking, Small},
    {0x1F9EF, "Fire extinguisher", "extinguisher", Floor | Wall | Hook, Workshop | Travel | Sea,
     Mid},
    {0x1F6D2, "Shopping cart", "cart", Floor | Ground, Nowhere, Large},
    {0x1FAA7, "Sign", "sign", Ground | Wall, Nowhere, Mid},
};

// The table sorted by code point, built once (function-local statics are thread-safe).
const std::vector<ObjectName>& sortedTable() {
    // The lambda runs on the first call, and later calls go straight to the finished vector.
    // Because the order is made here, a new row can go beside its relatives in kTable and needs no
    // care about its code point.
    static const std::vector<ObjectName> sorted = [] {
        // kTable is constexpr and cannot be sorted in place, so the rows are copied first. Callers
        // get entries of this copy, not of kTable, and comparing their addresses with those of the
        // array would find no match.
        std::vector<ObjectName> v(std::begin(kTable), std::end(kTable));
        // std::sort does not keep the order of equal elements. Were two rows to share a code
        // point, which of them came first, and so which one findObjectName() returned, would not
        // follow from their order in the table.
        std::sort(v.begin(), v.end(), [](const ObjectName& a, const ObjectName& b) {
            // The same key and direction as the comparison in findObjectName(). Its binary search
            // relies on this order, so the two have to change together; sorting by name here, for
            // example, would make that lookup miss entries that are present.
            return a.codepoint < b.codepoint;
        });
        return v;
    }();
    // Hands out the shared vector by reference. The lookups return pointers into it and
    // objectNames() a view of it, so it must not be copied on the way out: pointers into a
    // temporary copy would dangle once the call ended. It is const, so nothing moves its elements
    // later.
    return sorted;
}

// Both views must have the same length and agree byte by byte once lowered, so "t-rex" equals
// "T-Rex" but "T Rex" does not. Two empty views are equal. There is no trimming, so a stray space
// in the text searched for makes the match fail.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // The length test has to come first. This form of std::equal takes no end for the second range
    // and reads as many characters of b as a has, so a shorter b would be read past its end.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower takes an int that must fit an unsigned char or be EOF. Where char is
               // signed, a byte of an accented letter in UTF-8 is negative, and passing it without
               // the cast would be undefined behaviour.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Turns one setting into the word for it. It takes a single enumerator, not a mask, so a caller
// with a scene's mask has to go through its bits one at a time. The views point at string
// literals, so they stay valid for the whole run and need no copy.
std::string_view settingName(Setting setting) {
    // There is no default label, which lets a compiler that checks switches over enums warn when a
    // new setting has no word here. Adding a default would silence that warning. A new setting
    // also needs a short mask near the top of the file before rows can use it.
    switch (setting) {
        case Setting::Anywhere:
            return "anywhere";
        case Setting::Home:
            return "home";
        case Setting::Garden:
            return "garden";
        case Setting::Farm:
            return "farm";
        case Setting::Wild:
            return "wild";
        case Setting::Pond:
            return "pond";
        case Setting::Sea:
            return "sea";
        case Setting::Toys:
            return "toys";
        case Setting::Study:
            return "study";
        case Setting::Workshop:
            return "workshop";
        case Setting::Market:
            return "market";
        case Setting::Treasure:
            return "treasure";
        case Setting::Museum:
            return "museum";
        case Setting::Music:
            return "music";
        case Setting::Winter:
            return "winter";
        case Setting::Camp:
            return "camp";
        case Setting::Travel:
            return "travel";
        case Setting::Sport:
            return "sport";
        case Setting::Party:
            return "party";
        case Setting::Picnic:
            return "picnic";
        case Setting::Baking:
            return "baking";
        case Setting::Yard:
            return "yard";
        case Setting::Outdoor:
            return "outdoor";
        // Has a word here but no short mask above, because it describes a scene and not a home for
        // objects: no row of the table carries it. Its effect comes in belongsInScene(), where it
        // bars the fine-day names.
        case Setting::FoulWeather:
            return "foul weather";
    }
    // Reached when the value matches none of the cases, such as a number cast to Setting. The view
    // is empty and its data() is null, so it should not be handed to code that expects a C string.
    return {};
}

// Narrows the supports written in a row to those that can hold an object of the given size. It can
// take bits away but never adds one, and the result may be 0: Window is Wall and Large, and Wall &
// (Floor | Ground | Water) leaves nothing. A caller has to be ready for an object with no place to
// rest.
SupportMask supportsForSize(SupportMask supports, SizeClass size) {
    switch (size) {
        case SizeClass::Large:
            // Satellite dish, Ground | Wall | Floor, comes out as Ground | Floor. Sky is absent on
            // purpose of the mask, so a flying object marked Large loses its place even though a
            // Huge one keeps it.
            return supports & (Floor | Ground | Water);
        case SizeClass::Huge:
            // Floor gives way to Sky compared with the case above. Castle, Ground | Shelf, becomes
            // Ground; Dragon, Ground | Sky, keeps both.
            return supports & (Ground | Water | Sky);
        default:
            // Tiny, Small and Middling come here with their mask unchanged. A size added to the
            // enum later would land here as well and go unfiltered, without a compiler warning
            // about a missing case under the usual checks, because default covers it.
            return supports;
    }
}

// Decides whether an object fits a scene in three steps: its settings must match, then winter bars
// certain kinds, then winter or foul weather bars certain names. The later steps can only refuse.
// It looks at place and weather alone; supports and size are not consulted, so a true result does
// not mean the scene has somewhere to put the object.
bool belongsInScene(const ObjectName& object, SettingMask scene) {
    // Comes first because the bans below cannot bring an object in. Snowman has Winter as its one
    // setting, so its fate in a summer garden is settled here and the weather lists are not
    // searched.
    if (!belongsIn(object.settings, scene)) {
        return false;
    }
    // Holds kinds, not names, so one word covers all rows of that kind: "beetle" bars both Beetle
    // and Ladybug. The comparison is exact, including case, and the table writes its kinds in
    // lower case. Butterfly and bee appear here and again among the fine-day names below, because
    // this list is used in winter alone while the other also works in foul weather.
    static constexpr std::string_view kWarmWeather[] = {
        "frog", "crocodile", "turtle", "lizard",  "snake",    "snail", "butterfly", "caterpillar",
        "ant",  "bee",       "beetle", "cricket", "mosquito", "fly",   "worm",      "cactus"};
    // A scene may have several settings, so this tests one bit instead of comparing the whole
    // mask: Home | Winter counts as winter just as Winter alone does.
    const bool winter = (scene & settingBit(Setting::Winter)) != 0;
    // The ban holds for the whole scene, whichever setting let the object in. Frog has Pond |
    // Garden, so in a scene of Pond | Winter it passes the first test through Pond and is turned
    // away here. Otter, of a kind not listed, goes on.
    if (winter && std::find(std::begin(kWarmWeather), std::end(kWarmWeather), object.kind) !=
                      std::end(kWarmWeather)) {
        return false;
    }
    // By name, not kind: goggles are glasses too, and a sandal a shoe, but only these say summer.
    static constexpr std::string_view kFineDays[] = {
        "Sunglasses", "Ice cream cone", "Ice cream", "Beach umbrella", "Butterfly",
        "Swimsuit",   "Flip-flop",      "Sandal",    "Shorts",         "Sun hat",
        "Watermelon", "Kite",           "Bee",       "Ladybug"};
    // Winter counts as foul weather by itself, so a winter scene need not carry the FoulWeather
    // bit. The reverse does not hold: in a scene of Garden | FoulWeather, Snail and Worm stay,
    // since the list of kinds applies to winter alone, while Butterfly, Bee and Ladybug go by
    // name.
    const bool foul = winter || (scene & settingBit(Setting::FoulWeather)) != 0;
    // In fine weather the search is skipped and the answer is true. Otherwise the full name must
    // differ from all those listed. Beach umbrella is refused while Umbrella passes, though both
    // are of the kind "umbrella"; a ban by kind would have removed the very thing a rainy scene
    // calls for. Watermelon and Melon part in the same way.
    return !foul || std::find(std::begin(kFineDays), std::end(kFineDays), object.name) ==
                        std::end(kFineDays);
}

// Finds an entry by binary search over the sorted copy, or returns null when the code point has no
// row. The pointer leads into the shared table, so callers may keep it but do not own it and must
// not delete it. It takes one code point, so an emoji made of several has to be reduced to one
// before the call.
const ObjectName* findObjectName(uint32_t codepoint) {
    const std::vector<ObjectName>& table = sortedTable();
    // Gives the first entry whose code point is not below the one sought, which need not be equal
    // to it. Looking for 0x1F415 lands on Dog itself; looking for 0x1F430, which has no row, lands
    // on the next one up, Frog at 0x1F438.
    auto it = std::lower_bound(
        table.begin(), table.end(), codepoint,
        [](const ObjectName& entry, uint32_t value) { return entry.codepoint < value; });
    // The end test must come before the entry is read: a value above the last code point, 0x1FADB,
    // gives end(), which cannot be dereferenced. The equality test then rejects near misses such
    // as Frog for 0x1F430. &*it turns the iterator into a plain pointer to the element.
    return it != table.end() && it->codepoint == codepoint ? &*it : nullptr;
}

// Looks for the display name, not the kind: "poodle" finds Poodle and "dog" finds Dog, but
// "waterbird", which is a kind and no row's name, finds nothing. An empty text also gives null, as
// no row has an empty name. The pointer has the same lifetime as one from findObjectName().
const ObjectName* findObjectNameByName(std::string_view name) {
    // The copy is ordered by code point, which is no help for names, so this goes through the
    // entries one by one. If two rows had the same name, the one with the lower code point would
    // win, wherever they stood in kTable.
    for (const ObjectName& entry : sortedTable()) {
        // Case is ignored here, unlike in the lists of belongsInScene(). A name in the wrong case
        // is therefore still found by this lookup but would not trigger a weather ban if it were
        // written so in the table.
        if (equalsIgnoringCase(entry.name, name)) {
            return &entry;
        }
    }
    // Null is the one sign of failure, so a caller has to test for it before using the entry; a
    // misspelt name ends here.
    return nullptr;
}

// A view of the whole table in code point order, not in the order of kTable: it begins with Watch
// at 0x231A, though Monkey is the first row written. Nowhere objects are included and neither size
// nor weather has been applied, so callers have to use supportsForSize() and belongsInScene()
// themselves.
std::span<const ObjectName> objectNames() {
    // The vector converts to a span without copying its entries. This works because the vector
    // lives in static storage; a span over a local vector would point at freed memory as soon as
    // the function returned.
    return sortedTable();
}

}  // namespace contentgen
