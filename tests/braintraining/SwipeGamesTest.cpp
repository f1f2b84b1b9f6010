// "High or Low", "Flick Master" and "Rock-Paper-Scissors": swipes measured from where the finger
// went down, arrows that alternate axes and turn round when red, the hand that wins or loses,
// all answered with real touches on a running play screen.
#include <algorithm>
#include <set>
#include <string>

#include "braintraining/BrainTrainingGameStarter.h"
#include "braintraining/game11/PlayLayer.h"
#include "braintraining/game15/PlayLayer.h"
#include "braintraining/game5/PlayLayer.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/braintraining/BrainTrainingTestSupport.h"

using engine::Vec2;

namespace {

// The starting point hardly matters: the expected results come from how far the finger travels,
// not from where it lands.
const Vec2 kCentre(400, 640);

// A null sprite or one with no texture gives an empty path, so shows() answers false for it
// instead of crashing the test.
std::string pictureOf(const engine::Sprite* sprite) {
    return sprite && sprite->getTexture() ? sprite->getTexture()->getSourcePath() : "";
}

// Matches part of the path, so whatever folder comes before the picture's name is ignored. A short
// name can match more than one picture: "5/tile1.png" is also found inside "15/tile1.png".
bool shows(const engine::Sprite* sprite, const std::string& picture) {
    return pictureOf(sprite).find(picture) != std::string::npos;
}

}  // namespace

// startLayer fills in `scene` when a test starts its game, so a test may use the timer, the pause
// button or the statistics only after that call.
class SwipeGamesTest : public BrainTrainingTest {
protected:
    // One finger from `from` by `delta` in two moves, then lifted.
    void swipe(Vec2 from, Vec2 delta) {
        // A step follows each event, so the game handles them one at a time. The halfway move
        // matters for distances: a swipe of 200 is at 100 after the first move, which is still too
        // short to count, and is answered by the second.
        td->touchDown(1, from);
        td->step();
        td->touchMove(1, from + delta * 0.5f);
        td->step();
        td->touchMove(1, from + delta);
        td->step();
        td->touchUp(1, from + delta);
        td->step();
    }

    PlayScene* scene = nullptr;
};

TEST_F(SwipeGamesTest, HighOrLowFirstNumberOnlySlidesPastAndLaterOnesNeverRepeat) {
    auto* layer = startLayer<game5::PlayLayer>(5, scene);
    ASSERT_NE(layer, nullptr);
    // No tile means no question yet. The layer already holds a number in `previous`, but that one
    // is only being shown.
    EXPECT_EQ(layer->numberTile, nullptr);
    EXPECT_FALSE(layer->isTouchEnabled());
    // Kept so that the checks after the slide can prove the early swipe neither replaced the first
    // number nor was saved up as an answer.
    const int first = layer->previous;
    swipe(kCentre, Vec2(0, 300));  // while the first number is shown: nothing to answer
    td->stepSeconds(1.6);
    ASSERT_NE(layer->numberTile, nullptr);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_EQ(layer->wins + layer->losses, 0);
    EXPECT_EQ(layer->previous, first);
    EXPECT_NE(layer->current, first);

    // Collects the numbers from all 1000 draws below, to show that the draw covers the range and
    // doesn't just avoid the previous number.
    std::set<int> seen;
    // The two ends of the range and their neighbours are where skipping the previous number could
    // step outside 1 to 99; 50 stands for the middle.
    for (int previous : {1, 99, 50, 2, 98}) {
        for (int i = 0; i < 200; ++i) {
            // newGame() is called directly here, without the answer that would normally send the
            // old tile away, so the tile is taken off by hand.
            layer->numberTile->removeFromParent();
            layer->previous = previous;
            layer->newGame();
            ASSERT_NE(layer->numberTile, nullptr);
            EXPECT_NE(layer->current, previous);
            EXPECT_GE(layer->current, 1);
            EXPECT_LE(layer->current, 99);
            seen.insert(layer->current);
        }
    }
    // A thousand draws over 99 numbers should meet nearly all of them; asking for 91 leaves ample
    // room for chance.
    EXPECT_GT(seen.size(), 90u);
}

