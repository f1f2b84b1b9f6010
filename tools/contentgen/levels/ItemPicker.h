// Chooses a level's 50 hidden objects and its decoys from the reviewed object table: objects
// that belong in the level's scene and have a support there that suits their size, no two of one
// kind or sharing a noun, no two pictures alike (stretched to one box, or at the panel's size),
// every name inside its text slot, and decoys that share no kind or noun with an item.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tools/contentgen/common/EmojiCatalogue.h"
#include "tools/contentgen/common/EmojiFont.h"
#include "tools/contentgen/common/Rng.h"
#include "tools/contentgen/levels/LevelTheme.h"
#include "tools/contentgen/levels/ObjectNames.h"
#include "tools/contentgen/levels/SupportKind.h"

namespace contentgen {

struct PickedEmoji {
    uint32_t codepoint = 0;
    std::string description;  // the reviewed name: "Frying pan"
    std::string subgroup;
    SupportMask supports = 0;  // the support kinds that suit it
    SettingMask settings = 0;  // where it belongs
    SizeClass size = SizeClass::Small;
};

struct LevelPicks {
    std::vector<PickedEmoji> items;   // 50 and a few spares
    std::vector<PickedEmoji> decoys;  // painted into the background
};

// At most this many of a level's picks are everyday things that belong anywhere, so that what
// is hidden is mostly what the place is about.
inline constexpr int kMostEverydayPicks = 2;
// An object already hidden in this many levels is picked again only when a level runs short.
inline constexpr int kMostLevelsPerObject = 6;
// A level's 50 objects and the spares for those that find no room in its scene.
inline constexpr int kPickedPerLevel = 66;

class ItemPicker {
public:
    ItemPicker(EmojiFont& font, const EmojiCatalogue& catalogue);

    // One level's objects: each belongs in one of the theme's settings (or anywhere) and has a
    // support among those the theme offers that suits its size (a huge one only far off or in
    // the sky). Objects already used `usage` times elsewhere come last, so levels share as few
    // objects as their settings allow.
    LevelPicks pick(const LevelTheme& theme, Rng& rng, int itemCount = 50, int decoyCount = 60,
                    const std::map<uint32_t, int>* usage = nullptr);
    // Whether an entry may be hidden in the theme's scene at all.
    static bool fits(const ObjectName& name, const LevelTheme& theme);

    // The picks of level 1..30 for the run's seed and the scene table, made once in level order
    // (thread-safe), so a level's objects depend on the seed only, whichever levels a run makes.
    // Holds kPickedPerLevel candidates: spares for objects that find no room.
    const LevelPicks& picksFor(uint32_t seed, int level);

    // The emoji usable as objects at all: in the reviewed table, drawn by the font, allowed in a
    // family game and named within the text slot.
    struct Candidate {
        const EmojiEntry* emoji = nullptr;
        const ObjectName* name = nullptr;
        std::vector<std::string> nouns;
    };
    const std::vector<Candidate>& eligible() const { return eligible_; }

    // The unrotated glyph stretched to one box, as the checker's silhouette rule sees it.
    const std::vector<uint8_t>& silhouette(uint32_t codepoint);
    // How alike two glyphs can look in the panel: the largest silhouette overlap at the panel's
    // size over the turns and sizes the builder may draw them at.
    double panelLikeness(uint32_t a, uint32_t b);

private:
    // A panel-size silhouette as bits, for quick overlaps.
    struct PanelMask {
        std::vector<uint64_t> bits;
        int count = 0;
    };
    struct Shapes {
        std::vector<uint8_t> box;
        std::vector<PanelMask> panel;  // [0] upright at full size, then turned and smaller
    };
    const Shapes& shapes(uint32_t codepoint);
    static double likeness(const Shapes& a, const Shapes& b);

    EmojiFont& font_;
    std::vector<Candidate> eligible_;
    std::mutex mutex_;
    std::map<uint32_t, Shapes> shapes_;
    std::mutex picksMutex_;
    bool picksMade_ = false;
    uint32_t picksSeed_ = 0;
    std::vector<LevelPicks> picks_;
};

}  // namespace contentgen
