// "Prime Color", "Color Trick" and "Number Chain": boards with one leading colour, one lying card
// and cards tapped in order; board sizes over a round, answered with real taps.
#include <algorithm>
#include <map>
#include <set>

#include "braintraining/BrainTrainingGameStarter.h"
#include "braintraining/game12/PlayLayer.h"
#include "braintraining/game4/PlayLayer.h"
#include "braintraining/game7/PlayLayer.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/braintraining/BrainTrainingTestSupport.h"

using engine::Vec2;

// Plays three tap games through their own play layers, mostly with presses on the real nodes. A
// test starts a layer, which also fills in the shared scene pointer, then reads the layer's
// boards, taps cards and steps the test clock until the next board is due. Tags carry the hidden
// answer: the colour of a tile, or whether a card lies. The small helpers below turn nodes back
// into the numbers a player would see. Timing matters throughout, because an answered board keeps
// touch off until its successor arrives.
class QuickTapGamesTest : public BrainTrainingTest {
protected:
    // Null until startLayer fills it in, so a test may use the timer or the pause button only
    // after starting a layer.
    PlayScene* scene = nullptr;
};

namespace {

// Holds only colours that are on the board: an absent colour has no entry rather than a zero, so
// the size of the map is the number of colours present.
std::map<int, int> colourCounts(const game4::PlayLayer* layer) {
    std::map<int, int> counts;
    for (engine::Sprite* tile : layer->colourTiles)
        ++counts[tile->getTag()];
    return counts;
}

// Takes the first bitmap label among the children. A card without one gives -1, which can't equal
// an expected number, since those start at 1.
int numberOn(engine::Sprite* card) {
    for (engine::Node* child : card->getChildren())
        if (auto* label = dynamic_cast<engine::BitmapLabel*>(child))
            return std::stoi(label->getString());
    return -1;
}

// The card picture number of a colour-trick card, from its background picture's file name.
int pictureOf(engine::ControlButton* card) {
    engine::NinePatchSprite* background =
        card->getBackgroundSpriteForState(engine::ControlState::Normal);
    // 0 stands for "no picture". Callers must rule it out before using the number less one as an
    // index into the colour table.
    if (!background || !background->getTexture())
        return 0;
    const std::string& path = background->getTexture()->getSourcePath();
    // Searches from the end, so a folder name containing "tile" earlier in the path can't be
    // mistaken for the file name.
    const size_t at = path.rfind("tile");
    // The 4 skips the letters of "tile", and atoi stops at the first character that is no digit:
    // "tile6.png" gives 6.
    return at == std::string::npos ? 0 : std::atoi(path.c_str() + at + 4);
}

}  // namespace

