// The patterns the further mini-games share, through the games that use them: the help dialog
// opened by "Help" and closed by "Close", "Home" and the solved dialog's "Menu" back to the map,
// and the puzzle counter's first values.
#include <functional>
#include <string>

#include "game/map/MapScene.h"
#include "minigames/catchathief/GameScene.h"
#include "minigames/common/InstructionsDialog.h"
#include "minigames/common/SolvedCounter.h"
#include "minigames/common/SolvedDialog.h"
#include "minigames/sweep/GameScene.h"
#include "minigames/tangram/GameScene.h"
#include "tests/minigames/MiniGameTestSupport.h"

namespace {

// One row of the table the help test loops over. The functions hide each game's own scene class,
// so a single loop can open any row's game, reach its buttons and check its help text.
struct Game {
    const char* name;
    // Called when the loop reaches the game; the table itself is filled during static
    // initialization, before a test has set anything up.
    std::function<engine::Scene*()> scene;
    std::function<Button*(engine::Node*, bool help)> button;
    const char* helpStart;
};

template <typename T>
Game game(const char* name, const char* helpStart) {
    return {name, [] { return T::scene(); },
            [](engine::Node* layer, bool help) {
                // The cast is unchecked, so the layer has to come from the same row's scene;
                // another game's layer would be undefined behaviour.
                T* scene = static_cast<T*>(layer);
                return help ? scene->getHelpButton() : scene->getHomeButton();
            },
            helpStart};
}

const Game kGames[] = {game<tangram::GameScene>("tangram", "Tangram challenges"),
                       game<sweep::GameScene>("sweep", "Sweep is an addictive"),
                       game<catchathief::GameScene>("catch a thief", "Catch a thief is a fun")};

}  // namespace

TEST_F(MiniGameTest, HelpOpensTheInstructionsAndCloseDismissesThem) {
    for (const Game& g : kGames) {
        td->run(g.scene());
        td->step();
        engine::Node* layer = td->director()->getRunningScene()->getChildren().front();
        // Effects add up over the games, so each pass counts from its own start: one click for
        // Help and one for Close, read before Home is tapped.
        const int clicks = effects("click");
        td->tap(worldCentre(g.button(layer, true)));
        td->stepSeconds(1);
        auto* help = findFirst<minigames::InstructionsDialog>(layer);
        ASSERT_NE(help, nullptr) << g.name;
        // rfind limited to position 0 is a starts-with test: 0 on a match, npos otherwise.
        EXPECT_EQ(help->getText().rfind(g.helpStart, 0), 0u) << g.name;
        td->tap(worldCentre(help->getCloseButton()));
        td->stepSeconds(1);
        EXPECT_EQ(findFirst<minigames::InstructionsDialog>(layer), nullptr) << g.name;
        EXPECT_EQ(effects("click") - clicks, 2) << g.name;
        td->tap(worldCentre(g.button(layer, false)));  // "Home"
        td->stepSeconds(1);
        EXPECT_NE(runningLayer<MapScene>(), nullptr) << g.name;
    }
}

TEST_F(MiniGameTest, TheSolvedDialogsMenuGoesBackToTheMap) {
    sweep::GameScene* layer = show<sweep::GameScene>(sweep::GameScene::scene());
    ASSERT_NE(layer, nullptr);
    minigames::SolvedDialog* dialog =
        minigames::SolvedDialog::celebrate(layer, sweep::GameScene::counter());
    ASSERT_NE(dialog, nullptr);
    td->stepSeconds(1);
    td->tap(worldCentre(dialog->getCancelButton()));  // "Menu"
    td->stepSeconds(1.5);
    EXPECT_NE(runningLayer<MapScene>(), nullptr);
}

TEST_F(MiniGameTest, TheCounterCountsFromTwoAndNeverOverflows) {
    const minigames::SolvedCounter counter("KEY_TEST_SOLVED", 10, 3, 4);
    EXPECT_EQ(counter.nextPuzzle(), 0);
    EXPECT_EQ(counter.recordSolved(), 2);
    EXPECT_EQ(counter.recordSolved(), 3);
    EXPECT_EQ(counter.nextPuzzle(), 3);
    // The number is changed behind the counter's back, so the counter has to read the key on each
    // call. One more than this value would overflow an int, so recording another win leaves it as
    // it is.
    engine::UserDefaults::getInstance()->setIntForKey("KEY_TEST_SOLVED", 2147483647);
    EXPECT_EQ(counter.recordSolved(), 2147483647);
    const int n = counter.nextPuzzle();
    EXPECT_TRUE(n >= 3 && n <= 6) << n;
    // A negative stored number is treated like a fresh start: puzzle 0.
    engine::UserDefaults::getInstance()->setIntForKey("KEY_TEST_SOLVED", -7);
    EXPECT_EQ(counter.nextPuzzle(), 0);
}
