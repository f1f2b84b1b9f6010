// Profile pictures over HTTP from a local server: a downloaded picture lands in the texture cache
// under its URL and is not fetched twice; failures leave the sprite empty; a user id cannot steer
// the request elsewhere; the picture is fitted to the frame; a photo does not keep itself alive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Image.h"
#include "engine/services/TextureCache.h"
#include "external/TWKit/common/social/ProfilePhoto.h"
#include "external/TWKit/common/social/SpriteMask.h"
#include "external/TWKit/common/social/UrlSprite.h"
#include "tests/support/TestDirector.h"
#include "tests/support/TestHttpServer.h"

using tw::ProfilePhoto;
using tw::UrlSprite;

namespace {

// A plain PNG of the given size in the writable folder; its absolute path.
std::string writePicture(const std::string& name, int width, int height) {
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + name;
    engine::Image image;
    // Four bytes a pixel, all 180, so a 200 x 200 frame needs 160000 bytes. The checks are EXPECT
    // because gtest's ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(image.initWithRawData(std::vector<uint8_t>(size_t(width * height) * 4, 180), width,
                                      height));
    EXPECT_TRUE(image.saveToPng(path));
    return path;
}

// Counts the load callbacks it hears.
class Listener : public engine::Ref {
public:
    // Stores the bare pointer without retaining it. The tests compare addresses, so they keep
    // their sprites alive themselves until the comparison is done.
    void onLoad(engine::Ref* sprite) { loaded.push_back(sprite); }
    std::vector<engine::Ref*> loaded;
};

// The picture endpoint and the texture cache are shared by the whole process, so the fixture puts
// both back after a test. Director and server are members and therefore new for each test.
class ProfilePhotoTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.started());
        const auto jpeg = engine::FileUtils::getInstance()->getContents("levels/1/background.jpg");
        ASSERT_TRUE(jpeg) << "the generated pictures are missing";
        jpeg_ = *jpeg;
        // Read before the next line overwrites it: the endpoint is static and would otherwise
        // still point at this test's server after the test has ended.
        previousEndpoint_ = ProfilePhoto::getPictureEndpoint();
        // The closing slash belongs to the endpoint: "/graph/" and the id 1001 give
        // "/graph/1001/picture?type=large".
        ProfilePhoto::setPictureEndpoint(server_.url("/graph/"));
    }
    void TearDown() override {
        ProfilePhoto::setPictureEndpoint(previousEndpoint_);
        // A texture left under its URL would let a later load of the same URL be answered from the
        // cache, without the request that test wants to see.
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    // Lets every outstanding response reach the rendering thread.
    void settle() {
        // Waiting alone is not enough. The responses are in after this line, but the sprites hear
        // of them in the frame that follows, on the rendering thread.
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitForPendingRequests(10.0));
        harness_.step();
    }

    // Declared first, so the director is built before the server and destroyed after it.
    testing_support::TestDirector harness_;
    TestHttpServer server_;
    std::string jpeg_;
    std::string previousEndpoint_;
};

TEST_F(ProfilePhotoTest, ADownloadedPictureIsCachedAndNotFetchedAgain) {
    server_.addRoute("/pic.jpg", 200, jpeg_, "image/jpeg");
    Listener listener;
    UrlSprite* first = UrlSprite::create();
    first->retain();  // past the frames' autorelease
    first->setOnLoadCallback(&listener, &Listener::onLoad);
    first->load(server_.url("/pic.jpg"));
    // load() returns before the picture is there; the texture, the size and the callback all come
    // with the frame in settle().
    EXPECT_EQ(first->getTexture(), nullptr);
    settle();
    ASSERT_NE(first->getTexture(), nullptr);
    EXPECT_EQ(first->getContentSize(), engine::Size(600, 1024));
    EXPECT_EQ(listener.loaded, std::vector<engine::Ref*>{first});
    // The cache key is the full URL, which is what lets another sprite with the same URL find the
    // texture.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(server_.url("/pic.jpg")),
              first->getTexture());

    UrlSprite* second = UrlSprite::create();
    second->retain();
    second->setOnLoadCallback(&listener, &Listener::onLoad);
    second->load(server_.url("/pic.jpg"));
    // Checked before any frame has run: on a cache hit load() sets the texture and calls the
    // listener before it returns, unlike the first download.
    EXPECT_EQ(second->getTexture(), first->getTexture());
    EXPECT_EQ(listener.loaded, (std::vector<engine::Ref*>{first, second}));
    // Gives a needless second request the time to reach the server, so that the single entry
    // expected below really proves there was none.
    settle();
    EXPECT_EQ(server_.requests(), std::vector<std::string>{"GET /pic.jpg HTTP/1.1"});
    first->release();
    second->release();
}

