// Quick match through real taps: waiting for the start, right and wrong answers, answers while
// the candy is still sliding, the shrinking time bar, the best score and the help that freezes
// the bar.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/nodes/BitmapLabel.h"
#include "engine/services/UserDefaults.h"
#include "game/map/MapScene.h"
#include "minigames/quickmatch/Dialogs.h"
#include "minigames/quickmatch/GameScene.h"
#include "tests/minigames/MiniGameTestSupport.h"

using namespace quickmatch;
using engine::Vec2;

namespace {

// Every test begins with the scene already shown and half a second old, still waiting for the
// start tap. The helpers read the scene through its getters and act on it only by taps, so a test
// exercises the same input path as a player.
class QuickMatchTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        scene = show<GameScene>(GameScene::scene());
        ASSERT_NE(scene, nullptr);
        td->stepSeconds(0.5);
    }

    // The bar shrinks by cropping its texture rectangle, so the width of that rectangle is the
    // time left: kBarLength when full, 0 when time is up.
    float bar() const { return scene->getProgressBar()->getTextureRect().size.width; }
    bool same() const { return scene->getPreviousCandy() == scene->getCurrentCandy(); }
    // The 0.45 s let the answer buttons slide in to their places. The clock already runs
    // meanwhile, so tests that count seconds must add this 0.45 to their own waits.
    void start() {
        td->tap(Vec2(400, 700));
        td->stepSeconds(0.45);
    }
    // YES is the right button when the candies match, so YES is tapped when same() equals right: a
    // match answered rightly, or a mismatch answered wrongly. Only one frame is stepped
    // afterwards, so the candy is still sliding on return; wait about 0.45 s before an answer that
    // has to count.
    void answer(bool right) {
        Button* b = (same() == right) ? scene->getYesButton() : scene->getNoButton();
        td->tap(worldCentre(b));
        td->step();
    }
    bool hasLabel(engine::Node* root, const std::string& text) const {
        std::vector<engine::BitmapLabel*> labels;
        collect(root, labels);
        return std::any_of(labels.begin(), labels.end(),
                           [&](const engine::BitmapLabel* l) { return l->getString() == text; });
    }
    // The default of -1 tells a missing key from a stored score of 0.
    int best() const {
        return engine::UserDefaults::getInstance()->getIntForKey(GameScene::kBestScoreKey, -1);
    }

    // Set by SetUp, and again by a test that opens the scene anew; the pointer must not be used
    // once another scene has replaced this one.
    GameScene* scene = nullptr;
};

}  // namespace

TEST_F(QuickMatchTest, AGameWaitsForATapWithTheFirstCandyAndAFullBar) {
    EXPECT_EQ(effects("welcome"), 1);
    EXPECT_TRUE(scene->isWaitingForStart());
    EXPECT_EQ(scene->getMessageLabel()->getString(), "Memorize this candy.");
    EXPECT_FLOAT_EQ(bar(), GameScene::kBarLength);
    EXPECT_GE(scene->getCurrentCandy(), 0);
    EXPECT_LT(scene->getCurrentCandy(), GameScene::kCandies);
    EXPECT_NE(scene->getCandy()->getTexture(), nullptr);
    EXPECT_LT(scene->getYesButton()->getPositionX(), 0) << "answers are out of sight";
    EXPECT_GT(scene->getNoButton()->getPositionX(), 800);
    td->stepSeconds(3.0);
    EXPECT_FLOAT_EQ(bar(), GameScene::kBarLength) << "no clock before the start";

    td->tap(Vec2(400, 1100));  // above the start area
    td->step();
    EXPECT_TRUE(scene->isWaitingForStart());
    start();
    EXPECT_FALSE(scene->isWaitingForStart());
    EXPECT_EQ(scene->getMessageLabel()->getString(),
              "Does the current candy match the previous one?");
    EXPECT_FLOAT_EQ(scene->getYesButton()->getPositionX(), 220);
    EXPECT_FLOAT_EQ(scene->getNoButton()->getPositionX(), 580);
}

// Candies are drawn directly, without a start or taps. The bounds allow between 1050 and 1260
// repeats in 3000 draws; an even draw from twelve candies would repeat only about one time in
// twelve, or 250 times.
TEST_F(QuickMatchTest, AboutAThirdOfTheNewCandiesRepeatThePreviousOne) {
    int repeats = 0;
    std::set<int> seen;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        scene->replaceCandy();
        repeats += same();
        seen.insert(scene->getCurrentCandy());
    }
    const double share = static_cast<double>(repeats) / draws;
    EXPECT_GT(share, 0.35);
    EXPECT_LT(share, 0.42);
    // Twelve different whole numbers with 0 as the least and 11 as the greatest can only be 0 to
    // 11, so no candy is left out.
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 11);
}

