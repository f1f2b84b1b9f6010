// Object choice per level, from the reviewed table only.
#include "tools/contentgen/levels/ItemPicker.h"

#include <algorithm>
#include <bit>
#include <set>

#include "tools/contentgen/levels/LevelChecker.h"
#include "tools/contentgen/levels/WordRules.h"

namespace contentgen {

namespace {

// One of a level's fifty against one of its spares, in the usage counts.
constexpr int kSpareWeight = 64;

// The builder rotates objects a little, which moves silhouettes by a few points: the picker
// keeps a margin under the checker's limits so what it picks passes as drawn.
constexpr double kMaxBoxSimilarity = 0.80;
constexpr double kPanelMargin = 0.05;
// The turns (degrees) and longer sides (pixels) the builder draws objects at, roughly: two
// pictures are compared with one upright at full size and the other at each of these.
constexpr double kTurns[] = {0, -12, 12};
constexpr double kSizes[] = {65, 58, 52, 46, 40};

PickedEmoji pickedOf(const ItemPicker::Candidate& c) {
    return {c.emoji->codepoint, std::string(c.name->name), c.emoji->subgroup,
            c.name->supports,   c.name->settings,          c.name->size};
}

}  // namespace

ItemPicker::ItemPicker(EmojiFont& font, const EmojiCatalogue& catalogue) : font_(font) {
    const BitmapFontMetrics& panel = panelFont();
    for (const EmojiEntry& e : catalogue.entries()) {
        const ObjectName* name = findObjectName(e.codepoint);
        if (!name || isRefusedCodepoint(e.codepoint) || !refusedWordIn(name->name).empty() ||
            !layOutName(panel, name->name).fits || !font_.strike(e.codepoint)) {
            continue;
        }
        eligible_.push_back({&e, name, nounsOf(name->name)});
    }
}

const ItemPicker::Shapes& ItemPicker::shapes(uint32_t codepoint) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = shapes_.find(codepoint);
    if (found != shapes_.end()) {
        return found->second;
    }
    Shapes out;
    if (cairo_surface_t* s = font_.strike(codepoint)) {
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
        out.box = silhouetteOf(alpha, w, h);
    }
    for (double size : kSizes) {
        for (double turn : kTurns) {
            Canvas image = font_.render(codepoint, size, turn);
            if (!image.valid()) {
                continue;
            }
            image.flush();
            std::vector<uint8_t> alpha(static_cast<size_t>(image.width()) * image.height());
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    alpha[static_cast<size_t>(y) * image.width() + x] = image.alphaAt(x, y);
                }
            }
            const std::vector<uint8_t> shape =
                centredOnMass(panelSilhouette(alpha, image.width(), image.height()));
            PanelMask mask;
            mask.bits.assign((shape.size() + 63) / 64, 0);
            for (size_t i = 0; i < shape.size(); ++i) {
                if (shape[i]) {
                    mask.bits[i / 64] |= uint64_t{1} << (i % 64);
                    ++mask.count;
                }
            }
            out.panel.push_back(std::move(mask));
        }
    }
    return shapes_.emplace(codepoint, std::move(out)).first->second;
}

double ItemPicker::likeness(const Shapes& a, const Shapes& b) {
    auto overlap = [](const PanelMask& x, const PanelMask& y) {
        int both = 0;
        for (size_t i = 0; i < x.bits.size() && i < y.bits.size(); ++i) {
            both += std::popcount(x.bits[i] & y.bits[i]);
        }
        const int either = x.count + y.count - both;
        return either == 0 ? 0.0 : static_cast<double>(both) / either;
    };
    if (a.panel.empty() || b.panel.empty()) {
        return 0;
    }
    double most = 0;
    for (const PanelMask& other : b.panel) {
        most = std::max(most, overlap(a.panel.front(), other));
    }
    for (const PanelMask& other : a.panel) {
        most = std::max(most, overlap(other, b.panel.front()));
    }
    return most;
}

const std::vector<uint8_t>& ItemPicker::silhouette(uint32_t codepoint) {
    return shapes(codepoint).box;
}

double ItemPicker::panelLikeness(uint32_t a, uint32_t b) {
    return likeness(shapes(a), shapes(b));
}

bool ItemPicker::fits(const ObjectName& name, const LevelTheme& theme) {
    if (!belongsInScene(name, theme.settings) || mistakableForEffect(name.kind, theme.effect)) {
        return false;
    }
    const SupportMask sized = supportsForSize(name.supports, name.size);
    const SupportMask sky = supportBit(SupportKind::Sky);
    // What flies is far off in the open sky; anything else huge only on a distant support.
    const SupportMask room =
        name.size == SizeClass::Huge ? (theme.distant | (theme.offers & sky)) : theme.offers;
    return (sized & room) != 0;
}

