// A rounded white card with the collection's purple rim.
#include "tools/contentgen/braintraining_content/HelpPanel.h"

#include "tools/contentgen/braintraining_content/CollectionPath.h"
#include "tools/contentgen/braintraining_content/Palette.h"

namespace contentgen::braintraining {

// Fills the panel white and then strokes its rim, laying the outline twice because cairo_fill uses
// up the path; it must run before the example is drawn, or it would cover it.
void paintHelpPanel(ui::UiCanvas& c) {
    c.roundedRect(6, 6, kHelpWidth - 12, kHelpHeight - 12, 30);
    c.setColor(ui::rgb(0xFFFFFF));
    cairo_fill(c.cr());
    c.roundedRect(6, 6, kHelpWidth - 12, kHelpHeight - 12, 30);
    c.setColor(kPurple);
    // Centred on an outline 6 in from the edge, the rim leaves 3 pixels clear.
    cairo_set_line_width(c.cr(), 6);
    cairo_stroke(c.cr());
}

bool saveHelpPicture(ui::AssetSink& out, int game, const ui::UiCanvas& c) {
    return out.png(gamePath(game, "help.png"), c);
}

}  // namespace contentgen::braintraining