TEST_F(QuickMatchTest, TheTimeForAnAnswerShrinksWithTheScoreToOneSecond) {
    struct Case {
        int score;
        float seconds;
    };
    // Each point takes 0.05 s off 2.5 s: score 10 gives 2.5 - 0.5 = 2.0. Score 30 reaches 1.0
    // exactly, and 31 would give 0.95 but is held at 1.0.
    for (const Case& c : {Case{0, 2.5f}, Case{1, 2.45f}, Case{10, 2.0f}, Case{30, 1.0f},
                          Case{31, 1.0f}, Case{200, 1.0f}}) {
        EXPECT_NEAR(GameScene::answerTime(c.score), c.seconds, 1e-5) << c.score;
    }
    start();
    td->stepSeconds(1.9);  // 2.35 s of the first 2.5 s gone
    EXPECT_GT(bar(), 0.0f);
    // With 0.15 s of 2.5 s left, 6% of the bar remains; the 6 units of tolerance absorb the
    // rounding of time to whole frames.
    EXPECT_NEAR(bar(), GameScene::kBarLength * (0.15f / 2.5f), 6.0f);
    const int overBefore = effects("gameover");
    td->stepSeconds(0.2);
    EXPECT_EQ(effects("gameover"), overBefore + 1) << "time is up after 2.5 s";
    // The sound comes as soon as time is up, but the window is looked for only after this further
    // wait.
    td->stepSeconds(1.2);
    GameOverDialog* dialog = findFirst<GameOverDialog>(scene);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(hasLabel(dialog, "Time's up!"));
}

TEST_F(QuickMatchTest, RightAnswersScoreAndTapsWhileTheCandySlidesAreIgnored) {
    start();
    answer(true);
    EXPECT_EQ(scene->getScore(), 1);
    EXPECT_EQ(scene->getScoreLabel()->getString(), "1");
    // The candy is sliding out and in: any answer now, right or wrong, counts for nothing.
    answer(false);
    answer(true);
    EXPECT_EQ(scene->getScore(), 1);
    td->stepSeconds(0.45);
    EXPECT_EQ(findFirst<GameOverDialog>(scene), nullptr);
    // Scoring again proves that the game was still running, so the ignored wrong answer did not
    // end it.
    answer(true);
    EXPECT_EQ(scene->getScore(), 2);
    // This answer's bar was set by the score before it: 2.5 - 0.05 = 2.45 s.
    td->stepSeconds(2.3);
    EXPECT_EQ(effects("gameover"), 0);
    td->stepSeconds(0.2);
    EXPECT_EQ(effects("gameover"), 1);
    td->stepSeconds(1.1);
    EXPECT_NE(findFirst<GameOverDialog>(scene), nullptr);
}

TEST_F(QuickMatchTest, AWrongAnswerEndsTheGameAndOnlyABetterScoreIsTheNewBest) {
    struct Case {
        int stored;
        int rightAnswers;
        bool newBest;
    };
    // A stored value of -1 stands for no key at all. Equal scores, 2 against 2, must not count as
    // a new best.
    const Case cases[] = {{-1, 2, true}, {2, 2, false}, {3, 2, false}, {1, 2, true}};
    for (const Case& c : cases) {
        auto* defaults = engine::UserDefaults::getInstance();
        if (c.stored >= 0)
            defaults->setIntForKey(GameScene::kBestScoreKey, c.stored);
        else
            defaults->removeKey(GameScene::kBestScoreKey);
        scene->restart();
        td->step();
        start();
        for (int i = 0; i < c.rightAnswers; ++i) {
            answer(true);
            // Without this wait the next answer would fall into the slide and be ignored, leaving
            // the score short of rightAnswers.
            td->stepSeconds(0.45);
        }
        answer(false);
        td->stepSeconds(1.2);
        GameOverDialog* dialog = findFirst<GameOverDialog>(scene);
        ASSERT_NE(dialog, nullptr) << c.stored;
        EXPECT_FALSE(hasLabel(dialog, "Time's up!"));
        EXPECT_EQ(hasLabel(dialog, "New Best Score!"), c.newBest) << c.stored;
        EXPECT_EQ(best(), c.newBest ? c.rightAnswers : c.stored) << c.stored;
        td->stepSeconds(0.5);
        td->tap(worldCentre(dialog->getReplayButton()));
        td->stepSeconds(0.8);
        // The old window has to be gone before the next case, or findFirst could return it in
        // place of the new one.
        EXPECT_EQ(findFirst<GameOverDialog>(scene), nullptr);
        EXPECT_TRUE(scene->isWaitingForStart()) << "replay waits for a new start";
        EXPECT_EQ(scene->getScore(), 0);
    }
}