TEST_F(SwipeGamesTest, HighOrLowJudgesAVerticalSwipeAgainstTheNumberBefore) {
    auto* layer = startLayer<game5::PlayLayer>(5, scene);
    ASSERT_NE(layer, nullptr);
    td->stepSeconds(1.6);
    scene->timer->stopped = true;  // the clock moves by penalties only
    // The sign of dy is the direction, up being positive. The travel must exceed 100: from 50 to
    // 70, a swipe of exactly 100 leaves the question open, while 101 answers it.
    const struct {
        int previous, current;
        float dy;  // the finger's travel
        bool answered, right;
    } cases[] = {
        {50, 70, 150, true, true},  {50, 70, -150, true, false}, {50, 30, -150, true, true},
        {50, 30, 150, true, false}, {50, 70, 100, false, false}, {50, 70, 101, true, true},
        {50, 30, -101, true, true},
    };
    for (const auto& c : cases) {
        ASSERT_NE(layer->numberTile, nullptr);
        // Held before the swipe, because the colour check below is about the tile that was
        // answered, and the layer may have moved on from it by then.
        engine::Sprite* tile = layer->numberTile;
        // Both numbers are set by hand, so the right answer comes from the table and not from the
        // random draw.
        layer->previous = c.previous;
        layer->current = c.current;
        // The counters and the clock run on through all the cases, so each case compares against
        // its own starting values.
        const int wins = layer->wins, losses = layer->losses, left = scene->timer->seconds;
        swipe(kCentre, Vec2(0, c.dy));
        EXPECT_EQ(layer->wins - wins, c.answered && c.right ? 1 : 0) << c.dy;
        EXPECT_EQ(layer->losses - losses, c.answered && !c.right ? 1 : 0) << c.dy;
        // A swipe that is too short must change nothing. The same tile then serves the next case,
        // which writes new numbers into the layer.
        if (!c.answered) {
            EXPECT_EQ(layer->numberTile, tile);
            EXPECT_EQ(layer->previous, c.previous);
            continue;
        }
        // The number just judged becomes the one to compare with next, whether the answer was
        // right or wrong.
        EXPECT_EQ(layer->previous, c.current);
        EXPECT_EQ(scene->timer->seconds, left - (c.right ? 0 : 5)) << c.dy;
        EXPECT_EQ(shows(tile, "5/tile1.png"), !c.right) << "a wrong number turns red";
        // Long enough for the answered tile to leave and the next to arrive. Until `swiping` is
        // false again, the next case could not be answered.
        td->stepSeconds(0.35);
        EXPECT_NE(layer->numberTile, nullptr);
        EXPECT_FALSE(layer->swiping);
    }
    EXPECT_EQ(effects("tap.mp3"), 6) << "every answer swooshes, right or wrong";
    // A sideways drag is no answer.
    const int answers = layer->wins + layer->losses;
    // It goes 300 across but only 40 up, so the vertical travel stays under the limit.
    swipe(kCentre, Vec2(300, 40));
    EXPECT_EQ(layer->wins + layer->losses, answers);
}

TEST_F(SwipeGamesTest, HighOrLowOneLongDragCanAnswerTwice) {
    auto* layer = startLayer<game5::PlayLayer>(5, scene);
    ASSERT_NE(layer, nullptr);
    td->stepSeconds(1.6);
    // The finger stays down for the whole test. The drag goes from 300 to 450, which is 150 and
    // answers once.
    td->touchDown(1, Vec2(400, 300));
    td->step();
    td->touchMove(1, Vec2(400, 450));
    td->step();
    EXPECT_EQ(layer->wins + layer->losses, 1);
    td->touchMove(1, Vec2(400, 500));  // while the tile leaves: the next swipe starts here
    td->step();
    td->stepSeconds(0.35);
    ASSERT_NE(layer->numberTile, nullptr);
    // At 590 the finger is 290 above where it touched down, but only 90 above 500, where the
    // measuring started again, so nothing is answered.
    td->touchMove(1, Vec2(400, 590));
    td->step();
    EXPECT_EQ(layer->wins + layer->losses, 1) << "90 from where the last swipe left off";
    // 610 is 110 above 500, past the limit of 100, so the same touch answers a second question.
    td->touchMove(1, Vec2(400, 610));
    td->step();
    EXPECT_EQ(layer->wins + layer->losses, 2);
    td->touchUp(1, Vec2(400, 610));
    td->step();
}

