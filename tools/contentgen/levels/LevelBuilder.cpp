// Level assembly. Placement works on pixel masks: each object's visible pixels are marked in a
// picture-sized map, so the overlap and foreground-cover rules are judged on what shows, not on
// bounding boxes.
#include "levels/LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/ImageWriter.h"
#include "levels/LevelTheme.h"
#include "levels/SceneKit.h"
#include "levels/ScenePainter.h"

namespace contentgen {

namespace {

constexpr int kW = 600, kH = 1024;
constexpr int kBottomLimit = 930;  // object bottoms stay clear of the search panel
constexpr int kMinSide = 40;       // a margin over the 36-pixel rule

struct Candidate {
    Canvas image{nullptr};
    int x = 0, y = 0;
    double baseX = 0, baseY = 0;
    bool standing = true;
    bool onWall = false;
};

// Multiplies colour (not alpha) by the scene's light.
void applyLight(Canvas& c, Colour light) {
    if (light.r >= 0.999 && light.g >= 0.999 && light.b >= 0.999) {
        return;
    }
    c.flush();
    const uint32_t kr = static_cast<uint32_t>(light.r * 256),
                   kg = static_cast<uint32_t>(light.g * 256),
                   kb = static_cast<uint32_t>(light.b * 256);
    for (int y = 0; y < c.height(); ++y) {
        uint32_t* row = c.row(y);
        for (int x = 0; x < c.width(); ++x) {
            uint32_t p = row[x];
            uint32_t r = ((p >> 16) & 0xFFu) * kr >> 8, g = ((p >> 8) & 0xFFu) * kg >> 8,
                     b = (p & 0xFFu) * kb >> 8;
            row[x] = (p & 0xFF000000u) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) |
                     std::min(b, 255u);
        }
    }
    c.markDirty();
}

const Surface& pickSurface(const std::vector<Surface>& surfaces, Rng& rng) {
    double total = 0;
    for (const Surface& s : surfaces) {
        total += s.weight;
    }
    double u = rng.range(0, total);
    for (const Surface& s : surfaces) {
        if (u < s.weight) {
            return s;
        }
        u -= s.weight;
    }
    return surfaces.back();
}

// An object rendered for a spot on a surface; invalid when it cannot fit the picture.
Candidate makeCandidate(EmojiFont& font, uint32_t codepoint, const Surface& s, Rng& rng,
                        double sizeFactor, Colour light) {
    Candidate c;
    const double baseY = s.yTop + (s.yBottom - s.yTop) * rng.uniform();
    const double baseX = rng.range(s.x0, s.x1);
    double size = s.sizeAt(baseY) * rng.range(0.8, 1.2) * sizeFactor;
    const double degrees = s.standing ? rng.range(-10, 10) : rng.range(-20, 20);
    Canvas image = font.render(codepoint, size, degrees);
    if (!image.valid()) {
        return c;
    }
    const int shortSide = std::min(image.width(), image.height());
    if (shortSide < kMinSide) {
        image = font.render(codepoint, size * kMinSide / shortSide + 1, degrees);
        if (!image.valid()) {
            return c;
        }
    }
    applyLight(image, light);
    c.baseX = baseX;
    c.baseY = baseY;
    c.standing = s.standing;
    c.onWall = s.onWall;
    c.x = static_cast<int>(std::lround(baseX - image.width() / 2.0));
    c.y = static_cast<int>(
        std::lround(s.standing ? baseY - image.height() : baseY - image.height() / 2.0));
    c.image = std::move(image);
    return c;
}

bool canFly(const std::string& subgroup) {
    return subgroup == "animal-bird" || subgroup == "sky & weather" ||
           subgroup == "transport-air" || subgroup == "animal-bug" || subgroup == "event";
}

bool insidePicture(const Candidate& c) {
    return c.x >= 2 && c.y >= 4 && c.x + c.image.width() <= kW - 2 &&
           c.y + c.image.height() <= kBottomLimit;
}

bool onAnimation(const Candidate& c, const LevelTheme& theme) {
    for (const LevelTheme::Box& b : theme.keepClear) {
        if (c.x < b.x1 && c.x + c.image.width() > b.x0 && c.y < b.y1 &&
            c.y + c.image.height() > b.y0) {
            return true;
        }
    }
    return false;
}

// The soft shadow an object hung on a wall throws down and to the right.
void wallShadow(Canvas& target, const Candidate& c) {
    const int pad = 10;
    Canvas shadow(c.image.width() + 2 * pad, c.image.height() + 2 * pad);
    cairo_set_source_rgba(shadow.cr(), 0, 0, 0, 0.45);
    cairo_mask_surface(shadow.cr(), c.image.surface(), pad, pad);
    shadow.blur(3);
    cairo_set_source_surface(target.cr(), shadow.surface(), c.x - pad + 5, c.y - pad + 7);
    cairo_paint(target.cr());
}

void drawInto(Canvas& target, const Candidate& c) {
    cairo_set_source_surface(target.cr(), c.image.surface(), c.x, c.y);
    cairo_paint(target.cr());
}

std::string padded(int id) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", id);
    return buf;
}

}  // namespace

