// Placeholder until the interface painters are wired in: the owner of ui/ replaces this file
// with the real generateUiContent, which calls the painters, fonts, sounds and particles.
#include "ui/UiContent.h"

namespace contentgen {

void generateUiContent(Context& ctx) {
    ctx.progress("ui: nothing to make yet");
}

}  // namespace contentgen
