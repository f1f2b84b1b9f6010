// The level map on the real generated map data: level order, footprints and bubbles by progress,
// scrolling within the picture, tap against drag on the buttons, and the walk to a new place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "external/TWKit/common/host/TWServerHelper.h"
#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/Toast.h"
#include "game/map/ExtraGameButton.h"
#include "game/map/LevelButton.h"
#include "game/map/Map.h"
#include "game/map/MapButton.h"
#include "game/map/MapScene.h"
#include "game/map/MiniGameButton.h"
#include "game/menu/MenuScene.h"
#include "game/menu/MoreGames.h"
#include "game/picker/SelectModeDialog.h"
#include "minigames/MiniGame.h"
#include "tests/game/menu/MenuTestSupport.h"

using engine::Vec2;

namespace {

// Fixture for the map tests. Progress is recorded through GameInfo first, then openMap puts a
// fresh map on the running director and returns its layer. The static helpers read the node tree
// below that layer, so the checks concern what is drawn and not what was stored.
class MapTest : public MenuTest {
protected:
    // With -1 the map opens at rest, while a place's index makes it open with the walk to that
    // place. Solve stages before calling it, as the tests compare the buttons of the new map with
    // the progress recorded up to here.
    MapScene* openMap(int index) {
        show(MapScene::scene(index));
        return runningLayer<MapScene>();
    }
    static SelectModeDialog* dialogOf(MapScene* scene) {
        return findFirst<SelectModeDialog>(scene);
    }
    // A null tile counts as hidden. Only the visible flag is looked at, so a footprint that the
    // walk has faded to opacity 0 still counts as long as its flag is set.
    static int visibleSteps(Map* map) {
        int visible = 0;
        for (engine::Sprite* tile : map->getStepTiles())
            visible += tile && tile->isVisible();
        return visible;
    }
    // Compares texture pointers, so the sprite has to draw the very object that the cache keeps
    // under this file name. A null sprite wears nothing.
    static bool wears(engine::Sprite* sprite, const char* file) {
        return sprite &&
               sprite->getTexture() == engine::TextureCache::getInstance()->getTextureForKey(file);
    }
};

TEST_F(MapTest, LevelOrderIsTheFixedShuffleOfTheLiveBuild) {
    EXPECT_EQ(Map::levelOrder(),
              (std::vector<int>{11, 30, 23, 5, 10, 28, 8,  13, 17, 14, 6,  16, 19, 3, 21,
                                4,  26, 15, 2, 20, 18, 29, 25, 12, 1,  27, 24, 22, 7, 9}));
}

TEST_F(MapTest, NumbersAreReadUpToTheFirstBadToken) {
    // Everything before the bad token is kept and everything after it is dropped. In "7 8e" the
    // exponent has no digits, so the whole token is bad and must not be read as 8; "nan" ends the
    // list too, which loses the 1 behind it.
    struct Case {
        const char* text;
        std::vector<float> numbers;
    } cases[] = {
        {"1 2.5\n\t3", {1, 2.5f, 3}},
        {"  ", {}},
        {"4 5 x 6", {4, 5}},
        {"7 8e", {7}},
        {"9 nan 1", {9}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Map::parseNumbers(c.text), c.numbers) << c.text;
}

TEST_F(MapTest, FreshProgressShowsNoPathAndOnlyTheFirstBubbleOpenAndPulsing) {
    MapScene* scene = openMap(-1);
    ASSERT_NE(scene, nullptr);
    Map* map = scene->getMap();
    ASSERT_EQ(map->getStepTiles().size(), size_t(Map::kStepCount));
    EXPECT_EQ(visibleSteps(map), 0);

    LevelButton* first = map->getLevelButton(0);
    EXPECT_EQ(first->getLevelNumber(), 11);
    EXPECT_FALSE(first->isLocked());
    // The pulse is an action running on the bubble itself, so counting the actions tells a pulsing
    // bubble from a still one.
    EXPECT_GT(first->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(wears(first->getRing(), "map/red.png"));
    for (int k = 1; k < Map::kPlaces; ++k)
        EXPECT_TRUE(map->getLevelButton(k)->isLocked()) << k;
    EXPECT_FALSE(first->getHider()->isVisible());
    EXPECT_TRUE(map->getLevelButton(1)->getHider()->isVisible());

    // Centred on place 0 as far as the picture's edges allow.
    const Vec2 centre = worldCentre(first);
    // (300, 512) is the middle of the 600 by 1024 screen. Moving the map by the middle minus the
    // bubble's centre would put the bubble exactly there, and clampPosition then pulls that
    // position back to the picture's edges. A map that already stands right gets its own position
    // back.
    const Vec2 clamped = map->clampPosition(map->getPosition() + Vec2(300, 512) - centre);
    EXPECT_NEAR(map->getPosition().x, clamped.x, 0.5f);
    EXPECT_NEAR(map->getPosition().y, clamped.y, 0.5f);

    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_TRUE(map->getMiniGameButton(slot)->isLocked());
        // A locked slot shows this general caption; the name of the game appears only once the
        // slot is open.
        EXPECT_EQ(map->getMiniGameButton(slot)->getCaption(), "Mini Game");
    }
}

TEST_F(MapTest, ProgressOpensGapsStarsAndMovesThePulse) {
    // Places 0..2 have their first stage, place 1 also stages 2 and 3 (in any combination).
    GameInfo::solve(0, 0);
    // Both arguments count from 0: the place on the map, then the stage. Stage 1 of this place is
    // left out on purpose, to show that each star follows its own stage and not the number of
    // stages solved.
    GameInfo::solve(1, 0);
    GameInfo::solve(1, 2);
    GameInfo::solve(1, 3);
    GameInfo::solve(2, 0);
    MapScene* scene = openMap(-1);
    Map* map = scene->getMap();
    // A first stage solved at place k shows the footprints from k to k + 1, so places 0, 1 and 2
    // give three full gaps. The further stages of place 1 add none.
    EXPECT_EQ(visibleSteps(map), 3 * Map::kStepsPerGap);
    for (int s = 0; s < 4; ++s) {
        EXPECT_TRUE(wears(map->getLevelButton(1)->getStar(s),
                          s == 1 ? "map/star-off.png" : "map/star-on.png"))
            << s;
        EXPECT_TRUE(map->getLevelButton(1)->getStar(s)->isVisible());
        // Place 4 is still locked, and a locked bubble hides its stars instead of showing them
        // switched off.
        EXPECT_FALSE(map->getLevelButton(4)->getStar(s)->isVisible());
    }
    // Place 2 has its first stage solved, which opens place 3. That is the furthest open place, so
    // it takes the red ring, and place 0 has to give up both the ring and the pulse it has on
    // fresh progress.
    EXPECT_FALSE(map->getLevelButton(3)->isLocked());
    EXPECT_TRUE(map->getLevelButton(4)->isLocked());
    EXPECT_TRUE(wears(map->getLevelButton(3)->getRing(), "map/red.png"));
    EXPECT_TRUE(wears(map->getLevelButton(0)->getRing(), "map/yellow.png"));
    EXPECT_EQ(map->getLevelButton(0)->getNumberOfRunningActions(), 0u);
}

TEST_F(MapTest, AllPlacesOpenShowTheWholePathAndNoPulse) {
    // With every first stage solved there is no open place left waiting, so not even the last
    // bubble may pulse.
    for (int k = 0; k < Map::kPlaces; ++k)
        GameInfo::solve(k, 0);
    Map* map = openMap(-1)->getMap();
    EXPECT_EQ(visibleSteps(map), Map::kStepCount);
    for (int k = 0; k < Map::kPlaces; ++k)
        EXPECT_EQ(map->getLevelButton(k)->getNumberOfRunningActions(), 0u) << k;
}

TEST_F(MapTest, ABubbleWithoutItsIconStillShowsRingStarsAndLock) {
    GameInfo::solve(0, 0);
    struct Case {
        int mapIndex;
        bool locked;
    } cases[] = {{1, false}, {2, true}};
    for (const Case& c : cases) {
        // A level without a picture must still give a usable bubble. There is no texture to take a
        // size from, so the button has to fall back to 100 by 100.
        LevelButton* button = LevelButton::create(nullptr, c.mapIndex, 99);  // no level 99
        ASSERT_NE(button, nullptr) << c.mapIndex;
        EXPECT_EQ(button->getTexture(), nullptr);
        EXPECT_EQ(button->getContentSize().width, 100);
        EXPECT_EQ(button->getContentSize().height, 100);
        EXPECT_EQ(button->isLocked(), c.locked);
        ASSERT_NE(button->getRing(), nullptr);
        // An open bubble made on its own is yellow even when its place is the next to play, as
        // place 1 is here. The red ring is seen only on bubbles that belong to a map.
        EXPECT_TRUE(wears(button->getRing(), c.locked ? "map/gray.png" : "map/yellow.png"));
        EXPECT_EQ(button->getHider()->isVisible(), c.locked);
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(button->getStar(s)->isVisible(), !c.locked) << s;
    }
}

// The number a bubble shows is its place on the map, as the stage picker's "Level %d" reads,
// not the content's level number; it stands above the ring, clear of the stars below.
TEST_F(MapTest, EveryBubbleShowsItsPlaceNumberAboveItsStars) {
    GameInfo::solve(0, 0);
    Map* map = openMap(-1)->getMap();
    // The number shown is the map index plus one. Index 0 holds level 11 and index 1 holds level
    // 30, yet they read 1 and 2; indices 9 and 29 add the case of two digits.
    struct Case {
        int mapIndex;
        const char* shown;
    } cases[] = {{0, "1"}, {1, "2"}, {9, "10"}, {29, "30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapIndex);
        LevelButton* bubble = map->getLevelButton(c.mapIndex);
        engine::BitmapLabel* number = bubble->getNumber();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getString(), c.shown);
        EXPECT_TRUE(number->isVisible() && number->getParent()->isVisible());
        // The label's parent is the plaque that carries it. Its box is compared with the stars'
        // boxes and the bubble's height, which makes sense only while plaque and stars are placed
        // in the bubble's own coordinates.
        const engine::Rect plaque = number->getParent()->getBoundingBox();
        for (int s = 0; s < 4; ++s)
            EXPECT_FALSE(plaque.intersectsRect(bubble->getStar(s)->getBoundingBox())) << s;
        EXPECT_GT(plaque.getMidY(), bubble->getContentSize().height)
            << "above the bubble's picture";
    }
}

TEST_F(MapTest, TheCatalogueShowsFiveOtherTitlesLeftToRightWithTheirPictures) {
    const ExtraGame self = getCurrentGame();
    EXPECT_EQ(self.packageSuffix, "ho_ironmeadow");
    EXPECT_EQ(self.packageName(), "com.tarnwick.ho_ironmeadow");
    // find_first_not_of also returns npos for an empty string, so an empty suffix has to be ruled
    // out separately. For the store id the length check already does that.
    const auto wellFormed = [](const ExtraGame& game) {
        const bool digits = game.storeId.size() == 13 &&
                            game.storeId.find_first_not_of("0123456789") == std::string::npos;
        const bool lower = !game.packageSuffix.empty() &&
                           game.packageSuffix.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") ==
                               std::string::npos;
        return digits && lower;
    };
    EXPECT_TRUE(wellFormed(self));

    const std::vector<ExtraGame> list = getExtraGamesList();
    ASSERT_EQ(list.size(), size_t(Map::kExtraGames));
    MapScene* scene = openMap(-1);
    Map* map = scene->getMap();
    for (size_t k = 0; k < list.size(); ++k) {
        const ExtraGame& game = list[k];
        EXPECT_TRUE(wellFormed(game)) << k;
        EXPECT_NE(game.packageSuffix, self.packageSuffix) << k;
        // The button's picture is found by the package suffix, so a title added to the list needs
        // a file of that name beside the others.
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist("map/extra/" +
                                                                  game.packageSuffix + ".jpg"))
            << game.packageSuffix;
        // Each entry is compared with the ones before it, which covers every pair once.
        for (size_t j = 0; j < k; ++j)
            EXPECT_NE(list[j].storeId, game.storeId) << k;
        ExtraGameButton* button = map->getExtraGameButton(int(k));
        ASSERT_NE(button, nullptr) << k;
        EXPECT_EQ(button->getStoreId(), game.storeId);
        // The buttons stand in one row, 290 apart from x = 350 on; the third, k = 2, stands at 350
        // + 580 = 930. List order is therefore the order from left to right.
        EXPECT_EQ(button->getPosition(), Vec2(350 + 290 * float(k), 1734));
    }

    // A tap clicks and, with no phone host here to show the title's store page, says so; the
    // map stays.
    ASSERT_FALSE(tw::TWServerHelper::isInitialized());
    for (int k = 0; k < Map::kExtraGames; ++k) {
        SCOPED_TRACE(k);
        ExtraGameButton* button = map->getExtraGameButton(k);
        // focusTo moves the map, so the button's world position changes with it. The tap below has
        // to ask for worldCentre again instead of reusing a value taken before this call.
        map->focusTo(worldCentre(button));
        audio.clear();
        td->tap(worldCentre(button));
        EXPECT_GT(button->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(effects("click"), 1);
        td->stepSeconds(0.5);
        EXPECT_TRUE(scene->getToast()->isVisible());
        EXPECT_EQ(scene->getToast()->getLabel()->getString(),
                  "More games need the phone version of the game");
        EXPECT_FALSE(td->director()->hasPendingScene());
        EXPECT_EQ(td->director()->getRunningScene(), scene->getParent());
        EXPECT_EQ(dialogOf(scene), nullptr);
    }
}

TEST_F(MapTest, DraggingStopsAtThePictureEdges) {
    Map* map = openMap(-1)->getMap();
    const engine::Size content = map->getContentSize();
    // Each drag moves the finger by (290, 510), so three of them offer far more travel than one
    // screen. The picture's lower left corner then sits in the screen's corner, which is position
    // (0, 0), the upper limit on both axes.
    td->drag(Vec2(300, 500), Vec2(590, 1010), 10);
    td->drag(Vec2(300, 500), Vec2(590, 1010), 10);
    td->drag(Vec2(300, 500), Vec2(590, 1010), 10);
    td->step(30);
    EXPECT_NEAR(map->getPositionX(), 0, 0.5f);
    EXPECT_NEAR(map->getPositionY(), 0, 0.5f);
    for (int i = 0; i < 6; ++i)
        td->drag(Vec2(590, 1010), Vec2(10, 10), 10);
    td->step(30);
    // The lower limit on each axis is the screen size minus the picture size. A picture 2000 wide,
    // for example, could go no further left than 600 - 2000 = -1400.
    EXPECT_NEAR(map->getPositionX(), 600 - content.width, 0.5f);
    EXPECT_NEAR(map->getPositionY(), 1024 - content.height, 0.5f);
}

TEST_F(MapTest, OnlyAShortTouchOnAnOpenBubbleOpensItsStagePicker) {
    MapScene* scene = openMap(-1);
    Map* map = scene->getMap();
    LevelButton* first = map->getLevelButton(0);
    const Vec2 at = worldCentre(first);

    // 25 points of travel: a drag, not a tap.
    td->touchDown(1, at);
    // The travel is summed along the finger's path: 12.5 up and 12.5 back make 25, although the
    // finger lifts exactly where it came down. Measuring only from start to end would give 0 and
    // take this for a tap.
    td->touchMove(1, at + Vec2(0, 12.5f));
    td->touchMove(1, at);
    td->touchUp(1, at);
    td->step();
    EXPECT_EQ(dialogOf(scene), nullptr);

    // 10 points of jitter still count as a tap; the pulse stops, the red ring stays.
    const Vec2 now = worldCentre(first);
    td->touchDown(1, now);
    // (3, 4) is 5 points away, so out and back makes 10. The bubble was located anew for this
    // touch, as the drag before may have moved the map.
    td->touchMove(1, now + Vec2(3, 4));
    td->touchMove(1, now);
    td->touchUp(1, now);
    td->step();
    SelectModeDialog* dialog = dialogOf(scene);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(effects("click"), 1);
    EXPECT_TRUE(wears(first->getRing(), "map/red.png"));
    // Gives the tap's own animation time to end, after which the bubble must be back at its normal
    // scale and not stuck at some size from the middle of the pulse.
    td->stepSeconds(1.0);
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(first->getScale(), 1.0f);
    EXPECT_FALSE(scene->isTouchEnabled());

    // While the picker is open the map and its home button ignore taps; Back closes the picker
    // and gives them back.
    td->tap(worldCentre(scene->getHomeButton()));
    // Long enough for a scene change to finish if the home button had started one, so an unchanged
    // running scene really means that the tap was ignored.
    td->stepSeconds(0.6);
    EXPECT_EQ(td->director()->getRunningScene(), scene->getParent());
    EXPECT_EQ(dialogOf(scene), dialog);
    EXPECT_TRUE(td->back());
    td->stepSeconds(0.5);
    EXPECT_EQ(dialogOf(scene), nullptr);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(first->isTouchEnabled());
}

TEST_F(MapTest, ATapOnALockedPlaceOrMiniGameClicksAndSaysWhatOpensIt) {
    for (int k = 0; k < 3; ++k)
        GameInfo::solve(k, 0);
    // Places 0 to 2 are solved, so place 3 is open and index 4 is the first locked bubble; it
    // waits for the place before it, which players read as Level 4. Mini-game slot n waits for
    // Level 10 * (n + 1), which gives 10 for slot 0 and 30 for slot 2.
    struct Case {
        const char* name;
        int place;  // a bubble, or -1 for the mini-game slot
        int slot;
        const char* message;
    } cases[] = {{"bubble of place 5", 4, -1, "Solve stage 1 of Level 4 first"},
                 {"first mini-game", -1, 0, "Solve stage 1 of Level 10 first"},
                 {"third mini-game", -1, 2, "Solve stage 1 of Level 30 first"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapScene* scene = openMap(-1);
        Map* map = scene->getMap();
        // The two branches give pointers to different button classes, so one is cast to the common
        // base to give the conditional expression a single type.
        MapButton* button = c.place >= 0 ? static_cast<MapButton*>(map->getLevelButton(c.place))
                                         : map->getMiniGameButton(c.slot);
        ASSERT_TRUE(button->isLocked());
        map->focusTo(worldCentre(button));
        audio.clear();
        td->tap(worldCentre(button));
        td->step();
        EXPECT_EQ(effects("click"), 1);
        EXPECT_TRUE(scene->getToast()->isVisible());
        EXPECT_EQ(scene->getToast()->getLabel()->getString(), c.message);
        EXPECT_EQ(dialogOf(scene), nullptr);
        EXPECT_FALSE(td->director()->hasPendingScene());

        // A drag that starts there still moves the map and says nothing.
        td->stepSeconds(3.0);
        // The tap's notice has to be gone by now, or the check after the drag could not tell an
        // old notice from a new one.
        ASSERT_FALSE(scene->getToast()->isVisible());
        audio.clear();
        const Vec2 before = map->getPosition();
        td->drag(worldCentre(button), worldCentre(button) + Vec2(60, 0));
        td->step();
        EXPECT_NE(map->getPosition(), before);
        EXPECT_FALSE(scene->getToast()->isVisible());
        EXPECT_EQ(effects("click"), 0);
    }
}

// A second locked button tapped while the first one's notice shows is answered with its own.
TEST_F(MapTest, ANoticeForALockedButtonReplacesTheOneBeforeIt) {
    GameInfo::solve(0, 0);
    MapScene* scene = openMap(-1);
    Map* map = scene->getMap();
    MapButton* bubble = map->getLevelButton(3);
    MapButton* miniGame = map->getMiniGameButton(1);
    ASSERT_TRUE(bubble->isLocked());
    ASSERT_TRUE(miniGame->isLocked());
    map->focusTo(worldCentre(bubble));
    td->tap(worldCentre(bubble));
    // One second leaves the first notice still on screen, so the next tap meets it and not an
    // empty place.
    td->stepSeconds(1.0);
    ASSERT_EQ(scene->getToast()->getLabel()->getString(), "Solve stage 1 of Level 3 first");
    map->focusTo(worldCentre(miniGame));
    td->tap(worldCentre(miniGame));
    // Shortly after the second tap the notice must carry the new words at full opacity, which
    // means it started again and did not go on with the fading of the first.
    td->stepSeconds(0.3);
    EXPECT_EQ(scene->getToast()->getLabel()->getString(), "Solve stage 1 of Level 20 first");
    EXPECT_EQ(scene->getToast()->getOpacity(), 255);
}

TEST_F(MapTest, WalkToANewPlaceShowsFootprintsOneByOneThenOpensItsPicker) {
    GameInfo::solve(0, 0);
    // Place 0 has just opened place 1, and opening the map with index 1 plays the walk between
    // them. Touches stay locked from here until the picker at its end is closed.
    MapScene* scene = openMap(1);
    Map* map = scene->getMap();
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_FALSE(map->getLevelButton(0)->isTouchEnabled());

    const auto& steps = map->getStepTiles();
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(steps[size_t(j)]->getOpacity(), 0) << j;
    // The walk fades in only the five tiles of its own gap, 0 to 4. Tile 5 belongs to the next gap
    // and keeps its full opacity; such tiles are kept off the screen by their visible flag.
    EXPECT_EQ(steps[5]->getOpacity(), 255);

    // A tap on the open bubble during the walk does nothing: no click, no picker of its own.
    audio.clear();
    td->tap(worldCentre(map->getLevelButton(0)));
    td->step();
    EXPECT_EQ(effects("click"), 0);
    EXPECT_EQ(dialogOf(scene), nullptr);
    audio.clear();

    td->stepSeconds(0.8);
    EXPECT_GT(steps[0]->getOpacity(), 0);
    EXPECT_EQ(steps[1]->getOpacity(), 0);
    // 0.8 and 1.55 seconds bring the walk to about 2.35: the fourth footprint is complete, but the
    // picker must wait a little longer. The 0.1 second after this takes it past the end.
    td->stepSeconds(1.55);
    EXPECT_EQ(steps[3]->getOpacity(), 255);
    EXPECT_EQ(dialogOf(scene), nullptr);
    td->stepSeconds(0.1);
    SelectModeDialog* dialog = dialogOf(scene);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTitleLabel()->getString(), "Level 2");
    EXPECT_EQ(effects("swoosh"), 1);
    EXPECT_EQ(effects("click"), 0);

    // Footprints near a bubble's centre appear without the step sound.
    int quiet = 0;
    for (int j = 0; j < 5; ++j) {
        const Vec2 p = steps[size_t(j)]->getPosition();
        // Mirrors the map's rule for the step sound: a tile less than 50 points from either end of
        // the gap is silent, and one tile counts once even if it is near both.
        quiet += p.distance(map->getLevelButton(0)->getPosition()) < 50 ||
                 p.distance(map->getLevelButton(1)->getPosition()) < 50;
    }
    EXPECT_EQ(effects("step"), 5 - quiet);

    // Closing the picker ends the walk's touch lock.
    td->stepSeconds(0.5);
    EXPECT_TRUE(td->back());
    td->stepSeconds(0.5);
    EXPECT_EQ(dialogOf(scene), nullptr);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(map->getLevelButton(1)->isTouchEnabled());
}

TEST_F(MapTest, BackKeyAndHomeButtonLeadHomeAlsoDuringTheWalk) {
    GameInfo::solve(0, 0);
    struct Case {
        bool byHomeButton;
        double after;  // seconds into the walk
    } cases[] = {{false, 1.0}, {true, 1.0}, {false, 2.2}, {true, 2.3}};
    // One second in, the walk is well under way. At 2.2 and 2.3 seconds it is just short of its
    // end, so the end falls into the change to the title, when a picker could still pop up on the
    // map being left.
    for (const Case& c : cases) {
        MapScene* scene = openMap(1);
        // The map is looked at again after the title has replaced it, so this reference has to
        // keep it alive until the matching release at the end of the round.
        scene->retain();
        td->stepSeconds(c.after);
        audio.clear();
        if (c.byHomeButton)
            td->tap(worldCentre(scene->getHomeButton()));
        else
            EXPECT_TRUE(td->back());
        EXPECT_NE(runningLayer<MenuScene>(), nullptr) << c.byHomeButton << " " << c.after;
        // When the walk ends during the fade out, the leaving map opens no picker, and the
        // footprints still to come are not heard over the title.
        EXPECT_EQ(dialogOf(scene), nullptr) << c.after;
        EXPECT_EQ(effects("step"), 0) << c.after;
        scene->release();
    }
}

// A stand-in for the first mini-game, so its button has something to start.
struct ProbeGame {
    // An empty scene with one layer is enough, since the test only needs a scene change to start.
    // The name below is what the unlocked button shows as its caption.
    static engine::Scene* scene() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::Layer::create());
        return scene;
    }
    static std::string getName() { return "Probe"; }
    static std::string getIcon() { return "map/question.jpg"; }
};

