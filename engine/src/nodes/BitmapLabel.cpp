// Laying out bitmap-font text: lines, word wrap, alignment, kerning; one draw command per page.
#include "engine/nodes/BitmapLabel.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/nodes/BitmapFont.h"
#include "engine/render/Texture2D.h"
#include "engine/src/nodes/QuadUtil.h"

namespace engine {

namespace {

struct Line {
    std::vector<uint32_t> chars;
};

// The advance of a run of characters, kerning included.
float measure(const BitmapFont& font, const std::vector<uint32_t>& chars) {
    float x = 0;
    uint32_t prev = 0;
    for (uint32_t c : chars) {
        const BitmapGlyph* g = font.glyph(c);
        // A character without a glyph is passed over and prev stays, so kerning applies between
        // its neighbours. layout() follows the same rule; if the two differed, alignment would
        // work from wrong widths.
        if (!g)
            continue;
        if (prev)
            x += font.kerning(prev, c);
        x += g->xAdvance;
        prev = c;
    }
    return x;
}

bool isSpace(uint32_t c) {
    return c == ' ' || c == '\t';
}

// Greedy word wrap of one paragraph: words move to the next line when they do not fit; a word
// wider than the whole line is broken between characters.
void wrap(const BitmapFont& font, const std::vector<uint32_t>& para, float width,
          std::vector<Line>& out) {
    // Zero width means no wrapping: the paragraph stays one line.
    if (width <= 0) {
        out.push_back({para});
        return;
    }
    Line line;
    size_t i = 0;
    while (i < para.size()) {
        // From i to j are the spaces, from j to k the word after them. The spaces are tried
        // together with the word, so they stay in the line only if the word fits too.
        size_t j = i;
        while (j < para.size() && isSpace(para[j]))
            ++j;
        size_t k = j;
        while (k < para.size() && !isSpace(para[k]))
            ++k;
        std::vector<uint32_t> candidate = line.chars;
        candidate.insert(candidate.end(), para.begin() + long(i), para.begin() + long(k));
        // The joined run is measured afresh because kerning can act across the join. An empty line
        // takes the word whatever its width, otherwise the loop would never get past a word that
        // is too wide.
        if (measure(font, candidate) <= width || line.chars.empty()) {
            if (line.chars.empty()) {
                // A line starts with its word, not with the spaces before it.
                std::vector<uint32_t> word(para.begin() + long(j), para.begin() + long(k));
                // At least one character goes out each round, even one wider than the line, so
                // this ends. With width 50 and five characters of advance 20 without kerning, the
                // pieces are two, two and one.
                while (word.size() > 1 && measure(font, word) > width) {
                    size_t fit = 1;
                    while (fit < word.size() &&
                           measure(font, std::vector<uint32_t>(
                                             word.begin(), word.begin() + long(fit) + 1)) <= width)
                        ++fit;
                    out.push_back({std::vector<uint32_t>(word.begin(), word.begin() + long(fit))});
                    word.erase(word.begin(), word.begin() + long(fit));
                }
                // The last piece stays open, so the next word can still join it.
                line.chars = word;
            } else {
                line.chars = std::move(candidate);
            }
            i = k;
        } else {
            out.push_back(std::move(line));
            line = Line{};
            // Drops the spaces at the break and tries the same word again on the new, empty line.
            i = j;
        }
    }
    // Runs for an empty paragraph too, so a blank line in the text keeps its height.
    out.push_back(std::move(line));
}

}  // namespace

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fontFile,
                                 float lineWidth, TextAlignment alignment) {
    return createWith<BitmapLabel>(
        [&](BitmapLabel* l) { return l->initWithString(text, fontFile, lineWidth, alignment); });
}

BitmapLabel::BitmapLabel() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool BitmapLabel::initWithString(const std::string& text, const std::string& fontFile,
                                 float lineWidth, TextAlignment alignment) {
    if (!Node::init())
        return false;
    // A font that cannot be loaded is replaced here so the label still shows, whereas setFntFile()
    // keeps the current font and returns false.
    font_ = BitmapFont::getOrBuiltIn(fontFile);
    text_ = text;
    // A negative width becomes zero, which wrap() takes as no wrapping.
    lineWidth_ = std::max(0.0f, lineWidth);
    alignment_ = alignment;
    layout();
    return true;
}

