// The reviewed object table as the levels use it: names a child reads (never the character's raw
// name), every entry drawable, allowed and inside its text slot, and the picker's rules over all
// thirty levels of a seed: one per kind and noun, objects that belong in the scene and have a
// support there for their size, decoys apart.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "tools/contentgen/common/EmojiCatalogue.h"
#include "tools/contentgen/common/EmojiFont.h"
#include "tools/contentgen/levels/ItemPicker.h"
#include "tools/contentgen/levels/ObjectNames.h"
#include "tools/contentgen/levels/WordRules.h"

namespace {

using contentgen::ObjectName;
using contentgen::supportBit;
using contentgen::SupportKind;

// Checks the object table entry by entry and then the picker that chooses from it. The font, the
// emoji catalogue and the picker are made once and shared by the tests. Most picker tests ask for
// the levels of one fixed seed and look at both the objects to find and the decoys; the last one
// describes small scenes of its own and calls the picker directly. Several tests also ask the rule
// functions themselves, so that a rule is covered even when no pick happens to touch it.
class ObjectNamesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        font_ = new contentgen::EmojiFont;
        catalogue_ = new contentgen::EmojiCatalogue;
        // Both must have loaded before the picker is built from them below.
        ASSERT_TRUE(font_->open());
        ASSERT_TRUE(catalogue_->load());
        picker_ = new contentgen::ItemPicker(*font_, *catalogue_);
    }
    // The picker was constructed from the other two, so it is deleted first.
    static void TearDownTestSuite() {
        delete picker_;
        delete catalogue_;
        delete font_;
    }
    // The pointers start as null, so tearing down after a set-up that stopped early deletes
    // nothing.
    static inline contentgen::EmojiFont* font_ = nullptr;
    static inline contentgen::EmojiCatalogue* catalogue_ = nullptr;
    static inline contentgen::ItemPicker* picker_ = nullptr;
};

TEST_F(ObjectNamesTest, TheRawNamesPlayersMetAreReplacedByEverydayWords) {
    struct Case {
        uint32_t codepoint;
        const char* name;  // nullptr: not used at all
    };
    const Case cases[] = {
        {0x1F6A7, "Road barrier"}, {0x1F373, "Frying pan"}, {0x1F689, "Tram stop"},
        {0x1F9EC, "DNA"},          {0x1F512, "Padlock"},    {0x231B, "Hourglass"},
        {0x1F9C9, nullptr},        {0x1F508, nullptr},      {0x23F3, nullptr},
        {0x1F696, nullptr},        {0x1F510, nullptr},      {0x1F50F, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codepoint);
        const ObjectName* entry = contentgen::findObjectName(c.codepoint);
        if (c.name) {
            // Ends the test before the null pointer would be used on the next line.
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->name, c.name);
        } else {
            // The message reads the entry only when the expectation fails, and then the entry is
            // not null.
            EXPECT_EQ(entry, nullptr) << entry->name;
        }
    }
}

TEST_F(ObjectNamesTest, EveryEntryIsAShortPlainNameOfAnAllowedDrawableEmoji) {
    const auto table = contentgen::objectNames();
    EXPECT_GE(table.size(), 450u) << "thirty levels of fifty need a wide choice";
    std::set<std::string> names;
    const contentgen::BitmapFontMetrics& panel = contentgen::panelFont();
    // The widths measured with layOutName() further down come from this font, so there is no point
    // in going on without it.
    ASSERT_TRUE(panel.valid());
    for (const ObjectName& e : table) {
        const std::string name(e.name);
        SCOPED_TRACE(name);
        const contentgen::EmojiEntry* emoji = catalogue_->find(e.codepoint);
        ASSERT_NE(emoji, nullptr) << "not an emoji of the test file";
        EXPECT_NE(font_->strike(e.codepoint), nullptr) << "the font cannot draw it";
        // One to three words of letters, capitalised, at least the three letters the text
        // format asks for; no two entries alike, since the checker knows items by name.
        int words = 1;
        // Collected in lower case so that two names differing only in capitals count as the same.
        std::string lower;
        // Unsigned, because isalpha() and its like are undefined for negative values, which a
        // plain char may hold.
        for (unsigned char c : name) {
            EXPECT_TRUE(std::isalpha(c) || c == ' ' || c == '-') << "'" << c << "'";
            // Starts at 1 and grows with each space, so "Ice cream cone" counts as three words. A
            // hyphen does not start a new one.
            words += c == ' ';
            lower += static_cast<char>(std::tolower(c));
        }
        EXPECT_LE(words, 3);
        EXPECT_GE(name.size(), 3u);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0])));
        EXPECT_TRUE(names.insert(lower).second) << "two entries share the name";
        EXPECT_FALSE(e.kind.empty());
        EXPECT_NE(e.supports, 0u);
        // 0x3FF is ten one bits, so a mask with 0x400 or anything higher would fail. Together with
        // the line above, at least one of the ten must be set.
        EXPECT_EQ(e.supports & ~0x3FFu, 0u);
        EXPECT_FALSE(contentgen::isRefusedCodepoint(e.codepoint));
        EXPECT_EQ(contentgen::refusedWordIn(name), "");
        EXPECT_TRUE(contentgen::layOutName(panel, name).fits)
            << contentgen::layOutName(panel, name).width << " wide";
        // Compares addresses, not contents. If two entries had the same name, the lookup could
        // give back only one of them, and the check would fail for the other.
        EXPECT_EQ(contentgen::findObjectNameByName(name), &e);
        EXPECT_EQ(contentgen::findObjectName(e.codepoint), &e) << "the code point twice";
    }
}

