// What the title menu, the map and the rate dialog ask of the phone's host (shelf, banners,
// feedback, store pages), against the Java host that records every call it gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "external/TWKit/common/ui/Button.h"
#include "game/map/ExtraGameButton.h"
#include "game/map/Map.h"
#include "game/map/MapScene.h"
#include "game/menu/CornerMenu.h"
#include "game/menu/MenuScene.h"
#include "game/menu/MoreGames.h"
#include "game/menu/RateDialog.h"
#include "tests/game/menu/MenuTestSupport.h"
#include "tests/twkit/JavaHost.h"

using engine::Vec2;

namespace {

class MenuHostCallsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        twkit_test::initHost();
    }
    MenuScene* openMenu() {
        show(MenuScene::scene());
        return runningLayer<MenuScene>();
    }
    // The host calls since the last look.
    static std::vector<std::string> calls() { return twkit_test::hostCalls(); }
    static std::string storePage(const ExtraGame& game) {
        return "openApplicationDetails(" + game.storeId + ", com.tarnwick." + game.packageSuffix +
               ")";
    }
};

using Calls = std::vector<std::string>;

TEST_F(MenuHostCallsTest, TheTitleMenuShowsTheShelfWhileItIsUpAndItsCornerReachesTheHost) {
    MenuScene* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(calls(), (Calls{"isShelfOpenOnStartTrue()", "setMenuOpened()", "showShelf()",
                              "setAmazonBannerVisible(true)"}));

    td->stepSeconds(0.6);
    ActiveCorner* corner = findFirst<ActiveCorner>(menu);
    ASSERT_NE(corner, nullptr);
    td->tap(worldCentre(corner->getFeedbackButton()));
    EXPECT_EQ(calls(), (Calls{"openFeedBackDialog()"}));
    td->tap(worldCentre(corner->getMoreGamesButton()));
    EXPECT_EQ(calls(), (Calls{"openPlayStore()"}));

    // Leaving withdraws the shelf and the banner as the transition starts (the shelf again when
    // the menu has gone); the map asks for its full-screen ad once it is in.
    td->tap(Vec2(300, 400));
    ASSERT_NE(runningLayer<MapScene>(), nullptr);
    td->step();
    EXPECT_EQ(calls(), (Calls{"setMenuClosed()", "hideShelf()", "setAmazonBannerVisible(false)",
                              "setMenuClosed()", "hideShelf()", "showAmazonBannerFullscreen()"}));

    // Back on the title menu ends the game itself: the host is not asked to exit.
    openMenu();
    calls();
    EXPECT_TRUE(td->back());
    EXPECT_TRUE(td->director()->hasEnded());
    for (const std::string& call : calls())
        EXPECT_NE(call, "exitGame()");
}

TEST_F(MenuHostCallsTest, StorePagesOpenForTheMapsTitlesAndForThisGameWhenRated) {
    show(MapScene::scene(-1));
    MapScene* scene = runningLayer<MapScene>();
    ASSERT_NE(scene, nullptr);
    Map* map = scene->getMap();
    const std::vector<ExtraGame> list = getExtraGamesList();
    for (int k : {0, 4}) {
        ExtraGameButton* button = map->getExtraGameButton(k);
        map->focusTo(worldCentre(button));
        calls();
        td->tap(worldCentre(button));
        EXPECT_EQ(calls(), (Calls{storePage(list[size_t(k)])})) << k;
        // A drag across the button is no tap.
        td->drag(worldCentre(button), worldCentre(button) + Vec2(0, 40), 4);
        EXPECT_EQ(calls(), Calls{}) << k;
    }

    MenuScene* menu = openMenu();
    RateDialog* rate = RateDialog::create(menu);
    ASSERT_NE(rate, nullptr);
    rate->show();
    td->stepSeconds(0.5);
    calls();
    td->tap(worldCentre(rate->getRateButton()));
    EXPECT_EQ(calls(), (Calls{storePage(getCurrentGame())}));
}

}  // namespace
