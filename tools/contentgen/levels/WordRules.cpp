// Word and panel-picture rules. Names are judged through the reviewed table (a name the table
// does not hold is itself a finding), so a level's words are checked from its files alone.
#include "tools/contentgen/levels/WordRules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "tools/contentgen/fonts/FontContent.h"
#include "tools/contentgen/levels/LevelChecker.h"
#include "tools/contentgen/levels/ObjectNames.h"

namespace contentgen {

namespace {

// Words that only link or qualify: a name of two or more words keeps its other words as nouns.
const std::set<std::string> kModifiers = {
    "a",      "an",       "and",   "of",    "on",     "in",     "the",     "with",
    "old",    "new",      "hot",   "cold",  "small",  "little", "big",     "tall",
    "baby",   "sweet",    "fried", "open",  "folded", "wilted", "shining", "full",
    "wild",   "tropical", "green", "red",   "blue",   "yellow", "orange",  "pink",
    "purple", "white",    "black", "brown", "gold",
};

// The family list, by code point: what the generator must never draw as an object, even under
// another name.
const std::set<uint32_t> kRefusedCodepoints = {
    0x1F6AC,  // cigarette
    0x26B0,   // coffin
    0x26B1,   // funeral urn
    0x1FAA6,  // headstone
    0x1F480,  // skull
    0x2620,   // skull and crossbones
    0x1F9B4,  // bone
    0x1F356,  // meat on bone
    0x1F4A3,  // bomb
    0x1F9E8,  // firecracker
    0x1F5E1,  // dagger
    0x2694,   // crossed swords
    0x1F52A,  // kitchen knife
    0x1F52B,  // water pistol
    0x1F3F9,  // bow and arrow
    0x1FA93,  // axe
    0x1F6E1,  // shield
    0x1FA96,  // military helmet
    0x1F396,  // military medal
    0x1F489,  // syringe
    0x1FA78,  // drop of blood
    0x1F48A,  // pill
    0x1FA79,  // adhesive bandage
    0x1FA7C,  // crutch
    0x1FA7B,  // x-ray
    0x1FAA4,  // mouse trap
    0x1FA92,  // razor
    0x1F376,  // sake
    0x1F37E,  // bottle with popping cork
    0x1F377,  // wine glass
    0x1F378,  // cocktail glass
    0x1F379,  // tropical drink
    0x1F37A,  // beer mug
    0x1F37B,  // clinking beer mugs
    0x1F942,  // clinking glasses
    0x1F943,  // tumbler glass
    0x1F3B0,  // slot machine
};

// The family list, by word: a name holding one of these misleads or does not belong.
const std::set<std::string> kRefusedWords = {
    "cigarette", "cigar",    "tobacco",  "smoking",   "coffin",      "grave",   "headstone",
    "tomb",      "urn",      "skull",    "skeleton",  "bone",        "death",   "dead",
    "blood",     "bomb",     "dynamite", "explosive", "firecracker", "grenade", "gun",
    "pistol",    "rifle",    "revolver", "knife",     "dagger",      "sword",   "swords",
    "axe",       "spear",    "arrow",    "weapon",    "military",    "syringe", "pill",
    "drug",      "drugs",    "bandage",  "crutch",    "injury",      "wound",   "beer",
    "wine",      "cocktail", "whisky",   "sake",      "champagne",   "alcohol", "trap",
};

// The loop takes each byte as unsigned char because std::tolower is undefined for negative values
// other than EOF, which a signed char gives for bytes above 127.
std::string lowerCase(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        out += static_cast<char>(std::tolower(c));
    }
    return out;
}

// Cuts the name at every byte that is not a letter or digit and lowers the rest, so "T-Rex" gives
// "t" and "rex". Lone letters are kept here; nounsOf drops them later.
std::vector<std::string> words(std::string_view name) {
    std::vector<std::string> out;
    std::string word;
    for (unsigned char c : name) {
        if (std::isalnum(c)) {
            word += static_cast<char>(std::tolower(c));
        } else if (!word.empty()) {
            out.push_back(word);
            word.clear();
        }
    }
    // A name usually ends in a word with no separator after it, so the last word has to be added
    // here or it would be lost.
    if (!word.empty()) {
        out.push_back(word);
    }
    return out;
}

// Singular form for comparison only: "cherries" -> "cherry", "leaves" -> "leaf", "glasses" ->
// "glass", "eggs" -> "egg"; a word that is not a plural may come out shortened, alike for both.
std::string singular(const std::string& w) {
    // The suffix must leave at least two letters before it. "axes" has four letters, too few for
    // the "xes" rule (4 > 4 fails), so it falls through to the plain "s" rule and becomes "axe", a
    // word the family list holds, instead of "ax".
    auto ends = [&w](const char* s) {
        const size_t n = std::char_traits<char>::length(s);
        return w.size() > n + 1 && w.compare(w.size() - n, n, s) == 0;
    };
    if (ends("ies")) {
        return w.substr(0, w.size() - 3) + "y";
    }
    if (ends("ves")) {
        return w.substr(0, w.size() - 3) + "f";
    }
    // This test has to come before the plain "s" rule, which would turn "glasses" into "glasse"
    // and miss its match with "glass".
    if (ends("sses") || ends("shes") || ends("ches") || ends("xes")) {
        return w.substr(0, w.size() - 2);
    }
    const bool keepsS = w.ends_with("ss") || w.ends_with("us");  // glass, bus, cactus
    if (ends("s") && !keepsS) {
        return w.substr(0, w.size() - 1);
    }
    return w;
}

// Each conversion in fmt must be one for a double, and there may be at most two; arguments the
// format does not use are ignored. Text past 127 characters is cut off.
std::string format(const char* fmt, double a, double b = 0) {
    char buf[128];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

std::string inQuotes(std::string_view s) {
    return "'" + std::string(s) + "'";
}

}  // namespace

// Splits the name, drops lone letters and modifiers, then makes each remaining word singular. The
// modifier test counts all the words before any are dropped, so "Orange" alone stays a noun while
// "Orange cup" gives only "cup". A name made up wholly of modifiers gives an empty list and so
// shares no noun with another.
std::vector<std::string> nounsOf(std::string_view name) {
    const std::vector<std::string> all = words(name);
    std::vector<std::string> out;
    for (const std::string& w : all) {
        // "T-Rex" and "T-shirt": a lone letter is no noun.
        if (w.size() < 2 || (all.size() > 1 && kModifiers.count(w))) {
            continue;
        }
        const std::string noun = singular(w);
        // The linear search keeps the nouns in the order of the name, which a set would not, and
        // sharedNoun relies on that order to pick the first match.
        if (std::find(out.begin(), out.end(), noun) == out.end()) {
            out.push_back(noun);
        }
    }
    return out;
}

// Both names go through nounsOf, so the comparison is blind to case and plural: "Cherries" and
// "Cherry pie" share "cherry". With several matches the order of the first name decides, and the
// singular form is returned.
std::string sharedNoun(std::string_view a, std::string_view b) {
    const std::vector<std::string> nb = nounsOf(b);
    for (const std::string& n : nounsOf(a)) {
        if (std::find(nb.begin(), nb.end(), n) != nb.end()) {
            return n;
        }
    }
    return {};
}

bool isRefusedCodepoint(uint32_t codepoint) {
    return kRefusedCodepoints.count(codepoint) != 0;
}

// Reads the plain words and not the nouns, so modifiers are tested too. Each word is tried as
// written and in the singular, and the word as written is returned: "Axes" matches through "axe"
// and gives "axes". Only whole words count, so "Trapeze" does not match "trap".
std::string refusedWordIn(std::string_view name) {
    for (const std::string& w : words(name)) {
        if (kRefusedWords.count(w) || kRefusedWords.count(singular(w))) {
            return w;
        }
    }
    return {};
}

// ---- Font metrics

namespace {

// The value of `key=` on a .fnt line; false when absent.
bool field(std::string_view line, std::string_view key, double* out) {
    size_t at = 0;
    while ((at = line.find(key, at)) != std::string_view::npos) {
        // A key counts only at the start of the line or after a space, and only with '=' straight
        // after it. Otherwise a search for "id" would stop inside "width".
        const bool wordStart = at == 0 || line[at - 1] == ' ';
        const size_t value = at + key.size();
        if (wordStart && value < line.size() && line[value] == '=') {
            int v = 0;
            const char* begin = line.data() + value + 1;
            // Reads a whole number, with a minus sign allowed, as offsets and kerning can be
            // negative, and stops at the first character that is not a digit. When no number can
            // be read, *out keeps the caller's value.
            auto [p, ec] = std::from_chars(begin, line.data() + line.size(), v);
            if (ec != std::errc()) {
                return false;
            }
            *out = v;
            return true;
        }
        // Resumes after the rejected hit, so the search moves forward on each pass and must end.
        at = value;
    }
    return false;
}

}  // namespace

// Starts from empty tables, so one object can parse several texts in turn. Lines are picked by
// their first word with the space included, which keeps "chars count=" from being read as a "char
// " line. The result is valid(): a positive line height and at least one glyph are enough, and
// kerning is optional.
bool BitmapFontMetrics::parse(std::string_view fntText) {
    lineHeight_ = 0;
    glyphs_.clear();
    kernings_.clear();
    size_t start = 0;
    while (start < fntText.size()) {
        size_t end = fntText.find('\n', start);
        if (end == std::string_view::npos) {
            end = fntText.size();
        }
        const std::string_view line = fntText.substr(start, end - start);
        // For a last line without a newline this steps past the end of the text and ends the loop.
        start = end + 1;
        double id = 0, a = 0, b = 0, c = 0;
        if (line.starts_with("common ")) {
            field(line, "lineHeight", &lineHeight_);
        } else if (line.starts_with("char ") && field(line, "id", &id)) {
            // Fields missing from the line leave the glyph's zeros in place; only the id is
            // required.
            Glyph g;
            field(line, "xoffset", &g.xOffset);
            field(line, "width", &g.width);
            field(line, "xadvance", &g.xAdvance);
            glyphs_[static_cast<uint32_t>(id)] = g;
        } else if (line.starts_with("kerning ") && field(line, "first", &a) &&
                   field(line, "second", &b) && field(line, "amount", &c)) {
            // The first code point fills the high 32 bits and the second the low 32, so "AV" and
            // "VA" get different keys. lineWidth must build its key the same way.
            kernings_[(static_cast<uint64_t>(a) << 32) | static_cast<uint32_t>(b)] = c;
        }
    }
    return valid();
}

// Tracks the pen position x and the furthest ink separately. Take two glyphs that each advance 10,
// the first 9 wide, the second 12 wide with offset 1, and kerning of -1 between them: the second
// starts at 9, its ink reaches 9 + 1 + 12 = 22, the pen ends at 19, and the width is 22. Each byte
// is looked up as a code point of its own, as in layOutName.
double BitmapFontMetrics::lineWidth(std::string_view line) const {
    double x = 0, inkRight = 0;
    uint32_t prev = 0;
    for (unsigned char ch : line) {
        auto g = glyphs_.find(ch);
        if (g == glyphs_.end()) {
            continue;  // the label skips what its font lacks
        }
        // Zero means no glyph has been placed yet. A skipped character leaves prev alone, so
        // kerning applies between the glyphs on either side of it.
        if (prev) {
            auto k = kernings_.find((static_cast<uint64_t>(prev) << 32) | ch);
            x += k == kernings_.end() ? 0 : k->second;
        }
        if (g->second.width > 0) {
            inkRight = std::max(inkRight, x + g->second.xOffset + g->second.width);
        }
        x += g->second.xAdvance;
        prev = ch;
    }
    return std::max(x, inkRight);
}

// The font is built on the first call and kept for the rest of the run. If no recipe has the
// panel's file name, or its text does not parse, the metrics stay invalid, so callers must ask
// valid() before relying on a measurement.
const BitmapFontMetrics& panelFont() {
    static const BitmapFontMetrics font = [] {
        BitmapFontMetrics metrics;
        for (const fonts::BitmapFontRecipe& recipe : fonts::fontRecipes()) {
            if (recipe.file == kPanelFontFile) {
                metrics.parse(fonts::bitmapFontText(recipe));
            }
        }
        return metrics;
    }();
    return font;
}

// Measures in font pixels and converts to the panel's scale only at the end. Missing letters are
// noted first because lineWidth skips them, which would make a name with gaps look narrower than
// it is.
NameLayout layOutName(const BitmapFontMetrics& font, std::string_view name) {
    NameLayout layout;
    for (unsigned char c : name) {
        layout.missingGlyph = layout.missingGlyph || !font.has(c);
    }
    // The slot's width in font pixels: 108 / 0.7 is about 154.
    const double room = kTextSlotWidth / kPanelTextScale;
    double widest = font.lineWidth(name);
    layout.lines = 1;
    // Tries every space as the single break and keeps the one whose wider half is narrowest:
    // halves of 100 and 90 beat halves of 60 and 130. The space itself is dropped, and on a tie
    // the earlier break stays. A name without a space, or one that no break makes narrower, stays
    // on one line and may then fail to fit.
    if (widest > room) {
        for (size_t space = name.find(' '); space != std::string_view::npos;
             space = name.find(' ', space + 1)) {
            const double broken = std::max(font.lineWidth(name.substr(0, space)),
                                           font.lineWidth(name.substr(space + 1)));
            if (broken < widest) {
                widest = broken;
                layout.lines = 2;
            }
        }
    }
    layout.width = widest * kPanelTextScale;
    layout.height = font.lineHeight() * layout.lines * kPanelTextScale;
    // Height matters as well as width: two lines fit only if the font's line height is at most 64
    // / (2 * 0.7), about 45 pixels. An invalid font never fits, so a caller that reports misfits
    // has to tell that case apart.
    layout.fits = font.valid() && !layout.missingGlyph && layout.width <= kTextSlotWidth &&
                  layout.height <= kTextSlotHeight;
    return layout;
}

// ---- Panel silhouettes

std::vector<uint8_t> panelSilhouette(const std::vector<uint8_t>& alpha, int w, int h) {
    std::vector<uint8_t> out(static_cast<size_t>(kPanelBoxWidth) * kPanelBoxHeight, 0);
    // Unusable input gives a full-size mask of zeros, not an empty vector.
    if (w <= 0 || h <= 0 || alpha.size() < static_cast<size_t>(w) * h) {
        return out;
    }
    // The 1.0 in the list stops small images from being enlarged. A 140 x 65 image gets scale 0.5
    // and becomes 70 x 32.5, with left 0 and top floor(16.25) = 16.
    const double scale = std::min({1.0, double(kPanelBoxWidth) / w, double(kPanelBoxHeight) / h});
    const double sw = w * scale, sh = h * scale;
    // Whole pixels, as a centred sprite of even or odd size lands on the screen.
    const double left = std::floor((kPanelBoxWidth - sw) / 2),
                 top = std::floor((kPanelBoxHeight - sh) / 2);
    for (int y = 0; y < kPanelBoxHeight; ++y) {
        for (int x = 0; x < kPanelBoxWidth; ++x) {
            // The source rectangle under this box pixel, area-sampled.
            const double sx0 = (x - left) / scale, sx1 = (x + 1 - left) / scale;
            const double sy0 = (y - top) / scale, sy1 = (y + 1 - top) / scale;
            // Clamping to the image leaves an empty range for box pixels outside it, so they stay
            // 0. Adding 0.999 before the cast rounds a partly covered last column up (4.3 gives 5)
            // and leaves a whole number as it is (4.0 gives 4).
            const int ix0 = std::max(0, static_cast<int>(sx0)),
                      ix1 = std::min(w, static_cast<int>(sx1 + 0.999));
            const int iy0 = std::max(0, static_cast<int>(sy0)),
                      iy1 = std::min(h, static_cast<int>(sy1 + 0.999));
            double covered = 0;
            for (int yy = iy0; yy < iy1; ++yy) {
                // The height of this source row that lies under the box pixel; multiplied by the
                // matching width below, it gives the overlap area, so source pixels cut by the
                // edge count only in part.
                const double fy = std::min<double>(yy + 1, sy1) - std::max<double>(yy, sy0);
                for (int xx = ix0; xx < ix1; ++xx) {
                    if (alpha[static_cast<size_t>(yy) * w + xx] >= kVisibleAlpha) {
                        covered += fy * (std::min<double>(xx + 1, sx1) - std::max<double>(xx, sx0));
                    }
                }
            }
            // At scale 0.5 a box pixel covers 2 x 2 = 4 source pixels: two visible ones set it (2
            // * 2 >= 4), one does not. The area includes any part beyond the image, so a border
            // pixel needs the same half cover.
            const double area = (sx1 - sx0) * (sy1 - sy0);
            out[static_cast<size_t>(y) * kPanelBoxWidth + x] = covered * 2 >= area;
        }
    }
    return out;
}

// Expects a mask of kPanelBoxWidth x kPanelBoxHeight entries, the size panelSilhouette returns,
// since the loops index by those constants.
std::vector<uint8_t> centredOnMass(const std::vector<uint8_t>& panelMask) {
    std::vector<uint8_t> out(panelMask.size(), 0);
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < kPanelBoxHeight; ++y) {
        for (int x = 0; x < kPanelBoxWidth; ++x) {
            if (panelMask[static_cast<size_t>(y) * kPanelBoxWidth + x]) {
                sx += x;
                sy += y;
                ++n;
            }
        }
    }
    // A mask with nothing set has no centre, and going on would divide by zero.
    if (n == 0) {
        return out;
    }
    // The box centre is (34.5, 32) in pixel indices, so a shape whose mean x is 30.5 moves 4 to
    // the right. The shift is rounded to whole pixels, which moves the mask without resampling it.
    const int dx = static_cast<int>(std::lround((kPanelBoxWidth - 1) / 2.0 - sx / n));
    const int dy = static_cast<int>(std::lround((kPanelBoxHeight - 1) / 2.0 - sy / n));
    for (int y = 0; y < kPanelBoxHeight; ++y) {
        for (int x = 0; x < kPanelBoxWidth; ++x) {
            const int tx = x + dx, ty = y + dy;
            if (panelMask[static_cast<size_t>(y) * kPanelBoxWidth + x] && tx >= 0 && ty >= 0 &&
                tx < kPanelBoxWidth && ty < kPanelBoxHeight) {
                out[static_cast<size_t>(ty) * kPanelBoxWidth + tx] = 1;
            }
        }
    }
    return out;
}

