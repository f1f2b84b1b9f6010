// The social bridge. The natives may run on any of the host's threads, so they only queue under
// a lock; the callback runs outside the lock, free to make new requests. Nothing here touches
// the scheduler off the rendering thread: the update is attached through MainThreadQueue.
#include "external/TWKit/common/social/TWFacebook.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/jni/JniHelper.h"

namespace tw {

using engine::JniHelper;

namespace {

// Carries requests out to the Java helper and answers back to the game. A request finds its Java
// method through the binding in helper_ and calls it at once on the caller's thread. An answer
// becomes an Event in events_, guarded by mutex_ together with the friends list being collected,
// and update hands the oldest one to the callback. Answers other than session changes are dropped
// when no callback is set as they arrive. The scheduler calls update only after attachToScheduler
// has run.
constexpr const char* kOneString = "(Ljava/lang/String;)V";
// JNI descriptors: one Ljava/lang/String; per parameter and V for a void result. The number of
// strings must match the argument list given to callStrings, as JNI does not check it.
constexpr const char* kFourStrings =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kSixStrings =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
    "String;Ljava/lang/String;)V";

}  // namespace

TWFacebook* TWFacebook::createRetained(JNIEnv* env, jobject helper) {
    auto* bridge = new TWFacebook();
    // Binding comes before the task is posted, so the helper is already in place when the first
    // update can run.
    bridge->bindHelper(env, helper);
    // The queued task holds a reference of its own until it has run, released by hand: a task
    // still queued at exit goes with the queue, and a scoped hold would free the bridge then.
    bridge->retain();
    engine::MainThreadQueue::instance().post([bridge] {
        bridge->attachToScheduler();
        bridge->release();
    });
    return bridge;
}

TWFacebook::~TWFacebook() {
    // The scheduled lambda holds a bare `this`, so it must be removed before the object goes. The
    // director may already be gone at shutdown, hence the null check.
    if (engine::Director* director = engine::Director::peekInstance())
        director->getScheduler()->unscheduleUpdate(this);
}

void TWFacebook::bindHelper(JNIEnv* env, jobject helper) {
    if (!env || !helper)
        return;
    jclass cls = env->FindClass(kHelperClass);
    // A failed FindClass leaves a Java exception pending, and most JNI calls are not allowed until
    // it is cleared. Returning here leaves helper_ as it was.
    if (JniHelper::clearException(env, kHelperClass) || !cls) {
        ENGINE_LOG_ERROR("social bridge: class %s not found; requests will do nothing",
                         kHelperClass);
        return;
    }
    helper_.publish(env, helper, cls, "social bridge");
    env->DeleteLocalRef(cls);
}

void TWFacebook::attachToScheduler() {
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        this, 0, false, [this](float dt) { update(dt); });
}

// ---- requests ----------------------------------------------------------------------------

void TWFacebook::callVoid(const char* name) {
    BoundMethod m = findBoundMethod(helper_, name, "()V");
    if (!m)
        return;
    m.env->CallVoidMethod(m.object, m.method);
    // An exception thrown by the helper is cleared here, so that it does not stay pending for the
    // thread's next JNI call.
    JniHelper::clearException(m.env, name);
}

void TWFacebook::callStrings(const char* name, const char* signature,
                             const std::vector<const std::string*>& args) {
    BoundMethod m = findBoundMethod(helper_, name, signature);
    if (!m)
        return;
    // These wrappers own the Java strings, while `values` holds only bare handles to them, so they
    // must live until the call below has returned.
    std::vector<std::unique_ptr<LocalJavaString>> strings;
    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        strings.push_back(std::make_unique<LocalJavaString>(m.env, *args[i]));
        values[i].l = strings.back()->get();
    }
    m.env->CallVoidMethodA(m.object, m.method, values.data());
    JniHelper::clearException(m.env, name);
}

void TWFacebook::login() {
    callVoid("login");
}
void TWFacebook::logout() {
    callVoid("logout");
}
void TWFacebook::requestMe() {
    callVoid("requestMe");
}
void TWFacebook::requestFriends() {
    callVoid("requestFriends");
}
void TWFacebook::publish(std::string text) {
    // The descriptor selects among the Java overloads of "publish". Pointers to the parameters are
    // enough because the call completes before this method returns.
    callStrings("publish", kOneString, {&text});
}
void TWFacebook::publish(std::string a, std::string b, std::string c, std::string d) {
    callStrings("publish", kFourStrings, {&a, &b, &c, &d});
}
void TWFacebook::publish(std::string a, std::string b, std::string c, std::string d, std::string e,
                         std::string f) {
    callStrings("publish", kSixStrings, {&a, &b, &c, &d, &e, &f});
}
void TWFacebook::publishImage(std::string path) {
    callStrings("publishImage", kOneString, {&path});
}
void TWFacebook::like(std::string id) {
    callStrings("like", kOneString, {&id});
}
void TWFacebook::isLike(std::string id) {
    callStrings("isLike", kOneString, {&id});
}

