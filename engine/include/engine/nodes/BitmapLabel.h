// Text drawn from a bitmap font: "\n" breaks lines, a line width (0 = none) wraps words onto new
// lines, each line is aligned left, centred or right within the label, kerning pairs apply, and
// the content size is that of the laid-out text (the line width, when set, is its width).
// Tinted by its displayed colour and opacity like a sprite.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class BitmapFont;

enum class TextAlignment { Left, Center, Right };

// What a control button needs of its title, whichever label it is.
class LabelProtocol {
public:
    virtual ~LabelProtocol() = default;
    virtual void setString(const std::string& text) = 0;
    virtual const std::string& getString() const = 0;
};

class BitmapLabel : public Node, public LabelProtocol {
public:
    // A font file that is missing or damaged is logged, and the built-in font stands in.
    static BitmapLabel* create(const std::string& text, const std::string& fontFile,
                               float lineWidth = 0, TextAlignment alignment = TextAlignment::Left);
    BitmapLabel();
    bool initWithString(const std::string& text, const std::string& fontFile, float lineWidth,
                        TextAlignment alignment);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    void setLineWidth(float width);
    float getLineWidth() const { return lineWidth_; }
    void setWidth(float width) { setLineWidth(width); }
    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return alignment_; }
    // False (the label keeps its font) when that font cannot be had.
    bool setFntFile(const std::string& fontFile);
    BitmapFont* getFont() const { return font_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }

    // The laid-out lines (after wrapping), for callers that measure text.
    size_t getLineCount() const { return lineCount_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    struct Placed {
        Rect local;  // in the label's space
        Rect texel;  // in the page
        int page = 0;
    };
    void layout();

    std::string text_;
    BitmapFont* font_ = nullptr;  // shared, owned by the font cache
    float lineWidth_ = 0;
    TextAlignment alignment_ = TextAlignment::Left;
    BlendFunc blend_;
    std::vector<Placed> glyphs_;
    size_t lineCount_ = 0;
    std::vector<Quad> quads_;
};

}  // namespace engine
