// What a game implements to hear from the social bridge. Every notification arrives on the
// rendering thread, one per frame, in the order the host sent them.
#pragma once

#include <string>
#include <vector>

#include "external/TWKit/common/social/TWFacebookUser.h"

namespace tw {

class TWFacebookCallback {
public:
    virtual ~TWFacebookCallback() = default;

    // The session changed to the host's state 0, 3, 1 or 2.
    virtual void onSessionState0() = 0;
    virtual void onSessionState3() = 0;
    virtual void onSessionState1() = 0;
    virtual void onSessionState2() = 0;
    virtual void onLike(bool ok, std::string first, std::string second) = 0;
    virtual void onIsLikeExists(bool ok, std::string text) = 0;
    // `user` (null when the request failed) now belongs to the callback, which deletes it.
    virtual void onMe(bool ok, TWFacebookUser* user) = 0;
    // `list` (empty when the request failed, never null) belongs to the bridge and is emptied
    // after the call.
    virtual void onFriends(bool ok, std::vector<TWFacebookUser>* list) = 0;
    virtual void onPublishImage(bool ok, std::string text) = 0;
};

}  // namespace tw
