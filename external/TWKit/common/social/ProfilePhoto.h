// A framed profile picture: the frame image with a picture stretched to the frame's height (and
// to its width when the picture is too narrow), optionally cut to a mask. The picture is a local
// file or the user's picture from the social network, downloaded into the frame when it comes.
#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

namespace tw {

class ProfilePhoto : public engine::Sprite {
public:
    // `mask` may be null or empty for no mask. Null when the frame cannot be loaded.
    static ProfilePhoto* createWithFacebook(const std::string& frame, const std::string& userId,
                                            const char* mask);
    static ProfilePhoto* createWithLocalImage(const std::string& frame, const std::string& picture,
                                              const char* mask);

    // Where users' pictures come from: "<endpoint>/<user id>/picture?type=large". HTTPS by
    // default; tests point it at a local server.
    static void setPictureEndpoint(const std::string& endpoint);
    static std::string getPictureEndpoint();
    // The picture URL of `userId`, every byte of the id but letters, digits, '-', '_' and '~'
    // percent-encoded, so no id can change the host or the path. Empty (logged) for an empty or
    // overlong id.
    static std::string pictureUrl(const std::string& userId);

    // Fits `sprite` to the photo's size: the photo's height, and its width too when the
    // picture would otherwise not cover it.
    void rescale(engine::Sprite* sprite);
    // Cuts `sprite` to `maskFile` and adds the result at the photo's centre.
    void mask(const std::string& maskFile, engine::Sprite* sprite);
    // The downloaded picture has arrived.
    void onLoad(engine::Ref* loaded);

    // ---- inspection: tests ----
    const std::string& getMaskFile() const { return maskFile_; }

private:
    bool initWithFrame(const std::string& frame, const char* mask);

    std::string maskFile_;
};

}  // namespace tw
