// High or Low: a white number card that turns red on a wrong swipe; the help picture shows a
// card between the two swipes.
#include "tools/contentgen/braintraining_content/Game5Content.h"

#include "tools/contentgen/braintraining_content/HelpPanel.h"
#include "tools/contentgen/braintraining_content/Palette.h"
#include "tools/contentgen/braintraining_content/TileArt.h"

namespace contentgen::braintraining {

using ui::rgb;

void generateGame5Content(ui::AssetSink& out) {
    writeCard(out, "5/tile.png", 260, 260, rgb(0xFFFFFF), kPurple);
    writeCard(out, "5/tile1.png", 260, 260, rgb(0xFF9A9A), rgb(0xC62828));

    ui::UiCanvas c(kHelpWidth, kHelpHeight);
    paintHelpPanel(c);
    paintCard(c, 190, 110, 180, 180, 26, rgb(0xFFFFFF), kPurple);
    c.text("42", 280, 200, 100, ui::FontFace::SansBold, rgb(0x000000));
    // Up for a greater number, down for a lesser one.
    paintArrow(c, 450, 150, 130, 26, -90, rgb(0x39B54A));
    paintArrow(c, 450, 330, 130, 26, 90, rgb(0xE8434F));
    c.text("37", 280, 390, 60, ui::FontFace::SansBold, rgb(0x9C8CE0));
    saveHelpPicture(out, 5, c);
}

}  // namespace contentgen::braintraining
