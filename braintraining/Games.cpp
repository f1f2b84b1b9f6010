// Index to game: the play and help layers of each game of the collection that is built.
#include "braintraining/Games.h"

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

BasePlayLayer* Games::makePlay(int index) {
    switch (index) {
        case 1:
            return game1::PlayLayer::create();
        case 2:
            return game2::PlayLayer::create();
        case 3:
            return game3::PlayLayer::create();
        case 4:
            return game4::PlayLayer::create();
        case 5:
            return game5::PlayLayer::create();
        case 6:
            return game6::PlayLayer::create();
        case 7:
            return game7::PlayLayer::create();
        case 8:
            return game8::PlayLayer::create();
        case 9:
            return game9::PlayLayer::create();
        case 10:
            return game10::PlayLayer::create();
        case 11:
            return game11::PlayLayer::create();
        case 12:
            return game12::PlayLayer::create();
        case 13:
            return game13::PlayLayer::create();
        case 14:
            return game14::PlayLayer::create();
        case 15:
            return game15::PlayLayer::create();
        default:
            return nullptr;
    }
}

BaseHelpLayer* Games::makeHelp(int index) {
    switch (index) {
        case 1:
            return game1::HelpLayer::create();
        case 2:
            return game2::HelpLayer::create();
        case 3:
            return game3::HelpLayer::create();
        case 4:
            return game4::HelpLayer::create();
        case 5:
            return game5::HelpLayer::create();
        case 6:
            return game6::HelpLayer::create();
        case 7:
            return game7::HelpLayer::create();
        case 8:
            return game8::HelpLayer::create();
        case 9:
            return game9::HelpLayer::create();
        case 10:
            return game10::HelpLayer::create();
        case 11:
            return game11::HelpLayer::create();
        case 12:
            return game12::HelpLayer::create();
        case 13:
            return game13::HelpLayer::create();
        case 14:
            return game14::HelpLayer::create();
        case 15:
            return game15::HelpLayer::create();
        default:
            return nullptr;
    }
}
