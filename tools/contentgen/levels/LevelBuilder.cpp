// Level assembly: scene, objects, clutter, files, check.
#include "tools/contentgen/levels/LevelBuilder.h"

#include <cstdio>

#include "tools/contentgen/common/ImageWriter.h"
#include "tools/contentgen/levels/AmbientEffects.h"
#include "tools/contentgen/levels/ObjectPlacer.h"
#include "tools/contentgen/levels/SceneTable.h"

namespace contentgen {

namespace {

// The share of the picture's pixels that are not fully painted.
double unpaintedShare(const Canvas& background) {
    // Cairo may still hold drawing back, so it is flushed before the pixels are read straight from
    // the surface's memory.
    background.flush();
    cairo_surface_t* surface = background.surface();
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    long holes = 0;
    for (int y = 0; y < background.height(); ++y) {
        // The stride is in bytes, so the row's offset is added to the byte pointer before the row
        // is viewed as 32-bit pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < background.width(); ++x) {
            // The top byte of a pixel is its alpha. Anything below 250 of 255 counts as a hole, so
            // nearly opaque edges are let through: 249 is counted, 250 is not.
            holes += (row[x] >> 24) < 250;
        }
    }
    return static_cast<double>(holes) /
           (static_cast<double>(background.width()) * background.height());
}

// Item 7 becomes "07". checkLevel builds the picture's file name with the same two-digit pattern,
// so the two must change together.
std::string padded(int id) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", id);
    return buf;
}

// Each kind is a single bit of a SupportMask. buildLevel casts bare bits to the enum, so a bit
// that has no case here gets the general word at the end.
const char* kindName(SupportKind kind) {
    switch (kind) {
        case SupportKind::Shelf:
            return "shelf";
        case SupportKind::Table:
            return "table";
        case SupportKind::Floor:
            return "floor";
        case SupportKind::Ground:
            return "ground";
        case SupportKind::Hook:
            return "hook";
        case SupportKind::Wall:
            return "wall";
        case SupportKind::Sill:
            return "sill";
        case SupportKind::Branch:
            return "branch";
        case SupportKind::Water:
            return "water";
        case SupportKind::Sky:
            return "sky";
    }
    return "support";
}

}  // namespace

// The order matters: the scene is painted before anything is placed on it, shadows and clutter are
// painted before the background is saved, and every file is written before checkLevel, which reads
// them back from disk.
BuiltLevel buildLevel(Context& ctx, EmojiFont& font, ItemPicker& picker, int level) {
    BuiltLevel out;
    out.level = level;
    const SceneEntry& entry = sceneForLevel(level);
    out.scene = entry.name;
    const std::string n = std::to_string(level);
    // Painting, placing and clutter each draw from their own named fork of this generator, not
    // from one shared sequence.
    Rng rng = ctx.rng("level/" + n);
    // Holds a few spares for objects that find no room.
    const LevelPicks& picks = picker.picksFor(ctx.seed(), level);

    PaintedScene scene;
    scene.level = level;
    Rng paintRng = rng.fork("paint");
    entry.paint(scene, paintRng);
    scene.foreground.flush();
    // Measured before shadows and clutter are painted, so the figure speaks for the scene's own
    // painting only.
    out.facts.unpainted = unpaintedShare(scene.background);

    ObjectPlacer placer(scene, font, effectClearBoxes(level));
    Rng itemRng = rng.fork("items");
    // Up to 50 are taken from the longer list of candidates. A shorter result is not stopped here;
    // the checker reports it as a wrong number of records and descriptions.
    std::vector<PlacedObject> placed = placer.placeItems(picks.items, 50, itemRng);
    for (const PlacedObject& p : placed) {
        placer.paintShadow(p);
    }
    Rng clutterRng = rng.fork("clutter");
    out.decoyNames = placer.paintClutter(picks.decoys, placed, clutterRng);

    // Files.
    const std::string dir = "levels/" + n + "/";
    saveJpeg(ctx, dir + "background.jpg", scene.background.surface(), 90);
    savePng(ctx, dir + "foreground.png", scene.foreground.surface());
    std::string table, texts;
    out.facts.decoyNames = out.decoyNames;
    out.facts.supports = scene.supports;
    out.facts.settings = entry.settings;
    // The position in `placed`, counted from 1, is the id that ties together the picture, the
    // table line, the text line and the resting entry. Numbering after placement leaves no gaps
    // where a candidate found no room.
    for (size_t i = 0; i < placed.size(); ++i) {
        const PlacedObject& p = placed[i];
        const int id = static_cast<int>(i) + 1;
        savePng(ctx, dir + padded(id) + ".png", p.image.surface());
        // Fields in the order checkLevel reads them: id, x, y, scale, layer. The scale is 1.0
        // because the picture is already at its final size.
        table += std::to_string(id) + " " + std::to_string(p.x) + " " + std::to_string(p.y) +
                 " 1.0 " + std::to_string(p.layer) + "\n";
        texts += std::to_string(id) + " " + p.pick.description + "\n";
        out.items.push_back(
            {id, p.x, p.y, p.image.width(), p.image.height(), p.layer, p.pick.description});
        // What an object rests on is not in any of the files, so the checker has to be told.
        out.facts.resting.push_back({id, p.support, p.suits});
    }
    ctx.writeText("maps/" + n + ".dat", table);
    ctx.writeText("texts/" + n + ".txt", texts);

    // What the player sees, for the map icons and the contact sheets.
    cairo_t* cr = out.composite.cr();
    // Layer 0 goes under the foreground and may be partly covered by it; every other layer goes on
    // top. The two loops around the foreground keep that order.
    cairo_set_source_surface(cr, scene.background.surface(), 0, 0);
    cairo_paint(cr);
    for (const PlacedObject& p : placed) {
        if (p.layer == 0) {
            cairo_set_source_surface(cr, p.image.surface(), p.x, p.y);
            cairo_paint(cr);
        }
    }
    cairo_set_source_surface(cr, scene.foreground.surface(), 0, 0);
    cairo_paint(cr);
    for (const PlacedObject& p : placed) {
        if (p.layer != 0) {
            cairo_set_source_surface(cr, p.image.surface(), p.x, p.y);
            cairo_paint(cr);
        }
    }
    out.composite.flush();

    out.report = checkLevel(ctx.outRoot(), level, out.facts);
    // checkLevel returns a fresh report without the scene and the effect, so both are filled in
    // after the call.
    out.report.scene = entry.name;
    out.report.effect = ambientEffect(level).describe();
    // Kinds the table entry offers but the painted scene lacks. With 0110 offered and 0010
    // painted, 0100 remains and gives one finding, for bit 2.
    const SupportMask missing = entry.offers & static_cast<SupportMask>(~scene.offers());
    for (int bit = 0; bit < 16; ++bit) {
        if (missing & (1u << bit)) {
            out.report.findings.push_back(std::string("the scene promises a ") +
                                          kindName(static_cast<SupportKind>(1u << bit)) +
                                          " support and paints none");
        }
    }
    return out;
}

}  // namespace contentgen
