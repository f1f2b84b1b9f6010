// "Card  Match": the deal, the turn face down after "Memorized", pairs found and the miss that
// ends a board, and the change to four pairs.
#include <cmath>
#include <map>
#include <set>

#include "braintraining/game6/PlayLayer.h"
#include "tests/braintraining/BrainTrainingTestSupport.h"

namespace {

// Plays Card Match by pressing its real button and cards, then reads the layer's counters and card
// flags. Each test starts from game 6 on a running play screen; memorize turns the board face
// down, and solveBoard goes on from there to clear it. pairs() is a snapshot of card pointers, so
// it has to be taken again for each new board. Turns and board changes take time, so the director
// must be stepped before their result is read.
class CardMatchTest : public BrainTrainingTest {
protected:
    void SetUp() override {
        BrainTrainingTest::SetUp();
        layer = startLayer<game6::PlayLayer>(6, scene);
        ASSERT_NE(layer, nullptr);
        td->stepSeconds(0.4);
    }
    void memorize() {
        press(layer->memorizedButton);
        // Covers the whole turn: the first test finds the cards face down with no flipAction left
        // after the same 0.45 s.
        td->stepSeconds(0.45);
    }
    // The cards of the board by symbol.
    std::map<int, std::vector<game6::Tile*>> pairs() const {
        std::map<int, std::vector<game6::Tile*>> bySymbol;
        for (game6::Tile* card : layer->cardTiles)
            bySymbol[card->symbol].push_back(card);
        return bySymbol;
    }
    void solveBoard() {
        memorize();
        // pairs() runs once, before the first tap, so the found cards leaving cardTiles do not
        // disturb the loop. Going by symbol, it clears a board of three pairs or of four.
        for (auto& [symbol, cards] : pairs()) {
            press(cards[0]);
            press(cards[1]);
        }
        td->stepSeconds(0.55);
    }

    PlayScene* scene = nullptr;
    game6::PlayLayer* layer = nullptr;
};

}  // namespace

TEST_F(CardMatchTest, ThreePairsAreDealtFaceUpAndTurnDownWhenMemorized) {
    ASSERT_EQ(layer->cardTiles.size(), 6u);
    std::map<int, std::vector<game6::Tile*>> bySymbol = pairs();
    EXPECT_EQ(bySymbol.size(), 3u);
    for (auto& [symbol, cards] : bySymbol)
        EXPECT_EQ(cards.size(), 2u) << symbol;
    // Sets drop repeated coordinates: six cards in three columns and two rows leave three x and
    // two y values, each 190 apart.
    std::set<float> xs, ys;
    for (game6::Tile* card : layer->cardTiles) {
        EXPECT_TRUE(card->isFaceUp());
        EXPECT_TRUE(card->symbolSprite->isVisible());
        xs.insert(card->getPositionX());
        ys.insert(card->getPositionY());
    }
    EXPECT_EQ(xs, (std::set<float>{210, 400, 590}));
    EXPECT_EQ(ys, (std::set<float>{550, 740}));
    EXPECT_TRUE(layer->memorizedButton->isVisible());

    press(layer->cardTiles[0]);  // before "Memorized": every card is face up
    EXPECT_TRUE(layer->openTiles.empty());

    press(layer->memorizedButton);
    EXPECT_FALSE(layer->memorizedButton->isVisible());
    game6::Tile* card = layer->cardTiles[0];
    td->stepSeconds(0.1);
    EXPECT_TRUE(card->isFaceUp()) << "the picture changes at the end of the first half";
    EXPECT_LT(card->getScaleX(), 0.9f);
    td->stepSeconds(0.35);
    for (game6::Tile* each : layer->cardTiles) {
        EXPECT_FALSE(each->isFaceUp());
        EXPECT_FALSE(each->symbolSprite->isVisible());
        EXPECT_EQ(each->flipAction, nullptr);
    }
    // The absolute value accepts a card that ends its turn mirrored, at -1, as well as one at 1.
    EXPECT_NEAR(std::abs(card->getScaleX()), 1.0f, 1e-4f);
}

