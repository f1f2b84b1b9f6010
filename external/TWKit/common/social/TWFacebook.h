// The bridge to the host's social helper. Requests (log in, ask for the player or the friends,
// publish, like) are calls of the helper's Java methods on the calling thread; the helper's
// answers come back through its static natives, are queued, and reach the game's callback on the
// rendering thread, one per frame. Before the host has handed over its helper, requests do
// nothing.
#pragma once

#include <jni.h>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "external/TWKit/common/host/JavaBinding.h"
#include "external/TWKit/common/social/TWFacebookCallback.h"
#include "external/TWKit/common/social/TWFacebookUser.h"

namespace tw {

class TWFacebook : public engine::Ref {
public:
    // The helper class every request is looked up in.
    static constexpr const char* kHelperClass = "com/tarnwick/social/TWSocialHelper";

    struct Event {
        int type = 0;  // 0-3 session states, 4 me, 5 friends, 6 like, 7 is-like, 8 image
        bool ok = false;
        std::unique_ptr<TWFacebookUser> user;
        std::vector<TWFacebookUser> friends;
        std::string first;
        std::string second;
    };

    // Any thread, also the host's: binds `helper` (may be null: requests then do nothing). The
    // object comes with one reference for the caller and no autorelease, since the host's thread
    // has no autorelease pool; its per-frame update is scheduled on the rendering thread at the
    // next frame.
    static TWFacebook* createRetained(JNIEnv* env, jobject helper);
    // Any thread: a new helper object from the host replaces the old one.
    void bindHelper(JNIEnv* env, jobject helper);
    // Rendering thread: schedules the per-frame delivery (again after the director was rebuilt).
    void attachToScheduler();

    void login();
    void logout();
    void requestMe();
    void requestFriends();
    void publish(std::string text);
    void publish(std::string a, std::string b, std::string c, std::string d);
    void publish(std::string a, std::string b, std::string c, std::string d, std::string e,
                 std::string f);
    void publishImage(std::string path);
    void like(std::string id);
    void isLike(std::string id);

    // Not owned. Rendering thread; the natives read it from the host's thread.
    void setCallback(TWFacebookCallback* callback) { callback_.store(callback); }
    TWFacebookCallback* getCallback() const { return callback_.load(); }
    // Not owned and not used by the bridge.
    void setCurrentUser(TWFacebookUser* user) { currentUser_ = user; }

    // The natives' work; any thread.
    void notifySessionChange(int state);
    void notifyMe(bool ok, std::string a, std::string b, std::string c, std::string d,
                  std::string e);
    void notifyFriend(bool ok, int index, int count, std::string a, std::string b, std::string c,
                      std::string d, std::string e, bool flag);
    void notifyLike(bool ok, std::string first, std::string second);
    void notifyIsLikeExists(bool ok, std::string text);
    void notifyPublishImage(bool ok, std::string text);

    // The per-frame delivery: the oldest event to the callback, when there is one.
    void update(float dt);
    size_t pendingEvents() const;

private:
    TWFacebook() = default;
    ~TWFacebook() override;

    void queue(Event event);
    void callVoid(const char* name);
    void callStrings(const char* name, const char* signature,
                     const std::vector<const std::string*>& args);

    JavaBindingSlot helper_;
    std::atomic<TWFacebookCallback*> callback_{nullptr};
    TWFacebookUser* currentUser_ = nullptr;

    // The host may answer on any of its threads: the queue and the friends list being received
    // are guarded.
    mutable std::mutex mutex_;
    std::deque<Event> events_;
    std::vector<TWFacebookUser> friendsInProgress_;
};

}  // namespace tw
