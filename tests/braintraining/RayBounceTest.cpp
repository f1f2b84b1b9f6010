// "Ray Bounce": reflections off both mirror kinds, the traced exit, the mirror count growing
// over a game, and answers given with a real tap on a rim spot.
#include "braintraining/game1/PlayLayer.h"
#include "engine/nodes/Sprite.h"
#include "tests/braintraining/BrainTrainingTestSupport.h"

using game1::Direction;

namespace {

// Checks a mirror puzzle on a grid of five by five cells, first a single mirror, then a traced
// ray, then whole boards. Cells hold a mirror, a rim spot or null, and the node's type or tag
// tells which. Tests lay mirrors and light by hand, or let the layer build them, and ask showRay
// whether the ray leaves at a given cell. The last test uses that answer to find the exit and taps
// a spot there or elsewhere.
int mirrorsOn(const game1::PlayLayer* layer) {
    int count = 0;
    for (engine::Node* cell : layer->cells)
        count += dynamic_cast<game1::Mirror*>(cell) != nullptr;
    return count;
}

// Null cells are skipped before the tag is read, and mirrors drop out by tag, so only rim spots on
// show are counted.
int visibleSpots(const game1::PlayLayer* layer) {
    int count = 0;
    for (engine::Node* cell : layer->cells)
        count += cell && cell->getTag() == game1::PlayLayer::kSpotTag && cell->isVisible();
    return count;
}

}  // namespace

TEST_F(BrainTrainingTest, MirrorsTurnTheRayByRightAngles) {
    // Directions are those the ray travels in. A ray going Left meets "/" and leaves Down with the
    // upper highlight lit; on "\" it leaves Up with the lower one lit.
    const struct {
        Direction in;
        Direction slash, backslash;
        bool slashUpper, backslashUpper;
    } cases[] = {{game1::Left, game1::Down, game1::Up, true, false},
                 {game1::Up, game1::Right, game1::Left, true, true},
                 {game1::Right, game1::Up, game1::Down, false, true},
                 {game1::Down, game1::Left, game1::Right, false, false}};
    for (const auto& c : cases) {
        for (bool flipped : {false, true}) {
            // A new mirror for each case, because highlights depend on earlier strikes as well as
            // on the last one.
            game1::Mirror* mirror = game1::Mirror::create(2, 2, flipped);
            ASSERT_NE(mirror, nullptr);
            EXPECT_EQ(mirror->reflect(c.in, true), flipped ? c.backslash : c.slash) << c.in;
            const bool upper = flipped ? c.backslashUpper : c.slashUpper;
            EXPECT_EQ(mirror->upperHighlight->isVisible(), upper) << c.in << flipped;
            EXPECT_EQ(mirror->lowerHighlight->isVisible(), !upper) << c.in << flipped;
        }
    }
    // By the table, Up lights the upper side of "/" and Down the lower. Struck both ways, the
    // mirror must show neither.
    game1::Mirror* twice = game1::Mirror::create(1, 1, false);
    twice->reflect(game1::Up, true);
    twice->reflect(game1::Down, true);
    EXPECT_FALSE(twice->upperHighlight->isVisible() || twice->lowerHighlight->isVisible())
        << "struck from both sides";
}

TEST_F(BrainTrainingTest, TraceLeavesWhereTheMirrorsSendIt) {
    auto* layer = game1::PlayLayer::create();
    ASSERT_NE(layer, nullptr);
    // The loop variable is a reference, so the slot itself is cleared; otherwise the array would
    // keep pointing at a removed node.
    for (engine::Node*& cell : layer->cells)
        if (dynamic_cast<game1::Mirror*>(cell)) {
            cell->removeFromParent();
            cell = nullptr;
        }
    // Light below column 2 shining up; "/" at (2, 2) sends it right, "\" at (2, 3) down.
    layer->lightRow = 0;
    layer->lightColumn = 2;
    layer->lightDirection = game1::Up;
    layer->addMirror(2, 2, false);
    int count = 0;
    // The count is the number of straight stretches, one more than the reflections: up column 2,
    // then right along row 2 to column 4, makes 2.
    EXPECT_TRUE(layer->showRay(2, 4, true, count));
    EXPECT_EQ(count, 2);
    layer->addMirror(2, 3, true);
    // The count still holds 2 here and must come back as 3, so each trace starts counting afresh.
    EXPECT_TRUE(layer->showRay(0, 3, true, count));
    EXPECT_EQ(count, 3);
    // A ray that crosses the empty middle twice: in from the left, "/" (2, 3) up, "\" (3, 3)
    // left, "/" (3, 2) down through the middle again and out at the bottom.
    for (engine::Node*& cell : layer->cells)
        if (dynamic_cast<game1::Mirror*>(cell)) {
            cell->removeFromParent();
            cell = nullptr;
        }
    layer->addMirror(2, 3, false);
    layer->addMirror(3, 3, true);
    layer->addMirror(3, 2, false);
    layer->lightRow = 2;
    layer->lightColumn = 0;
    layer->lightDirection = game1::Right;
    EXPECT_TRUE(layer->showRay(0, 2, true, count));
    EXPECT_EQ(count, 4);
}

