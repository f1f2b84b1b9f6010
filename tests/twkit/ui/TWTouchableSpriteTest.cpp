// The touchable sprite claims touches on its picture only, and only while on the stage.
#include <gtest/gtest.h>

#include "external/TWKit/common/ui/TWTouchableSprite.h"
#include "tests/support/TestDirector.h"
#include "tests/twkit/ui/UiTestScene.h"

namespace {

class CountingSprite : public TWTouchableSprite {
public:
    static CountingSprite* create(const std::string& file) {
        return engine::createWith<CountingSprite>(
            [&](CountingSprite* s) { return s->initWithFile(file); });
    }
    bool onTouchBegan(engine::Touch* touch) override {
        const bool mine = TWTouchableSprite::onTouchBegan(touch);
        claimed += mine;
        return mine;
    }
    int claimed = 0;
};

TEST(TWTouchableSpriteTest, ClaimsTouchesOnItsPictureWhileOnTheStage) {
    testing_support::TestDirector harness;
    twkit_test::UiStage stage;
    stage.layer->setTouchPriority(10);  // below the sprite's 0
    harness.run(stage.scene);
    CountingSprite* sprite = CountingSprite::create("common/button.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(300, 500);
    sprite->setScale(2);  // the rectangle is the texture's, in the sprite's own space
    stage.layer->addChild(sprite);

    const engine::Rect r = sprite->rect();
    EXPECT_FLOAT_EQ(r.origin.x, -r.size.width / 2);
    EXPECT_FLOAT_EQ(r.origin.y, -r.size.height / 2);

    harness.tap({300 + r.size.width * 0.9f, 500});  // inside at scale 2
    harness.tap({300 + r.size.width * 1.1f, 500});  // outside
    EXPECT_EQ(sprite->claimed, 1);
    EXPECT_EQ(stage.layer->touches, 1) << "the claimed touch was swallowed";

    sprite->removeFromParent();
    harness.tap({300, 500});
    EXPECT_EQ(sprite->claimed, 1);
    EXPECT_EQ(stage.layer->touches, 2);
}

}  // namespace