const LevelPicks& ItemPicker::picksFor(uint32_t seed, int level) {
    std::lock_guard<std::mutex> lock(picksMutex_);
    if (!picksMade_ || picksSeed_ != seed) {
        picks_.clear();
        std::map<uint32_t, int> usage;
        // The scenes with the fewest objects of their own choose first, so that what they must
        // share is not already spent by those that had plenty.
        std::vector<std::pair<int, int>> order;
        for (int n = 1; n <= 30; ++n) {
            const LevelTheme theme = themeForLevel(n);
            const auto fitting =
                std::count_if(eligible_.begin(), eligible_.end(),
                              [&](const Candidate& c) { return fits(*c.name, theme); });
            order.emplace_back(static_cast<int>(fitting), n);
        }
        std::sort(order.begin(), order.end());
        picks_.assign(30, LevelPicks{});
        for (const auto& [fitting, n] : order) {
            Rng rng = Rng(seed, Rng::hash("level/" + std::to_string(n))).fork("pick");
            LevelPicks& level = picks_[static_cast<size_t>(n - 1)];
            level = pick(themeForLevel(n), rng, kPickedPerLevel, 40, &usage);
            // The fifty count whole; a spare, shown only where one of them cannot be placed, only
            // breaks ties between objects of the same count.
            for (size_t i = 0; i < level.items.size(); ++i) {
                usage[level.items[i].codepoint] += i < 50 ? kSpareWeight : 1;
            }
        }
        picksMade_ = true;
        picksSeed_ = seed;
    }
    return picks_[static_cast<size_t>(std::clamp(level, 1, 30) - 1)];
}

LevelPicks ItemPicker::pick(const LevelTheme& theme, Rng& rng, int itemCount, int decoyCount,
                            const std::map<uint32_t, int>* usage) {
    // What the place is about first; the everyday things found anywhere fill in.
    std::vector<const Candidate*> preferred, general;
    for (const Candidate& c : eligible_) {
        if (!fits(*c.name, theme)) {
            continue;
        }
        ((c.name->settings & theme.settings) ? preferred : general).push_back(&c);
    }
    auto shuffle = [&rng](std::vector<const Candidate*>& v) {
        for (size_t i = v.size(); i > 1; --i) {
            std::swap(v[i - 1], v[static_cast<size_t>(rng.intRange(0, static_cast<int>(i) - 1))]);
        }
    };
    shuffle(preferred);
    shuffle(general);
    // In levels and spares (see picksFor); the least used come first, counting spares.
    auto weightUsed = [usage](const Candidate* c) {
        auto it = usage->find(c->emoji->codepoint);
        return it == usage->end() ? 0 : it->second;
    };
    auto timesUsed = [&weightUsed](const Candidate* c) { return weightUsed(c) / kSpareWeight; };
    auto fresher = [&weightUsed](const Candidate* a, const Candidate* b) {
        return weightUsed(a) < weightUsed(b);
    };
    if (usage) {
        std::stable_sort(preferred.begin(), preferred.end(), fresher);
        std::stable_sort(general.begin(), general.end(), fresher);
    }

    LevelPicks picks;
    std::set<uint32_t> used;
    std::set<std::string_view> kinds;
    std::set<std::string> nouns;
    const double maxPanel = WordLimits{}.maxPanelSimilarity - kPanelMargin;
    std::vector<const Shapes*> chosenShapes;
    auto sharesWithItems = [&](const Candidate* c) {
        if (kinds.count(c->name->kind)) {
            return true;
        }
        for (const std::string& n : c->nouns) {
            if (nouns.count(n)) {
                return true;
            }
        }
        return false;
    };
    auto tryItem = [&](const Candidate* c) {
        if (used.count(c->emoji->codepoint) || sharesWithItems(c)) {
            return false;
        }
        const Shapes& shape = shapes(c->emoji->codepoint);
        for (const Shapes* other : chosenShapes) {
            if (silhouetteSimilarity(shape.box, other->box) > kMaxBoxSimilarity ||
                likeness(shape, *other) > maxPanel) {
                return false;
            }
        }
        chosenShapes.push_back(&shape);
        kinds.insert(c->name->kind);
        nouns.insert(c->nouns.begin(), c->nouns.end());
        used.insert(c->emoji->codepoint);
        picks.items.push_back(pickedOf(*c));
        return true;
    };
    // The least used first, whatever their setting; the everyday things only up to their share
    // and nothing already in a fifth of the levels, unless the place runs out of its own: then
    // what is in one level more, and only at the last whatever is left.
    std::vector<const Candidate*> all = preferred;
    all.insert(all.end(), general.begin(), general.end());
    shuffle(all);
    if (usage) {
        std::stable_sort(all.begin(), all.end(), fresher);
    }
    int everyday = 0;
    constexpr int kPasses = 4;
    for (int pass = 0; pass < kPasses; ++pass) {
        for (const Candidate* c : all) {
            if (static_cast<int>(picks.items.size()) >= itemCount) {
                break;
            }
            const bool anywhere = (c->name->settings & theme.settings) == 0;
            if (pass == 0 && anywhere && everyday >= kMostEverydayPicks) {
                continue;
            }
            if (pass < kPasses - 1 && usage && timesUsed(c) >= kMostLevelsPerObject + pass) {
                continue;
            }
            everyday += tryItem(c) && anywhere;
        }
    }
    // Decoys: clutter painted into the background, of no item's kind or noun (a painted car
    // beside the taxi asked for would make a right-looking tap wrong), from the same places.
    std::map<std::string, int> decoyKinds;
    for (const std::vector<const Candidate*>* pool : {&preferred, &general}) {
        for (const Candidate* c : *pool) {
            if (static_cast<int>(picks.decoys.size()) >= decoyCount) {
                break;
            }
            // A handful of one family reads as clutter; a dozen clocks reads as a pattern.
            if (used.count(c->emoji->codepoint) || sharesWithItems(c) ||
                decoyKinds[c->emoji->subgroup] >= 3) {
                continue;
            }
            ++decoyKinds[c->emoji->subgroup];
            used.insert(c->emoji->codepoint);
            picks.decoys.push_back(pickedOf(*c));
        }
    }
    return picks;
}

}  // namespace contentgen
