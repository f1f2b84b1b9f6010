// Level generation driver.
#include "levels/LevelContent.h"

namespace contentgen {

std::vector<LevelReport> generateLevels(Context& ctx, EmojiFont&, const EmojiCatalogue&) {
    ctx.progress("levels: not made yet");
    return {};
}

}  // namespace contentgen
