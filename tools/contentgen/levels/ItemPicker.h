// Chooses a level's 50 hidden objects and its decoys from the emoji catalogue: objects a player
// can name (no faces, people, symbols or flags), plain ASCII names short enough for the search
// panel, no two with the same name or near-identical silhouettes, decoys disjoint from items.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "common/EmojiCatalogue.h"
#include "common/EmojiFont.h"
#include "common/Rng.h"
#include "levels/LevelTheme.h"

namespace contentgen {

struct PickedEmoji {
    uint32_t codepoint = 0;
    std::string description;  // capitalised name: "Red apple"
    std::string subgroup;
};

struct LevelPicks {
    std::vector<PickedEmoji> items;   // 50
    std::vector<PickedEmoji> decoys;  // painted into the background
};

class ItemPicker {
public:
    ItemPicker(EmojiFont& font, const EmojiCatalogue& catalogue);

    // One level's objects. Objects already used `usage` times elsewhere come last, so levels
    // share as few objects as their themes allow.
    LevelPicks pick(const LevelTheme& theme, Rng& rng, int itemCount = 50, int decoyCount = 60,
                    const std::map<uint32_t, int>* usage = nullptr);

    // The picks of level 1..30 for the run's seed, made once in level order (thread-safe), so
    // a level's objects depend on the seed only, whichever levels a run makes. Holds 58
    // candidates: spares for objects that find no room.
    const LevelPicks& picksFor(uint32_t seed, int level);

    // The emoji usable as objects at all (after the font, name and shape filters).
    const std::vector<const EmojiEntry*>& eligible() const { return eligible_; }

    static std::string describe(const std::string& name);

private:
    const std::vector<uint8_t>& silhouette(uint32_t codepoint);

    EmojiFont& font_;
    std::vector<const EmojiEntry*> eligible_;
    std::mutex mutex_;
    std::map<uint32_t, std::vector<uint8_t>> silhouettes_;
    std::mutex picksMutex_;
    bool picksMade_ = false;
    uint32_t picksSeed_ = 0;
    std::vector<LevelPicks> picks_;
};

}  // namespace contentgen
