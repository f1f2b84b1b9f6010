// Each built game of the collection drawn once by the real GL renderer into an off-screen
// picture of the 800 x 1280 play screen, checked at a few telling points. With IRONMEADOW_SHOTS
// set the pictures are also saved there to be looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "braintraining/PlayScene.h"
#include "braintraining/SelectableButton.h"
#include "braintraining/SequencePlayLayer.h"
#include "braintraining/game1/PlayLayer.h"
#include "braintraining/game11/PlayLayer.h"
#include "braintraining/game12/PlayLayer.h"
#include "braintraining/game13/PlayLayer.h"
#include "braintraining/game14/PlayLayer.h"
#include "braintraining/game15/PlayLayer.h"
#include "braintraining/game3/PlayLayer.h"
#include "braintraining/game4/PlayLayer.h"
#include "braintraining/game5/PlayLayer.h"
#include "braintraining/game6/PlayLayer.h"
#include "braintraining/game7/PlayLayer.h"
#include "braintraining/game8/PlayLayer.h"
#include "braintraining/game9/PlayLayer.h"
#include "engine/nodes/NinePatchSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/minigames/MiniGamePixelFixture.h"

using engine::Color4B;
using engine::Vec2;

namespace {

// Runs a game's play screen, draws it to an image and compares sampled pixels with the colours the
// board should show. A test gets its layer from play(), brings it into a known state through its
// handlers or fields, then calls framedShot(), which also checks the frame around the board. Exact
// points go through at() and near(), while anyNear() searches an area for glyphs whose strokes may
// miss the centre. Since boards differ from deal to deal, several tests read the layer's state to
// learn which colour to expect. State must be set and animations stepped before the shot, because
// the image does not follow later changes.
class BrainTrainingPixelTest : public minigames_test::MiniGamePixelFixture {
protected:
    // The play layer of game `index` on a running play screen, its board dealt.
    template <typename Layer>
    Layer* play(int index) {
        engine::Scene* scene = PlayScene::scene(index);
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded here and null returned; the tests then stop on their own ASSERT_NE.
        EXPECT_NE(scene, nullptr);
        if (!scene)
            return nullptr;
        td->run(scene);
        td->stepSeconds(0.8);
        auto* screen = dynamic_cast<PlayScene*>(scene->getChildren().front());
        // A layer of another type also becomes null, so a wrong index or template argument ends in
        // the caller's assertion and not in a bad cast.
        return screen ? dynamic_cast<Layer*>(screen->playLayer) : nullptr;
    }
    // A picture of the running scene, with the frame every game has around it: the white clock
    // over the dark header band.
    engine::Image* framedShot(const std::string& name) {
        engine::Image* image = shot(name);
        // Without a picture the frame checks are skipped and null is passed on for the caller to
        // assert.
        if (image) {
            EXPECT_TRUE(anyNear(image, Vec2(400, 1185), 30,
                                [](Color4B c) { return c.r > 230 && c.g > 230 && c.b > 230; }));
            EXPECT_LT(at(image, Vec2(400, 1250)).r, 100);
        }
        return image;
    }
    // Whether some pixel within `radius` design points of `centre` passes `test`.
    static bool anyNear(engine::Image* image, Vec2 centre, float radius,
                        const std::function<bool(Color4B)>& test) {
        // Scans a square, not a circle, on every second point: radius 30 gives 31 x 31 samples,
        // stopping at the first match. A mark one point wide can fall between the samples.
        for (float dy = -radius; dy <= radius; dy += 2)
            for (float dx = -radius; dx <= radius; dx += 2)
                if (test(at(image, Vec2(centre.x + dx, centre.y + dy))))
                    return true;
        return false;
    }
    // Compares channel by channel and ignores alpha. With the default tolerance a wanted 0x6C
    // (108) accepts 84 to 132.
    static bool near(Color4B c, int r, int g, int b, int tolerance = 24) {
        return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
               std::abs(c.b - b) <= tolerance;
    }
};

}  // namespace

