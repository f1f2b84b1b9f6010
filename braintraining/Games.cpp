// The table of the collection: the games in index order, each with its name, instructions, the
// place of its start screen's picture and text, and its play layer.
#include "braintraining/Games.h"

#include <array>

#include "braintraining/HelpLayer.h"
#include "braintraining/game1/PlayLayer.h"
#include "braintraining/game10/PlayLayer.h"
#include "braintraining/game11/PlayLayer.h"
#include "braintraining/game12/PlayLayer.h"
#include "braintraining/game13/PlayLayer.h"
#include "braintraining/game14/PlayLayer.h"
#include "braintraining/game15/PlayLayer.h"
#include "braintraining/game2/PlayLayer.h"
#include "braintraining/game3/PlayLayer.h"
#include "braintraining/game4/PlayLayer.h"
#include "braintraining/game5/PlayLayer.h"
#include "braintraining/game6/PlayLayer.h"
#include "braintraining/game7/PlayLayer.h"
#include "braintraining/game8/PlayLayer.h"
#include "braintraining/game9/PlayLayer.h"

namespace {

// Holds the collection as constant data and builds layers from it on request. Callers pass a
// game's number; find looks up its row, and makePlay or makeHelp creates the matching layer from
// that row. The template supplies the rows' makers: a create function returning a derived pointer
// does not fit a function pointer that returns BasePlayLayer*, so each game class gets a small
// wrapper with the right signature.
template <typename T>
BasePlayLayer* play() {
    return T::create();
}

// The fields must stay in the order in which BrainGame and HelpLayout declare them, and a layout
// value left out keeps its default. Line widths are measured before scaling: game 11 wraps at 750
// and is drawn at 0.75, about 562 on screen, close to the default 700 at 0.8, which is 560. A new
// game needs its row and a larger array size. Removing a row without lowering the size would still
// compile and leave a blank entry with index 0 and no maker.
const std::array<BrainGame, 15> kGames = {{
    {.index = 1,
     .name = "Ray Bounce",
     .instructions = "Memorize locations of all mirrors. Tap the end destination of the ray (the "
                     "ray bounces off mirrors at 90 degrees)",
     .makePlay = play<game1::PlayLayer>,
     .help = {}},
    {.index = 2,
     .name = "Follow the Order",
     .instructions = "Tap blue blocks one by one in the exact order of which they appeared "
                     "starting with the first block",
     .makePlay = play<game2::PlayLayer>,
     .help = {}},
    {.index = 3,
     .name = "Numbers Links",
     .instructions = "Sum up the number tiles equal to the number above. Drag your finger up and "
                     "down left and right to link the number tiles till you get the exact sum",
     .makePlay = play<game3::PlayLayer>,
     .help = {.pictureY = 760, .textTop = 430},
     .addToHelp = game3::addHelpExample},
    {.index = 4,
     .name = "Prime Color",
     .instructions = "Select any tile of the color which appears the most",
     .makePlay = play<game4::PlayLayer>,
     .help = {}},
    {.index = 5,
     .name = "High or Low",
     .instructions = "Compare the number to the previous number. Swipe up if it's greater and "
                     "swipe down if it is lesser than the number before",
     .makePlay = play<game5::PlayLayer>,
     .help = {}},
    {.index = 6,
     .name = "Card  Match",
     .instructions =
         "Memorize all cards. Tap pairs of cards with identical symbols until all cards are opened",
     .makePlay = play<game6::PlayLayer>,
     .help = {}},
    {.index = 7,
     .name = "Color Trick",
     .instructions =
         "Match a color of each card to a color name written on it and tap a mismatched card",
     .makePlay = play<game7::PlayLayer>,
     .help = {}},
    {.index = 8,
     .name = "Pair Them Up",
     .instructions = "Tap the only pair of matching symbols on the screen as fast as you can",
     .makePlay = play<game8::PlayLayer>,
     .help = {}},
    {.index = 9,
     .name = "Sum Up",
     .instructions = "Sum up the number tiles equal to the number above. Tap tiles one by one till "
                     "you get the exact sum",
     .makePlay = play<game9::PlayLayer>,
     .help = {}},
    {.index = 10,
     .name = "Reverse the Path",
     .instructions = "Tap green blocks one by one in the opposite order of which they appeared "
                     "starting with the last block",
     .makePlay = play<game10::PlayLayer>,
     .help = {}},
    {.index = 11,
     .name = "Flick Master",
     .instructions = "Swipe your finger in the right direction: \nif the arrow sign is blue - "
                     "swipe in the same direction with arrow, \nif the sign is red - swipe in the "
                     "opposite from arrow direction",
     .makePlay = play<game11::PlayLayer>,
     .help = {.pictureY = 800, .lineWidth = 750, .textTop = 470, .textScale = 0.75f}},
    {.index = 12,
     .name = "Number  Chain",
     .instructions =
         "Tap numbers one by one in the correct order.\nIf the card is green - tap numbers in "
         "ascending order (from the smallest to the largest number).\nIf the card is red - tap "
         "numbers in descending order (from the largest to the smallest number)",
     .makePlay = play<game12::PlayLayer>,
     .help = {.pictureY = 820,
              .pictureScale = 0.75f,
              .lineWidth = 750,
              .textTop = 470,
              .textScale = 0.7f}},
    {.index = 13,
     .name = "Basic Math",
     .instructions =
         "Solve the equation by selecting the only correct answer out of 4 shown on the screen",
     .makePlay = play<game13::PlayLayer>,
     .help = {.font = "fonts/korinna-30.fnt", .lineWidth = 650, .textScale = 0.9f}},
    {.index = 14,
     .name = "Operations",
     .instructions = "Select the right arithmetic symbols out of 4 to complete each equation",
     .makePlay = play<game14::PlayLayer>,
     .help = {}},
    {.index = 15,
     .name = "Rock-Paper-Scissors",
     .instructions = "Your goal is to select the correct symbol to win or lose Rock-Paper-Scissors "
                     "game. If the given sign is blue you need to tap a winning symbol and if it's "
                     "red you need to chose a losing symbol",
     .makePlay = play<game15::PlayLayer>,
     .help = {.pictureY = 790, .lineWidth = 720, .textTop = 460, .textScale = 0.75f}},
}};

}  // namespace

// A view of the table itself, not a copy. The table lives as long as the program, so the span and
// pointers to its rows can be kept.
std::span<const BrainGame> Games::all() {
    return kGames;
}

// Compares the index field rather than using the number as a position, so 0, 16 or a negative
// number simply matches nothing, and the order of the rows has no effect on the result.
const BrainGame* Games::find(int index) {
    for (const BrainGame& game : kGames)
        if (game.index == index)
            return &game;
    return nullptr;
}

// Makes a new layer at each call, which is how Try Again gets a fresh board. Null means either an
// unknown number or a layer that failed to create itself, so callers have one check for both.
BasePlayLayer* Games::makePlay(int index) {
    const BrainGame* game = find(index);
    return game ? game->makePlay() : nullptr;
}

// Passes the whole row by reference. The help layer reads it while it is being built and stores no
// reference to it.
HelpLayer* Games::makeHelp(int index) {
    const BrainGame* game = find(index);
    return game ? HelpLayer::create(*game) : nullptr;
}
