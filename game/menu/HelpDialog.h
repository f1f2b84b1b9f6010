// "Instructions": one long text on a tall plate that sits a little above the screen centre.
#pragma once

#include "external/TWKit/common/ui/TWBaseDialog.h"

class Button;

class HelpDialog : public tw::TWBaseDialog {
public:
    static constexpr const char* kText =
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
    // The same frame in the find-the-differences game.
    static constexpr const char* kDifferencesText =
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

    static HelpDialog* create(engine::Layer* layer);
    bool init(engine::Layer* layer);
    void setTouchEnabled(bool enabled) override;

    Button* getCloseButton() const { return closeButton; }

private:
    using engine::ColorLayer::init;
    void controlCallback(engine::Ref* sender, unsigned event);

    Button* closeButton = nullptr;
};