TEST_F(ObjectNamesTest, ThirtyLevelsGetFullDistinctPicksWithLittleRepetition) {
    // The return type is spelled out so that the lambda hands back a reference to the picker's own
    // result and not a copy.
    const auto& picks = [&](int level) -> const contentgen::LevelPicks& {
        return picker_->picksFor(20260101, level);
    };
    std::map<uint32_t, int> levelsUsing;
    for (int level = 1; level <= 30; ++level) {
        SCOPED_TRACE(level);
        const contentgen::LevelPicks& p = picks(level);
        // An ASSERT because the loop that counts usage reads the first fifty elements without a
        // further check.
        ASSERT_GE(p.items.size(), 50u) << "fifty objects, and spares where the scene allows";
        EXPECT_LE(p.items.size(), static_cast<size_t>(contentgen::kPickedPerLevel));
        // Each maps a kind or noun to the description that took it first, so a failure can name
        // both objects of the clash.
        std::map<std::string, std::string> kinds, nouns;
        for (const contentgen::PickedEmoji& item : p.items) {
            const ObjectName* entry = contentgen::findObjectName(item.codepoint);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(item.description, entry->name);
            EXPECT_EQ(item.supports, entry->supports);
            EXPECT_TRUE(contentgen::ItemPicker::fits(*entry, contentgen::themeForLevel(level)))
                << item.description;
            // emplace() leaves an existing entry alone and returns false, which is how a second
            // object of the same kind is noticed.
            EXPECT_TRUE(kinds.emplace(std::string(entry->kind), item.description).second)
                << item.description << " and " << kinds[std::string(entry->kind)];
            // A description can hold more than one noun, and each of them may be used once per
            // level.
            for (const std::string& noun : contentgen::nounsOf(item.description)) {
                EXPECT_TRUE(nouns.emplace(noun, item.description).second)
                    << item.description << " and " << nouns[noun];
            }
        }
        for (size_t i = 0; i < 50; ++i) {
            // Two objects of a level never share a kind, so a code point adds at most one per
            // level, and the count is the number of levels it appears in. Spares past the first
            // fifty are left out.
            ++levelsUsing[p.items[i].codepoint];
        }
        for (const contentgen::PickedEmoji& decoy : p.decoys) {
            const ObjectName* entry = contentgen::findObjectName(decoy.codepoint);
            ASSERT_NE(entry, nullptr);
            // Compared with all picked objects, the spares included, so that a decoy stays apart
            // even from an object that is brought in later. Decoys are not compared with each
            // other here.
            EXPECT_FALSE(kinds.count(std::string(entry->kind))) << decoy.description;
            for (const std::string& noun : contentgen::nounsOf(decoy.description)) {
                EXPECT_FALSE(nouns.count(noun)) << decoy.description;
            }
        }
    }
    int most = 0;
    uint32_t mostUsed = 0;
    for (const auto& [codepoint, count] : levelsUsing) {
        // Strictly greater, so among equals the lowest code point is kept, as the map is sorted by
        // it.
        if (count > most) {
            most = count, mostUsed = codepoint;
        }
    }
    // 1500 objects shown from some 370 that belong in the levels' scenes: each comes back in a
    // few levels, and none in a quarter of them (an anchor may be in every scene by the sea).
    EXPECT_LE(most, 7) << contentgen::findObjectName(mostUsed)->name;
}

