// The rules that keep a level's words and pictures from misleading a player: one object per kind
// and per noun, nothing a family game should not carry, every name inside its text slot at the
// panel's font and scale, and no two pictures alike at the size the panel shows them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace contentgen {

// ---- Nouns: "Hot dog" -> {dog}, "Bowl of rice" -> {bowl, rice}, "Cherries" -> {cherry}.
// Lower case and singular; linking words and plain modifiers (colours, "old", "hot") are left
// out of names of two or more words, so "Old key" and "Key" share "key".
std::vector<std::string> nounsOf(std::string_view name);
// The first noun the two names share; empty when none.
std::string sharedNoun(std::string_view a, std::string_view b);

// ---- The family list: tobacco, weapons and explosives, injury and blood, death, drugs,
// alcohol and gambling. A refused code point is never an object, whatever its name says.
bool isRefusedCodepoint(uint32_t codepoint);
// The first refused word in a name ("knife" in "Kitchen knife"); empty when none.
std::string refusedWordIn(std::string_view name);

// ---- The text slots, as the level scene lays a description: the panel font at scale 0.7,
// centred in the 108 x 64 room between the slot dividers, on one line when it fits, else broken
// at the space that makes the narrowest pair of lines.
inline constexpr const char* kPanelFontFile = "fonts/korinna-30.fnt";
inline constexpr double kPanelTextScale = 0.7;
inline constexpr double kTextSlotWidth = 108;
inline constexpr double kTextSlotHeight = 64;

// The metrics of a bitmap font in the BMFont text format, as the game's labels lay text out.
class BitmapFontMetrics {
public:
    bool parse(std::string_view fntText);
    bool valid() const { return lineHeight_ > 0 && !glyphs_.empty(); }
    double lineHeight() const { return lineHeight_; }
    bool has(uint32_t codepoint) const { return glyphs_.count(codepoint) != 0; }
    // Width of one line in font pixels: the advance with kerning, or the ink where a glyph
    // reaches past its advance.
    double lineWidth(std::string_view line) const;

private:
    struct Glyph {
        double xOffset = 0, width = 0, xAdvance = 0;
    };
    double lineHeight_ = 0;
    std::unordered_map<uint32_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, double> kernings_;
};

// The generated panel font, made in memory from the same recipe as the shipped .fnt.
const BitmapFontMetrics& panelFont();

struct NameLayout {
    int lines = 0;
    double width = 0;   // widest line, design units at the panel's scale
    double height = 0;  // design units at the panel's scale
    bool fits = false;  // inside the slot without shrinking
    bool missingGlyph = false;
};
NameLayout layOutName(const BitmapFontMetrics& font, std::string_view name);

// ---- Pictures at the panel's size: the image scaled as the slot shows it (to fit 70 x 65,
// never enlarged), centred in that box; a pixel counts when half of it is covered.
inline constexpr int kPanelBoxWidth = 70;
inline constexpr int kPanelBoxHeight = 65;
std::vector<uint8_t> panelSilhouette(const std::vector<uint8_t>& alpha, int w, int h);
// The mask moved so that its centre of mass lies at the box centre: a shape sitting a few
// pixels off in one slot is the same shape to a player. Pixels moved out of the box are lost.
std::vector<uint8_t> centredOnMass(const std::vector<uint8_t>& panelMask);

// ---- One level's words, judged together.
struct WordLimits {
    double maxPanelSimilarity = 0.85;
};

struct WordFigures {
    int kinds = 0;                // distinct kinds among the level's objects
    double widestName = 0;        // design units at the panel's scale
    std::string widestNameText;   // the name that is widest
    int twoLineNames = 0;         // names that need two lines in their slot
    double closestPanelPair = 0;  // largest panel-size silhouette overlap of two items
    std::string closestPanelPairText;
};

struct LevelWords {
    std::vector<std::string> names;  // the description of item id k at k - 1
    // Per item: centredOnMass(panelSilhouette(...)) of its image; empty when it has none.
    std::vector<std::vector<uint8_t>> panelShapes;
    std::vector<std::string> decoyNames;
};

// Appends one finding per broken rule, each naming the items; fills the figures.
void checkLevelWords(const LevelWords& level, const WordLimits& limits, WordFigures* figures,
                     std::vector<std::string>* findings);

struct LevelReport;
// The words table of a run, one line per level.
void printWordSummary(const std::vector<LevelReport>& reports);

}  // namespace contentgen
