// Object choice per level.
#include "levels/ItemPicker.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "levels/LevelChecker.h"

namespace contentgen {

namespace {

const std::set<std::string> kGroups = {"Animals & Nature", "Food & Drink", "Travel & Places",
                                       "Activities", "Objects"};
const std::set<std::string> kSkippedSubgroups = {
    "place-map", "place-other", "place-religious",    "hotel",
    "religion",  "flag",        "animal-mammal-face", "face-costume"};
// Names that read badly as something to look for, or whose picture is a scene, not an object.
const std::set<std::string> kSkippedNames = {"Night with stars",
                                             "Cityscape at dusk",
                                             "Sunset",
                                             "Milky way",
                                             "Foggy",
                                             "Bridge at night",
                                             "Sunrise",
                                             "Sunrise over mountains",
                                             "Sparkles",
                                             "Pouring liquid",
                                             "Fireworks",
                                             "Collision",
                                             "Dashing away",
                                             "Sweat droplets"};

bool plainName(const std::string& name) {
    if (name.size() < 3 || name.size() > 18) {
        return false;
    }
    for (unsigned char c : name) {
        if (c >= 0x80 || !(std::isalpha(c) || c == ' ' || c == '-')) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string ItemPicker::describe(const std::string& name) {
    std::string out = name;
    if (!out.empty()) {
        out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    }
    return out;
}

ItemPicker::ItemPicker(EmojiFont& font, const EmojiCatalogue& catalogue) : font_(font) {
    for (const EmojiEntry& e : catalogue.entries()) {
        if (!kGroups.count(e.group) || kSkippedSubgroups.count(e.subgroup) || !plainName(e.name) ||
            kSkippedNames.count(describe(e.name))) {
            continue;
        }
        cairo_surface_t* s = font_.strike(e.codepoint);
        if (!s) {
            continue;
        }
        // Leave out pictures that fill their square (framed scenes): they read as tiles.
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        long solid = 0;
        for (int y = 0; y < h; ++y) {
            const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
            for (int x = 0; x < w; ++x) {
                solid += (row[x] >> 24) >= 200;
            }
        }
        if (solid > 0.86 * w * h) {
            continue;
        }
        eligible_.push_back(&e);
    }
}

const std::vector<uint8_t>& ItemPicker::silhouette(uint32_t codepoint) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = silhouettes_.find(codepoint);
    if (found != silhouettes_.end()) {
        return found->second;
    }
    std::vector<uint8_t> mask;
    cairo_surface_t* s = font_.strike(codepoint);
    if (s) {
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        std::vector<uint8_t> alpha(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y) {
            const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
            for (int x = 0; x < w; ++x) {
                alpha[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(row[x] >> 24);
            }
        }
        mask = silhouetteOf(alpha, w, h);
    }
    return silhouettes_.emplace(codepoint, std::move(mask)).first->second;
}

const LevelPicks& ItemPicker::picksFor(uint32_t seed, int level) {
    std::lock_guard<std::mutex> lock(picksMutex_);
    if (!picksMade_ || picksSeed_ != seed) {
        picks_.clear();
        std::map<uint32_t, int> usage;
        for (int n = 1; n <= 30; ++n) {
            Rng rng = Rng(seed, Rng::hash("level/" + std::to_string(n))).fork("pick");
            picks_.push_back(pick(themeForLevel(n), rng, 58, 40, &usage));
            for (size_t i = 0; i < picks_.back().items.size() && i < 50; ++i) {
                ++usage[picks_.back().items[i].codepoint];
            }
        }
        picksMade_ = true;
        picksSeed_ = seed;
    }
    return picks_[static_cast<size_t>(std::clamp(level, 1, 30) - 1)];
}

LevelPicks ItemPicker::pick(const LevelTheme& theme, Rng& rng, int itemCount, int decoyCount,
                            const std::map<uint32_t, int>* usage) {
    std::vector<const EmojiEntry*> preferred, general;
    for (const EmojiEntry* e : eligible_) {
        bool pref = std::find(theme.preferred.begin(), theme.preferred.end(), e->subgroup) !=
                    theme.preferred.end();
        (pref ? preferred : general).push_back(e);
    }
    auto shuffle = [&rng](std::vector<const EmojiEntry*>& v) {
        for (size_t i = v.size(); i > 1; --i) {
            std::swap(v[i - 1], v[static_cast<size_t>(rng.intRange(0, static_cast<int>(i) - 1))]);
        }
    };
    shuffle(preferred);
    shuffle(general);
    if (usage) {
        auto used = [usage](const EmojiEntry* e) {
            auto it = usage->find(e->codepoint);
            return it == usage->end() ? 0 : it->second;
        };
        auto fresher = [&used](const EmojiEntry* a, const EmojiEntry* b) {
            return used(a) < used(b);
        };
        std::stable_sort(preferred.begin(), preferred.end(), fresher);
        std::stable_sort(general.begin(), general.end(), fresher);
    }

    LevelPicks picks;
    std::set<std::string> names;
    std::set<uint32_t> used;
    // Rotating the input rotates silhouettes too (slightly); keep a margin under the rule.
    const double kMaxSimilarity = 0.80;
    std::vector<const std::vector<uint8_t>*> chosenShapes;
    auto tryItem = [&](const EmojiEntry* e) {
        std::string d = describe(e->name);
        std::string lower = d;
        for (char& c : lower) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (names.count(lower) || used.count(e->codepoint)) {
            return false;
        }
        const std::vector<uint8_t>& shape = silhouette(e->codepoint);
        for (const auto* other : chosenShapes) {
            if (silhouetteSimilarity(shape, *other) > kMaxSimilarity) {
                return false;
            }
        }
        chosenShapes.push_back(&shape);
        names.insert(lower);
        used.insert(e->codepoint);
        picks.items.push_back({e->codepoint, d, e->subgroup});
        return true;
    };
    // About 60% from the theme's families, the rest from everywhere.
    const int fromTheme = itemCount * 3 / 5;
    for (const EmojiEntry* e : preferred) {
        if (static_cast<int>(picks.items.size()) >= fromTheme) {
            break;
        }
        tryItem(e);
    }
    std::vector<const EmojiEntry*> rest = general;
    rest.insert(rest.end(), preferred.begin(), preferred.end());
    for (const EmojiEntry* e : rest) {
        if (static_cast<int>(picks.items.size()) >= itemCount) {
            break;
        }
        tryItem(e);
    }
    std::map<std::string, int> decoyKinds;
    // Decoys: anything not already an item and not sharing an item's name. Theme objects first
    // so the clutter belongs to the place.
    for (const std::vector<const EmojiEntry*>* pool : {&preferred, &general}) {
        for (const EmojiEntry* e : *pool) {
            if (static_cast<int>(picks.decoys.size()) >= decoyCount) {
                break;
            }
            std::string d = describe(e->name);
            std::string lower = d;
            for (char& c : lower) {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            // A handful of one kind reads as clutter; a dozen clocks reads as a pattern.
            if (used.count(e->codepoint) || names.count(lower) || decoyKinds[e->subgroup] >= 3) {
                continue;
            }
            ++decoyKinds[e->subgroup];
            used.insert(e->codepoint);
            picks.decoys.push_back({e->codepoint, d, e->subgroup});
        }
    }
    return picks;
}

}  // namespace contentgen