TEST_F(BrainTrainingPixelTest, RayBounceShowsTheBoardSpotsAndLightOnceMemorised) {
    auto* layer = play<game1::PlayLayer>(1);
    ASSERT_NE(layer, nullptr);
    // The handler is called directly, as if the player had pressed the button; the half second
    // after it lets the mirrors disappear before the shot.
    layer->onButtonClicked(layer->memorizedButton, 0);
    td->stepSeconds(0.5);
    engine::Image* image = framedShot("braintraining-1");
    ASSERT_NE(image, nullptr);
    // The mirrors are gone: every inner cell shows the board's purple.
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column)
            EXPECT_TRUE(near(at(image, layer->board->convertToWorldSpace(
                                           game1::PlayLayer::cellCentre(row, column))),
                             0x6C, 0x5B, 0xB0))
                << row << "," << column;
    // A spot (white centre) on every rim cell but the light's.
    int spots = 0;
    for (int i = 0; i < 25; ++i) {
        engine::Node* cell = layer->cells[i];
        // Entries may be null, hidden or something other than a spot, so all three are ruled out
        // before the pixel is read.
        if (cell && cell->getTag() == game1::PlayLayer::kSpotTag && cell->isVisible()) {
            // Cell positions are relative to the board, while the picture is sampled in world
            // coordinates, hence the conversion.
            const Color4B c = at(image, layer->board->convertToWorldSpace(cell->getPosition()));
            spots += c.r > 230 && c.g > 230 && c.b > 230;
        }
    }
    // The 3 x 3 inner field has four sides of three cells, twelve in all; the light takes one,
    // which leaves eleven.
    EXPECT_EQ(spots, 11);
    const Vec2 light = layer->board->convertToWorldSpace(
        game1::PlayLayer::cellCentre(layer->lightRow, layer->lightColumn));
    // The beam is searched for around the light's cell and not read at one point, since the
    // light's place changes and its centre need not be amber.
    EXPECT_TRUE(anyNear(image, light, 40, [](Color4B c) {
        return c.r > 220 && c.g > 120 && c.g < 200 && c.b < 80;
    })) << "the light's amber beam";
}

TEST_F(BrainTrainingPixelTest, NumbersLinksShowsPinkTilesAndTheOrangeGoal) {
    auto* layer = play<game3::PlayLayer>(3);
    ASSERT_NE(layer, nullptr);
    // Selecting one tile puts both looks in a single picture: this one is sampled as `picked`, the
    // tile at row 2, column 2 as `free`.
    layer->cells[0]->setSelected(true);
    engine::Image* image = framedShot("braintraining-3");
    ASSERT_NE(image, nullptr);
    // 45 points left of and below the centre lies on the tile's face, clear of the number.
    const Vec2 free = game3::PlayLayer::cellCentre(2, 2) + Vec2(-45, -45);
    const Vec2 picked = game3::PlayLayer::cellCentre(0, 0) + Vec2(-45, -45);
    EXPECT_TRUE(near(at(image, free), 0xFF, 0xE4, 0xF0, 30));
    EXPECT_TRUE(near(at(image, picked), 0xCC, 0x4D, 0x8A, 30));
    // The same pink (204, 77, 138 is 0xCC, 0x4D, 0x8A) fills a selected tile, so this search has
    // to stay on a free one.
    EXPECT_TRUE(anyNear(image, game3::PlayLayer::cellCentre(2, 2) + Vec2(0, 10), 30, [](Color4B c) {
        return near(c, 204, 77, 138, 40);
    })) << "a pink number on a free tile";
    EXPECT_TRUE(anyNear(image, Vec2(400, 990), 40, [](Color4B c) {
        return near(c, 244, 139, 46, 30);
    })) << "the goal";
}

