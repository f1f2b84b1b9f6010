// A dialog's pictures packed into one texture, drawn for real off-screen: a sprite and a stretched
// nine-patch from the atlas look exactly as from their own files and go out in one draw call; a
// picture left out of the atlas comes from its own file, a missing one not at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/NinePatchSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/services/Image.h"
#include "engine/services/TextureCache.h"
#include "external/TWKit/common/ui/DialogAtlas.h"
#include "tests/engine/render/GLTestContext.h"

namespace {

class DialogAtlasTest : public render_test::GLTestContext {
protected:
    // A star and a button background stretched wider and lower than its picture.
    engine::Node* scene(engine::Sprite* star, engine::NinePatchSprite* button) {
        engine::Node* root = engine::Node::create();
        star->setScale(0.4f);
        star->setPosition(20, 44);
        button->setPreferredSize(engine::Size(110, 40));
        button->setScale(0.5f);
        button->setPosition(32, 14);
        root->addChild(star);
        root->addChild(button);
        return root;
    }
    std::vector<uint8_t> frame() {
        const engine::Image* image = lastImage();
        return std::vector<uint8_t>(image->getData(), image->getData() + image->getDataLength());
    }
};

TEST_F(DialogAtlasTest, PicturesFromTheAtlasLookAsFromTheirOwnFilesAndShareADrawCall) {
    tw::DialogAtlas* atlas = tw::DialogAtlas::create({"dialogs/star-on.png", "dialogs/bt.png"});
    ASSERT_NE(atlas->getTexture(), nullptr);

    render(scene(engine::Sprite::create("dialogs/star-on.png"),
                 engine::NinePatchSprite::create("dialogs/bt.png")));
    const std::vector<uint8_t> own = frame();
    EXPECT_EQ(renderer()->drawCallCount(), 2u);

    engine::Sprite* star = atlas->createSprite("dialogs/star-on.png");
    engine::NinePatchSprite* button = atlas->createNinePatch("dialogs/bt.png");
    ASSERT_NE(star, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(star->getContentSize(), engine::Size(84, 84));
    render(scene(star, button));
    EXPECT_EQ(renderer()->drawCallCount(), 1u);
    EXPECT_EQ(frame(), own) << "the atlas must not change a pixel";
    EXPECT_TRUE(atlas->shows(star, "dialogs/star-on.png"));
    EXPECT_TRUE(atlas->shows(button, "dialogs/bt.png"));
    EXPECT_FALSE(atlas->shows(star, "dialogs/bt.png"));
}

TEST_F(DialogAtlasTest, APictureLeftOutComesFromItsOwnFileAndAMissingOneNotAtAll) {
    tw::DialogAtlas* atlas =
        tw::DialogAtlas::create({"dialogs/star-on.png", "no/such/picture.png"});
    engine::Sprite* outside = atlas->createSprite("dialogs/star-off.png");
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->getTexture(),
              engine::TextureCache::getInstance()->getTextureForKey("dialogs/star-off.png"));
    EXPECT_TRUE(atlas->shows(outside, "dialogs/star-off.png"));
    EXPECT_FALSE(atlas->shows(outside, "dialogs/star-on.png"));
    EXPECT_EQ(atlas->createSprite("no/such/picture.png"), nullptr);
    EXPECT_EQ(atlas->createNinePatch("no/such/picture.png"), nullptr);

    // Nothing to pack at all: every picture from its own file.
    tw::DialogAtlas* empty = tw::DialogAtlas::create({"no/such/picture.png"});
    EXPECT_EQ(empty->getTexture(), nullptr);
    engine::NinePatchSprite* button = empty->createNinePatch("dialogs/bt.png");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(empty->shows(button, "dialogs/bt.png"));
}

}  // namespace
