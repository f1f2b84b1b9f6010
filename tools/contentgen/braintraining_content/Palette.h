// The collection's own colours, shared so that its screens, boards and help pictures match.
#pragma once

#include "tools/contentgen/ui/UiCanvas.h"

namespace contentgen::braintraining {

// Rims, the board's cells and the help panel's frame.
constexpr ui::Rgb kPurple = ui::rgb(0x6C5BB0);
// Dark marks on light faces and the play screen's header band.
constexpr ui::Rgb kInk = ui::rgb(0x4B3C7A);
// Signs and cards that ask for the answer as shown, and those that ask for the opposite.
constexpr ui::Rgb kSignBlue = ui::rgb(0x2F7FE0);
constexpr ui::Rgb kSignRed = ui::rgb(0xE8434F);

}  // namespace contentgen::braintraining