// ---- answers from the host ---------------------------------------------------------------

void TWFacebook::queue(Event event) {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(std::move(event));
}

void TWFacebook::notifySessionChange(int state) {
    // The helper's states 0, 3, 1, 2 are the events 0, 1, 2, 3.
    static constexpr int kEventForState[4] = {0, 2, 3, 1};
    if (state < 0 || state > 3) {
        ENGINE_LOG_WARN("social bridge: unknown session state %d ignored", state);
        return;
    }
    Event event;
    event.type = kEventForState[state];
    // Queued without asking for a callback, unlike the other answers, so a session change that
    // comes early waits until a callback is set.
    event.ok = true;
    queue(std::move(event));
}

void TWFacebook::notifyMe(bool ok, std::string a, std::string b, std::string c, std::string d,
                          std::string e) {
    if (!getCallback())
        return;
    Event event;
    event.type = 4;
    if (ok) {
        event.user = std::make_unique<TWFacebookUser>(std::move(a), std::move(b), std::move(c),
                                                      std::move(d), std::move(e), false);
    }
    // Success is judged by the user object, so ok never reaches the callback as true with a null
    // user.
    event.ok = event.user != nullptr;
    queue(std::move(event));
}

void TWFacebook::notifyFriend(bool ok, int index, int count, std::string a, std::string b,
                              std::string c, std::string d, std::string e, bool flag) {
    if (!getCallback())
        return;
    Event event;
    event.type = 5;
    if (!ok) {
        // This happens before the lock is taken, because queue() takes mutex_ itself and a
        // std::mutex must not be locked twice by one thread. The event carries ok false and an
        // empty list.
        queue(std::move(event));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Index 0 starts a new list and discards whatever an unfinished one left behind.
        if (index == 0)
            friendsInProgress_.clear();
        friendsInProgress_.emplace_back(std::move(a), std::move(b), std::move(c), std::move(d),
                                        std::move(e), flag);
        // With a count of 3, indexes 0 and 1 only collect; index 2 completes the list and queues a
        // single event.
        if (index != count - 1)
            return;
        // The finished list travels with its event: a new list may start before it is
        // delivered.
        event.ok = true;
        event.friends = std::move(friendsInProgress_);
        // Clearing gives the moved-from vector a known empty state for the next list.
        friendsInProgress_.clear();
        // Pushed directly, since queue() would try to take the lock already held here.
        events_.push_back(std::move(event));
    }
}

void TWFacebook::notifyLike(bool ok, std::string first, std::string second) {
    if (!getCallback())
        return;
    Event event;
    event.type = 6;
    event.ok = ok;
    event.first = std::move(first);
    event.second = std::move(second);
    queue(std::move(event));
}

void TWFacebook::notifyIsLikeExists(bool ok, std::string text) {
    if (!getCallback())
        return;
    Event event;
    event.type = 7;
    event.ok = ok;
    event.first = std::move(text);
    queue(std::move(event));
}

void TWFacebook::notifyPublishImage(bool ok, std::string text) {
    if (!getCallback())
        return;
    Event event;
    event.type = 8;
    event.ok = ok;
    event.first = std::move(text);
    queue(std::move(event));
}

// ---- delivery ----------------------------------------------------------------------------

void TWFacebook::update(float) {
    // Read once, so the null check and the call use the same pointer. With no callback, queued
    // events are kept, not lost.
    TWFacebookCallback* callback = getCallback();
    if (!callback)
        return;
    Event event;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (events_.empty())
            return;
        // The event is moved out and removed before delivery, so a callback that leads to new
        // answers finds the lock free and the queue consistent.
        event = std::move(events_.front());
        events_.pop_front();
    }
    switch (event.type) {
        case 0:
            callback->onSessionState0();
            break;
        case 1:
            callback->onSessionState3();
            break;
        case 2:
            callback->onSessionState1();
            break;
        case 3:
            callback->onSessionState2();
            break;
        case 4:
            // Ownership of the user passes to the callback, which must delete it; on failure the
            // pointer is null.
            callback->onMe(event.ok, event.user.release());
            break;
        case 5:
            // The list belongs to the event and is cleared right after the call, so a callback
            // that wants to keep the friends must copy or move them out before it returns.
            callback->onFriends(event.ok, &event.friends);
            event.friends.clear();
            break;
        case 6:
            callback->onLike(event.ok, std::move(event.first), std::move(event.second));
            break;
        case 7:
            callback->onIsLikeExists(event.ok, std::move(event.first));
            break;
        case 8:
            callback->onPublishImage(event.ok, std::move(event.first));
            break;
        default:
            break;
    }
}

size_t TWFacebook::pendingEvents() const {
    // The host's threads may be adding events, so even reading the size needs the lock. The count
    // may be outdated once it is returned.
    std::lock_guard<std::mutex> lock(mutex_);
    return events_.size();
}

}  // namespace tw