TEST_F(ProfilePhotoTest, AFailedDownloadLeavesTheSpriteEmptyAndCallsNobody) {
    // Three kinds of failure: an error status, a good status whose body is no picture, and a URL
    // that is not HTTP and has no route here.
    server_.addRoute("/gone.jpg", 404, "not here");
    server_.addRoute("/text.jpg", 200, "hello", "text/plain");
    for (const std::string& url :
         {server_.url("/gone.jpg"), server_.url("/text.jpg"), std::string("ftp://127.0.0.1/x")}) {
        SCOPED_TRACE(url);
        Listener listener;
        UrlSprite* sprite = UrlSprite::create();
        sprite->retain();
        harness_.step();  // the creation's autorelease is done with
        sprite->setOnLoadCallback(&listener, &Listener::onLoad);
        // Taken after the autorelease has run and before load(), so a difference found later can
        // only come from the download.
        const unsigned references = sprite->getReferenceCount();
        sprite->load(url);
        settle();
        EXPECT_EQ(sprite->getTexture(), nullptr);
        EXPECT_TRUE(listener.loaded.empty());
        EXPECT_EQ(sprite->getReferenceCount(), references);  // the download's hold is let go
        // A failure must not leave an entry behind, or later loads of this URL would be answered
        // from the cache with nothing to show.
        EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(url), nullptr);
        // Released while the listener, a local of this pass, still exists, because the sprite was
        // given its address.
        sprite->release();
    }
}

TEST_F(ProfilePhotoTest, AUserIdCannotLeaveThePicturePath) {
    const std::string base = server_.url("/graph");
    // Letters, digits, '-', '_' and '~' pass unchanged and other bytes become %XX, the dot
    // included, so "../" turns into "%2E%2E%2F" and cannot climb. Escaping goes byte by byte: the
    // two bytes C3 A9 give "%C3%A9". An empty id and one of 129 characters give an empty URL.
    const struct {
        std::string id;
        std::string url;
    } cases[] = {
        {"1001", base + "/1001/picture?type=large"},
        {"a-b_c~d", base + "/a-b_c~d/picture?type=large"},
        {"../../admin", base + "/%2E%2E%2F%2E%2E%2Fadmin/picture?type=large"},
        {"x?type=small#", base + "/x%3Ftype%3Dsmall%23/picture?type=large"},
        {"@evil.example:80", base + "/%40evil%2Eexample%3A80/picture?type=large"},
        {"sp ace\n\xC3\xA9", base + "/sp%20ace%0A%C3%A9/picture?type=large"},
        {"", ""},
        {std::string(129, '7'), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfilePhoto::pictureUrl(c.id), c.url) << c.id;
}

TEST_F(ProfilePhotoTest, TheUsersPictureIsDownloadedIntoTheFrameAndFitted) {
    server_.addRoute("/graph/1001/picture?type=large", 200, jpeg_, "image/jpeg");
    engine::Scene* scene = engine::Scene::create();
    // The scene is running before the photo is added, so the photo enters the stage at once.
    harness_.run(scene);
    ProfilePhoto* photo =
        ProfilePhoto::createWithFacebook(writePicture("frame.png", 200, 200), "1001", nullptr);
    ASSERT_NE(photo, nullptr);
    scene->addChild(photo);
    settle();

    EXPECT_EQ(server_.requests(),
              std::vector<std::string>{"GET /graph/1001/picture?type=large HTTP/1.1"});
    // The frame picture is the photo's own image and not a child, so the one child is the
    // downloaded picture.
    ASSERT_EQ(photo->getChildrenCount(), 1u);
    auto* picture = dynamic_cast<UrlSprite*>(photo->getChildren()[0]);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->getTexture(), nullptr);
    EXPECT_EQ(picture->getPosition(), engine::Vec2(100, 100));
    // 600 x 1024 into 200 x 200: the height decides, and the narrow result is widened.
    EXPECT_FLOAT_EQ(picture->getScaleY(), 200.0f / 1024.0f);
    // The height gives 200 / 1024, about 0.195, which would leave the picture 117 wide in a frame
    // of 200. The width therefore gets its own factor, 200 / 600, about 0.333.
    EXPECT_FLOAT_EQ(picture->getScaleX(), 200.0f / 600.0f);

    // The picture listens to its own parent; leaving the scene breaks that hold.
    photo->retain();
    photo->removeFromParentAndCleanup(true);
    // The one reference left is the retain above: neither the scene nor the picture's callback
    // holds the photo any more.
    EXPECT_EQ(photo->getReferenceCount(), 1u);
    photo->release();
}