TEST_F(MapTest, AnUnlockedMiniGameStartsAndItsPathAppearsOnlyOncePlayed) {
    // Ten solved places reach Level 10, which opens slot 0. Slot 1 waits for Level 20 and stays
    // locked.
    for (int k = 0; k < 10; ++k)
        GameInfo::solve(k, 0);
    // The factory table outlives the map, so the entry is set back to null at the end to keep the
    // probe out of other tests.
    setMiniGameFactory(0, &makeMiniGame<ProbeGame>);
    // Counts every sprite with the footprint picture, visible or not. That is why the total is
    // already kStepCount here, although only ten gaps are open, and why extra tiles can only come
    // from a mini-game's own path.
    const auto tiles = [](Map* map) {
        std::vector<engine::Sprite*> sprites;
        collect(map, sprites);
        int count = 0;
        for (engine::Sprite* sprite : sprites)
            count += sprite->getTexture() ==
                     engine::TextureCache::getInstance()->getTextureForKey("map/tile.png");
        return count;
    };

    Map* map = openMap(-1)->getMap();
    MiniGameButton* button = map->getMiniGameButton(0);
    EXPECT_FALSE(button->isLocked());
    EXPECT_EQ(button->getCaption(), "Probe");
    EXPECT_TRUE(map->getMiniGameButton(1)->isLocked());
    EXPECT_EQ(tiles(map), Map::kStepCount);

    map->focusTo(worldCentre(button));
    audio.clear();
    td->tap(worldCentre(button));
    EXPECT_EQ(effects("click"), 1);
    // The game counts as played from the tap on, while the scene change is still pending. The four
    // extra tiles are then found on the next map that is opened.
    EXPECT_TRUE(GameInfo::isMiniGamePlayed(0));
    EXPECT_TRUE(td->director()->hasPendingScene());
    td->stepSeconds(0.6);

    EXPECT_EQ(tiles(openMap(-1)->getMap()), Map::kStepCount + 4);
    setMiniGameFactory(0, nullptr);
}

}  // namespace