// The first number slides past before anything is asked; a pause holds it where it is, and
// the first question comes only after the resume, when the number has gone.
TEST_F(SwipeGamesTest, HighOrLowPausedDuringTheFirstNumberTakesNoSwipeUntilItHasPassed) {
    auto* layer = startLayer<game5::PlayLayer>(5, scene);
    ASSERT_NE(layer, nullptr);
    press(scene->pauseButton);
    // Longer than the 1.6 seconds that bring the first question in an unpaused game, so a slide
    // that ignored the pause would show up here.
    td->stepSeconds(2);
    EXPECT_EQ(layer->numberTile, nullptr) << "the first number is held while paused";
    EXPECT_FALSE(layer->isTouchEnabled());
    swipe(kCentre, Vec2(0, 200));
    EXPECT_EQ(layer->wins + layer->losses, 0);
    // The same button resumes the game. The swipe that follows takes only a few steps, so the
    // first number is still on its way.
    press(scene->pauseButton);
    swipe(kCentre, Vec2(0, 200));
    EXPECT_EQ(layer->wins + layer->losses, 0) << "it is still sliding past";
    td->stepSeconds(2);
    ASSERT_NE(layer->numberTile, nullptr) << "the first number has slid past";
    swipe(kCentre, Vec2(0, 200));
    EXPECT_EQ(layer->wins + layer->losses, 1);
}

TEST_F(SwipeGamesTest, FlickMasterSignsAlternateAxesAndRedOnesAskForTheOppositeSwipe) {
    auto* layer = startLayer<game11::PlayLayer>(11, scene);
    ASSERT_NE(layer, nullptr);
    // Indexed by game11::Direction, so the order must match that enum; a different order would
    // swipe the wrong way.
    const Vec2 swipes[4] = {{-200, 0}, {0, 200}, {200, 0}, {0, -200}};  // left, up, right, down
    int reds = 0;
    bool wasVertical = true;  // the starting expectation is up, so the first sign is horizontal
    for (int round = 0; round < 40; ++round) {
        engine::Sprite* sign = layer->arrowSign;
        ASSERT_NE(sign, nullptr) << round;
        // Turns the rotation into quarter turns, with 0 for left. Adding 0.5 rounds to the nearest
        // quarter before the cast cuts off the fraction, and the remainder brings a full turn back
        // to 0: 270 gives 3.5 and so 3, 360 gives 4.5, then 4, then 0.
        const int pointing = static_cast<int>(sign->getRotation() / 90.0f + 0.5f) % 4;
        const bool red = shows(sign, "11/tile_red.png");
        EXPECT_TRUE(red || shows(sign, "11/tile_blue.png"));
        reds += red;
        const auto direction = static_cast<game11::Direction>(pointing);
        // `expected` is what the finger must do, not what the arrow shows: a red sign pointing
        // left expects right.
        EXPECT_EQ(layer->expected, red ? game11::PlayLayer::opposite(direction) : direction);
        const bool vertical = direction == game11::Up || direction == game11::Down;
        // Axes are compared by where the arrow points. Turning a red sign round keeps it on the
        // same axis, so the swipes alternate as well.
        EXPECT_NE(vertical, wasVertical) << round;
        wasVertical = vertical;
        swipe(kCentre, swipes[layer->expected]);
        EXPECT_EQ(layer->wins, round + 1);
        EXPECT_EQ(layer->arrowSign, nullptr);
        // A right answer clears the sign at once; this wait brings in the next one for the
        // following round.
        td->stepSeconds(0.15);
    }
    // Colours are drawn at random, so anything from 9 to 27 reds in 40 signs passes.
    EXPECT_GT(reds, 8);
    EXPECT_LT(reds, 28);
    EXPECT_EQ(layer->losses, 0);
}