TEST(PrimeColor, EqualCountsOfTwoPresentColoursAreATie) {
    // Only colours that occur can tie. In the fourth case one colour fills the board and the other
    // three all count zero, which must not be taken for equality. In the last case the counts are
    // 3, 2 and 1, so nothing ties.
    const struct {
        std::vector<int> colours;
        bool tie;
    } cases[] = {{{1, 1, 1, 1, 2, 2, 3, 3, 3}, false},
                 {{1, 1, 2, 2, 3}, true},
                 {{1, 1, 1, 2, 3, 4}, true},  // three colours once each: a tie, not only the top
                 {{4, 4, 4, 4, 4, 4, 4, 4, 4}, false},
                 {{2, 2, 2, 3, 3, 4}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(game4::PlayLayer::hasEqualColorsCount(c.colours), c.tie) << c.colours.size();
}

TEST_F(QuickTapGamesTest, PrimeColorBoardsGrowAfterTheFourthAnswerAndAlwaysHaveOneLeader) {
    auto* layer = startLayer<game4::PlayLayer>(4, scene);
    ASSERT_NE(layer, nullptr);
    for (int board = 1; board <= 10; ++board) {
        // Board 5 is the first one dealt after the fourth answer, so the size changes there.
        const size_t expected = board <= 4 ? 9 : 16;
        ASSERT_EQ(layer->colourTiles.size(), expected) << board;
        std::map<int, int> counts = colourCounts(layer);
        std::set<int> distinct;
        for (const auto& [colour, count] : counts) {
            EXPECT_GE(colour, 1);
            EXPECT_LE(colour, 4);
            distinct.insert(count);
        }
        // A set drops repeated counts, so it is as large as the map only if all counts differ: 4,
        // 3 and 2 keep three entries, while 4, 4 and 1 keep two.
        EXPECT_EQ(distinct.size(), counts.size()) << "no two colours tie on board " << board;
        engine::Sprite* last = layer->colourTiles.back();
        const int size = board <= 4 ? 3 : 4;
        // Checking the last tile against the far corner pins both the grid size and the order in
        // which tiles are laid.
        EXPECT_EQ(last->getPosition(), layer->pos(size - 1, size - 1));
        EXPECT_FLOAT_EQ(last->getScale(), board <= 4 ? 1.0f : 0.75f);
        // Right and wrong answers alike move the board on.
        const int leader = layer->leadingColour();
        // Odd boards pick the first tile of the leading colour, even boards the first tile of
        // another colour. A board of one colour would leave an even board without a pick, which
        // the assertion below reports.
        engine::Sprite* pick = nullptr;
        for (engine::Sprite* tile : layer->colourTiles)
            if ((tile->getTag() == leader) == (board % 2 == 1) && !pick)
                pick = tile;
        ASSERT_NE(pick, nullptr);
        press(pick);
        EXPECT_FALSE(layer->isTouchEnabled());
        // Slightly more than the 0.3 s after which the next board is due.
        td->stepSeconds(0.35);
    }
    EXPECT_EQ(layer->wins, 5);
    EXPECT_EQ(layer->losses, 5);
}

TEST_F(QuickTapGamesTest, PrimeColorAnyTileOfTheLeadingColourCounts) {
    auto* layer = startLayer<game4::PlayLayer>(4, scene);
    ASSERT_NE(layer, nullptr);
    // Colour 1 leads with four tiles against two and three. Only the tags are replaced, so the
    // expectations hold only because the layer counts and judges by tag.
    const int fixture[9] = {1, 1, 1, 1, 2, 2, 3, 3, 3};
    const struct {
        int tile;  // index into the fixture board
        bool right;
    } cases[] = {{0, true}, {3, true}, {6, false}, {4, false}};
    for (const auto& c : cases) {
        // Lets the board that follows the previous answer arrive and come to rest, as scale and
        // position are compared with their resting values below. Four cases mean at most three
        // answers beforehand, so the board still has nine tiles.
        td->stepSeconds(0.8);
        ASSERT_EQ(layer->colourTiles.size(), 9u);
        for (int i = 0; i < 9; ++i)
            layer->colourTiles[i]->setTag(fixture[i]);
        EXPECT_EQ(layer->leadingColour(), 1);
        // Taken after the wait, so that the differences below come from this one tap.
        const int wins = layer->wins, losses = layer->losses, left = scene->timer->seconds;
        engine::Sprite* tapped = layer->colourTiles[c.tile];
        std::vector<Vec2> places;
        for (engine::Sprite* tile : layer->colourTiles)
            places.push_back(tile->getPosition());
        press(tapped);
        EXPECT_EQ(layer->wins - wins, c.right ? 1 : 0) << c.tile;
        EXPECT_EQ(layer->losses - losses, c.right ? 0 : 1) << c.tile;
        EXPECT_EQ(scene->timer->seconds, left - (c.right ? 0 : 5));
        // Long enough for the animation to show, but it must stay short of the 0.3 s after which
        // the tiles are replaced.
        td->step(4);
        // Every tile of the tapped colour answers: popping when right, shaking when wrong.
        for (int i = 0; i < 9; ++i) {
            engine::Sprite* tile = layer->colourTiles[i];
            const bool popped = tile->getScale() != 1.0f;
            const bool shaken = tile->getPosition() != places[i];
            const bool tappedColour = tile->getTag() == tapped->getTag();
            // Tapping tile 6 picks colour 3: tiles 6, 7 and 8 must shake, and the other six must
            // neither move nor change scale.
            EXPECT_EQ(popped, tappedColour && c.right) << c.tile << " " << i;
            EXPECT_EQ(shaken, tappedColour && !c.right) << c.tile << " " << i;
        }
    }
}

// The next board is due 0.3 s after an answer; a pause in between holds it back, and after
// the resume it comes when its time has run.
TEST_F(QuickTapGamesTest, PrimeColorNextBoardWaitsOutThePause) {
    auto* layer = startLayer<game4::PlayLayer>(4, scene);
    ASSERT_NE(layer, nullptr);
    press(layer->colourTiles.front());
    press(scene->pauseButton);
    // Longer than the 0.3 s delay, so the next board would have come by now if the pause did not
    // hold it.
    td->stepSeconds(0.5);
    ASSERT_EQ(layer->colourTiles.size(), 9u);
    EXPECT_FALSE(layer->isTouchEnabled());
    press(layer->colourTiles.front());
    EXPECT_EQ(layer->wins + layer->losses, 1) << "no answers while the clock stands";
    press(scene->pauseButton);
    // Resuming must not switch touch on by itself, since the board on show has already been
    // answered.
    press(layer->colourTiles.front());
    EXPECT_EQ(layer->wins + layer->losses, 1) << "nor on the answered board after the resume";
    td->stepSeconds(0.35);
    EXPECT_TRUE(layer->isTouchEnabled()) << "the next board";
    press(layer->colourTiles.front());
    EXPECT_EQ(layer->wins + layer->losses, 2);
}

TEST_F(QuickTapGamesTest, ColorTrickHasOneLyingCardNamedAfterAColourNotOnTheBoard) {
    auto* layer = startLayer<game7::PlayLayer>(7, scene);
    ASSERT_NE(layer, nullptr);
    const std::vector<game7::Color>& table = game7::colorTable();
    for (int count : {2, 3, 4}) {
        // Sets the card count directly, so each size gets sixty deals without playing up to it.
        layer->cardCount = count;
        for (int round = 0; round < 60; ++round) {
            layer->newGame();
            ASSERT_EQ(layer->cards.size(), static_cast<size_t>(count));
            std::set<std::string> names;
            std::set<int> pictures;
            int odd = 0;
            // Names and pictures are gathered in a first pass, because judging the odd name needs
            // the pictures of the whole board.
            for (engine::ControlButton* card : layer->cards) {
                names.insert(card->getTitleForState(engine::ControlState::Normal));
                pictures.insert(pictureOf(card));
            }
            EXPECT_EQ(names.size(), layer->cards.size()) << "no two cards carry one name";
            for (engine::ControlButton* card : layer->cards) {
                const int picture = pictureOf(card);
                ASSERT_GE(picture, 1);
                const std::string name = card->getTitleForState(engine::ControlState::Normal);
                // Picture numbers start at 1 and table entries at 0. A card is truthful when its
                // title is the name of its own picture; the lying one carries tag 1.
                const bool truthful = name == table[picture - 1].name;
                EXPECT_EQ(card->getTag(), truthful ? 0 : 1);
                if (!truthful) {
                    ++odd;
                    for (int shown : pictures)
                        EXPECT_NE(name, table[shown - 1].name) << "the odd name is on no card";
                }
                const bool light = picture == 4 || picture == 6;
                // The title colour depends on the picture, not on the name written there, so the
                // lying card follows the same rule.
                EXPECT_EQ(card->getTitleColorForState(engine::ControlState::Normal),
                          light ? engine::Color3B(0, 0, 0) : engine::Color3B(255, 255, 255));
            }
            EXPECT_EQ(odd, 1);
        }
    }
    // Rows from the top, left column first.
    layer->cardCount = 3;
    layer->newGame();
    // Row 1 is the upper one: three cards fill it from the left, and the third starts row 0.
    EXPECT_EQ(layer->cards[0]->getPosition(), game7::PlayLayer::cardPosition(1, 0));
    EXPECT_EQ(layer->cards[1]->getPosition(), game7::PlayLayer::cardPosition(1, 1));
    EXPECT_EQ(layer->cards[2]->getPosition(), game7::PlayLayer::cardPosition(0, 0));
}

TEST_F(QuickTapGamesTest, ColorTrickShowsMoreCardsAfterTheFifthAndFifteenthRightAnswer) {
    auto* layer = startLayer<game7::PlayLayer>(7, scene);
    ASSERT_NE(layer, nullptr);
    // Looks at the current board on each call, since the cards change between answers. The cast
    // gives both returns one type, which the lambda needs to deduce its own.
    auto cardWithTag = [&](int tag) {
        for (engine::ControlButton* card : layer->cards)
            if (card->getTag() == tag)
                return card;
        return static_cast<engine::ControlButton*>(nullptr);
    };
    // Wrong answers along the way change nothing; they cost time, so not too many.
    std::vector<size_t> counts;
    for (int answer = 0; answer < 20; ++answer) {
        counts.push_back(layer->cards.size());
        const bool wrong = answer == 2 || answer == 9;
        engine::ControlButton* card = cardWithTag(wrong ? 0 : 1);
        ASSERT_NE(card, nullptr);
        // A wrong answer takes the card off its parent, and its parent is read afterwards, so the
        // test keeps its own reference until the release below.
        card->retain();
        press(card);
        // Only wrong answers need a wait. After a right one the next pass reads the new board
        // straight away: entry 6 is already 3 after answer 5.
        if (wrong) {
            EXPECT_EQ(effects("no.mp3"), answer == 2 ? 1 : 2);
            for (engine::ControlButton* each : layer->cards)
                EXPECT_FALSE(each->isTouchEnabled());
            td->stepSeconds(0.6);
            EXPECT_EQ(card->getParent(), nullptr);
        }
        card->release();
    }
    EXPECT_EQ(layer->wins, 18);
    EXPECT_EQ(layer->losses, 2);
    // Board k (from 0) was shown before answer k: 2 cards up to the fifth right answer
    // (answer 5, after one wrong), 3 up to the fifteenth (answer 16), then 4.
    const std::vector<size_t> expected{2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4};
    EXPECT_EQ(counts, expected);
}

TEST_F(QuickTapGamesTest, NumberChainBoardsGrowOverARoundWhetherSolvedOrFailed) {
    auto* layer = startLayer<game12::PlayLayer>(12, scene);
    ASSERT_NE(layer, nullptr);
    const size_t expected[24] = {3, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6,
                                 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 9};
    int reds = 0;
    for (int board = 0; board < 24; ++board) {
        ASSERT_EQ(layer->orderCards.size(), expected[board]) << "board " << board + 1;
        // Green counts up from 1, red down to 1, in the order they must be tapped.
        int want = layer->red ? static_cast<int>(expected[board]) : 1;
        for (engine::Sprite* card : layer->orderCards) {
            EXPECT_EQ(numberOn(card), want);
            want += layer->red ? -1 : 1;
        }
        reds += layer->red;
        const int wins = layer->wins, losses = layer->losses;
        // Every fourth board is failed, six of the 24, so growth is seen to depend on boards
        // played rather than boards solved.
        const bool fail = board % 4 == 3;
        if (fail) {
            // The second card is wrong for green and red alike, because the list is in tapping
            // order and the first is still due.
            press(*std::next(layer->orderCards.begin()));
            EXPECT_TRUE(layer->orderCards.empty());
            td->stepSeconds(0.55);
        } else {
            // Each right tap removes the front card from the list, which is what ends this loop.
            while (!layer->orderCards.empty())
                press(layer->orderCards.front());
            td->stepSeconds(0.35);
        }
        EXPECT_EQ(layer->wins - wins, fail ? 0 : 1) << "one win per solved board";
        EXPECT_EQ(layer->losses - losses, fail ? 1 : 0) << "one loss per failed board";
    }
    // Loose bounds on 24 boards: both colours must turn up often, without fixing an exact number.
    EXPECT_GT(reds, 3);
    EXPECT_LT(reds, 20);
}

TEST_F(QuickTapGamesTest, NumberChainWrongTapClearsTheBoard) {
    auto* layer = startLayer<game12::PlayLayer>(12, scene);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->orderCards.size(), 3u);
    // A copy, because the layer empties its own list on the wrong tap. The references taken next
    // keep the cards readable after they leave the board.
    std::vector<engine::Sprite*> cards(layer->orderCards.begin(), layer->orderCards.end());
    for (engine::Sprite* card : cards)
        card->retain();
    press(cards[0]);
    EXPECT_EQ(layer->orderCards.size(), 2u);
    EXPECT_EQ(effects("tap.mp3"), 1);
    const int left = scene->timer->seconds;
    press(cards[2]);
    EXPECT_EQ(layer->losses, 1);
    EXPECT_EQ(scene->timer->seconds, left - 5);
    press(cards[1]);  // the board is over: nothing more counts
    EXPECT_EQ(layer->wins + layer->losses, 1);
    // The two waits add up to 0.55 s and bracket the removal: still attached after 0.45 s, gone
    // 0.1 s later.
    td->stepSeconds(0.45);
    EXPECT_NE(cards[1]->getParent(), nullptr) << "still fading out";
    td->stepSeconds(0.1);
    for (engine::Sprite* card : cards) {
        EXPECT_EQ(card->getParent(), nullptr);
        card->release();
    }
    EXPECT_EQ(layer->orderCards.size(), 3u) << "the next board";
}

TEST_F(QuickTapGamesTest, StartScreensShowTitlePictureAndInstructions) {
    const struct {
        int index;
        const char* instructions;
    } games[] = {
        {4, "Select any tile of the color which appears the most"},
        {7, "Match a color of each card to a color name written on it and tap a mismatched card"},
        {12,
         "Tap numbers one by one in the correct order.\nIf the card is green - tap numbers in "
         "ascending order (from the smallest to the largest number).\nIf the card is red - tap "
         "numbers in descending order (from the largest to the smallest number)"},
    };
    for (const auto& game : games)
        expectStartScreen(game.index, game.instructions);
}
