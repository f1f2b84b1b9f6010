// Packing pictures into one texture: every picture lands whole in its own frame, its edges
// repeated around it, and a picture whose pixels were let go after upload is decoded again.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureAtlas.h"
#include "engine/scene/Node.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"
#include "tests/engine/render/GLTestContext.h"

namespace render_test {
namespace {

using engine::Color4B;
using engine::Rect;

// Packs small textures into an atlas and checks the result both in its CPU pixels, read through
// the fixture's helper, and on the rendered screen. Pictures go in as a list, and getFrame gives
// back each one's rectangle by its index in that list. The last test packs a texture that has
// already been uploaded, so its pixels have to come from the source file.
class Atlas : public GLTestContext {
protected:
    // Premultiplied pixel (x, y) of the atlas, origin top-left.
    static Color4B at(const engine::Texture2D* t, int x, int y) {
        // Rows lie one after another from the top, four bytes a pixel: in a texture 64 wide, (3,
        // 2) starts at byte (2 * 64 + 3) * 4 = 524. The texture must still hold its CPU copy.
        const uint8_t* p =
            t->pixelData() + (size_t(y) * size_t(t->getPixelsWide()) + size_t(x)) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

TEST_F(Atlas, EachPictureLandsWholeInItsOwnFrameWithItsEdgesRepeated) {
    const Color4B colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    std::vector<engine::Texture2D*> pictures = {solidTexture(30, 10, colours[0]),
                                                solidTexture(12, 40, colours[1]),
                                                solidTexture(5, 5, colours[2])};
    engine::TextureAtlas* atlas = engine::TextureAtlas::create(pictures);
    ASSERT_NE(atlas, nullptr);
    const engine::Texture2D* t = atlas->getTexture();
    std::vector<Rect> frames;
    for (size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(i);
        Rect f;
        ASSERT_TRUE(atlas->getFrame(i, f));
        EXPECT_EQ(f.size, pictures[i]->getContentSize());
        // These four bounds leave room for the two repeated pixels on each side. They are
        // asserted, not merely expected, because the reads below go to x0 - 2 and x1 + 2 and would
        // otherwise leave the pixel buffer.
        ASSERT_GE(f.getMinX(), 2);
        ASSERT_GE(f.getMinY(), 2);
        ASSERT_LE(f.getMaxX() + 2, t->getPixelsWide());
        ASSERT_LE(f.getMaxY() + 2, t->getPixelsHigh());
        for (const Rect& other : frames)
            EXPECT_FALSE(f.intersectsRect(other)) << "frames overlap";
        frames.push_back(f);
        const int x0 = int(f.getMinX()), y0 = int(f.getMinY());
        // A frame's maximum is exclusive: one 30 wide starting at x 2 has getMaxX 32, and its last
        // pixel is 31.
        const int x1 = int(f.getMaxX()) - 1, y1 = int(f.getMaxY()) - 1;
        // Inside, at the corners, and two pixels out on each side: the picture's colour.
        for (auto [x, y] :
             {std::pair{x0, y0}, {x1, y1}, {x0 - 2, y0}, {x1 + 2, y1}, {x0, y0 - 2}, {x1, y1 + 2}})
            EXPECT_TRUE(near(at(t, x, y), colours[i], 0)) << x << "," << y;
    }
    // Three pictures take indices 0 to 2, so 3 is the first that has no frame.
    Rect none;
    EXPECT_FALSE(atlas->getFrame(3, none));
}

TEST_F(Atlas, SpritesFromTheAtlasDrawInOneCallAndLookAsBefore) {
    engine::Texture2D* red = solidTexture(8, 8, {255, 0, 0, 255});
    engine::Texture2D* green = solidTexture(8, 8, {0, 255, 0, 128});
    engine::TextureAtlas* atlas = engine::TextureAtlas::create({red, green});
    ASSERT_NE(atlas, nullptr);
    engine::Node* root = engine::Node::create();
    for (int i = 0; i < 4; ++i) {
        Rect frame;
        ASSERT_TRUE(atlas->getFrame(size_t(i % 2), frame));
        engine::Sprite* s = engine::Sprite::createWithTexture(atlas->getTexture(), frame);
        s->setPosition(8 + 16 * float(i), 32);
        // Eight pixels become 12, so the first sprite, centred at 8, covers x 2 to 14 and the
        // second 18 to 30. Pixel 14 is therefore the first one past the picture.
        s->setScale(1.5f);  // filtered at the edges
        root->addChild(s);
    }
    render(root, {0, 0, 0, 1});
    // All four sprites share the atlas texture, so two different pictures need no texture switch
    // between them.
    EXPECT_EQ(renderer()->drawCallCount(), 1u);
    EXPECT_TRUE(near(pixel(8, 32), {255, 0, 0, 255}));
    // Green at alpha 128 over opaque black gives 255 * 128 / 255 = 128.
    EXPECT_TRUE(near(pixel(24, 32), {0, 128, 0, 255}));
    EXPECT_TRUE(near(pixel(14, 32), {0, 0, 0, 255})) << "nothing bleeds past the picture";
}

TEST_F(Atlas, APictureAlreadyUploadedIsDecodedAgainFromItsFile) {
    const std::string file =
        (std::filesystem::path(engine::FileUtils::getInstance()->getWritablePath()) / "dot.png")
            .string();
    engine::Image* image = engine::Image::create();
    // Every byte is 200, alpha included, so premultiplying gives 200 * 200 / 255, about 157, and
    // shows that the decoded file went through that step.
    std::vector<uint8_t> px(6 * 4 * 4, 200);
    ASSERT_TRUE(image->initWithRawData(px, 6, 4));
    ASSERT_TRUE(image->saveToPng(file));
    engine::Texture2D* uploaded = engine::Texture2D::createWithImage(image);
    // With the pixels gone after the upload, this path is what leads the atlas back to the
    // picture.
    uploaded->setSourcePath(file);
    renderer()->bindableTexture(uploaded);
    ASSERT_EQ(uploaded->pixelData(), nullptr) << "the upload lets the CPU copy go";
    engine::TextureAtlas* atlas = engine::TextureAtlas::create({uploaded});
    ASSERT_NE(atlas, nullptr);
    Rect f;
    ASSERT_TRUE(atlas->getFrame(0, f));
    // 200 straight at alpha 200, premultiplied.
    EXPECT_TRUE(
        near(at(atlas->getTexture(), int(f.getMinX()), int(f.getMinY())), {157, 157, 157, 200}, 1));
}

}  // namespace
}  // namespace render_test