TEST_F(SwipeGamesTest, FlickMasterRedLeftSignTakesOnlyASwipeAlongItsAxis) {
    auto* layer = startLayer<game11::PlayLayer>(11, scene);
    ASSERT_NE(layer, nullptr);
    const struct {
        const char* name;
        // Each move is an offset from the centre, not from the move before: {60, 0} then {150, 0}
        // ends 150 to the right.
        std::vector<Vec2> moves;  // from the centre, one touch
        int wins, losses;
    } cases[] = {
        {"right", {{60, 0}, {150, 0}}, 1, 0},
        {"left", {{-60, 0}, {-150, 0}}, 0, 1},
        {"up", {{0, 150}}, 0, 0},
        {"down", {{0, -150}}, 0, 0},
        {"up, then right in the same touch", {{0, 150}, {300, 150}}, 0, 0},
        {"exactly diagonal", {{120, 120}}, 0, 0},
        {"too short", {{100, 0}}, 0, 0},
    };
    for (const auto& c : cases) {
        // Gives the next sign time to appear when the case before has used one up.
        td->stepSeconds(0.6);
        ASSERT_NE(layer->arrowSign, nullptr) << c.name;
        // Only the expectation is set; the sign keeps whatever picture and rotation it was drawn
        // with, since the swipe is judged by `expected`.
        layer->expected = game11::Right;  // a red sign pointing left
        engine::Sprite* sign = layer->arrowSign;
        // The layer drops an answered sign, yet the checks below still read its visibility and
        // parent. The extra reference keeps it alive until the release at the end of the case.
        sign->retain();
        const int wins = layer->wins, losses = layer->losses, left = scene->timer->seconds;
        td->touchDown(1, kCentre);
        td->step();
        for (const Vec2& move : c.moves) {
            td->touchMove(1, kCentre + move);
            td->step();
        }
        td->touchUp(1, kCentre + c.moves.back());
        td->step();
        EXPECT_EQ(layer->wins - wins, c.wins) << c.name;
        EXPECT_EQ(layer->losses - losses, c.losses) << c.name;
        if (c.losses) {
            EXPECT_EQ(scene->timer->seconds, left - 5);
            EXPECT_EQ(effects("no.mp3"), 1);
            // A set of booleans reaches size 2 only if the sign was seen both shown and hidden
            // during the 24 steps.
            std::set<bool> visibility;
            for (int i = 0; i < 24; ++i) {
                visibility.insert(sign->isVisible());
                td->step();
            }
            EXPECT_EQ(visibility.size(), 2u) << "the wrong sign blinks";
            // The layer lets go of the sign while it is still blinking, so there is nothing to
            // answer until the next one appears.
            EXPECT_EQ(layer->arrowSign, nullptr);
            td->stepSeconds(0.2);
            EXPECT_EQ(sign->getParent(), nullptr);
            EXPECT_NE(layer->arrowSign, nullptr);
        } else if (!c.wins) {
            EXPECT_EQ(layer->arrowSign, sign) << c.name;
        }
        sign->release();
    }
}

TEST(RockPaperScissors, BlueWantsTheWinningHandAndRedTheLosingOne) {
    using game15::Paper;
    using game15::Rock;
    using game15::Scissors;
    const struct {
        bool red;
        game15::Symbol shown, answer;
    } cases[] = {{false, Rock, Paper},   {false, Scissors, Rock}, {false, Paper, Scissors},
                 {true, Rock, Scissors}, {true, Scissors, Paper}, {true, Paper, Rock}};
    game15::PlayLayer* layer = game15::PlayLayer::create();
    ASSERT_NE(layer, nullptr);
    // Every hand is tried against every row and just one may be accepted. For a blue Rock that is
    // Paper; Rock itself, a draw, is wrong for either colour.
    for (const auto& c : cases) {
        layer->red = c.red;
        for (game15::Symbol chosen : {Rock, Scissors, Paper})
            EXPECT_EQ(layer->isWin(c.shown, chosen), chosen == c.answer)
                << c.red << " " << c.shown << " " << chosen;
    }
    EXPECT_EQ(game15::PlayLayer::icon(Rock), "15/arm3.png");
    EXPECT_EQ(game15::PlayLayer::icon(Paper), "15/arm1.png");
}

TEST_F(SwipeGamesTest, RockPaperScissorsCardsNeverRepeatAHandAndShowItsColour) {
    auto* layer = startLayer<game15::PlayLayer>(15, scene);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->buttons.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The tag is the hand the button plays, as a game15::Symbol value; the tests below cast it
        // back.
        EXPECT_EQ(layer->buttons[i]->getTag(), i);
        EXPECT_FLOAT_EQ(layer->buttons[i]->getPositionX(), 200.0f + 200.0f * i);
    }
    int reds = 0;
    for (int round = 0; round < 300; ++round) {
        const game15::Symbol before = layer->shownSymbol;
        layer->newGame();
        EXPECT_NE(layer->shownSymbol, before);
        engine::Sprite* card = layer->symbolCard;
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(shows(card, "15/tile3.png"), layer->red);
        // The hand is the card's only child, so a picture left over from an earlier card would
        // fail here.
        ASSERT_EQ(card->getChildren().size(), 1u);
        EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(card->getChildren().front()),
                          game15::PlayLayer::icon(layer->shownSymbol)))
            << "the hand on the card is the one judged";
        reds += layer->red;
    }
    // 91 to 149 reds pass, a band centred on 120 of the 300 cards.
    EXPECT_GT(reds, 90);
    EXPECT_LT(reds, 150);
}