TEST_F(QuickMatchTest, HelpFromTheBottomStripFreezesTheBarUntilItIsClosed) {
    start();
    td->stepSeconds(1.0);
    // 1.45 s have run by now, so about 1.05 s are left. The help stays open for 3.5 s, long enough
    // to end the game if the clock kept going.
    const float before = bar();
    td->tap(Vec2(400, 50));
    td->stepSeconds(0.5);
    HelpDialog* help = findFirst<HelpDialog>(scene);
    ASSERT_NE(help, nullptr);
    td->stepSeconds(3.0);
    EXPECT_NEAR(bar(), before, 3.0f) << "the bar waits while the rules are read";
    EXPECT_EQ(findFirst<GameOverDialog>(scene), nullptr);
    td->tap(worldCentre(help->getCloseButton()));
    td->stepSeconds(0.6);
    EXPECT_EQ(findFirst<HelpDialog>(scene), nullptr);
    // The 0.6 s since closing fit into the 1.05 s left, so the bar is shorter but not empty; the 2
    // s that follow use up the rest.
    const float resumed = bar();
    EXPECT_LT(resumed, before);
    EXPECT_GT(resumed, 0.0f) << "it goes on from where it stopped";
    td->stepSeconds(2.0);
    EXPECT_NE(findFirst<GameOverDialog>(scene), nullptr);
}

TEST_F(QuickMatchTest, HomeOnTheSceneOrOnTheGameOverWindowGoesToTheMap) {
    for (bool fromWindow : {true, false}) {
        // The first pass ends on the map, so the second needs a fresh scene and a fresh pointer
        // before any button is read.
        if (!runningLayer<GameScene>()) {
            scene = show<GameScene>(GameScene::scene());
            ASSERT_NE(scene, nullptr);
        }
        Button* home = scene->getHomeButton();
        if (fromWindow) {
            start();
            answer(false);
            td->stepSeconds(1.5);
            GameOverDialog* dialog = findFirst<GameOverDialog>(scene);
            ASSERT_NE(dialog, nullptr);
            home = dialog->getHomeButton();
        }
        const int clicks = effects("click");
        td->tap(worldCentre(home));
        td->stepSeconds(1.5);
        EXPECT_NE(runningLayer<MapScene>(), nullptr) << fromWindow;
        EXPECT_EQ(effects("click"), clicks + 1) << fromWindow;
    }
}

// "New Best Score!" waves in place: its rows sway sideways by up to ten units each way, one wave
// a second, while the label itself stays where it stands.
TEST_F(QuickMatchTest, TheNewBestScoreWavesInPlace) {
    GameOverDialog* dialog = GameOverDialog::create(scene, false, 5, 5, true);
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    td->stepSeconds(1.0);
    std::vector<engine::BitmapLabel*> labels;
    collect(dialog, labels);
    engine::BitmapLabel* label = nullptr;
    for (engine::BitmapLabel* l : labels)
        label = l->getString() == "New Best Score!" ? l : label;
    ASSERT_NE(label, nullptr);
    // The corners drawn for the label in the frame just stepped.
    auto corners = [&] {
        // Quads and their corners are gathered in the same order each time, so equal indices in
        // two results mean the same corner.
        std::vector<Vec2> out;
        for (const auto& record : td->nullRenderer().quads())
            if (record.node == label)
                for (const engine::Quad& q : record.quads)
                    for (const engine::QuadVertex& v : {q.bl, q.br, q.tl, q.tr})
                        out.push_back(v.position);
        return out;
    };
    const Vec2 place = label->getPosition();
    const std::vector<Vec2> before = corners();
    td->stepSeconds(0.25);  // a quarter wave on
    const std::vector<Vec2> after = corners();
    EXPECT_EQ(label->getPosition(), place) << "the label itself does not move";
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(after.size(), before.size());
    // A row can go at most from one extreme to the other, 2 * 10 units, scaled by both the label
    // and the box; 0.1 allows for rounding.
    const float reach = 2 * 10 * label->getScale() * dialog->getBox()->getScaleX() + 0.1f;
    float least = 1e9f, most = -1e9f;
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(after[i].y, before[i].y, 1e-3f) << "rows sway sideways only";
        const float dx = after[i].x - before[i].x;
        EXPECT_LE(std::fabs(dx), reach) << i;
        least = std::min(least, dx);
        most = std::max(most, dx);
    }
    // A label shifted sideways as a whole would pass the checks above, but all its corners would
    // move alike and this difference would be 0.
    EXPECT_GT(most - least, 1.0f) << "rows at other heights sway by other amounts: a wave";
}
