// Hidden items on a real stage: placement from item-table records, the enlarged touch area, the
// tap rules through the real touch dispatcher (on a 2x screen, so screen pixels and design
// points differ), and the found animation.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/services/TextureCache.h"
#include "game/level/HiddenItem.h"
#include "tests/game/GameTestFolders.h"
#include "tests/support/TestDirector.h"

using engine::Vec2;

namespace {

// Plays the part of the stage: a test puts the tags being asked for into `searched` and reads the
// reported taps from `taps`. Items are known by tag here, so an item needs its tag before it is
// tapped.
class FakePicture : public HiddenItemListener {
public:
    bool isSearched(HiddenItem* item) override { return searched.count(item->getTag()) > 0; }
    void onItemTouch(HiddenItem* item) override { taps.push_back(item->getTag()); }

    std::set<int> searched;
    std::vector<int> taps;
};

class HiddenItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Items 1 and 5 are smaller than the 60-point touch minimum on both sides, item 2 on its
        // height alone. Other numbers have no picture, which the missing-image checks rely on.
        writeAssetPng(folders, "levels/1/01.png", 20, 30);
        writeAssetPng(folders, "levels/1/02.png", 100, 40);
        writeAssetPng(folders, "levels/1/05.png", 20, 30);
        scene = engine::Scene::create();
        background = engine::Node::create();
        foreground = engine::Node::create();
        // Both layers get the design size; the expected positions below are worked out against its
        // height of 1024.
        background->setContentSize({600, 1024});
        foreground->setContentSize({600, 1024});
        scene->addChild(background, 0);
        scene->addChild(foreground, 1);
        harness.run(scene);
        // The scene is on stage before a test adds items, so that addItem can be followed at once
        // by a check of the touch registration.
        harness.step(1);
    }
    // Runs before the fixture's members are destroyed, so the shared cache is emptied while the
    // asset folder is still there.
    void TearDown() override { engine::TextureCache::getInstance()->removeAllTextures(); }

    // x and y give the image's top-left corner in design points, with y counted from the bottom.
    // Returns null when the picture is missing, so callers assert the result first.
    HiddenItem* addItem(int id, const char* image, float x, float y) {
        HiddenItem* item = HiddenItem::create(&picture, image, "text", x, y);
        if (item) {
            item->setTag(id);
            background->addChild(item);
        }
        return item;
    }

    // Centre of the item's image in world (design) coordinates.
    static Vec2 imageCentre(HiddenItem* item) {
        // Goes through the sprite, not the item, whose box may be larger than the image. The
        // conversion includes the parents' scale and position, so the result also holds for a
        // zoomed background.
        const engine::Size s = item->getSprite()->getContentSize();
        return item->getSprite()->convertToWorldSpace({s.width / 2, s.height / 2});
    }

    // Stands before the harness, so the test's asset root is in place when the director is built
    // and is put back after the director is gone.
    GameTestFolders folders;
    // Twice the 600 x 1024 design size, which makes one design point two screen pixels.
    testing_support::TestDirector harness{{1200, 2048}};
    FakePicture picture;
    engine::Scene* scene = nullptr;
    engine::Node* background = nullptr;
    engine::Node* foreground = nullptr;
};

