// "Follow the Order" and "Reverse the Path": blocks appear one by one, touch waits for the last,
// taps are judged forwards or backwards, and boards grow as the round goes on.
#include <algorithm>

#include "braintraining/game10/PlayLayer.h"
#include "braintraining/game2/PlayLayer.h"
#include "engine/nodes/Sprite.h"
#include "tests/braintraining/BrainTrainingTestSupport.h"

namespace {

class SequenceMemoryTest : public BrainTrainingTest {
protected:
    SequencePlayLayer* start(int index) {
        layer = startLayer<SequencePlayLayer>(index, scene);
        return layer;
    }
    // The board's blocks in their order of appearance, from the tags they were dealt with.
    std::vector<engine::Sprite*> blocksInOrder() {
        std::vector<engine::Sprite*> order(layer->count, nullptr);
        for (engine::Sprite* block : layer->tiles)
            if (block && block->getTag() >= 0 && block->getTag() < layer->count)
                order[block->getTag()] = block;
        return order;
    }
    // Steps until every block has faded in and touch is on.
    void waitForBoard() { td->stepSeconds(0.25 * (layer->count + 1) + 0.05); }

    PlayScene* scene = nullptr;
    SequencePlayLayer* layer = nullptr;
};

}  // namespace

TEST_F(SequenceMemoryTest, BlocksPerBoardGrowWhetherBoardsAreSolvedOrFailed) {
    ASSERT_NE(start(2), nullptr);
    scene->timer->stopped = true;  // 25 boards take longer than one round
    const int expected[] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4,
                            5, 5, 6, 6, 6, 7, 7, 8, 8, 8, 8, 8};
    for (int board = 0; board < 25; ++board) {
        SCOPED_TRACE(board + 1);
        EXPECT_EQ(layer->count, expected[board]);
        EXPECT_EQ(std::count_if(std::begin(layer->tiles), std::end(layer->tiles),
                                [](engine::Sprite* b) { return b != nullptr; }),
                  expected[board]);
        waitForBoard();
        const int wins = layer->wins, losses = layer->losses;
        std::vector<engine::Sprite*> order = blocksInOrder();
        if (board % 2 == 0) {
            for (engine::Sprite* block : order)
                press(block);
            EXPECT_EQ(layer->wins, wins + 1) << "one win however many blocks";
            EXPECT_EQ(layer->losses, losses);
        } else {
            scene->timer->setTime(PlayScene::kRoundSeconds);  // the penalties would end the round
            press(order[0]);
            press(order.back());  // out of order: ends the board
            press(order[1]);      // too late: touch is off
            EXPECT_EQ(layer->wins, wins);
            EXPECT_EQ(layer->losses, losses + 1);
        }
        EXPECT_FALSE(layer->isTouchEnabled());
        td->stepSeconds(0.5);
    }
}

TEST_F(SequenceMemoryTest, FollowTheOrderWaitsForTheLastBlockAndSkipsTappedOnes) {
    ASSERT_NE(start(2), nullptr);
    std::vector<engine::Sprite*> order = blocksInOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0]->getOpacity(), 0) << "blocks start transparent";
    td->stepSeconds(0.5);
    EXPECT_GT(order[0]->getOpacity(), 250);
    EXPECT_LT(order[2]->getOpacity(), 10);
    press(order[0]);
    EXPECT_EQ(order[0]->getTag(), 0) << "no touch while blocks are still appearing";
    td->stepSeconds(0.55);  // 1.05 s: 0.25 s after the last block began to appear
    EXPECT_TRUE(layer->isTouchEnabled());

    press(order[0]);
    EXPECT_EQ(order[0]->getTag(), SequencePlayLayer::kTapped);
    EXPECT_EQ(layer->lastTag, 0);
    press(order[0]);  // already tapped: passed over, not a wrong answer
    EXPECT_EQ(layer->losses, 0);
    press(order[1]);
    press(order[2]);
    EXPECT_EQ(layer->wins, 1);
    EXPECT_EQ(effects("tap.mp3"), 3);
    EXPECT_EQ(effects("ok.mp3"), 1);
    td->stepSeconds(0.5);
    EXPECT_EQ(layer->lastTag, -1) << "a new board";
    for (engine::Sprite* block : blocksInOrder())
        EXPECT_NE(block, nullptr);
}

TEST_F(SequenceMemoryTest, ReverseThePathStartsFromTheLastBlock) {
    ASSERT_NE(start(10), nullptr);
    EXPECT_EQ(layer->lastTag, 3);
    waitForBoard();
    std::vector<engine::Sprite*> order = blocksInOrder();
    const int secondsLeft = scene->timer->seconds;
    press(order[0]);  // the first to appear is tapped last here
    EXPECT_EQ(layer->losses, 1);
    EXPECT_EQ(scene->timer->seconds, secondsLeft - 5);
    EXPECT_EQ(effects("no.mp3"), 1);
    EXPECT_EQ(order[0]->getTag(), SequencePlayLayer::kTapped);

    td->stepSeconds(0.5);
    waitForBoard();
    order = blocksInOrder();
    for (auto block = order.rbegin(); block != order.rend(); ++block)
        press(*block);
    EXPECT_EQ(layer->wins, 1);
    EXPECT_EQ(effects("tap.mp3"), 2) << "the last tap sounds ok instead";
    EXPECT_EQ(effects("ok.mp3"), 1);
}

// A pause while the blocks appear holds the board as it is (the order stays to be seen), and
// Resume brings touch back only once the last block has appeared.
TEST_F(SequenceMemoryTest, ABoardPausedWhileItAppearsTakesNoTapUntilItHasAppeared) {
    ASSERT_NE(start(2), nullptr);
    td->stepSeconds(0.3);  // the first block is fading in
    std::vector<engine::Sprite*> order = blocksInOrder();
    press(scene->pauseButton);
    td->stepSeconds(2);
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_EQ(order.back()->getOpacity(), 0) << "the board is held while paused";
    press(order[0]);
    EXPECT_EQ(order[0]->getTag(), 0);

    press(scene->pauseButton);  // Resume
    EXPECT_FALSE(layer->isTouchEnabled()) << "the last block has not appeared yet";
    press(order.back());  // not yet shown
    EXPECT_EQ(layer->wins + layer->losses, 0);
    EXPECT_NE(order.back()->getTag(), SequencePlayLayer::kTapped);
    waitForBoard();
    EXPECT_EQ(order.back()->getOpacity(), 255);
    EXPECT_TRUE(layer->isTouchEnabled());
    press(order[0]);
    EXPECT_EQ(order[0]->getTag(), SequencePlayLayer::kTapped);
}

TEST_F(SequenceMemoryTest, WrongTapThatRunsOutTheClockEndsTheRoundThere) {
    for (int index : {2, 10}) {
        SCOPED_TRACE(index);
        ASSERT_NE(start(index), nullptr);
        waitForBoard();
        scene->timer->setTime(4);
        std::vector<engine::Sprite*> order = blocksInOrder();
        press(index == 2 ? order.back() : order.front());
        EXPECT_EQ(scene->playLayer, nullptr);
        EXPECT_TRUE(scene->timer->finished);
        td->stepSeconds(3);
        EXPECT_TRUE(scene->tryAgainButton->isVisible());
    }
}
