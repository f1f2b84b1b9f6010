// "Pair Them Up": boards with exactly one equal pair, drawn from pools that change with the
// number of right answers, selection that can be taken back, and the answer on the second pick.
#include <set>
#include <tuple>

#include "braintraining/SelectableButton.h"
#include "braintraining/game8/PlayLayer.h"
#include "engine/nodes/NinePatchSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/braintraining/BrainTrainingTestSupport.h"

namespace {

// What a button shows: its kind and its text or picture.
using Face = std::tuple<int, std::string>;

// Keeps a board's buttons alive after the board is replaced, so that no new button can take
// the address of an old one.
struct KeptBoard {
    // Copies the list as well as retaining the buttons, because the layer fills its own list anew
    // with each board.
    explicit KeptBoard(const std::vector<SelectableButton*>& buttons) : buttons(buttons) {
        for (SelectableButton* button : buttons)
            button->retain();
    }
    ~KeptBoard() {
        // Releases from the copied list, so each retain is matched once. Copying a KeptBoard would
        // release without a retain, so keep a single object per board.
        for (SelectableButton* button : buttons)
            button->release();
    }
    std::vector<SelectableButton*> buttons;
};

// Starts game 8 and lets the tests find the pair in two independent ways: by the tag the layer
// gives it and by what the buttons show. newGame and a judged pair both lead to a new board, so
// button pointers have to be fetched again afterwards, or held by a KeptBoard where the old ones
// are still needed.
class PairThemUpTest : public BrainTrainingTest {
protected:
    void SetUp() override {
        BrainTrainingTest::SetUp();
        layer = startLayer<game8::PlayLayer>(8, scene);
        ASSERT_NE(layer, nullptr);
        td->stepSeconds(0.3);
    }
    static Face faceOf(SelectableButton* button) {
        // A button with title text is judged by its first character, so "7" is a Number and "B" a
        // Letter. Without text it counts as a picture.
        if (auto* label = dynamic_cast<engine::BitmapLabel*>(button->getTitleLabel());
            label && !label->getString().empty()) {
            const std::string text = label->getString();
            // The cast is needed because isdigit is undefined for negative char values.
            return {
                std::isdigit(static_cast<unsigned char>(text[0])) ? game8::Number : game8::Letter,
                text};
        }
        // A picture button: the picture on its normal background.
        engine::NinePatchSprite* background =
            button->getBackgroundSpriteForState(engine::ControlState::Normal);
        // Reads the normal background whatever state the button is in, so selecting a button does
        // not change its face. The texture's path identifies the picture.
        auto* picture = dynamic_cast<engine::Sprite*>(background->getChildren().front());
        return {game8::Picture, picture ? picture->getTexture()->getSourcePath() : ""};
    }
    std::vector<SelectableButton*> pairButtons() const {
        std::vector<SelectableButton*> found;
        for (SelectableButton* button : layer->tileButtons)
            if (button->getTag() == game8::PlayLayer::kPairTag)
                found.push_back(button);
        return found;
    }
    SelectableButton* otherButton() const {
        // Takes the first button outside the pair, so together with either pair button it makes a
        // wrong answer.
        for (SelectableButton* button : layer->tileButtons)
            if (button->getTag() != game8::PlayLayer::kPairTag)
                return button;
        return nullptr;
    }

    PlayScene* scene = nullptr;
    game8::PlayLayer* layer = nullptr;
};

}  // namespace

TEST_F(PairThemUpTest, EachBoardHasOnePairFromThePoolOfItsStage) {
    // The win counts sit on the edges of the stages: 10 is the last of the first, 11 and 15 bound
    // the second, and 16 opens the third with its larger board.
    const struct {
        int wins;
        size_t buttons;
        int columns;
    } stages[] = {{0, 6, 3}, {10, 6, 3}, {11, 6, 3}, {15, 6, 3}, {16, 8, 4}};
    for (const auto& stage : stages) {
        std::set<int> kindsSeen;
        for (int board = 0; board < 40; ++board) {
            SCOPED_TRACE(testing::Message() << stage.wins << " wins, board " << board);
            // wins must be set before newGame, which chooses the pool and the board size by it.
            layer->wins = stage.wins;
            layer->newGame();
            ASSERT_EQ(layer->tileButtons.size(), stage.buttons);
            EXPECT_EQ(layer->columns, stage.columns);
            std::vector<SelectableButton*> pair = pairButtons();
            ASSERT_EQ(pair.size(), 2u);
            EXPECT_EQ(faceOf(pair[0]), faceOf(pair[1]));
            // Equal faces fall together in the set: six buttons with one pair leave 5 faces, eight
            // leave 7.
            std::set<Face> faces;
            std::set<int> kinds;
            for (SelectableButton* button : layer->tileButtons) {
                faces.insert(faceOf(button));
                kinds.insert(std::get<0>(faceOf(button)));
            }
            EXPECT_EQ(faces.size(), stage.buttons - 1) << "no equal pair but the tagged one";
            // Up to 10 wins letters may mix with numbers or with pictures, but those two never
            // meet. From 11 to 15 a board keeps to one kind, and from 16 on no limit is checked.
            if (stage.wins <= 10) {
                EXPECT_FALSE(kinds.count(game8::Number) && kinds.count(game8::Picture));
            } else if (stage.wins <= 15) {
                EXPECT_EQ(kinds.size(), 1u);
            }
            kindsSeen.insert(kinds.begin(), kinds.end());
        }
        // A single board need not show every kind, so the kinds are gathered over all 40 boards of
        // the stage.
        EXPECT_EQ(kindsSeen.size(), 3u) << stage.wins << " wins: every kind turns up in time";
    }
    // The last board is still in place here, dealt at 16 wins, so its eight buttons stand in four
    // columns.
    std::set<float> xs;
    for (SelectableButton* button : layer->tileButtons)
        xs.insert(button->getPositionX());
    EXPECT_EQ(xs, (std::set<float>{115, 305, 495, 685}));
}