BuiltLevel buildLevel(Context& ctx, EmojiFont& font, ItemPicker& picker, int level) {
    BuiltLevel out;
    out.level = level;
    const LevelTheme theme = themeForLevel(level);
    const std::string n = std::to_string(level);
    Rng rng = ctx.rng("level/" + n);
    // A few spares stand in for objects that find no room.
    const LevelPicks& picks = picker.picksFor(ctx.seed(), level);

    Scene scene;
    ScenePainter painter(theme, rng.fork("paint"));
    painter.paintBase(scene);

    // Decoys: painted into the background, allowed to crowd each other a little.
    Rng decoyRng = rng.fork("decoys");
    std::vector<uint8_t> decoyMask(static_cast<size_t>(kW) * kH, 0);
    for (const PickedEmoji& d : picks.decoys) {
        for (int attempt = 0; attempt < 30; ++attempt) {
            const Surface& s = pickSurface(scene.surfaces, decoyRng);
            if (s.flyersOnly && !canFly(d.subgroup)) {
                continue;
            }
            Candidate c = makeCandidate(font, d.codepoint, s, decoyRng, 0.95, theme.light);
            if (!c.image.valid() || !insidePicture(c)) {
                continue;
            }
            int count = 0, clash = 0;
            c.image.flush();
            for (int y = 0; y < c.image.height(); ++y) {
                for (int x = 0; x < c.image.width(); ++x) {
                    if (c.image.alphaAt(x, y) >= kVisibleAlpha) {
                        ++count;
                        clash += decoyMask[static_cast<size_t>(c.y + y) * kW + c.x + x];
                    }
                }
            }
            if (count == 0 || clash > count / 4) {
                continue;
            }
            for (int y = 0; y < c.image.height(); ++y) {
                for (int x = 0; x < c.image.width(); ++x) {
                    if (c.image.alphaAt(x, y) >= kVisibleAlpha) {
                        decoyMask[static_cast<size_t>(c.y + y) * kW + c.x + x] = 1;
                    }
                }
            }
            if (c.standing) {
                kit::contactShadow(scene.background, c.baseX, c.baseY, c.image.width(),
                                   scene.shadowAlpha);
            } else if (c.onWall) {
                wallShadow(scene.background, c);
            }
            drawInto(scene.background, c);
            out.decoyNames.push_back(d.description);
            break;
        }
    }
    painter.finishBackground(scene);
    painter.paintForeground(scene);
    scene.foreground.flush();

    // Hidden objects.
    Rng itemRng = rng.fork("items");
    std::vector<int16_t> owner(static_cast<size_t>(kW) * kH, -1);
    struct Placed {
        Candidate c;
        PickedEmoji pick;
        int visible = 0;
        int layer = 0;
        std::vector<uint8_t> shape;
    };
    std::vector<Placed> placed;
    for (const PickedEmoji& item : picks.items) {
        if (placed.size() == 50) {
            break;
        }
        bool done = false;
        for (int attempt = 0; attempt < 900 && !done; ++attempt) {
            // Later attempts shrink the object and accept a little more crowding to find room.
            const double shrink = attempt < 300 ? 1.0 : (attempt < 600 ? 0.85 : 0.72);
            const double allowed = attempt < 600 ? 0.05 : 0.08;
            const Surface& s = pickSurface(scene.surfaces, itemRng);
            if (s.flyersOnly && !canFly(item.subgroup)) {
                continue;
            }
            Candidate c = makeCandidate(font, item.codepoint, s, itemRng, shrink, theme.light);
            if (!c.image.valid() || !insidePicture(c) || onAnimation(c, theme)) {
                continue;
            }
            c.image.flush();
            int count = 0, covered = 0;
            std::vector<int> clash(placed.size(), 0);
            for (int y = 0; y < c.image.height(); ++y) {
                for (int x = 0; x < c.image.width(); ++x) {
                    if (c.image.alphaAt(x, y) < kVisibleAlpha) {
                        continue;
                    }
                    ++count;
                    const size_t at = static_cast<size_t>(c.y + y) * kW + c.x + x;
                    if (owner[at] >= 0) {
                        ++clash[static_cast<size_t>(owner[at])];
                    }
                    covered += scene.foreground.alphaAt(c.x + x, c.y + y) >= kVisibleAlpha;
                }
            }
            if (count == 0) {
                continue;
            }
            bool fits = true;
            for (size_t k = 0; k < placed.size() && fits; ++k) {
                fits = clash[k] <= allowed * std::min(count, placed[k].visible);
            }
            // Rotation changes an outline: judge silhouettes as drawn.
            std::vector<uint8_t> alpha(static_cast<size_t>(c.image.width()) * c.image.height());
            for (int y = 0; y < c.image.height(); ++y) {
                for (int x = 0; x < c.image.width(); ++x) {
                    alpha[static_cast<size_t>(y) * c.image.width() + x] = c.image.alphaAt(x, y);
                }
            }
            std::vector<uint8_t> shape = silhouetteOf(alpha, c.image.width(), c.image.height());
            for (size_t k = 0; k < placed.size() && fits; ++k) {
                fits = silhouetteSimilarity(shape, placed[k].shape) <= 0.80;
            }
            const double cover = static_cast<double>(covered) / count;
            // Heavily covered spots would put an object awkwardly in front of a big shape.
            if (!fits || cover > 0.45) {
                continue;
            }
            int layer = 0;
            if (cover > 0.25) {
                layer = 1;
            } else if (cover < 0.02) {
                layer = itemRng.chance(0.35) ? 1 : 0;
            }
            for (int y = 0; y < c.image.height(); ++y) {
                for (int x = 0; x < c.image.width(); ++x) {
                    if (c.image.alphaAt(x, y) >= kVisibleAlpha) {
                        owner[static_cast<size_t>(c.y + y) * kW + c.x + x] =
                            static_cast<int16_t>(placed.size());
                    }
                }
            }
            placed.push_back({std::move(c), item, count, layer, std::move(shape)});
            done = true;
        }
    }
    // Nearer objects are drawn later: ids follow depth, the order the game draws them in.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.c.baseY < b.c.baseY; });
    for (const Placed& p : placed) {
        if (p.c.standing) {
            kit::contactShadow(scene.background, p.c.baseX, p.c.baseY, p.c.image.width(),
                               scene.shadowAlpha);
        } else if (p.c.onWall) {
            wallShadow(scene.background, p.c);
        }
    }

    // Files.
    const std::string dir = "levels/" + n + "/";
    saveJpeg(ctx, dir + "background.jpg", scene.background.surface(), 90);
    savePng(ctx, dir + "foreground.png", scene.foreground.surface());
    std::string table, texts;
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        const int id = static_cast<int>(i) + 1;
        savePng(ctx, dir + padded(id) + ".png", p.c.image.surface());
        table += std::to_string(id) + " " + std::to_string(p.c.x) + " " + std::to_string(p.c.y) +
                 " 1.0 " + std::to_string(p.layer) + "\n";
        texts += std::to_string(id) + " " + p.pick.description + "\n";
        out.items.push_back(
            {id, p.c.x, p.c.y, p.c.image.width(), p.c.image.height(), p.layer, p.pick.description});
    }
    ctx.writeText("maps/" + n + ".dat", table);
    ctx.writeText("texts/" + n + ".txt", texts);

    // What the player sees, for the map icons and the contact sheets.
    cairo_t* cr = out.composite.cr();
    cairo_set_source_surface(cr, scene.background.surface(), 0, 0);
    cairo_paint(cr);
    for (const Placed& p : placed) {
        if (p.layer == 0) {
            drawInto(out.composite, p.c);
        }
    }
    cairo_set_source_surface(cr, scene.foreground.surface(), 0, 0);
    cairo_paint(cr);
    for (const Placed& p : placed) {
        if (p.layer != 0) {
            drawInto(out.composite, p.c);
        }
    }
    out.composite.flush();

    out.report = checkLevel(ctx.outRoot(), level, out.decoyNames);
    return out;
}

}  // namespace contentgen