TEST_F(BrainTrainingPixelTest, SumUpShowsTilesAndTheGoalQueue) {
    auto* layer = play<game9::PlayLayer>(9);
    ASSERT_NE(layer, nullptr);
    engine::Image* image = framedShot("braintraining-9");
    ASSERT_NE(image, nullptr);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2 centre = game9::PlayLayer::cellCentre(row, column);
            EXPECT_TRUE(
                anyNear(image, centre, 40, [](Color4B c) { return near(c, 232, 51, 133, 40); }))
                << "a pink number at " << row << "," << column;
        }
    }
    // Between two tiles the backdrop shows through.
    const Color4B gap = at(image, Vec2(305, 535));
    // Pink has 133 in the blue channel, so even with a tolerance of 60 it reaches 193 at most and
    // cannot pass for the backdrop.
    EXPECT_GT(gap.b, 200);
    EXPECT_FALSE(near(gap, 232, 51, 133, 60));
    EXPECT_TRUE(anyNear(image, Vec2(400, 920), 40, [](Color4B c) {
        return c.r < 60 && c.g < 60 && c.b < 60;
    })) << "the first goal in black";
}

TEST_F(BrainTrainingPixelTest, BasicMathShowsTheFormulaAndFourAnswerTiles) {
    auto* layer = play<game13::PlayLayer>(13);
    ASSERT_NE(layer, nullptr);
    // The answers fade in one after another, the last starting after 0.3 s; a shot taken too early
    // would blend their colours with the backdrop.
    td->stepSeconds(1);
    engine::Image* image = framedShot("braintraining-13");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(anyNear(image, Vec2(400, 860), 60, [](Color4B c) {
        return near(c, 0, 153, 214, 40);
    })) << "the formula in blue";
    // Uses the row spacing that the layout test checks: 700, 585, 470, 355.
    for (int k = 0; k < 4; ++k) {
        // The tile's white face beside the number, its blue rim at the edge.
        EXPECT_TRUE(near(at(image, Vec2(290, 700.0f - 115.0f * k)), 255, 255, 255, 30)) << k;
        EXPECT_TRUE(anyNear(image, Vec2(400, 700.0f - 115.0f * k), 30,
                            [](Color4B c) { return near(c, 0, 153, 214, 40); }))
            << "answer " << k;
    }
}

TEST_F(BrainTrainingPixelTest, OperationsShowsTheEquationAndFourOperatorButtons) {
    // The layer itself is not needed, as the sampled places are the same for any equation; the
    // call still has to put the game on screen.
    ASSERT_NE(play<game14::PlayLayer>(14), nullptr);
    td->stepSeconds(1);
    engine::Image* image = framedShot("braintraining-14");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(anyNear(image, Vec2(200, 840), 40, [](Color4B c) {
        return c.r < 60 && c.g < 60 && c.b < 60;
    })) << "the left number";
    // The box is empty, so its middle need not be purple; the 36 point search reaches out to find
    // its outline.
    EXPECT_TRUE(anyNear(image, Vec2(305, 840), 36, [](Color4B c) {
        return near(c, 0x4B, 0x3C, 0x7A, 30);
    })) << "the empty operator box";
    // A square of two by two buttons, 245 points apart both ways.
    const Vec2 centres[4] = {{280, 640}, {525, 640}, {525, 395}, {280, 395}};
    for (const Vec2& centre : centres) {
        // No search here: the glyph must cover the button's exact centre, which holds for all four
        // operators. The second sample lies 70 points left and down, off the glyph.
        EXPECT_TRUE(near(at(image, centre), 0x4B, 0x3C, 0x7A, 30)) << "the operator glyph";
        EXPECT_TRUE(near(at(image, centre + Vec2(-70, -70)), 255, 255, 255, 30)) << "the face";
    }
}