TEST_F(SwipeGamesTest, RockPaperScissorsMovesOnAtOnceWhenRightAndAfterHalfASecondWhenWrong) {
    auto* layer = startLayer<game15::PlayLayer>(15, scene);
    ASSERT_NE(layer, nullptr);
    td->stepSeconds(0.5);
    // Judges by the card on show at the moment of the call, so it must be called again after each
    // new card. Two hands are wrong for any card, and the first of them is returned.
    auto buttonFor = [&](bool right) {
        for (engine::ControlButton* b : layer->buttons)
            if (layer->isWin(layer->shownSymbol, static_cast<game15::Symbol>(b->getTag())) == right)
                return b;
        // The cast is needed because every return in a lambda without a stated return type must
        // have the same type.
        return static_cast<engine::ControlButton*>(nullptr);
    };
    engine::Sprite* card = layer->symbolCard;
    press(buttonFor(true));
    EXPECT_EQ(layer->wins, 1);
    EXPECT_NE(layer->symbolCard, card) << "a new card at once";
    td->stepSeconds(0.5);

    card = layer->symbolCard;
    const int left = scene->timer->seconds;
    // Kept because a later buttonFor(false) would choose by the new card and could return a
    // different button.
    engine::ControlButton* wrong = buttonFor(false);
    press(wrong);
    EXPECT_EQ(layer->losses, 1);
    EXPECT_EQ(scene->timer->seconds, left - 5);
    EXPECT_EQ(layer->symbolCard, card);
    for (engine::ControlButton* b : layer->buttons)
        EXPECT_FALSE(b->isEnabled());
    // Pausing and resuming switches the buttons back on; a tap before the next card still
    // counts nothing.
    press(scene->pauseButton);
    press(scene->pauseButton);
    // This would be the right hand, but the card has already been answered: the total stays at one
    // win and one loss.
    press(buttonFor(true));
    EXPECT_EQ(layer->wins + layer->losses, 2);
    td->stepSeconds(0.5);
    EXPECT_NE(layer->symbolCard, card);
    EXPECT_TRUE(wrong->isVisible());
    for (engine::ControlButton* b : layer->buttons)
        EXPECT_TRUE(b->isEnabled());
}

TEST_F(SwipeGamesTest, RockPaperScissorsScoreScreenHasNoChainBonus) {
    auto* layer = startLayer<game15::PlayLayer>(15, scene);
    ASSERT_NE(layer, nullptr);
    td->stepSeconds(0.5);
    for (int i = 0; i < 12; ++i) {
        for (engine::ControlButton* b : layer->buttons) {
            if (layer->isWin(layer->shownSymbol, static_cast<game15::Symbol>(b->getTag()))) {
                press(b);
                // Without this the loop would go on with the new card and could press a second
                // button in the same round.
                break;
            }
        }
        td->stepSeconds(0.4);
    }
    EXPECT_EQ(layer->wins, 12);
    runClock(scene, 60);
    td->stepSeconds(3);
    // Twelve right answers in a row would make a chain if this game counted them. The score is
    // then simply 12 times 1000.
    EXPECT_EQ(scene->stat.maxChain, 0);
    EXPECT_EQ(statLines(scene),
              (std::vector<std::string>{"Your Score: 12000", "Best Score: 12000"}));
}

TEST_F(SwipeGamesTest, StartScreensShowTitlePictureAndInstructions) {
    const struct {
        int index;
        const char* instructions;
    } games[] = {
        {5,
         "Compare the number to the previous number. Swipe up if it's greater and swipe down if it "
         "is lesser than the number before"},
        {11,
         "Swipe your finger in the right direction: \nif the arrow sign is blue - swipe in the "
         "same direction with arrow, \nif the sign is red - swipe in the opposite from arrow "
         "direction"},
        {15,
         "Your goal is to select the correct symbol to win or lose Rock-Paper-Scissors game. If "
         "the given sign is blue you need to tap a winning symbol and if it's red you need to "
         "chose a losing symbol"},
    };
    for (const auto& game : games)
        expectStartScreen(game.index, game.instructions);
}
