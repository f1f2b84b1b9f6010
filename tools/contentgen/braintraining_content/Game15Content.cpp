// Rock-Paper-Scissors: the three hands from the colour emoji font ("arm1" paper, "arm2"
// scissors, "arm3" rock), the blue and red cards they are shown on and the answer button.
#include "tools/contentgen/braintraining_content/Game15Content.h"

#include <cmath>
#include <cstdio>

#include "tools/contentgen/braintraining_content/CollectionPath.h"
#include "tools/contentgen/braintraining_content/HelpPanel.h"
#include "tools/contentgen/braintraining_content/Palette.h"
#include "tools/contentgen/braintraining_content/TileArt.h"
#include "tools/contentgen/common/EmojiFont.h"

namespace contentgen::braintraining {

using ui::rgb;
using ui::Rgb;

namespace {

constexpr uint32_t kPaper = 0x270B;     // raised hand
constexpr uint32_t kScissors = 0x270C;  // victory hand
constexpr uint32_t kRock = 0x270A;      // raised fist

// A hand, or a plain lettered disc when the font is not there, so the game still tells them
// apart.
void hand(ui::UiCanvas& c, EmojiFont& font, uint32_t codepoint, double cx, double cy, double size) {
    if (font.isOpen() && font.draw(c.cr(), codepoint, cx, cy, size))
        return;
    cairo_arc(c.cr(), cx, cy, size / 2, 0, 2 * M_PI);
    c.setColor(rgb(0xF2C9A0));
    cairo_fill(c.cr());
    const char* letter = codepoint == kPaper ? "P" : codepoint == kScissors ? "S" : "R";
    c.text(letter, cx, cy, size * 0.6, ui::FontFace::SansBold, kInk);
}

}  // namespace

void generateGame15Content(ui::AssetSink& out) {
    EmojiFont font;
    if (!font.open())
        std::fprintf(stderr, "contentgen: no emoji font; the hands are drawn as letters\n");
    const uint32_t hands[3] = {kPaper, kScissors, kRock};
    for (int i = 0; i < 3; ++i) {
        ui::UiCanvas c(240, 240);
        hand(c, font, hands[i], 120, 120, 220);
        char file[32];
        std::snprintf(file, sizeof file, "15/arm%d.png", i + 1);
        out.png(collectionPath(file), c);
    }
    writeCard(out, "15/tile1.png", 320, 320, kSignBlue, ui::shade(kSignBlue, 0.7));
    writeCard(out, "15/tile3.png", 320, 320, kSignRed, ui::shade(kSignRed, 0.7));
    writeCard(out, "15/tile2.png", 170, 170, rgb(0xFFFFFF), kPurple);

    // Rock on a blue card is beaten by paper; on a red card it is lost to by scissors.
    ui::UiCanvas c(kHelpWidth, kHelpHeight);
    paintHelpPanel(c);
    for (int row = 0; row < 2; ++row) {
        const double y = 40 + row * 210;
        const Rgb face = row == 0 ? kSignBlue : kSignRed;
        paintCard(c, 70, y, 190, 190, 28, face, ui::shade(face, 0.7));
        hand(c, font, kRock, 165, y + 95, 130);
        paintArrow(c, 315, y + 95, 70, 16, 0, kInk);
        paintCard(c, 365, y + 25, 140, 140, 22, rgb(0xFFFFFF), kPurple, 6);
        hand(c, font, row == 0 ? kPaper : kScissors, 435, y + 95, 100);
    }
    saveHelpPicture(out, 15, c);
}

}  // namespace contentgen::braintraining
