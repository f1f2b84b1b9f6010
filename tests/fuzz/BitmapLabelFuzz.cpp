// Lays out arbitrary text in a bitmap font with arbitrary metrics. The input is the font file, a
// NUL byte, then the text. Whatever the glyphs' offsets, advances and kerning, the layout ends,
// gives a finite size (the line width when one is set, the line height times the line count),
// and draws at most one quad per character.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/base/AffineTransform.h"
#include "engine/base/Utf8.h"
#include "engine/nodes/BitmapFont.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/render/NullRenderer.h"
#include "engine/services/Image.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// A white 64 x 64 page beside the font, which names it "page.png".
const std::string& fontFolder() {
    static const std::string folder = [] {
        const std::string& scratch = fuzz::scratchFolder();
        auto* page = new engine::Image();
        FUZZ_CHECK(page->initWithRawData(std::vector<uint8_t>(64 * 64 * 4, 255), 64, 64));
        FUZZ_CHECK(page->saveToPng(scratch + "page.png"));
        page->release();
        return scratch;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLogs();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string fontText = input.substr(0, split);
    const std::string text = split == std::string::npos ? "" : input.substr(split + 1);
    const std::string fontPath = fontFolder() + "font.fnt";
    fuzz::writeFile(fontPath, reinterpret_cast<const uint8_t*>(fontText.data()), fontText.size());

    engine::BitmapFont::purgeCache();
    const float widths[] = {0, 1, 37, 600};
    const engine::TextAlignment alignments[] = {
        engine::TextAlignment::Left, engine::TextAlignment::Center, engine::TextAlignment::Right};
    for (size_t n = 0; n < 4; ++n) {
        auto* label = new engine::BitmapLabel();
        if (!label->initWithString(text, fontPath, widths[n], alignments[n % 3])) {
            label->release();
            break;
        }
        const engine::Size content = label->getContentSize();
        FUZZ_CHECK(std::isfinite(content.width) && std::isfinite(content.height));
        FUZZ_CHECK(label->getLineCount() >= 1);
        if (widths[n] > 0)
            FUZZ_CHECK(content.width == widths[n]);
        FUZZ_CHECK(content.height ==
                   label->getFont()->getLineHeight() * float(label->getLineCount()));

        engine::NullRenderer renderer;
        renderer.beginFrame(engine::Size(600, 1024), engine::Size(600, 1024));
        label->draw(renderer, engine::AffineTransform::identity());
        renderer.endFrame();
        FUZZ_CHECK(renderer.quadCount() <= engine::decodeUtf8(text).size());
        label->release();
    }
    engine::BitmapFont::purgeCache();
    return 0;
}