TEST_F(HiddenItemTest, TouchAreaIsTheImageRaisedToSixtyAroundItsCentre) {
    struct Case {
        const char* image;
        engine::Size touchArea;
        // Counts the image, not the touch area: 20 * 30 = 600, although the touch area is 60 x 60.
        int area;
    };
    const Case cases[] = {
        {"levels/1/01.png", {60, 60}, 600},
        {"levels/1/02.png", {100, 60}, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        HiddenItem* item = HiddenItem::create(&picture, c.image, "A pear", 100, 824);
        ASSERT_TRUE(item);
        const engine::Size image = item->getSprite()->getContentSize();
        EXPECT_EQ(item->getContentSize(), c.touchArea);
        EXPECT_EQ(item->getArea(), c.area);
        EXPECT_EQ(item->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_EQ(item->getText(), "A pear");
        EXPECT_EQ(item->getTexture(), item->getSprite()->getTexture());
        // The image's top-left corner is at (100, 824), the touch area centred on the image.
        const Vec2 centre{100 + image.width / 2, 824 - image.height / 2};
        EXPECT_EQ(item->getPosition(), centre);
        // For the first image the centre is (110, 809), so the box runs from 80 to 140 and from
        // 779 to 839.
        const engine::Rect box = item->getBoundingBox();
        EXPECT_FLOAT_EQ(box.getMidX(), centre.x);
        EXPECT_FLOAT_EQ(box.getMidY(), centre.y);
        // The background is unscaled at the origin, so world and item coordinates agree, and the
        // next check shows that the sprite sits in the middle of the enlarged area.
        background->addChild(item);
        EXPECT_EQ(imageCentre(item), centre);
    }
}

TEST_F(HiddenItemTest, AreaRangeAndHide) {
    HiddenItem* item = addItem(1, "levels/1/01.png", 0, 1024);
    ASSERT_TRUE(item);
    // Both ends of the range belong to it: an area of 600 lies within 600 to 600, but not within
    // 601 to 1000 or 0 to 599.
    EXPECT_TRUE(item->isBetween(600, 600));
    EXPECT_TRUE(item->isBetween(0, 1000));
    EXPECT_FALSE(item->isBetween(601, 1000));
    EXPECT_FALSE(item->isBetween(0, 599));
    // Takes effect at once, without an action, unlike animateHide().
    item->hide();
    EXPECT_EQ(item->getSprite()->getDisplayedOpacity(), 0);
    EXPECT_EQ(item->getNumberOfRunningActions(), 0u);
}

TEST_F(HiddenItemTest, TableRecordsBecomeItemsOnTheirLayer) {
    // A record holds id, x, y from the top, scale and a flag; flag 1 puts the item on the
    // foreground.
    folders.writeAsset("maps/1.dat",
                       "5 100 200 1.0 0\n"
                       "2 300 500 0.5 1\n"
                       "9 10 10 1.0 0\n"  // no image: left out
                       "1 50 60 1.0 0\n");
    // Looked up by id, not by the record's place in the file: id 2 gets the second text, and id 5
    // is past the end.
    const std::vector<std::string> texts = {"Apple", "Pear", "Cat", "Dog"};
    const std::vector<HiddenItem*> items =
        placeHiddenItems(&picture, 1, texts, background, foreground);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->getTag(), 5);
    EXPECT_EQ(items[0]->getText(), "???");  // only four descriptions
    EXPECT_EQ(items[0]->getParent(), background);
    // 20 x 30 image with its top-left corner 100 from the left and 200 from the top.
    EXPECT_EQ(items[0]->getPosition(), Vec2(110, 824 - 15));
    EXPECT_EQ(items[1]->getTag(), 2);
    EXPECT_EQ(items[1]->getText(), "Pear");
    EXPECT_EQ(items[1]->getParent(), foreground);
    // Half the full image size is added, 50 and 20, although the record's scale is 0.5: the
    // position is (350, 504).
    EXPECT_EQ(items[1]->getPosition(), Vec2(350, 1024 - 500 - 20));
    EXPECT_EQ(items[2]->getTag(), 1);
    EXPECT_EQ(items[2]->getText(), "Apple");
    // File order within a layer.
    ASSERT_EQ(background->getChildrenCount(), 2u);
    EXPECT_EQ(background->getChildren()[0], items[0]);

    // Level 2 has no table here, which gives an empty list.
    EXPECT_TRUE(placeHiddenItems(&picture, 2, texts, background, foreground).empty());
}

// The area spans x 80 to 140 and y 779 to 839, so (138, 836) hits while x 141 and y 778 miss by a
// point.
TEST_F(HiddenItemTest, TapsCountInsideTheTouchAreaOfSearchedItemsOnly) {
    HiddenItem* item = addItem(1, "levels/1/01.png", 100, 824);  // centre (110, 809)
    ASSERT_TRUE(item);
    struct Case {
        const char* name;
        bool searched;
        Vec2 at;
        bool reported;
    };
    const Case cases[] = {
        {"on the image", true, {110, 809}, true},
        {"beside the image, inside the 60 x 60 area", true, {138, 836}, true},
        {"just outside the area", true, {141, 809}, false},
        {"below the area", true, {110, 778}, false},
        {"on an item that is not asked for", false, {110, 809}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picture.taps.clear();
        // Changed while the item is already on stage: whether it is searched must be asked at the
        // time of the touch.
        picture.searched = c.searched ? std::set<int>{1} : std::set<int>{};
        harness.tap(c.at);
        EXPECT_EQ(picture.taps, c.reported ? std::vector<int>{1} : std::vector<int>{});
    }
}

TEST_F(HiddenItemTest, TouchAreaFollowsTheZoomOfThePicture) {
    HiddenItem* item = addItem(1, "levels/1/01.png", 100, 824);
    ASSERT_TRUE(item);
    picture.searched = {1};
    background->setScale(1.8f);
    // Moves the item's centre to (98, 756.2), which keeps it on screen despite the zoom.
    background->setPosition(-100, -700);
    const Vec2 centre = imageCentre(item);
    EXPECT_EQ(centre, Vec2(-100 + 110 * 1.8f, -700 + 809 * 1.8f));
    // At the unzoomed half width of 30 this tap would miss, so the single report proves that the
    // area grew with the picture.
    harness.tap(centre + Vec2(50, 0));  // 60 * 1.8 / 2 = 54 from the centre
    harness.tap(centre + Vec2(58, 0));
    EXPECT_EQ(picture.taps, std::vector<int>{1});
}

// The farthest point of a touch decides, by straight distance: 8 x 8 stays under 10 on both axes
// but is 11.3 away. These moves are at most 5.5 design points, well inside the 100 x 60 area, so
// drift alone can reject them.
TEST_F(HiddenItemTest, DriftIsMeasuredInScreenPixels) {
    HiddenItem* item = addItem(1, "levels/1/02.png", 200, 600);
    ASSERT_TRUE(item);
    picture.searched = {1};
    const Vec2 start = harness.toScreen(imageCentre(item));
    struct Case {
        const char* name;
        Vec2 away;  // screen pixels; the touch comes back to its start before it lifts
        bool reported;
    };
    const Case cases[] = {
        {"10 pixels", {10, 0}, true},
        {"11 pixels, and back", {11, 0}, false},  // 5.5 design points on this 2x screen
        {"diagonal 8 x 8 (11.3 pixels)", {8, 8}, false},
        {"diagonal 7 x 7 (9.9 pixels)", {7, 7}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picture.taps.clear();
        harness.touchDownScreen(1, start);
        harness.step(1);
        harness.touchMoveScreen(1, start + c.away);
        harness.step(1);
        // Back at the start before lifting, so comparing just the two ends of the touch would
        // accept all four cases.
        harness.touchMoveScreen(1, start);
        harness.touchUpScreen(1, start);
        EXPECT_EQ(picture.taps, c.reported ? std::vector<int>{1} : std::vector<int>{});
    }
}

TEST_F(HiddenItemTest, FoundAnimationSwellsShrinksFadesAndGoesDeaf) {
    HiddenItem* item = addItem(1, "levels/1/02.png", 200, 600);
    HiddenItem* other = addItem(2, "levels/1/01.png", 0, 1024);
    ASSERT_TRUE(item && other);
    // Item 1 stays searched throughout, so the missing taps below come from the item going deaf,
    // not from the listener's answer.
    picture.searched = {1};
    const Vec2 centre = imageCentre(item);
    auto* touches = engine::Director::getInstance()->getTouchDispatcher();
    ASSERT_TRUE(touches->isRegistered(item));

    item->animateHide();
    // Deaf from the call on, before a frame has passed, so a second tap cannot count the same item
    // twice.
    EXPECT_FALSE(touches->isRegistered(item));
    EXPECT_EQ(item->getLocalZOrder(), INT_MAX);
    harness.tap(centre);
    EXPECT_TRUE(picture.taps.empty());

    // Nine frames at 60 per second reach the top of the swell; 30 more, 0.65 s in all, take it
    // past the end of the shrinking.
    harness.step(9);  // 0.15 s
    EXPECT_NEAR(item->getScale(), 1.1f, 0.01f);
    harness.step(30);  // 0.5 s more
    EXPECT_FLOAT_EQ(item->getScale(), 0.0f);
    EXPECT_EQ(item->getSprite()->getDisplayedOpacity(), 0);
    EXPECT_EQ(other->getScale(), 1.0f);
    harness.tap(centre);
    EXPECT_TRUE(picture.taps.empty());
}

TEST_F(HiddenItemTest, RegisteredOnlyWhileOnStage) {
    HiddenItem* item = addItem(1, "levels/1/01.png", 100, 824);
    ASSERT_TRUE(item);
    // Keeps the item alive after it leaves its parent, so that its registration can still be
    // checked.
    item->retain();
    auto* touches = engine::Director::getInstance()->getTouchDispatcher();
    EXPECT_TRUE(touches->isRegistered(item));
    item->removeFromParent();
    EXPECT_FALSE(touches->isRegistered(item));
    item->release();
    EXPECT_FALSE(HiddenItem::create(&picture, "levels/1/77.png", "missing", 0, 0));
}

}  // namespace