TEST_F(ObjectNamesTest, LivestockIsHiddenOnlyInTheFarmyardAndTheBarn) {
    const std::set<std::string> livestock = {"Cow", "Bull", "Horse", "Donkey",  "Pig",   "Sheep",
                                             "Ram", "Goat", "Hen",   "Rooster", "Turkey"};
    const std::set<std::string> yards = {"Farmyard", "Barn"};
    for (int level = 1; level <= 30; ++level) {
        // Levels are recognised by the title of their scene and not by number, so a scene may move
        // to another level without a change here.
        const std::string scene = contentgen::themeForLevel(level).title;
        SCOPED_TRACE(scene);
        const contentgen::LevelPicks& p = picker_->picksFor(20260101, level);
        // The loop goes over pointers to the two lists, which applies the same rule to objects and
        // decoys without copying either.
        for (const auto* list : {&p.items, &p.decoys}) {
            for (const contentgen::PickedEmoji& e : *list) {
                if (livestock.count(e.description)) {
                    EXPECT_TRUE(yards.count(scene)) << e.description;
                }
            }
        }
    }
}

TEST_F(ObjectNamesTest, NothingToFindLooksLikeTheLevelsAnimation) {
    struct Case {
        int level;
        const char* lookalike;  // in the object table, but never in this level
    };
    const Case cases[] = {{3, "Spider"},   {20, "Spider"}, {10, "Butterfly"}, {18, "Butterfly"},
                          {8, "Bluebird"}, {17, "Dove"},   {13, "Star"},      {2, "Frog"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const contentgen::LevelTheme theme = contentgen::themeForLevel(c.level);
        // Asks the rule directly. The picks of one seed might lack the lookalike by chance, so
        // their absence alone would prove little.
        EXPECT_FALSE(
            contentgen::ItemPicker::fits(*contentgen::findObjectNameByName(c.lookalike), theme));
        const contentgen::LevelPicks& p = picker_->picksFor(20260101, c.level);
        for (const auto* list : {&p.items, &p.decoys}) {
            for (const contentgen::PickedEmoji& e : *list) {
                // Compares kinds, not names, so this also covers entries other than the one named
                // in the case.
                EXPECT_FALSE(contentgen::mistakableForEffect(
                    contentgen::findObjectName(e.codepoint)->kind, theme.effect))
                    << e.description;
            }
        }
    }
    // Where nothing like it moves, the same creature may be hidden.
    EXPECT_TRUE(contentgen::ItemPicker::fits(*contentgen::findObjectNameByName("Butterfly"),
                                             contentgen::themeForLevel(5)));
}

TEST_F(ObjectNamesTest, NoCreatureOfWarmWeatherIsHiddenInTheSnow) {
    const std::set<std::string> warm = {"Snake",  "Ladybug",   "Caterpillar", "Snail", "Frog",
                                        "Cactus", "Butterfly", "Bee",         "Worm"};
    const contentgen::SettingMask winter = contentgen::settingBit(contentgen::Setting::Winter);
    for (int level = 1; level <= 30; ++level) {
        // A scene can have several settings at once, so the winter bit is tested on its own, and
        // levels without it are skipped.
        if ((contentgen::themeForLevel(level).settings & winter) == 0) {
            continue;
        }
        const contentgen::LevelPicks& p = picker_->picksFor(20260101, level);
        for (const auto* list : {&p.items, &p.decoys}) {
            for (const contentgen::PickedEmoji& e : *list) {
                // The set is searched for the exact description, so a name must be spelled here as
                // it is in the object table.
                EXPECT_FALSE(warm.count(e.description)) << e.description << " in level " << level;
            }
        }
    }
    // The same creatures still belong where it is warm.
    EXPECT_TRUE(contentgen::belongsInScene(*contentgen::findObjectNameByName("Snake"),
                                           contentgen::settingBit(contentgen::Setting::Wild)));
}

TEST_F(ObjectNamesTest, NothingOfASummerDayIsHiddenInRainStormOrSnow) {
    using contentgen::Setting;
    using contentgen::settingBit;
    // The storm and the snow keep the sea and picnic bits and add one more. An object that suits
    // the beach still has a matching bit there, so a false result must come from the weather.
    const contentgen::SettingMask beach = settingBit(Setting::Sea) | settingBit(Setting::Picnic);
    const contentgen::SettingMask storm = beach | settingBit(Setting::FoulWeather);
    const contentgen::SettingMask snow = beach | settingBit(Setting::Winter);
    struct Case {
        const char* name;
        contentgen::SettingMask scene;
        bool belongs;
    };
    const Case cases[] = {
        {"Sunglasses", beach, true},
        {"Sunglasses", storm, false},
        {"Sunglasses", snow, false},
        {"Beach umbrella", storm, false},
        {"Ice cream cone", storm, false},
        {"Ice cream cone", beach, true},
        // Of the same kinds, but nothing to do with the weather.
        {"Goggles", storm | settingBit(Setting::Workshop), true},
        {"Anchor", storm, true},
    };
    for (const Case& c : cases) {
        const ObjectName* object = contentgen::findObjectNameByName(c.name);
        ASSERT_NE(object, nullptr) << c.name;
        // Sunglasses show the rule: they belong with the sea and picnic bits alone, but no longer
        // once foul weather or winter is added. The anchor stays in the storm.
        EXPECT_EQ(contentgen::belongsInScene(*object, c.scene), c.belongs) << c.name;
    }
    // The harbour and the platform in the rain, the lighthouse in a storm, the winter cabin.
    const std::set<std::string> summer = {"Sunglasses",     "Ice cream cone", "Ice cream",
                                          "Beach umbrella", "Butterfly",      "Kite"};
    // The table above tests the rule itself, and this loop tests that the picker follows it in
    // real levels.
    for (int level : {1, 4, 11, 25}) {
        const contentgen::LevelPicks& p = picker_->picksFor(20260101, level);
        for (const auto* list : {&p.items, &p.decoys}) {
            for (const contentgen::PickedEmoji& e : *list) {
                EXPECT_FALSE(summer.count(e.description)) << e.description << " in level " << level;
            }
        }
    }
}

TEST_F(ObjectNamesTest, AnObjectIsPickedOnlyWhereItBelongsAndHasASupportForItsSize) {
    using contentgen::Setting;
    using contentgen::settingBit;
    using contentgen::SizeClass;
    const contentgen::SupportMask ground = supportBit(SupportKind::Ground);
    struct Case {
        const char* scene;
        contentgen::SettingMask settings;
        // Masks of support kinds: what the scene has, and which of those are far enough away for
        // something huge.
        contentgen::SupportMask offered, distant;
    };
    const Case cases[] = {
        // Farm animals on the near ground, nothing huge, no lion.
        {"a farmyard", settingBit(Setting::Farm), ground | supportBit(SupportKind::Sky), 0},
        // Nothing large on shelves and tables.
        {"a study", settingBit(Setting::Study),
         supportBit(SupportKind::Shelf) | supportBit(SupportKind::Table), 0},
        // Far shores take what is huge.
        {"a harbour", settingBit(Setting::Sea), ground | supportBit(SupportKind::Water),
         ground | supportBit(SupportKind::Water)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Only the three masks are filled in, and the rest of the theme keeps its defaults.
        contentgen::LevelTheme theme;
        theme.settings = c.settings;
        theme.offers = c.offered;
        theme.distant = c.distant;
        // A new generator with the same seed for each case, so the picks do not depend on the
        // cases before it.
        contentgen::Rng rng(3);
        const contentgen::LevelPicks p = picker_->pick(theme, rng, 20, 10);
        EXPECT_EQ(p.items.size(), 20u);
        int own = 0;
        for (const auto* list : {&p.items, &p.decoys}) {
            for (const contentgen::PickedEmoji& e : *list) {
                SCOPED_TRACE(e.description);
                EXPECT_TRUE(contentgen::belongsIn(e.settings, c.settings));
                // Counts objects that share a setting with the scene; decoys add nothing.
                // belongsIn() can also accept one that shares none, and the check after the loops
                // limits how many of those there are.
                own += list == &p.items && (e.settings & c.settings) != 0;
                // The supports left once the size of the object is taken into account. One of them
                // must also be in the room worked out below.
                const contentgen::SupportMask usable =
                    contentgen::supportsForSize(e.supports, e.size);
                // Something huge may use far supports, and the sky if the scene offers it. In the
                // farmyard nothing is distant, so only the sky is left; in the study the mask is
                // 0, so a huge object would fail there whatever it can stand on.
                const contentgen::SupportMask room =
                    e.size == SizeClass::Huge
                        ? (c.distant | (c.offered & supportBit(SupportKind::Sky)))
                        : c.offered;
                EXPECT_NE(usable & room, 0u);
            }
        }
        // What the place is about, with only a few everyday things among the objects.
        EXPECT_GE(own, 20 - contentgen::kMostEverydayPicks);
    }
}

}  // namespace