TEST_F(BrainTrainingPixelTest, SequenceGamesShowTheirBlocksAndATappedOne) {
    // Both games run on SequencePlayLayer and differ here in block colour, so each row brings its
    // own test. The bounds are loose, leaving room for shading but not for the pale or red look of
    // a tapped block.
    const struct {
        int index;
        std::function<bool(Color4B)> isBlock;
    } games[] = {
        {2, [](Color4B c) { return c.b > 180 && c.r < 120; }},                // blue
        {10, [](Color4B c) { return c.g > 130 && c.r < 110 && c.b < 120; }},  // green
    };
    for (const auto& game : games) {
        SCOPED_TRACE(game.index);
        // Asking for the shared base type lets one loop handle both games.
        auto* layer = play<SequencePlayLayer>(game.index);
        ASSERT_NE(layer, nullptr);
        td->stepSeconds(0.3);
        engine::Sprite* tapped = nullptr;
        // Cells without a block are null, so the first one that is filled gets tapped.
        for (engine::Sprite* block : layer->tiles)
            if (block && !tapped)
                tapped = block;
        ASSERT_NE(tapped, nullptr);
        // The first filled cell need not be the one whose turn it is, so this tap may be right or
        // wrong; the end of the loop accepts either outcome.
        layer->onTileClick(tapped);
        engine::Image* image = framedShot("braintraining-" + std::to_string(game.index));
        ASSERT_NE(image, nullptr);
        int blocks = 0;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                engine::Sprite* block = layer->tiles[i * 3 + j];
                // Sampled 40 points right of and below the centre, to miss the number or check
                // drawn in the middle.
                const Color4B c = at(image, SequencePlayLayer::cellCentre(i, j) + Vec2(40, -40));
                // Two cases must not show the block colour: an empty cell, where the backdrop
                // shows, and the tapped block, which has changed its look.
                if (!block || block == tapped) {
                    EXPECT_FALSE(game.isBlock(c)) << i << "," << j;
                    continue;
                }
                EXPECT_TRUE(game.isBlock(c)) << i << "," << j;
                ++blocks;
            }
        }
        // The tapped block was skipped above, hence one less than the number dealt.
        EXPECT_EQ(blocks, layer->count - 1);
        // A right tap turns the block pale with a white check; a wrong one red.
        const Color4B pale = at(image, tapped->getPosition() + Vec2(40, -40));
        const Vec2 centre = tapped->getPosition();
        // The tap changes the block's texture, and its path tells how the tap was judged: "tile2"
        // is the pale picture for a right one, anything else must be the red one.
        if (tapped->getTexture()->getSourcePath().find("tile2") != std::string::npos) {
            EXPECT_GT(pale.r, 120);
            EXPECT_TRUE(anyNear(image, centre, 30, [](Color4B c) {
                return c.r > 240 && c.g > 240 && c.b > 240;
            })) << "the check";
        } else {
            EXPECT_TRUE(near(pale, 0xE0, 0x40, 0x40, 40)) << "tapped out of order";
        }
    }
}

TEST_F(BrainTrainingPixelTest, CardMatchShowsCardBacksAndOneTurnedUp) {
    auto* layer = play<game6::PlayLayer>(6);
    ASSERT_NE(layer, nullptr);
    // The cards have to be marked as memorised first, which turns them face down; after that a tap
    // turns one up. The half second after each call lets the turning finish, so no card is drawn
    // halfway.
    layer->onButtonClicked(layer->memorizedButton, 0);
    td->stepSeconds(0.5);
    game6::Tile* open = layer->cardTiles[2];
    layer->onTileClicked(open);
    td->stepSeconds(0.5);
    engine::Image* image = framedShot("braintraining-6");
    ASSERT_NE(image, nullptr);
    for (game6::Tile* card : layer->cardTiles) {
        // Inside the rim, off the symbol: the face is white, the back purple.
        const Color4B c = at(image, card->getPosition() + Vec2(-55, -65));
        // The two tests cannot both pass for one pixel: a face needs red above 220, a back red
        // below 170.
        if (card == open)
            EXPECT_TRUE(c.r > 220 && c.g > 220 && c.b > 230) << "the face";
        else
            EXPECT_TRUE(c.b > c.g + 40 && c.r < 170) << "a purple back";
    }
    // Heart red, star amber, circle green, diamond blue, triangle violet.
    static const Color4B kSymbolColours[] = {{0xE0, 0x30, 0x3C, 255},
                                             {0xF5, 0xA0, 0x00, 255},
                                             {0x3F, 0xA3, 0x4D, 255},
                                             {0x2F, 0x7F, 0xE0, 255},
                                             {0x8A, 0x3F, 0xC8, 255}};
    // Symbols count from 1 and the table from 0, so symbol 1 is the heart's red and symbol 5 the
    // triangle's violet.
    const Color4B want = kSymbolColours[open->symbol - 1];
    EXPECT_TRUE(anyNear(image, open->getPosition(), 20,
                        [&](Color4B c) { return near(c, want.r, want.g, want.b, 50); }))
        << "symbol " << open->symbol;
    // Once the cards are covered the button has done its work and must be gone.
    EXPECT_FALSE(layer->memorizedButton->isVisible());
}

