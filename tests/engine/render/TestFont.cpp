// The block font of the label and button tests.
#include "tests/engine/render/TestFont.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"

namespace render_test {

// Builds the block font on disk: an all-white 16 by 8 page, and a text description whose 'A' and
// 'B' are cut from it side by side. useOwnWritableFolder makes a folder named after the process
// id, sets it as the writable path and returns the path as FileUtils reports it. That string is
// what writeBlockFont expects as its folder, since file names are appended to it with no
// separator.
std::string writeBlockFont(const std::string& dir) {
    std::vector<uint8_t> white(16 * 8 * 4, 255);
    engine::Image page;
    page.initWithRawData(white.data(), 16, 8);
    page.saveToPng(dir + "blocks.png");
    // The stream is a temporary, so the description is flushed and closed when this statement
    // ends, before the caller gets the path.
    std::ofstream(dir + "blocks.fnt", std::ios::binary)
        << "info face=\"Blocks\" size=10 bold=0 italic=0\n"
           "common lineHeight=10 base=8 scaleW=16 scaleH=8 pages=1\n"
           "page id=0 file=\"blocks.png\"\n"
           "chars count=3\n"
           "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=1 xadvance=8 page=0 chnl=15\n"
           "char id=66 x=8 y=0 width=4 height=8 xoffset=0 yoffset=1 xadvance=4 page=0 chnl=15\n"
           "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0 chnl=15\n"
           "kernings count=1\n"
           "kerning first=65 second=66 amount=-2\n";
    return dir + "blocks.fnt";
}

std::string useOwnWritableFolder() {
    const std::filesystem::path dir =
        std::filesystem::path(testing::TempDir()) / ("render-tests-" + std::to_string(getpid()));
    // A function-local static is initialised once, so repeated calls register a single clean-up.
    // std::atexit takes a plain function pointer, so the handler captures nothing and rebuilds the
    // path itself.
    static const bool cleanedAtExit = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(std::filesystem::path(testing::TempDir()) /
                                            ("render-tests-" + std::to_string(getpid())),
                                        ec);
        });
        return true;
    }();
    (void)cleanedAtExit;
    std::filesystem::create_directories(dir);
    engine::FileUtils::getInstance()->setWritablePath(dir.string());
    return engine::FileUtils::getInstance()->getWritablePath();
}

}  // namespace render_test