TEST_F(BrainTrainingTest, TopDrawOfTheGeneratorStillPutsTheMirrorInside) {
    PlayScene* scene = nullptr;
    auto* layer = startLayer<game1::PlayLayer>(1, scene);
    ASSERT_NE(layer, nullptr);
    // A generator state whose next two lrand48() lie within 64 of 2^31, which the fraction
    // rounds to 1: the draws for the first mirror's row and column.
    unsigned short state[3] = {0x9584, 0x1dd4, 0x69b0};
    // Must come directly before buildMirrors, as any draw in between would use up the chosen
    // values.
    seed48(state);
    layer->buildMirrors();
    ASSERT_EQ(mirrorsOn(layer), 1);
    for (int i = 0; i < 25; ++i) {
        const int row = i / 5, column = i % 5;
        const bool inner = row >= 1 && row <= 3 && column >= 1 && column <= 3;
        if (dynamic_cast<game1::Mirror*>(layer->cells[i])) {
            EXPECT_TRUE(inner) << row << "," << column;
        } else if (!inner && (row == 0 || row == 4) != (column == 0 || column == 4)) {
            ASSERT_NE(layer->cells[i], nullptr) << "a rim spot at " << row << "," << column;
            EXPECT_EQ(layer->cells[i]->getTag(), game1::PlayLayer::kSpotTag);
        }
    }
}

TEST_F(BrainTrainingTest, BoardsGainMirrorsAsTheGameGoesOn) {
    PlayScene* scene = nullptr;
    auto* layer = startLayer<game1::PlayLayer>(1, scene);
    ASSERT_NE(layer, nullptr);
    const int expected[] = {1, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5};
    for (int board = 0; board < 13; ++board) {
        EXPECT_EQ(mirrorsOn(layer), expected[board]) << "board " << board + 1;
        int count = 0;
        // No cell is at (-1, -1), so the call serves only to get the count.
        layer->showRay(-1, -1, true, count);
        if (expected[board] == 1)
            EXPECT_EQ(count, 2) << "one mirror: exactly one reflection";
        else
            EXPECT_GT(count, 2) << "two reflections at least";
        press(layer->memorizedButton);
        EXPECT_FALSE(layer->memorizedButton->isVisible());
        const engine::Node* lightSpot = layer->cells[layer->lightRow * 5 + layer->lightColumn];
        ASSERT_NE(lightSpot, nullptr);
        EXPECT_FALSE(lightSpot->isVisible()) << "the light's own spot stays hidden";
        // Three spots on each of four sides make 12, less the hidden one at the light.
        EXPECT_EQ(visibleSpots(layer), 11);
        td->stepSeconds(0.4);
        // Alternate right and wrong answers: both raise the level alike.
        int exitRow = -1, exitColumn = -1;
        // Tries the cells in turn until the ray is reported to leave at one; index 13 is row 2,
        // column 3.
        for (int i = 0; i < 25 && exitRow < 0; ++i)
            if (layer->showRay(i / 5, i % 5, true, count)) {
                exitRow = i / 5;
                exitColumn = i % 5;
            }
        ASSERT_GE(exitRow, 0);
        int tapRow = exitRow, tapColumn = exitColumn;
        if (board % 2) {
            for (int i = 0; i < 25; ++i) {
                engine::Node* spot = layer->cells[i];
                if (spot && spot->isVisible() && i != exitRow * 5 + exitColumn) {
                    tapRow = i / 5;
                    tapColumn = i % 5;
                    break;
                }
            }
        }
        // Refills the clock before each answer, so time spent and penalties can't end the round
        // early.
        scene->timer->setTime(60);
        td->tap(worldCentre(layer->cells[tapRow * 5 + tapColumn]));
        td->step();
        EXPECT_EQ(layer->wins + layer->losses, board + 1);
        // Even boards are answered rightly: boards 0 and 1 give 1 win, boards 2 and 3 give 2.
        EXPECT_EQ(layer->wins, (board + 2) / 2);
        td->tap(worldCentre(layer->cells[tapRow * 5 + tapColumn]));
        td->step();
        EXPECT_EQ(layer->wins + layer->losses, board + 1) << "one answer per board";
        td->stepSeconds(1.05);
    }
    EXPECT_EQ(effects("no.mp3"), 6);
}
