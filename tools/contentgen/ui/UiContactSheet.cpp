// Interface contact sheet: fixed-size cells, each picture scaled to fit (never enlarged) over a
// checker so transparency shows, with its path underneath.
#include "tools/contentgen/ui/UiContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>

#include "tools/contentgen/common/ImageWriter.h"
#include "tools/contentgen/ui/UiCanvas.h"

namespace contentgen::ui {

// Filters a list of pictures down to its PNG entries, sizes a canvas to hold them ten to a row,
// and finishes the cells in list order: checker, scaled picture, then label. The result is false
// when no PNG is listed, before any canvas exists, or when saving the sheet fails.
bool writeUiContactSheet(const std::filesystem::path& root,
                         const std::vector<std::string>& pictures,
                         const std::filesystem::path& sheet) {
    constexpr int kCell = 150, kImage = 124, kColumns = 10;
    std::vector<std::string> pngs;
    for (const std::string& p : pictures)
        if (p.size() > 4 && p.compare(p.size() - 4, 4, ".png") == 0)
            pngs.push_back(p);
    if (pngs.empty())
        return false;
    // Rounds up so a part-filled last row still gets its space: 11 pictures give (11 + 9) / 10 = 2
    // rows.
    const int rows = static_cast<int>((pngs.size() + kColumns - 1) / kColumns);
    UiCanvas c(kColumns * kCell, rows * kCell);
    cairo_t* cr = c.cr();
    c.setColor(rgb(0x4A5A48));
    cairo_paint(cr);
    for (size_t i = 0; i < pngs.size(); ++i) {
        const double x = static_cast<double>(i % kColumns) * kCell;
        const double y = static_cast<double>(i / kColumns) * kCell;
        // A checker behind each picture shows its transparent parts.
        for (int cy = 0; cy < kImage; cy += 8)
            for (int cx = 0; cx < kImage; cx += 8) {
                cairo_rectangle(cr, x + 13 + cx, y + 4 + cy, 8, 8);
                c.setColor(((cx + cy) / 8) % 2 ? rgb(0x8A9A88) : rgb(0x6E7E6C));
                cairo_fill(cr);
            }
        cairo_surface_t* img =
            cairo_image_surface_create_from_png((root / pngs[i]).string().c_str());
        // A picture that fails to load keeps its checker and label and does not affect the result;
        // the surface is released either way.
        if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
            const int w = cairo_image_surface_get_width(img);
            const int h = cairo_image_surface_get_height(img);
            // A 248 by 62 picture gives min(1, 0.5, 2) = 0.5, so it is drawn 124 by 31 and the
            // translation moves it 46.5 down to centre it.
            const double k = std::min({1.0, double(kImage) / w, double(kImage) / h});
            cairo_save(cr);
            cairo_translate(cr, x + 13 + (kImage - w * k) / 2, y + 4 + (kImage - h * k) / 2);
            cairo_scale(cr, k, k);
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(img);
        c.text(pngs[i], x + kCell / 2.0, y + kCell - 12, 9, FontFace::Sans, rgb(0xF0F0E8));
    }
    return writePngFile(c.surface(), sheet);
}

}  // namespace contentgen::ui
