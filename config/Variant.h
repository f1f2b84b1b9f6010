// What sets the variants of the game apart on screen: the title picture and its fires, the help
// text and the stage pictures of the stage picker. Each configuration names its variant in
// VARIANT; which scene a stage opens, the variant's library installs as the program starts
// (app/variants/), since those scenes lie above the configuration.
#pragma once

struct Variant {
    const char* titlePicture;  // the title screen's picture
    bool titleFires;           // fires flicker over the title picture
    const char* helpText;      // the text of "Instructions"
    // The stage picker: the pictures "dialogs/stages/<prefix><stage>.png" on their frames; the
    // heights of the frame, the stage's name and the picture over the plate, and the picture's
    // scale.
    const char* stagePicturePrefix;
    float stageFrameY;
    float stageNameY;
    float stagePictureY;
    float stagePictureScale;
};

inline constexpr const char* kHiddenObjectHelp =
    "The Hidden Objects game consists of 30 levels. Each level is represented on a game map "
    "as a bubble. The levels must be solved in a consecutive order (you cannot unlock Level 2 "
    "until you solve Level 1 etc). There are also 3 mini games - each mini game will be "
    "unlocked once you complete 10, 20 and 30 levels/scenes.\n \n The game has 4 stages of "
    "difficulty (modes):\n \n Stage 1 - find 15 objects by pictures\n Stage 2 - find 15 "
    "objects by silhouettes\n Stage 3 - find 15 objects by text descriptions\n Stage 4 - "
    "flashlight mode - locate 15 objects in a dark room using a flashlight and text "
    "descriptions of these objects.\n \n The stage is locked until the previous stage is "
    "solved. You will get one gold star for finding objects using one game mode - get four "
    "stars by completing all stages/modes.\n \n Game Controls:\n Hint button - shows the "
    "location of one of the objects (takes 45 sec to reload after each use)\n Pinch out to "
    "zoom-in the picture, then hold your finger on a screen and move to scroll. Pinch in to "
    "return to the original view.\n To make the game more challenging go to Options and "
    "select Challenge Mode.\n \n Enjoy the Game!";

inline constexpr const char* kDifferencesHelp =
    "The Find the Differences game consists of 30 levels. Each level is represented on a game "
    "map as a bubble. The levels must be solved in a consecutive order (you cannot unlock "
    "Level 2 until you solve Level 1 etc). There are also 3 mini games - each mini game will "
    "be unlocked once you complete 10, 20 and 30 levels/scenes.\n \n Every level shows the "
    "same picture twice, one copy above the other. Some objects are missing in one of the "
    "two copies: tap the places where the copies differ.\n \n The game has 4 stages of "
    "difficulty (modes):\n \n Stage 1 - find 15 big differences\n Stage 2 - find 15 "
    "smaller differences\n Stage 3 - find 15 small differences\n Stage 4 - find 15 of the "
    "tiniest differences.\n \n The stage is locked until the previous stage is solved. You "
    "will get one gold star for every solved stage - get four stars by completing all "
    "stages.\n \n Game Controls:\n Hint button - shows where one of the differences lies "
    "(takes 45 sec to reload after each use)\n Pinch out to zoom-in either copy, then hold "
    "your finger on it and move to scroll; the other copy follows. Pinch in to return to "
    "the original view.\n To make the game more challenging go to Options and select "
    "Challenge Mode.\n \n Enjoy the Game!";

// The puzzle game cuts the level's picture into pieces instead of hiding objects in it.
inline constexpr const char* kPuzzlesHelp =
    "The Picture Puzzles game consists of 30 levels. Each level is represented on a game map "
    "as a bubble. The levels must be solved in a consecutive order (you cannot unlock Level 2 "
    "until you solve Level 1 etc). There are also 3 mini games - each mini game will be "
    "unlocked once you complete 10, 20 and 30 levels/scenes.\n \n The game has 4 stages of "
    "difficulty (modes), each cut from the level's picture:\n \n Stage 1 - drag 15 squares "
    "from the bottom panel into their dark holes in the picture\n Stage 2 - swap big hexagons "
    "into place\n Stage 3 - swap triangles into place\n Stage 4 - swap small hexagons into "
    "place\n To swap two pieces, drag one onto another of the same shape that points the same "
    "way; a piece in its own place fades away.\n \n The stage is locked until the previous "
    "stage is solved. You will get one gold star for every solved stage - get four stars by "
    "completing all stages.\n \n Game Controls:\n Hint button - in stage 1 the hole of one "
    "square blinks, in stages 2 to 4 one piece moves to its place (takes 45 sec to reload "
    "after each use)\n To make the game more challenging go to Options and select Challenge "
    "Mode.\n \n Enjoy the Game!";

inline constexpr Variant kHiddenObjectVariant{
    .titlePicture = "menu/bg.png",
    .titleFires = true,
    .helpText = kHiddenObjectHelp,
    .stagePicturePrefix = "",
    .stageFrameY = 240,
    .stageNameY = 242,
    .stagePictureY = 273,
    .stagePictureScale = 0.9f,
};
// The differences game lays its stage pictures out higher and smaller.
inline constexpr Variant kDifferencesVariant{
    .titlePicture = "menu/ftd_bg.png",
    .titleFires = false,
    .helpText = kDifferencesHelp,
    .stagePicturePrefix = "ftd",
    .stageFrameY = 236,
    .stageNameY = 238,
    .stagePictureY = 293,
    .stagePictureScale = 0.7f,
};
inline constexpr Variant kPuzzlesVariant{
    .titlePicture = "menu/pzl_bg.png",
    .titleFires = false,
    .helpText = kPuzzlesHelp,
    .stagePicturePrefix = "pzl",
    .stageFrameY = 240,
    .stageNameY = 242,
    .stagePictureY = 273,
    .stagePictureScale = 0.9f,
};

// Set by the linked configuration.
extern const Variant VARIANT;