// ---- The level check

void checkLevelWords(const LevelWords& level, const WordLimits& limits, WordFigures* figures,
                     std::vector<std::string>* findings) {
    *figures = WordFigures{};
    const BitmapFontMetrics& font = panelFont();
    // A broken font is reported once here. The slot check below is then skipped, or every name
    // would add a finding of its own, while the kind, noun, decoy and picture rules still run.
    if (!font.valid()) {
        findings->push_back(std::string("words: the panel font ") + kPanelFontFile +
                            " cannot be made; names are unmeasured");
    }
    struct Named {
        std::string name;
        std::string tag;  // "#7" or "decoy"
        const ObjectName* entry = nullptr;
    };
    // Adds its findings as it goes and returns a record even for an unknown name, with a null
    // entry, so that name still takes part in the noun checks. The code point is tested as well as
    // the words, which catches a refused picture under a harmless name.
    auto lookUp = [findings](const std::string& name, const std::string& tag) {
        Named n{name, tag, findObjectNameByName(name)};
        const std::string word = refusedWordIn(name);
        if (!n.entry) {
            findings->push_back(inQuotes(name) + " is not in the reviewed name table (" + tag +
                                ")");
        } else if (isRefusedCodepoint(n.entry->codepoint) || !word.empty()) {
            findings->push_back(inQuotes(name) + " is not for a family game (" + tag + ")");
        }
        return n;
    };
    std::vector<Named> items;
    std::set<std::string> kinds;
    // Tags count from 1 to match the item ids: names[0] is "#1".
    for (size_t i = 0; i < level.names.size(); ++i) {
        const std::string tag = "#" + std::to_string(i + 1);
        items.push_back(lookUp(level.names[i], tag));
        if (items.back().entry) {
            kinds.insert(std::string(items.back().entry->kind));
        }
        const NameLayout layout = layOutName(font, level.names[i]);
        if (layout.width > figures->widestName) {
            figures->widestName = layout.width;
            figures->widestNameText = level.names[i];
        }
        figures->twoLineNames += layout.lines > 1;
        // When a letter is missing, the first format string has no conversions and the sizes
        // passed with it are ignored.
        if (font.valid() && !layout.fits) {
            findings->push_back(
                inQuotes(level.names[i]) +
                format(layout.missingGlyph ? " has a letter the panel font lacks"
                                           : " needs %.0f x %.0f at the panel's scale",
                       layout.width, layout.height) +
                format("; its text slot holds %.0f x %.0f", kTextSlotWidth, kTextSlotHeight) +
                " (" + tag + ")");
        }
    }
    figures->kinds = static_cast<int>(kinds.size());
    // Returns the end of a sentence that both callers below complete, or an empty string when the
    // two may stand together. Kind comes first, as it catches two names for one sort of thing that
    // have no word in common; the noun test also works for names without an entry.
    auto clash = [](const Named& a, const Named& b) -> std::string {
        if (a.entry && b.entry && a.entry->kind == b.entry->kind) {
            return "are both a kind of '" + std::string(a.entry->kind) + "'";
        }
        const std::string noun = sharedNoun(a.name, b.name);
        return noun.empty() ? std::string() : "share the noun '" + noun + "'";
    };
    for (size_t i = 0; i < items.size(); ++i) {
        // Starting at i + 1 visits each pair once and never sets an item against itself.
        for (size_t j = i + 1; j < items.size(); ++j) {
            const std::string why = clash(items[i], items[j]);
            if (!why.empty()) {
                findings->push_back(inQuotes(items[i].name) + " and " + inQuotes(items[j].name) +
                                    " " + why + " (" + items[i].tag + ", " + items[j].tag + ")");
            }
        }
    }
    // A painted decoy of an item's kind or noun would make a right-looking tap wrong.
    for (const std::string& decoyName : level.decoyNames) {
        // Decoys pass the same table and family checks as items, but they are not measured for the
        // text slot or compared with one another.
        const Named decoy = lookUp(decoyName, "decoy");
        for (const Named& item : items) {
            // An exact repeat, whatever its case, gets this finding alone; without the continue,
            // the same pair would normally be reported again for its shared kind or noun.
            if (lowerCase(decoy.name) == lowerCase(item.name)) {
                findings->push_back("decoy repeats the item " + inQuotes(item.name) + " (" +
                                    item.tag + ")");
                continue;
            }
            const std::string why = clash(decoy, item);
            if (!why.empty()) {
                findings->push_back("decoy " + inQuotes(decoy.name) + " and item " +
                                    inQuotes(item.name) + " " + why + " (" + item.tag + ")");
            }
        }
    }
    const auto& shapes = level.panelShapes;
    for (size_t i = 0; i < shapes.size(); ++i) {
        for (size_t j = i + 1; j < shapes.size(); ++j) {
            // An item without a picture has an empty shape. It keeps its place in the list so that
            // index i still means item i + 1, and is left out of the comparison here.
            if (shapes[i].empty() || shapes[j].empty()) {
                continue;
            }
            const double sim = silhouetteSimilarity(shapes[i], shapes[j]);
            const std::string pair = "#" + std::to_string(i + 1) + ", #" + std::to_string(j + 1);
            if (sim > figures->closestPanelPair) {
                figures->closestPanelPair = sim;
                figures->closestPanelPairText = pair;
            }
            // Only a value above the limit is a finding; a pair at exactly 0.85 passes under the
            // default. The closest pair is recorded either way, so the summary shows how near a
            // level came to the limit.
            if (sim > limits.maxPanelSimilarity) {
                findings->push_back(
                    format("pictures mistakable at the panel's size: %.0f%%", sim * 100) +
                    " of their silhouettes overlap (" + pair + ")");
            }
        }
    }
}

// The limit in the heading comes from a default WordLimits, not from the reports. Names are padded
// to 20 characters but not cut, so a longer one pushes the rest of its row to the right.
void printWordSummary(const std::vector<LevelReport>& reports) {
    const WordLimits limits;
    std::printf(
        "Words summary (rules: one object per kind and per noun, the family list, names inside "
        "the %.0f x %.0f text slot at scale %.1f, panel-size silhouettes <= %.0f%%)\n",
        kTextSlotWidth, kTextSlotHeight, kPanelTextScale, limits.maxPanelSimilarity * 100);
    std::printf(
        "level  kinds  widest name            width / slot  two-line  closest at panel size\n");
    for (const LevelReport& r : reports) {
        const WordFigures& w = r.words;
        std::printf("%5d  %5d  %-20s  %5.0f / %3.0f  %8d  %5.0f%% (%s)\n", r.level, w.kinds,
                    w.widestNameText.c_str(), w.widestName, kTextSlotWidth, w.twoLineNames,
                    w.closestPanelPair * 100, w.closestPanelPairText.c_str());
    }
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace contentgen