bool BitmapLabel::setFntFile(const std::string& fontFile) {
    BitmapFont* font = BitmapFont::get(fontFile);
    if (!font)
        return false;
    font_ = font;
    layout();
    return true;
}

void BitmapLabel::setString(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    layout();
}

void BitmapLabel::setLineWidth(float width) {
    lineWidth_ = std::max(0.0f, width);
    layout();
}

void BitmapLabel::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    layout();
}

// Rebuilds the placed glyphs, line count and content size from text, font, width and alignment.
// Setters that change one of these have to call it, because draw() uses only the stored result.
// Without a font the content size stays as it was.
void BitmapLabel::layout() {
    glyphs_.clear();
    lineCount_ = 0;
    if (!font_)
        return;
    std::vector<Line> lines;
    std::vector<uint32_t> para;
    for (uint32_t c : decodeUtf8(text_)) {
        // Dropped so that "\r\n" counts as one line break.
        if (c == '\r')
            continue;
        if (c == '\n') {
            wrap(*font_, para, lineWidth_, lines);
            para.clear();
        } else {
            para.push_back(c);
        }
    }
    // The text after the last newline is a paragraph as well: empty text gives one line, and "a\n"
    // gives two.
    wrap(*font_, para, lineWidth_, lines);
    // Spaces at the end of a wrapped line take no room for alignment.
    for (Line& l : lines)
        while (!l.chars.empty() && isSpace(l.chars.back()))
            l.chars.pop_back();

    float widest = 0;
    std::vector<float> widths;
    for (const Line& l : lines) {
        widths.push_back(measure(*font_, l.chars));
        widest = std::max(widest, widths.back());
    }
    // A set line width is used in full even when the text is narrower. A line measuring 140 in a
    // width of 200 has slack 60, so it starts at 30 when centred and at 60 when right-aligned.
    const float width = lineWidth_ > 0 ? lineWidth_ : widest;
    const float lineHeight = font_->getLineHeight();
    const float height = lineHeight * float(lines.size());
    lineCount_ = lines.size();
    for (size_t n = 0; n < lines.size(); ++n) {
        const float slack = width - widths[n];
        float x = alignment_ == TextAlignment::Left     ? 0
                  : alignment_ == TextAlignment::Center ? slack / 2
                                                        : slack;
        // y grows upwards, so the first line has the highest top: three lines of height 32 have
        // tops at 96, 64 and 32.
        const float top = height - lineHeight * float(n);
        uint32_t prev = 0;
        for (uint32_t c : lines[n].chars) {
            const BitmapGlyph* g = font_->glyph(c);
            if (!g)
                continue;
            if (prev)
                x += font_->kerning(prev, c);
            // A glyph without area, such as a space may be, gets no quad but still moves x on.
            if (g->rect.size.width > 0 && g->rect.size.height > 0) {
                Placed p;
                // yOffset counts down from the line's top, while the rectangle starts at its lower
                // edge: top 96, offset 4 and glyph height 20 give y = 72.
                p.local = Rect(x + g->xOffset, top - g->yOffset - g->rect.size.height,
                               g->rect.size.width, g->rect.size.height);
                p.texel = g->rect;
                p.page = g->page;
                // Kept in the node's own space, so moving the node needs no new layout; draw()
                // applies the transform.
                glyphs_.push_back(p);
            }
            x += g->xAdvance;
            prev = c;
        }
    }
    setContentSize(Size(width, height));
}

void BitmapLabel::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!font_ || glyphs_.empty())
        return;
    const Color4B color = premultipliedColor(getDisplayedColor(), getDisplayedOpacity());
    // A command carries one texture, so the glyphs are gone through once per page.
    for (size_t page = 0; page < font_->pageCount(); ++page) {
        Texture2D* texture = font_->pageTexture(page);
        if (!texture)
            continue;
        quads_.clear();
        for (const Placed& p : glyphs_) {
            if (size_t(p.page) != page)
                continue;
            quads_.push_back(engine::makeQuad(nodeToWorld, p.local,
                                              uvFor(p.texel, texture->getContentSize()), color));
        }
        if (quads_.empty())
            continue;
        QuadCommand command;
        command.node = this;
        command.texture = texture;
        command.blend = blend_;
        // Points into quads_, whose contents the next page's pass replaces.
        command.quads = quads_.data();
        command.quadCount = quads_.size();
        command.opacity = getDisplayedOpacity();
        renderer.drawQuads(command);
    }
}

}  // namespace engine
