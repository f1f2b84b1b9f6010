// Feeds arbitrary text to the bitmap font reader (pages are not loaded). A font it accepts has a
// line height, at least one page and one glyph, and every glyph sits on a page it names.
#include <cstdint>
#include <string>

#include "engine/nodes/BitmapFont.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLogs();
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto* font = new engine::BitmapFont();
    if (font->parse(text, "fonts/")) {
        FUZZ_CHECK(font->getLineHeight() > 0);
        FUZZ_CHECK(font->pageCount() > 0);
        for (uint32_t c = 0; c < 256; ++c) {
            if (const engine::BitmapGlyph* g = font->glyph(c)) {
                FUZZ_CHECK(g->page >= 0 && size_t(g->page) < font->pageCount());
                FUZZ_CHECK(g->rect.size.width >= 0 && g->rect.size.height >= 0);
            }
            font->kerning(c, 'A');
        }
        for (size_t page = 0; page < font->pageCount(); ++page) {
            const std::string& file = font->pageFile(page);
            FUZZ_CHECK(file.empty() || file.rfind("fonts/", 0) == 0);
        }
    }
    font->release();
    return 0;
}
