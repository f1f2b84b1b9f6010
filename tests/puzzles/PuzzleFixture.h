// The puzzle scene on generated level 1, with helpers that drag pieces by the real touch
// dispatcher.
#pragma once

#include "engine/nodes/Sprite.h"
#include "external/TWKit/common/ui/Button.h"
#include "puzzles/HiddenBoxSprite.h"
#include "puzzles/PolyGameView.h"
#include "puzzles/PuzzleGameView.h"
#include "puzzles/PuzzleScene.h"
#include "puzzles/TWDrawSprite.h"
#include "tests/game/VariantTestSupport.h"

namespace variants_test {

using engine::Vec2;

class PuzzleTest : public VariantTest {
protected:
    void SetUp() override {
        VariantTest::SetUp();
        if (IsSkipped())
            return;
        linkGeneratedAssets({1});
        srand48(11);
    }

    void start(int stage, int mapIndex = 2) {
        harness.run(PuzzleScene::scene(mapIndex, 1, stage));
        game = runningLayer<PuzzleScene>();
        ASSERT_NE(game, nullptr);
    }
    // Past the moment the whole picture is shown and the pieces have moved to their places.
    void waitForDeal() { harness.stepSeconds(2.8); }

    // Down on the piece, then moved so that it ends at `to`.
    void dragPiece(engine::Node* piece, Vec2 to) {
        const Vec2 from = piece->getPosition();
        harness.drag(from, to);
    }
    // The unsolved piece whose home another piece of the same kind holds.
    TWDrawSprite* pieceAt(const Vec2& place) const {
        for (TWDrawSprite* piece : game->getSwapView()->getPieces()) {
            if (piece->Applyed(place))
                return piece;
        }
        return nullptr;
    }
    TWDrawSprite* firstUnsolved(int kind = -1) const {
        for (TWDrawSprite* piece : game->getSwapView()->getPieces()) {
            if (!piece->Solved() && (kind < 0 || piece->getKind() == kind))
                return piece;
        }
        return nullptr;
    }
    void pressHint() { harness.tap(game->getHintButton()->convertToWorldSpace({36 + 45, 45})); }

    PuzzleScene* game = nullptr;
};

}  // namespace variants_test