TEST_F(BrainTrainingPixelTest, PairThemUpShowsSixButtonsWithOneSelected) {
    auto* layer = play<game8::PlayLayer>(8);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->tileButtons.size(), 6u);
    SelectableButton* picked = layer->tileButtons[0];
    // Set on the button itself, so that exactly one of the six is drawn in its selected look.
    picked->setSelected(true);
    engine::Image* image = framedShot("braintraining-8");
    ASSERT_NE(image, nullptr);
    for (SelectableButton* button : layer->tileButtons) {
        const Vec2 centre = button->getPosition();
        // The point 60 left of and below the centre shows the face without its symbol.
        const Color4B corner = at(image, centre + Vec2(-60, -60));
        if (button == picked) {
            // Selecting swaps the colours: the face takes the blue that letters and numbers have
            // on a free button, and the symbol turns white.
            EXPECT_TRUE(near(corner, 0, 163, 228, 40)) << "the selected face is blue";
            EXPECT_TRUE(anyNear(image, centre, 40, [](Color4B c) {
                return c.r > 240 && c.g > 240 && c.b > 240;
            })) << "white on blue";
            continue;
        }
        EXPECT_TRUE(near(corner, 255, 255, 255, 20)) << "a white face";
        // A letter or number in blue, or a picture in dark purple.
        EXPECT_TRUE(anyNear(image, centre, 40, [](Color4B c) {
            return near(c, 0, 163, 228, 50) || near(c, 0x4B, 0x3C, 0x7A, 40);
        }));
    }
}

TEST_F(BrainTrainingPixelTest, PrimeColorShowsEveryTileInItsColour) {
    auto* layer = play<game4::PlayLayer>(4);
    ASSERT_NE(layer, nullptr);
    engine::Image* image = framedShot("braintraining-4");
    ASSERT_NE(image, nullptr);
    // Tags run from 1 to 4 and index the rows directly; the empty row 0 keeps them aligned.
    const int faces[5][3] = {
        {}, {0xE8, 0x43, 0x4F}, {0x2F, 0x7F, 0xE0}, {0x39, 0xB5, 0x4A}, {0xF7, 0xC3, 0x25}};
    ASSERT_EQ(layer->colourTiles.size(), 9u);
    for (engine::Sprite* tile : layer->colourTiles) {
        const int* face = faces[tile->getTag()];
        EXPECT_TRUE(near(at(image, tile->getPosition()), face[0], face[1], face[2], 30))
            << "colour " << tile->getTag();
    }
    // Between two tiles the backdrop shows through.
    EXPECT_GT(at(image, Vec2(310, 495)).r, 200);
    // Red and green together rule out every tile: the red, blue and green faces are low in one of
    // the two, and yellow's green is 0xC3, or 195, just under the bound.
    EXPECT_GT(at(image, Vec2(310, 495)).g, 200);
}

