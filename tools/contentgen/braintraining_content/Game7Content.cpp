// Color Trick: one card per colour of the game's table, in its order (Blue, Green, Black, White,
// Red, Yellow, Orange, Gray); the names are written on them at play time.
#include "tools/contentgen/braintraining_content/Game7Content.h"

#include <cstdio>

#include "tools/contentgen/braintraining_content/HelpPanel.h"
#include "tools/contentgen/braintraining_content/Palette.h"
#include "tools/contentgen/braintraining_content/TileArt.h"

namespace contentgen::braintraining {

using ui::rgb;
using ui::Rgb;

namespace {

constexpr Rgb kFaces[8] = {rgb(0x2D6FDB), rgb(0x2FAE4E), rgb(0x262626), rgb(0xF7F7F7),
                           rgb(0xE03A3A), rgb(0xF7DC3C), rgb(0xF3901D), rgb(0x8E8E8E)};

Rgb rimOf(int number) {
    // The white card needs a darker rim than a shade of white to stand off the backdrop.
    return number == 4 ? rgb(0xB8B0D8) : ui::shade(kFaces[number - 1], 0.65);
}

}  // namespace

void generateGame7Content(ui::AssetSink& out) {
    for (int number = 1; number <= 8; ++number) {
        char file[32];
        std::snprintf(file, sizeof file, "7/tile%d.png", number);
        writeCard(out, file, 240, 240, kFaces[number - 1], rimOf(number));
    }
    // Two cards that tell the truth and the odd one that lies, ringed.
    ui::UiCanvas c(kHelpWidth, kHelpHeight);
    paintHelpPanel(c);
    struct Card {
        int picture;
        const char* name;
    };
    const Card cards[3] = {{1, "Blue"}, {5, "Green"}, {2, "Green"}};
    for (int i = 0; i < 3; ++i) {
        const double x = 40 + i * 165;
        paintCard(c, x, 150, 150, 150, 22, kFaces[cards[i].picture - 1], rimOf(cards[i].picture));
        c.text(cards[i].name, x + 75, 225, 38, ui::FontFace::SerifBold, rgb(0xFFFFFF));
    }
    c.roundedRect(195, 138, 174, 174, 30);
    c.setColor(kInk);
    cairo_set_line_width(c.cr(), 6);
    cairo_stroke(c.cr());
    saveHelpPicture(out, 7, c);
}

}  // namespace contentgen::braintraining
