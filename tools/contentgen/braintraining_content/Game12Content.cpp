// Number Chain: green cards are tapped from the smallest number up, red ones from the largest
// down; the numbers are written on them at play time.
#include "tools/contentgen/braintraining_content/Game12Content.h"

#include <string>

#include "tools/contentgen/braintraining_content/HelpPanel.h"
#include "tools/contentgen/braintraining_content/Palette.h"
#include "tools/contentgen/braintraining_content/TileArt.h"

namespace contentgen::braintraining {

using ui::rgb;
using ui::Rgb;

namespace {

constexpr Rgb kGreen = rgb(0x35B24F);
constexpr Rgb kRed = rgb(0xE2483F);

}  // namespace

void generateGame12Content(ui::AssetSink& out) {
    writeCard(out, "12/tile_green.png", 180, 180, kGreen, ui::shade(kGreen, 0.7));
    writeCard(out, "12/tile_red.png", 180, 180, kRed, ui::shade(kRed, 0.7));

    ui::UiCanvas c(kHelpWidth, kHelpHeight);
    paintHelpPanel(c);
    for (int row = 0; row < 2; ++row) {
        const Rgb face = row == 0 ? kGreen : kRed;
        for (int i = 0; i < 3; ++i) {
            const double x = 70 + i * 150, y = 70 + row * 190;
            paintCard(c, x, y, 120, 120, 18, face, ui::shade(face, 0.7), 5);
            const int number = row == 0 ? i + 1 : 3 - i;
            c.text(std::to_string(number), x + 60, y + 60, 70, ui::FontFace::SansBold,
                   rgb(0xFFFFFF));
            if (i < 2)
                paintArrow(c, x + 135, y + 60, 28, 8, 0, kInk);
        }
    }
    saveHelpPicture(out, 12, c);
}

}  // namespace contentgen::braintraining