TEST_F(BrainTrainingPixelTest, HighOrLowShowsABlackNumberOnAWhiteCard) {
    auto* layer = play<game5::PlayLayer>(5);
    ASSERT_NE(layer, nullptr);
    // The number card is not there at once, so the game runs on until it has arrived; the null
    // check after this depends on the wait.
    td->stepSeconds(1.2);
    ASSERT_NE(layer->numberTile, nullptr);
    engine::Image* image = framedShot("braintraining-5");
    ASSERT_NE(image, nullptr);
    // Three places from the outside in: the rim 126 points left of the card's centre, the face 100
    // left and 90 down, and the number in the middle.
    EXPECT_TRUE(near(at(image, Vec2(400 - 100, 640 - 90)), 240, 240, 240, 20)) << "the face";
    EXPECT_TRUE(near(at(image, Vec2(400 - 126, 640)), 0x6C, 0x5B, 0xB0, 40)) << "the rim";
    EXPECT_TRUE(anyNear(image, Vec2(400, 640), 40, [](Color4B c) {
        return c.r < 40 && c.g < 40 && c.b < 40;
    })) << "the number";
}

TEST_F(BrainTrainingPixelTest, ColorTrickShowsEachCardInItsColourWithItsName) {
    auto* layer = play<game7::PlayLayer>(7);
    ASSERT_NE(layer, nullptr);
    // The count has to be set before newGame, which deals by it; the cards dealt by play() are
    // replaced.
    layer->cardCount = 4;
    layer->newGame();
    td->step();
    engine::Image* image = framedShot("braintraining-7");
    ASSERT_NE(image, nullptr);
    // Indexed by the number in the picture's name, which starts at 1, so row 0 stays empty.
    const int faces[9][3] = {{},
                             {0x2D, 0x6F, 0xDB},
                             {0x2F, 0xAE, 0x4E},
                             {0x26, 0x26, 0x26},
                             {0xF7, 0xF7, 0xF7},
                             {0xE0, 0x3A, 0x3A},
                             {0xF7, 0xDC, 0x3C},
                             {0xF3, 0x90, 0x1D},
                             {0x8E, 0x8E, 0x8E}};
    ASSERT_EQ(layer->cards.size(), 4u);
    for (engine::ControlButton* card : layer->cards) {
        const std::string& path = card->getBackgroundSpriteForState(engine::ControlState::Normal)
                                      ->getTexture()
                                      ->getSourcePath();
        // Reads the digits after the last "tile" in the path, so a name ending in "tile6.png"
        // gives 6. atoi stops at the first character that is no digit and gives 0 if there is
        // none, which the next check refuses.
        const int picture = std::atoi(path.c_str() + path.rfind("tile") + 4);
        ASSERT_GE(picture, 1);
        const int* face = faces[picture];
        EXPECT_TRUE(
            near(at(image, card->getPosition() + Vec2(0, -80)), face[0], face[1], face[2], 30))
            << "card " << picture;
        // White text would vanish on the near-white card 4 and the yellow card 6, so their names
        // are black; the others carry white ones.
        const bool light = picture == 4 || picture == 6;
        EXPECT_TRUE(anyNear(image, card->getPosition(), 30,
                            [light](Color4B c) {
                                return light ? c.r < 50 && c.g < 50 && c.b < 50
                                             : c.r > 235 && c.g > 235 && c.b > 235;
                            }))
            << "the name on card " << picture;
    }
}

