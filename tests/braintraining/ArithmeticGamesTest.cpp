// "Basic Math" and "Operations": formula texts and values, the four distinct answers, the
// equations that allow only one operator, and answers given with real taps.
#include <set>

#include "braintraining/game13/PlayLayer.h"
#include "braintraining/game14/PlayLayer.h"
#include "engine/nodes/BitmapLabel.h"
#include "tests/braintraining/BrainTrainingTestSupport.h"

namespace {

// Builds a formula from three operands and hands back the text and value from its solve() as one
// pair, so a table row can hold it beside the wanted pair. A formula with two operands still takes
// a third, which the rows pass as 0.
template <typename F>
std::pair<std::string, int> solved(int a, int b, int c) {
    return F(a, b, c).solve();
}

}  // namespace

TEST(BasicMathFormulas, TextsShowTheOperandsInTheirOrder) {
    // The operands are unequal within a row, so a swapped pair shows up in the text and, for
    // differences, in the value. Formula8 with 4, 8, 9 puts the last operand first: 9 - (4 - 8) =
    // 13. Formula14 with 3, 7, 2 checks that the product binds first: 3 - 14 = -11.
    const struct {
        std::pair<std::string, int> got, want;
    } cases[] = {
        {solved<game13::Formula1>(3, 4, 0), {"3 + 4", 7}},
        {solved<game13::Formula2>(3, 9, 0), {"3 - 9", -6}},
        {solved<game13::Formula6>(9, 4, 3), {"9 - 4 - 3", 2}},
        {solved<game13::Formula7>(4, 8, 9), {"9 - (4 + 8)", -3}},
        {solved<game13::Formula8>(4, 8, 9), {"9 - (4 - 8)", 13}},
        {solved<game13::Formula10>(3, 7, 2), {"2 * (3 - 7)", -8}},
        {solved<game13::Formula13>(3, 7, 2), {"3 * 7 + 2", 23}},
        {solved<game13::Formula14>(3, 7, 2), {"3 - 7 * 2", -11}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.want.first;
}

TEST_F(BrainTrainingTest, BasicMathOffersTheValueOnceAmongDistinctNeighbours) {
    PlayScene* scene = nullptr;
    auto* layer = startLayer<game13::PlayLayer>(13, scene);
    ASSERT_NE(layer, nullptr);
    // The first round checks the formula startLayer left on show; each later one checks what
    // newGame dealt at the end of the round before.
    for (int round = 0; round < 200; ++round) {
        ASSERT_EQ(layer->answerButtons.size(), 4u);
        std::set<int> numbers;
        int rights = 0, value = 0;
        for (size_t k = 0; k < 4; ++k) {
            engine::ControlButton* b = layer->answerButtons[k];
            // Top to bottom the rows lie at 700, 585, 470 and 355.
            EXPECT_FLOAT_EQ(b->getPositionY(), 700.0f - 115.0f * k);
            const int n = std::stoi(b->getTitleForState(engine::ControlState::Normal));
            numbers.insert(n);
            // Tag 1 marks the right answer and 0 a wrong one; the tap test relies on the same
            // tags.
            if (b->getTag() == 1) {
                ++rights;
                value = n;
            }
        }
        // The set drops duplicates, so four entries mean four different answers.
        EXPECT_EQ(numbers.size(), 4u);
        ASSERT_EQ(rights, 1);
        // Offered numbers stay within four of the value's size. A value of 7 allows 0 to 11, with
        // no negative giveaway; a value of -6 allows -10 to 10.
        const int m = std::abs(value) + 4;
        for (int n : numbers)
            EXPECT_TRUE(value >= 0 ? (n >= 0 && n <= m) : (n >= -m && n <= m)) << n << " " << value;
        layer->newGame();
    }
}

TEST_F(BrainTrainingTest, BasicMathButtonsFadeInFromTheTopAndJudgeTaps) {
    PlayScene* scene = nullptr;
    auto* layer = startLayer<game13::PlayLayer>(13, scene);
    ASSERT_NE(layer, nullptr);
    layer->newGame();
    td->stepSeconds(0.12);
    EXPECT_GT(layer->answerButtons[0]->getOpacity(), 0);
    EXPECT_EQ(layer->answerButtons[3]->getOpacity(), 0) << "the last one waits 0.3 s";
    td->stepSeconds(1);

    engine::ControlButton* right = nullptr;
    engine::ControlButton* wrong = nullptr;
    // One pass sorts the buttons by tag, leaving `wrong` at the last wrong one.
    for (engine::ControlButton* b : layer->answerButtons)
        (b->getTag() == 1 ? right : wrong) = b;
    right->retain();  // so a new button cannot take over its address
    press(right);
    press(right);  // still enabled, but the question is answered
    EXPECT_EQ(layer->wins, 1);
    EXPECT_EQ(effects("ok.mp3"), 1);
    td->stepSeconds(0.3);
    EXPECT_EQ(std::find(layer->answerButtons.begin(), layer->answerButtons.end(), right),
              layer->answerButtons.end())
        << "the next formula after 0.2 s";
    // Balances the retain above, once the address comparison is done.
    right->release();
    td->stepSeconds(1);
    // The next formula brought new buttons, so the wrong one has to be looked up again before it
    // is pressed.
    for (engine::ControlButton* b : layer->answerButtons)
        if (b->getTag() == 0)
            wrong = b;
    // Read right before the tap, so the difference is the penalty alone and not time that passed
    // in the steps above.
    const int left = scene->timer->seconds;
    press(wrong);
    EXPECT_EQ(layer->losses, 1);
    EXPECT_EQ(scene->timer->seconds, left - 5);
    // A wrong tap locks all the answers, the right one included, until the next formula comes.
    for (engine::ControlButton* b : layer->answerButtons)
        EXPECT_FALSE(b->isEnabled());
    td->stepSeconds(0.6);
    for (engine::ControlButton* b : layer->answerButtons)
        EXPECT_TRUE(b->isEnabled()) << "a new formula";
}

TEST(OperationsEquations, OnlyEquationsWithOneFittingOperatorAreAccepted) {
    using game14::PlayLayer;
    // 2 and 2 are refused because 2 + 2 = 2 * 2, and -2 and 2 because -2 - 2 = -2 * 2. 6 * 12
    // fails on its large right operand, 7 / 2 on its remainder. 12 + 12 passes: 24 is not 0, 144
    // or 1.
    const struct {
        int left, right;
        game14::Operator op;
        bool accepted;
    } cases[] = {{0, 5, game14::Addition, false},        {2, 2, game14::Addition, false},
                 {-2, 2, game14::Subtraction, false},    {6, 7, game14::Multiplication, true},
                 {6, 12, game14::Multiplication, false}, {12, 12, game14::Addition, true},
                 {8, 2, game14::Division, true},         {7, 2, game14::Division, false},
                 {-9, 3, game14::Division, true},        {30, 40, game14::Subtraction, true}};
    for (const auto& c : cases)
        EXPECT_EQ(PlayLayer::acceptable(c.left, c.right, c.op), c.accepted)
            << c.left << " " << c.op << " " << c.right;
}

TEST_F(BrainTrainingTest, OperationsEquationsAreSolvableByTheRightButton) {
    PlayScene* scene = nullptr;
    auto* layer = startLayer<game14::PlayLayer>(14, scene);
    ASSERT_NE(layer, nullptr);
    for (int round = 0; round < 300; ++round) {
        const int left = std::stoi(layer->leftLabel->getString());
        int right = 0, result = 0;
        // sscanf returns the number of values it read, so 2 means that both the right operand and
        // the result were found.
        ASSERT_EQ(std::sscanf(layer->rightLabel->getString().c_str(), "%d = %d", &right, &result),
                  2);
        // The right button's place in the array serves as the operator's number. A button that is
        // not among the four gives 4, which the next check refuses.
        const int op = static_cast<int>(
            std::find(std::begin(layer->buttons), std::end(layer->buttons), layer->rightButton) -
            std::begin(layer->buttons));
        ASSERT_LT(op, 4);
        const int results[4] = {left + right, left - right, left * right, left / right};
        EXPECT_EQ(results[op], result);
        EXPECT_NE(left, 0);
        // Covers multiplication and division together, which relies on the operators being
        // numbered in button order.
        if (op >= game14::Multiplication) {
            EXPECT_LE(right, 9);
        }
        // Integer division drops the remainder, so 7 / 2 = 3 would pass the comparison above; this
        // check catches it.
        if (op == game14::Division) {
            EXPECT_EQ(left % right, 0);
        }
        layer->newGame();
    }
    td->stepSeconds(0.5);
    press(layer->rightButton);
    EXPECT_TRUE(layer->rightButton->isEnabled());
    press(layer->rightButton);
    EXPECT_EQ(layer->wins, 1) << "one answer per equation";
    td->stepSeconds(0.3);
    // Picked after the step, since the next equation may have another right button.
    engine::ControlButton* wrong =
        layer->buttons[0] == layer->rightButton ? layer->buttons[1] : layer->buttons[0];
    press(wrong);
    EXPECT_EQ(layer->losses, 1);
    EXPECT_FALSE(wrong->isEnabled());
    EXPECT_EQ(scene->timer->seconds, 55);
    td->stepSeconds(0.6);
    EXPECT_TRUE(wrong->isEnabled());
}
