// Expansion of the asset manifest's path patterns.
#include <gtest/gtest.h>

#include "tools/contentgen/common/Manifest.h"

namespace {

using contentgen::expandManifest;
using contentgen::expandPattern;

TEST(Manifest, PatternsExpandRangesListsAndPadding) {
    struct Case {
        const char* pattern;
        std::vector<std::string> expected;
    };
    // Padding follows the written bounds, so {08..11} gives 08 and 09, not 8 and 9. With two
    // groups the last varies fastest: l/1/01, l/1/02, then l/2/01.
    const Case cases[] = {
        {"map/bg.jpg", {"map/bg.jpg"}},
        {"maps/{1..3}.dat", {"maps/1.dat", "maps/2.dat", "maps/3.dat"}},
        {"levels/7/{08..11}.png",
         {"levels/7/08.png", "levels/7/09.png", "levels/7/10.png", "levels/7/11.png"}},
        {"effects/{snow,rain}.plist", {"effects/snow.plist", "effects/rain.plist"}},
        {"l/{1..2}/{01..02}.png", {"l/1/01.png", "l/1/02.png", "l/2/01.png", "l/2/02.png"}},
        // Not a group: taken literally rather than guessed at.
        {"odd/{x}.png", {"odd/{x}.png"}},
        {"odd/{3..1}.png", {"odd/{3..1}.png"}},
        {"odd/{1..", {"odd/{1.."}},
    };
    for (const Case& c : cases) {
        // Comparing whole vectors checks order and count as well as the paths.
        EXPECT_EQ(expandPattern(c.pattern), c.expected) << c.pattern;
    }
}

TEST(Manifest, FilesSkipCommentsBlankLinesAndTrailingSpace) {
    // The first pattern ends in two spaces and a carriage return, which must not end up in the
    // expanded paths.
    const std::string text = "# levels\n\nmaps/{1..2}.dat  \r\n   # indented comment\nmap/bg.jpg\n";
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(expandManifest(text),
              (std::vector<std::string>{"maps/1.dat", "maps/2.dat", "map/bg.jpg"}));
}

}  // namespace