namespace {

// An asset root like the game's but with its own footprint file: every other file is the
// generated one, linked.
class MapStepsTest : public MapTest {
protected:
    // Call it before openMap, so that the map reads the given footprints. The process id in the
    // folder name keeps test runs at the same time apart, and leftovers of an earlier run are
    // removed first.
    void useSteps(const std::string& steps) {
        namespace fs = std::filesystem;
        auto* files = engine::FileUtils::getInstance();
        realRoot = files->getAssetRoot();
        root = fs::path(testing::TempDir()) / ("map-steps-" + std::to_string(::getpid()));
        fs::remove_all(root);
        // The map folder has to be a real one with links inside it. If the folder itself were a
        // link, writing steps.dat would change the build's own assets.
        fs::create_directories(root / "map");
        for (const auto& entry : fs::directory_iterator(realRoot))
            if (entry.path().filename() != "map")
                fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(fs::path(realRoot) / "map"))
            if (entry.path().filename() != "steps.dat")
                fs::create_symlink(entry.path(), root / "map" / entry.path().filename());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the new root is used.
        std::ofstream(root / "map" / "steps.dat") << steps;
        files->setAssetRoot(root.string() + "/");
    }
    void TearDown() override {
        // An empty realRoot means that useSteps never ran. Otherwise the real root goes back
        // first, so nothing looks for assets in the folder deleted below; remove_all deletes the
        // links and not the files they lead to.
        if (!realRoot.empty())
            engine::FileUtils::getInstance()->setAssetRoot(realRoot);
        MapTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::string realRoot;
    std::filesystem::path root;
};

}  // namespace

// Two footprints on one spot (a slip in the path data) have no direction between them: the
// second keeps the turn of the first instead of a rotation that is not a number.
TEST_F(MapStepsTest, AFootprintOnThePreviousOnesSpotKeepsItsTurn) {
    // Pairs of x and y. Footprint 2 repeats 1 and footprint 4 repeats 3, so both have a difference
    // of (0, 0) to the one before. Between 2 and 3 the path goes from level to a slope of 50 in
    // 100, so that turn must differ.
    useSteps("100 100\n200 100\n200 100\n300 150\n300 150\n");
    Map* map = openMap(-1)->getMap();
    const auto& steps = map->getStepTiles();
    ASSERT_EQ(steps.size(), 5u);
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_TRUE(std::isfinite(steps[i]->getRotation())) << i;
    EXPECT_FLOAT_EQ(steps[2]->getRotation(), steps[1]->getRotation());
    EXPECT_FLOAT_EQ(steps[4]->getRotation(), steps[3]->getRotation());
    EXPECT_NE(steps[3]->getRotation(), steps[2]->getRotation()) << "a real step still turns";
}