TEST_F(ProfilePhotoTest, ADownloadedPictureWithAMaskIsCutWhenItArrives) {
    server_.addRoute("/graph/2002/picture?type=large", 200, jpeg_, "image/jpeg");
    engine::Scene* scene = engine::Scene::create();
    harness_.run(scene);
    // 120 x 90 differs from both the frame and the downloaded picture, so the size checked below
    // can only have come from the mask.
    const std::string mask = writePicture("round.png", 120, 90);
    ProfilePhoto* photo =
        ProfilePhoto::createWithFacebook(writePicture("frame.png", 200, 200), "2002", mask.c_str());
    ASSERT_NE(photo, nullptr);
    scene->addChild(photo);
    // Until the picture comes, the frame holds the empty downloading sprite.
    ASSERT_EQ(photo->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<UrlSprite*>(photo->getChildren()[0]), nullptr);
    settle();

    // The downloading sprite is gone; the cut picture sits at the centre in the mask's size.
    ASSERT_EQ(photo->getChildrenCount(), 1u);
    // The cast tells the two stages apart: before the download the child was a UrlSprite, now it
    // has to be a SpriteMask.
    auto* masked = dynamic_cast<tw::SpriteMask*>(photo->getChildren()[0]);
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->getContentSize(), engine::Size(120, 90));
    EXPECT_EQ(masked->getPosition(), engine::Vec2(100, 100));
    photo->retain();
    photo->removeFromParentAndCleanup(true);
    // Runs a frame before the count is read, so that autoreleased objects have let go by then.
    harness_.step();
    EXPECT_EQ(photo->getReferenceCount(), 1u);
    photo->release();
}

TEST_F(ProfilePhotoTest, ALocalPictureIsStretchedToCoverTheFrame) {
    const std::string frame = writePicture("frame.png", 200, 200);
    // The height sets the scale and a result narrower than the frame is widened. 50 x 100 is
    // doubled to 100 x 200, too narrow, so x becomes 200 / 50 = 4. 100 x 50 times 4 is 400 x 200,
    // wide enough, so it keeps its proportions and overhangs.
    const struct {
        int w, h;
        float scaleX, scaleY;
    } cases[] = {{100, 50, 4, 4}, {50, 100, 4, 2}, {400, 200, 1, 1}, {100, 400, 2, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // The size is part of the name, so the passes do not share a picture file.
        const std::string picture =
            writePicture("p" + std::to_string(c.w) + "x" + std::to_string(c.h) + ".png", c.w, c.h);
        // No settle() is needed: a local picture is already a child when the factory returns.
        ProfilePhoto* photo = ProfilePhoto::createWithLocalImage(frame, picture, "");
        ASSERT_NE(photo, nullptr);
        ASSERT_EQ(photo->getChildrenCount(), 1u);
        const engine::Node* image = photo->getChildren()[0];
        EXPECT_FLOAT_EQ(image->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(image->getScaleY(), c.scaleY);
        EXPECT_EQ(image->getPosition(), engine::Vec2(100, 100));
    }
}

TEST_F(ProfilePhotoTest, AMaskedPictureTakesTheMasksShapeAtTheCentre) {
    const std::string frame = writePicture("frame.png", 200, 200);
    const std::string mask = writePicture("mask.png", 120, 90);
    ProfilePhoto* photo =
        ProfilePhoto::createWithLocalImage(frame, writePicture("p.png", 100, 50), mask.c_str());
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getMaskFile(), mask);
    ASSERT_EQ(photo->getChildrenCount(), 1u);
    auto* masked = dynamic_cast<tw::SpriteMask*>(photo->getChildren()[0]);
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->getContentSize(), engine::Size(120, 90));
    EXPECT_EQ(masked->getPosition(), engine::Vec2(100, 100));
    EXPECT_TRUE(masked->isFlippedY());
    // Without a mask file (null or empty) the picture is added as it is.
    ProfilePhoto* plain =
        ProfilePhoto::createWithLocalImage(frame, writePicture("q.png", 100, 50), nullptr);
    ASSERT_NE(plain, nullptr);
    // A null mask is kept as an empty string, so getMaskFile() can be read without a check for
    // null.
    EXPECT_EQ(plain->getMaskFile(), "");
    EXPECT_EQ(dynamic_cast<tw::SpriteMask*>(plain->getChildren()[0]), nullptr);
}

}  // namespace