TEST_F(BrainTrainingPixelTest, FlickMasterShowsTheTurnedArrowSign) {
    auto* layer = play<game11::PlayLayer>(11);
    ASSERT_NE(layer, nullptr);
    // The first sign lies on one axis, the next on the other.
    for (int sign = 0; sign < 2; ++sign) {
        ASSERT_NE(layer->arrowSign, nullptr);
        // Sign colour and direction vary with the deal, so both are read from the sign before the
        // shot and the expected pixels are worked out from them.
        const bool red =
            layer->arrowSign->getTexture()->getSourcePath().find("red") != std::string::npos;
        const float degrees = layer->arrowSign->getRotation();
        // The second sign gets a name of its own, so its picture does not replace the first.
        engine::Image* image = framedShot("braintraining-11" + std::string(sign ? "-next" : ""));
        ASSERT_NE(image, nullptr);
        const Vec2 centre(400, 600);
        // The corner 70 points out both ways stays clear of the arrow however it is turned.
        const Color4B corner = at(image, centre + Vec2(70, 70));
        EXPECT_TRUE(red ? near(corner, 0xE8, 0x43, 0x4F, 40) : near(corner, 0x2F, 0x7F, 0xE0, 40));
        EXPECT_TRUE(near(at(image, centre), 255, 255, 255, 20)) << "the arrow's shaft";
        // The head lies where the sign points: left unturned, then clockwise
        // quarter turns.
        const float radians = degrees * 3.14159265f / 180.0f;
        // At 0 degrees this is (-1, 0), left; at 90 it is (0, 1), up, as y grows upwards. `across`
        // is the matching sideways direction, (0, 1) and (1, 0).
        const Vec2 along(-std::cos(radians), std::sin(radians));
        const Vec2 across(std::sin(radians), std::cos(radians));
        // Unturned, the head sample lies at (375, 625) and the tail sample at (425, 625). Both are
        // equally far off the shaft, so only the wide head is white there; an arrow drawn the
        // wrong way round fails both checks.
        EXPECT_TRUE(near(at(image, centre + along * 25.0f + across * 25.0f), 255, 255, 255, 20))
            << "the arrow head is wide at " << degrees;
        EXPECT_FALSE(near(at(image, centre - along * 25.0f + across * 25.0f), 255, 255, 255, 20))
            << "the tail is narrow at " << degrees;
        // Answering with the swipe the game expects brings up the next sign, and the wait lets it
        // settle before the second pass.
        layer->onTileSwipe(layer->expected);
        td->stepSeconds(0.4);
    }
}

TEST_F(BrainTrainingPixelTest, NumberChainShowsWhiteNumbersOnCardsOfOneColour) {
    auto* layer = play<game12::PlayLayer>(12);
    ASSERT_NE(layer, nullptr);
    engine::Image* image = framedShot("braintraining-12");
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(layer->orderCards.size(), 3u);
    for (engine::Sprite* card : layer->orderCards) {
        const Color4B face = at(image, card->getPosition() + Vec2(-60, -60));
        // One flag of the layer gives the colour for the whole set, so a card in the other colour
        // fails.
        EXPECT_TRUE(layer->red ? near(face, 0xE2, 0x48, 0x3F, 40)
                               : near(face, 0x35, 0xB2, 0x4F, 40));
        EXPECT_TRUE(anyNear(image, card->getPosition(), 30, [](Color4B c) {
            return c.r > 240 && c.g > 240 && c.b > 240;
        })) << "the number";
    }
}

TEST_F(BrainTrainingPixelTest, RockPaperScissorsShowsTheHandCardAndThreeAnswerButtons) {
    auto* layer = play<game15::PlayLayer>(15);
    ASSERT_NE(layer, nullptr);
    engine::Image* image = framedShot("braintraining-15");
    ASSERT_NE(image, nullptr);
    const Color4B card = at(image, Vec2(400 - 110, 640 - 110));
    // As with the number cards, the layer's flag says which of the two colours was dealt; the
    // sample lies near the card's lower left corner, away from the hand.
    EXPECT_TRUE(layer->red ? near(card, 0xE8, 0x43, 0x4F, 40) : near(card, 0x2F, 0x7F, 0xE0, 40));
    // The hand's yellow needs high red and green with low blue. The red card fails on green
    // (0x43), the blue one on red (0x2F), and the light button face on blue, so a match can only
    // come from the hand.
    auto isHand = [](Color4B c) { return c.r > 220 && c.g > 150 && c.b < 90; };
    EXPECT_TRUE(anyNear(image, Vec2(400, 640), 40, isHand)) << "the hand on the card";
    // The answer buttons stand in one row at height 200. On each, the face is read 70 points left
    // and down, and the hand is searched for around the centre.
    for (float x : {200.0f, 400.0f, 600.0f}) {
        EXPECT_TRUE(near(at(image, Vec2(x - 70, 200 - 70)), 240, 240, 240, 25)) << "button " << x;
        EXPECT_TRUE(anyNear(image, Vec2(x, 200), 30, isHand)) << "the hand on button " << x;
    }
}