TEST_F(CardMatchTest, FoundPairsLeaveAndAMissEndsTheBoardWithoutPenalty) {
    memorize();
    std::map<int, std::vector<game6::Tile*>> bySymbol = pairs();
    auto symbol = bySymbol.begin();
    game6::Tile* a = symbol->second[0];
    game6::Tile* b = symbol->second[1];
    // Stepping on to the second and then the third symbol makes c and d a sure miss.
    game6::Tile* c = (++symbol)->second[0];
    game6::Tile* d = (++symbol)->second[0];

    press(a);
    press(a);  // face up by now: ignored
    EXPECT_EQ(layer->openTiles.size(), 1u);
    press(b);
    EXPECT_EQ(layer->wins, 1);
    EXPECT_EQ(layer->cardTiles.size(), 4u) << "a found pair leaves the board at once";
    EXPECT_TRUE(layer->openTiles.empty());

    // A penalty would take five seconds off, so an unchanged count shows that a miss costs no time
    // in this game.
    const int secondsLeft = scene->timer->seconds;
    press(c);
    press(d);
    EXPECT_EQ(layer->losses, 1);
    EXPECT_EQ(layer->wins, 1) << "the pair found before still counts";
    EXPECT_EQ(scene->timer->seconds, secondsLeft);
    EXPECT_EQ(effects("no.mp3"), 1);
    EXPECT_FALSE(layer->acceptingTouches);
    // Four cards are left after the first pair, two of them c and d; the loop keeps the last of
    // the other two.
    game6::Tile* untouched = nullptr;
    for (game6::Tile* card : layer->cardTiles)
        if (card != c && card != d)
            untouched = card;
    ASSERT_NE(untouched, nullptr);
    press(untouched);  // after a miss nothing turns until the next board
    EXPECT_FALSE(untouched->isFaceUp());

    td->stepSeconds(0.45);
    EXPECT_NE(c->flipAction, nullptr) << "the missed cards turn back from 0.3 s on";
    EXPECT_LT(std::abs(c->getScaleX()), 0.9f);
    td->stepSeconds(0.1);
    EXPECT_EQ(layer->cardTiles.size(), 6u) << "the next board";
    EXPECT_TRUE(layer->acceptingTouches);
    EXPECT_TRUE(layer->memorizedButton->isVisible());
}

TEST_F(CardMatchTest, FourPairsOnlyAfterABoardEndingAtExactlyTenWins) {
    scene->timer->stopped = true;
    // Perfect boards bring 3, 6, 9 and 12 wins and so step over 10. Three pairs are still dealt at
    // 12, which shows that passing ten is not enough.
    for (int board = 0; board < 4; ++board) {
        solveBoard();
        EXPECT_EQ(layer->wins, 3 * (board + 1));
        EXPECT_EQ(layer->pairCount, 3) << "board ends at 3, 6, 9 and 12 wins";
        EXPECT_EQ(layer->cardTiles.size(), 6u);
    }
    // From 9 wins, one found pair makes 10, and the miss after it ends the board without changing
    // wins, so the board closes at exactly ten.
    layer->wins = 9;
    memorize();
    std::map<int, std::vector<game6::Tile*>> bySymbol = pairs();
    auto symbol = bySymbol.begin();
    press(symbol->second[0]);
    press(symbol->second[1]);
    press((++symbol)->second[0]);
    press((++symbol)->second[0]);
    EXPECT_EQ(layer->wins, 10);
    td->stepSeconds(0.55);
    EXPECT_EQ(layer->pairCount, 4);
    ASSERT_EQ(layer->cardTiles.size(), 8u);
    // Eight cards stand in four columns, still 190 apart and centred on 400 like the three columns
    // before.
    std::set<float> xs;
    for (game6::Tile* card : layer->cardTiles)
        xs.insert(card->getPositionX());
    EXPECT_EQ(xs, (std::set<float>{115, 305, 495, 685}));
    EXPECT_EQ(pairs().size(), 4u);
}
