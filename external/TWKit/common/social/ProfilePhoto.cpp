// Profile photos. The user id comes from the network, so it is encoded before it goes into a URL;
// the picture endpoint is ours and trusted.
#include "external/TWKit/common/social/ProfilePhoto.h"

#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "external/TWKit/common/social/SpriteMask.h"
#include "external/TWKit/common/social/UrlSprite.h"

namespace tw {

namespace {

// Builds a framed picture in one of two ways that share the frame, the scaling and the mask. A
// local picture is scaled and masked at once. A user's picture is given a placeholder child that
// downloads it, and onLoad later does the same scaling and masking. The mask name is kept in
// maskFile_ because the download finishes after the creating call has returned. The picture
// endpoint is shared by all photos and guarded by a mutex.
constexpr size_t kMaxUserIdBytes = 128;

std::mutex gEndpointMutex;
std::string gEndpoint = "https://graph.facebook.com";

// Plain ranges are used so that the answer does not depend on the locale. The dot is left out, so
// it is encoded as %2E.
bool isKeptInUrl(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '~';
}

}  // namespace

void ProfilePhoto::setPictureEndpoint(const std::string& endpoint) {
    std::lock_guard<std::mutex> lock(gEndpointMutex);
    gEndpoint = endpoint;
    // pictureUrl puts its own slash after the endpoint, so every trailing one is dropped here:
    // "base//" is kept as "base".
    while (!gEndpoint.empty() && gEndpoint.back() == '/')
        gEndpoint.pop_back();
}

std::string ProfilePhoto::getPictureEndpoint() {
    std::lock_guard<std::mutex> lock(gEndpointMutex);
    // The copy is made while the lock is held; a reference would let a caller read the string
    // while another thread changes it.
    return gEndpoint;
}

std::string ProfilePhoto::pictureUrl(const std::string& userId) {
    // The limit counts raw bytes, before encoding: 128 are accepted and 129 refused. As a byte
    // grows to at most three characters, the encoded id has at most 384.
    if (userId.empty() || userId.size() > kMaxUserIdBytes) {
        ENGINE_LOG_WARN("ProfilePhoto: a user id of %zu bytes is refused", userId.size());
        return {};
    }
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (char ch : userId) {
        // Where char is signed, a byte from 0x80 up is negative and its shift would index before
        // kHex; the cast keeps both digits in 0 to 15.
        const auto c = static_cast<unsigned char>(ch);
        if (isKeptInUrl(c)) {
            encoded += ch;
        } else {
            encoded += '%';
            // High digit first: a slash, 0x2F, becomes %2F, and the byte 0xE9 becomes %E9.
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return getPictureEndpoint() + "/" + encoded + "/picture?type=large";
}

bool ProfilePhoto::initWithFrame(const std::string& frame, const char* mask) {
    if (!initWithFile(frame))
        return false;
    maskFile_ = mask ? mask : "";
    return true;
}

ProfilePhoto* ProfilePhoto::createWithFacebook(const std::string& frame, const std::string& userId,
                                               const char* mask) {
    return engine::createWith<ProfilePhoto>([&](ProfilePhoto* photo) {
        if (!photo->initWithFrame(frame, mask))
            return false;
        UrlSprite* picture = UrlSprite::create();
        const engine::Size& size = photo->getContentSize();
        picture->setPosition(size.width / 2, size.height / 2);
        photo->addChild(picture);
        // The callback is set before load starts, so a result cannot arrive with no one to take
        // it.
        picture->setOnLoadCallback(photo, &ProfilePhoto::onLoad);
        // A refused id gives an empty URL: nothing is downloaded, and the photo is still created
        // with its frame alone.
        const std::string url = pictureUrl(userId);
        if (!url.empty())
            picture->load(url);
        return true;
    });
}

ProfilePhoto* ProfilePhoto::createWithLocalImage(const std::string& frame,
                                                 const std::string& picture, const char* mask) {
    return engine::createWith<ProfilePhoto>([&](ProfilePhoto* photo) {
        if (!photo->initWithFrame(frame, mask))
            return false;
        engine::Sprite* image = engine::Sprite::create(picture);
        if (!image)
            return true;  // the frame alone, the missing picture logged by the loader
        const engine::Size& size = photo->getContentSize();
        image->setPosition(size.width / 2, size.height / 2);
        photo->rescale(image);
        // With a mask the picture is not added itself: mask() moves it to the middle of the mask
        // shape and adds the combined sprite in its place.
        if (!photo->maskFile_.empty())
            photo->mask(photo->maskFile_, image);
        else
            photo->addChild(image);
        return true;
    });
}

void ProfilePhoto::rescale(engine::Sprite* sprite) {
    const engine::Size& picture = sprite->getContentSize();
    const engine::Size& photo = getContentSize();
    if (picture.width <= 0 || picture.height <= 0) {
        ENGINE_LOG_WARN("ProfilePhoto: an empty picture is not scaled");
        return;
    }
    // Height decides first, and width is stretched only to fill a gap. In a 100x100 frame, a
    // 400x200 picture gets 0.5 both ways and is 200 wide, overlapping the sides. A 200x400 picture
    // gets 0.25, only 50 wide, so its horizontal scale becomes 0.5 to reach 100.
    const float scale = photo.height / picture.height;
    sprite->setScaleY(scale);
    sprite->setScaleX(photo.width <= picture.width * scale ? scale : photo.width / picture.width);
}

void ProfilePhoto::mask(const std::string& maskFile, engine::Sprite* sprite) {
    engine::Sprite* shape = engine::Sprite::create(maskFile);
    if (!shape)
        return;
    const engine::Size& shapeSize = shape->getContentSize();
    sprite->setPosition(shapeSize.width / 2, shapeSize.height / 2);
    SpriteMask* masked = SpriteMask::create(shape, sprite);
    if (!masked)
        return;
    const engine::Size& size = getContentSize();
    masked->setPosition(size.width / 2, size.height / 2);
    addChild(masked);
}

void ProfilePhoto::onLoad(engine::Ref* loaded) {
    auto* sprite = dynamic_cast<engine::Sprite*>(loaded);
    if (!sprite)
        return;
    rescale(sprite);
    // Without a mask the picture stays the child it already is and only its scale changes.
    if (maskFile_.empty())
        return;
    const engine::RefPtr<engine::Sprite> keep(sprite);  // between its old parent and the mask
    sprite->removeFromParentAndCleanup(false);
    mask(maskFile_, sprite);
}

}  // namespace tw