TEST_F(PairThemUpTest, SelectionCanBeTakenBackAndTheRightPairWinsAtOnce) {
    const KeptBoard board(layer->tileButtons);
    std::vector<SelectableButton*> pair = pairButtons();
    ASSERT_EQ(pair.size(), 2u);
    SelectableButton* other = otherButton();
    press(other);
    EXPECT_TRUE(other->isSelected());
    press(other);
    EXPECT_FALSE(other->isSelected());
    EXPECT_TRUE(layer->selectedButtons.empty());
    press(pair[0]);
    EXPECT_EQ(pair[0]->getState(), engine::ControlState::Selected);
    EXPECT_EQ(layer->wins + layer->losses, 0) << "nothing is judged before a second pick";
    press(pair[1]);
    EXPECT_EQ(layer->wins, 1);
    // Two taps on the other button and two on the pair: taking a pick back sounds like making one.
    EXPECT_EQ(effects("tap.mp3"), 4);
    EXPECT_EQ(std::find(layer->tileButtons.begin(), layer->tileButtons.end(), pair[0]),
              layer->tileButtons.end())
        << "a new board at once";
    EXPECT_TRUE(layer->selectedButtons.empty());
}

TEST_F(PairThemUpTest, AWrongPairCostsTimeAndBringsANewBoard) {
    std::vector<SelectableButton*> pair = pairButtons();
    SelectableButton* other = otherButton();
    const KeptBoard kept(layer->tileButtons);
    const std::vector<SelectableButton*>& board = kept.buttons;
    const int secondsLeft = scene->timer->seconds;
    // Noted before the wrong pick, so that the shake can be told from the resting position.
    const engine::Vec2 where = other->getPosition();
    press(pair[0]);
    press(other);
    EXPECT_EQ(layer->losses, 1);
    EXPECT_EQ(scene->timer->seconds, secondsLeft - 5);
    EXPECT_EQ(effects("no.mp3"), 1);
    EXPECT_FALSE(pair[0]->isSelected());
    EXPECT_FALSE(other->isSelected());
    // The judged board stays in view for a moment with its touches off, so a further tap cannot
    // count as another pick.
    for (SelectableButton* button : board)
        EXPECT_FALSE(button->isTouchEnabled());
    press(pair[1]);
    EXPECT_FALSE(pair[1]->isSelected()) << "no picks until the next board";
    td->stepSeconds(0.3);
    EXPECT_NE(other->getPosition(), where) << "shaking";
    // Together with the 0.3 s before, this outlasts the shake and brings the next board. The old
    // buttons are still retained, so the two lists can differ only if the buttons are new.
    td->stepSeconds(0.25);
    EXPECT_NE(layer->tileButtons, board);
    EXPECT_EQ(layer->tileButtons.size(), 6u);
    EXPECT_EQ(pairButtons().size(), 2u);
}

TEST_F(PairThemUpTest, PictureButtonsSwapTheirPictureWhenSelected) {
    SelectableButton* button = nullptr;
    // Pictures come up by chance, so boards are dealt until one has a picture button. The loop
    // stops there, which leaves that board in place and the pointer valid.
    for (int board = 0; board < 40 && !button; ++board) {
        layer->wins = 16;
        layer->newGame();
        for (SelectableButton* each : layer->tileButtons)
            if (std::get<0>(faceOf(each)) == game8::Picture)
                button = each;
    }
    ASSERT_NE(button, nullptr);
    const std::string normal = std::get<1>(faceOf(button));
    EXPECT_NE(normal.find("minigames/braintraining/8/s"), std::string::npos);
    auto* picked = dynamic_cast<engine::Sprite*>(
        button->getBackgroundSpriteForState(engine::ControlState::Selected)->getChildren().front());
    ASSERT_NE(picked, nullptr);
    // Swaps the four characters of the extension for the new ending, so a picture "s1.png" has
    // "s1_p.png" as its selected one.
    EXPECT_EQ(picked->getTexture()->getSourcePath(),
              normal.substr(0, normal.size() - 4) + "_p.png");
    // Having both pictures is not enough: the background in use must also change with the state.
    button->setSelected(true);
    EXPECT_EQ(button->getBackgroundSprite(),
              button->getBackgroundSpriteForState(engine::ControlState::Selected));
}
