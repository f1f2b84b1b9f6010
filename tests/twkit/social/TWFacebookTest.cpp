// The social bridge against the suite's Java VM: requests reach the host's helper with the
// helper's method names and signatures; the helper's answers, sent through its static natives
// as the JVM dispatches them (from any thread), reach the callback one per frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/jni/JniHelper.h"
#include "external/TWKit/common/host/TWServerHelper.h"
#include "external/TWKit/common/social/TWFacebook.h"
#include "tests/support/TestDirector.h"
#include "tests/twkit/JavaHost.h"

extern "C" {
// Declared here so that their addresses can be registered with the JVM below. The names follow
// JNI's pattern of package, class and method, and C linkage keeps them unmangled; a changed name
// would no longer link.
JNIEXPORT void JNICALL Java_com_tarnwick_social_TWSocialHelper_notifySessionChange(JNIEnv*, jclass,
                                                                                   jint);
// After the success flag come id, first name, last name, link and full name, in that order. All
// five have the same type, so a swap would compile and show up only in the values.
JNIEXPORT void JNICALL Java_com_tarnwick_social_TWSocialHelper_notifyMe(JNIEnv*, jclass, jboolean,
                                                                        jstring, jstring, jstring,
                                                                        jstring, jstring);
// The two numbers are the friend's index, from 0, and the size of the whole list. The strings are
// ordered as in notifyMe, and the last flag tells whether the friend has the app installed.
JNIEXPORT void JNICALL Java_com_tarnwick_social_TWSocialHelper_notifyFriend(
    JNIEnv*, jclass, jboolean, jint, jint, jstring, jstring, jstring, jstring, jstring, jboolean);
JNIEXPORT void JNICALL Java_com_tarnwick_social_TWSocialHelper_notifyLike(JNIEnv*, jclass, jboolean,
                                                                          jstring, jstring);
JNIEXPORT void JNICALL Java_com_tarnwick_social_TWSocialHelper_notifyIsLikeExists(JNIEnv*, jclass,
                                                                                  jboolean,
                                                                                  jstring);
JNIEXPORT void JNICALL Java_com_tarnwick_social_TWSocialHelper_notifyPublishImage(JNIEnv*, jclass,
                                                                                  jboolean,
                                                                                  jstring);
}

using tw::TWFacebook;
using tw::TWFacebookUser;
using twkit_test::hostCalls;

namespace {

// Everything the callback heard, one line per notification.
class RecordingCallback : public tw::TWFacebookCallback {
public:
    std::vector<std::string> heard;
    std::vector<std::vector<TWFacebookUser>> friendLists;
    // Keeps its users until the callback is destroyed, since onMe hands over ownership of the
    // object.
    std::vector<std::unique_ptr<TWFacebookUser>> users;

    // The four state methods leave different texts, so a number sent to the wrong method shows up
    // in the list.
    void onSessionState0() override { heard.push_back("state0"); }
    void onSessionState3() override { heard.push_back("state3"); }
    void onSessionState1() override { heard.push_back("state1"); }
    void onSessionState2() override { heard.push_back("state2"); }
    void onLike(bool ok, std::string a, std::string b) override {
        heard.push_back("like " + flag(ok) + " " + a + "|" + b);
    }
    void onIsLikeExists(bool ok, std::string text) override {
        heard.push_back("isLike " + flag(ok) + " " + text);
    }
    void onMe(bool ok, TWFacebookUser* user) override {
        // A failed request comes with a null user, so the id is added only when there is one: "me
        // ok 1001", but "me failed".
        heard.push_back("me " + flag(ok) + (user ? " " + user->id : ""));
        // A null is stored as well, so that users[n] belongs to the n-th onMe call whether it
        // succeeded or not.
        users.emplace_back(user);
    }
    void onFriends(bool ok, std::vector<TWFacebookUser>* list) override {
        // The list is read without a check, so a failure too must bring a list, an empty one:
        // "friends failed 0".
        heard.push_back("friends " + flag(ok) + " " + std::to_string(list->size()));
        // Copied, so the tests can look at the friends after the call without relying on the
        // bridge's own list.
        friendLists.push_back(*list);
    }
    void onPublishImage(bool ok, std::string text) override {
        heard.push_back("image " + flag(ok) + " " + text);
    }

private:
    static std::string flag(bool ok) { return ok ? "ok" : "failed"; }
};

// The helper's class, with its natives bound to the library's exports as a loaded library's
// would be: the JVM checks each name and signature against the Java declarations.
jclass helperClass() {
    // A function-local static runs its initialiser once, even with several threads calling, so the
    // natives are registered a single time and later calls just return the class.
    static jclass cls = [] {
        JNIEnv* env = twkit_test::env();
        jclass local = env->FindClass(TWFacebook::kHelperClass);
        const JNINativeMethod natives[] = {
            {const_cast<char*>("notifySessionChange"), const_cast<char*>("(I)V"),
             reinterpret_cast<void*>(Java_com_tarnwick_social_TWSocialHelper_notifySessionChange)},
            {const_cast<char*>("notifyMe"),
             const_cast<char*>("(ZLjava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                               "Ljava/lang/String;Ljava/lang/String;)V"),
             reinterpret_cast<void*>(Java_com_tarnwick_social_TWSocialHelper_notifyMe)},
            {const_cast<char*>("notifyFriend"),
             const_cast<char*>("(ZIILjava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                               "Ljava/lang/String;Ljava/lang/String;Z)V"),
             reinterpret_cast<void*>(Java_com_tarnwick_social_TWSocialHelper_notifyFriend)},
            {const_cast<char*>("notifyLike"),
             const_cast<char*>("(ZLjava/lang/String;Ljava/lang/String;)V"),
             reinterpret_cast<void*>(Java_com_tarnwick_social_TWSocialHelper_notifyLike)},
            {const_cast<char*>("notifyIsLikeExists"), const_cast<char*>("(ZLjava/lang/String;)V"),
             reinterpret_cast<void*>(Java_com_tarnwick_social_TWSocialHelper_notifyIsLikeExists)},
            {const_cast<char*>("notifyPublishImage"), const_cast<char*>("(ZLjava/lang/String;)V"),
             reinterpret_cast<void*>(Java_com_tarnwick_social_TWSocialHelper_notifyPublishImage)},
        };
        // Zero is JNI's success value. A name or signature with no matching native method in the
        // Java class makes the registration fail.
        EXPECT_EQ(env->RegisterNatives(local, natives, sizeof natives / sizeof natives[0]), 0);
        // A local reference is valid only on the thread that made it. The class is kept for the
        // whole process and used from other threads, so it needs a global one.
        auto global = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
        return global;
    }();
    return cls;
}

// Calls the helper's static native `name` from Java's side of the boundary.
template <typename... Args>
void hostAnswers(const char* name, const char* signature, Args... args) {
    // Fetched on every call because a JNIEnv belongs to one thread, and some tests answer from
    // several.
    JNIEnv* env = engine::JniHelper::getEnv();
    jmethodID method = env->GetStaticMethodID(helperClass(), name, signature);
    // Leaves the helper before the call below could be made with a null method, which JNI does not
    // allow.
    ASSERT_NE(method, nullptr) << name;
    // The arguments travel as C varargs, which nothing converts to the Java parameter types. That
    // is why callers spell out jint(...), jboolean(...) and jstring(...), the last turning a
    // JString into its bare reference.
    env->CallStaticVoidMethod(helperClass(), method, args...);
    // An exception left pending would make most later JNI calls on this thread invalid.
    ASSERT_FALSE(env->ExceptionCheck()) << name;
}

// A local Java string, null for null.
class JString {
public:
    // Has to be created and destroyed on the same thread, since it keeps that thread's environment
    // and a local reference.
    explicit JString(const char* utf8)
        : env_(engine::JniHelper::getEnv()), value_(utf8 ? env_->NewStringUTF(utf8) : nullptr) {}
    ~JString() {
        if (value_)
            env_->DeleteLocalRef(value_);
    }
    operator jstring() const { return value_; }

private:
    // Must stay above value_: members are initialised in order of declaration, and value_ is made
    // with env_.
    JNIEnv* env_;
    jstring value_;
};

// Has to match the Java declaration letter by letter, because the method is looked up by name and
// signature together.
constexpr const char* kMe =
    "(ZLjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;)V";
constexpr const char* kFriend =
    "(ZIILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;Z)V";

void sendFriend(int index, int count, const char* id, bool installed = false) {
    // The id is what tells friends apart; the names and the link are the same for all. The strings
    // live until the function returns and so outlast the call that uses them.
    JString a(id), b("First"), c("Last"), d("link"), e("Full Name");
    hostAnswers("notifyFriend", kFriend, jboolean(JNI_TRUE), jint(index), jint(count), jstring(a),
                jstring(b), jstring(c), jstring(d), jstring(e), jboolean(installed));
}

// The bridge comes from the host and outlives a single test, so its callback and its queue are
// cleaned both before and after one.
class TWFacebookTest : public testing::Test {
protected:
    void SetUp() override {
        twkit_test::initHost();
        facebook_ = tw::TWServerHelper::facebook();
        ASSERT_NE(facebook_, nullptr);
        // A director rebuilt for this test knows nothing of earlier attachments.
        facebook_->attachToScheduler();
        // Comes after the attachment, because the queue is emptied by frames and the bridge gets
        // none until it is scheduled.
        drain();
    }
    void TearDown() override {
        // The test's callback was a local of its body and no longer exists here, so the pointer
        // has to go before drain() runs frames.
        facebook_->setCallback(nullptr);
        drain();
    }
    // Answers left by an earlier test in this process are not this test's.
    void drain() {
        // A listener is needed even to throw answers away: session changes stay queued while there
        // is none, and the loop would not end.
        facebook_->setCallback(&discard_);
        while (facebook_->pendingEvents() > 0)
            harness_.step();
        facebook_->setCallback(nullptr);
    }

    testing_support::TestDirector harness_;
    TWFacebook* facebook_ = nullptr;
    RecordingCallback discard_;
};

TEST_F(TWFacebookTest, RequestsReachTheHelperByNameAndSignature) {
    struct Case {
        std::function<void()> call;
        std::string expected;
    };
    // publish() has forms with one, four and six texts, each checked with its own number of
    // arguments. In the last row the byte FF is not valid UTF-8 and reaches Java as the
    // replacement character, EF BF BD.
    const std::vector<Case> cases = {
        {[&] { facebook_->login(); }, "login()"},
        {[&] { facebook_->logout(); }, "logout()"},
        {[&] { facebook_->requestMe(); }, "requestMe()"},
        {[&] { facebook_->requestFriends(); }, "requestFriends()"},
        {[&] { facebook_->publish("news"); }, "publish(news)"},
        {[&] { facebook_->publish("a", "b", "c", "d"); }, "publish(a, b, c, d)"},
        {[&] { facebook_->publish("a", "b", "c", "d", "e", "f"); }, "publish(a, b, c, d, e, f)"},
        {[&] { facebook_->publishImage("/tmp/shot.png"); }, "publishImage(/tmp/shot.png)"},
        {[&] { facebook_->like("page 7"); }, "like(page 7)"},
        {[&] { facebook_->isLike("page 7"); }, "isLike(page 7)"},
        {[&] { facebook_->like("bad \xFF byte"); }, "like(bad \xEF\xBF\xBD byte)"},
    };
    for (const Case& c : cases) {
        c.call();
        // Reading the calls also empties the record, so each pass expects just its own entry.
        EXPECT_EQ(hostCalls(), std::vector<std::string>{c.expected});
    }
    // A helper method that throws leaves nothing pending for the next call.
    twkit_test::setHostThrows("login");
    // The throwing login is still recorded. The logout after it gets through only if the exception
    // was cleared in between.
    facebook_->login();
    facebook_->logout();
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"login()", "logout()"}));
}

TEST_F(TWFacebookTest, SessionChangesWaitForACallbackAndOtherAnswersNeedOne) {
    // No callback is set at this point; SetUp ended by removing the draining one.
    hostAnswers("notifySessionChange", "(I)V", jint(3));
    {
        JString a("id"), b("b"), c("c"), d("d"), e("e");
        hostAnswers("notifyMe", kMe, jboolean(JNI_TRUE), jstring(a), jstring(b), jstring(c),
                    jstring(d), jstring(e));
        hostAnswers("notifyLike", "(ZLjava/lang/String;Ljava/lang/String;)V", jboolean(JNI_TRUE),
                    jstring(a), jstring(b));
        hostAnswers("notifyIsLikeExists", "(ZLjava/lang/String;)V", jboolean(JNI_TRUE), jstring(a));
        hostAnswers("notifyPublishImage", "(ZLjava/lang/String;)V", jboolean(JNI_TRUE), jstring(a));
    }
    sendFriend(0, 1, "f");
    // Six answers were sent and one is kept, the session change. Even the friend list, complete
    // with its single entry 0 of 1, is dropped without a listener.
    EXPECT_EQ(facebook_->pendingEvents(), 1u);
    harness_.step(3);
    EXPECT_EQ(facebook_->pendingEvents(), 1u);  // kept until someone listens

    RecordingCallback callback;
    facebook_->setCallback(&callback);
    harness_.step();
    EXPECT_EQ(callback.heard, std::vector<std::string>{"state3"});

    // Each state reaches the notification of its own number.
    for (int state : {0, 1, 2, 3, 7, -1})
        hostAnswers("notifySessionChange", "(I)V", jint(state));
    // One frame for each of the six changes. 7 and -1 have no notification and add no line, so
    // four new ones follow the "state3" heard earlier.
    harness_.step(6);
    EXPECT_EQ(callback.heard,
              (std::vector<std::string>{"state3", "state0", "state1", "state2", "state3"}));
}

TEST_F(TWFacebookTest, AnswersArriveOnePerFrameWithTheirStrings) {
    RecordingCallback callback;
    facebook_->setCallback(&callback);
    {
        JString a("1001"), b("Ada"), c("Lovelace"), d("profile"), e("Ada Lovelace"), null(nullptr);
        hostAnswers("notifyMe", kMe, jboolean(JNI_TRUE), jstring(a), jstring(b), jstring(c),
                    jstring(d), jstring(e));
        // Sent with full strings on purpose: the flag alone decides that the callback gets no
        // user.
        hostAnswers("notifyMe", kMe, jboolean(JNI_FALSE), jstring(a), jstring(b), jstring(c),
                    jstring(d), jstring(e));
        // The second text is a Java null and has to arrive as an empty string, hence "like ok
        // Ada|" with nothing after the bar.
        hostAnswers("notifyLike", "(ZLjava/lang/String;Ljava/lang/String;)V", jboolean(JNI_TRUE),
                    jstring(b), jstring(null));
        hostAnswers("notifyIsLikeExists", "(ZLjava/lang/String;)V", jboolean(JNI_FALSE),
                    jstring(c));
        hostAnswers("notifyPublishImage", "(ZLjava/lang/String;)V", jboolean(JNI_TRUE), jstring(d));
    }
    const std::vector<std::string> expected = {"me ok 1001", "me failed", "like ok Ada|",
                                               "isLike failed Lovelace", "image ok profile"};
    for (size_t frame = 1; frame <= expected.size(); ++frame) {
        harness_.step();
        // Compares with the first `frame` lines, so after frame 2 exactly two must be there: an
        // answer too early fails as surely as one too late.
        EXPECT_EQ(callback.heard,
                  std::vector<std::string>(expected.begin(), expected.begin() + long(frame)));
    }
    ASSERT_NE(callback.users[0], nullptr);
    const TWFacebookUser& me = *callback.users[0];
    // The helper sends neither a token nor an email, so both stay empty.
    EXPECT_EQ(me.token, "");
    EXPECT_EQ(me.id, "1001");
    EXPECT_EQ(me.name, "Ada Lovelace");
    EXPECT_EQ(me.firstName, "Ada");
    EXPECT_EQ(me.lastName, "Lovelace");
    EXPECT_EQ(me.link, "profile");
    EXPECT_EQ(me.email, "");
    EXPECT_FALSE(me.installed);
    EXPECT_EQ(callback.users[1], nullptr);
}

TEST_F(TWFacebookTest, FriendsArriveAsOneListWhenTheLastHasCome) {
    RecordingCallback callback;
    facebook_->setCallback(&callback);
    sendFriend(0, 3, "f1", true);
    sendFriend(1, 3, "f2");
    // Two of three friends are in, so even with frames to spare nothing may be reported yet.
    harness_.step(2);
    EXPECT_TRUE(callback.heard.empty());
    sendFriend(2, 3, "f3", true);
    // A new list starts before the finished one is delivered: the finished one stays whole.
    sendFriend(0, 2, "g1");
    // Two frames although one answer is due: the second shows that the new list, with one of its
    // two friends, is not delivered early.
    harness_.step(2);
    ASSERT_EQ(callback.heard, std::vector<std::string>{"friends ok 3"});
    ASSERT_EQ(callback.friendLists[0].size(), 3u);
    EXPECT_EQ(callback.friendLists[0][0].id, "f1");
    EXPECT_TRUE(callback.friendLists[0][0].installed);
    EXPECT_FALSE(callback.friendLists[0][1].installed);
    EXPECT_EQ(callback.friendLists[0][2].id, "f3");
    EXPECT_EQ(callback.friendLists[0][2].name, "Full Name");

    sendFriend(1, 2, "g2");
    JString none("");
    // A failure needs no friends to be complete: count 0 with a false flag is reported by itself,
    // with an empty list.
    hostAnswers("notifyFriend", kFriend, jboolean(JNI_FALSE), jint(0), jint(0), jstring(none),
                jstring(none), jstring(none), jstring(none), jstring(none), jboolean(JNI_FALSE));
    harness_.step(2);
    EXPECT_EQ(callback.heard,
              (std::vector<std::string>{"friends ok 3", "friends ok 2", "friends failed 0"}));
    // g1 was sent while the first list still waited and g2 only after its delivery; both have to
    // end up in the second list.
    EXPECT_EQ(callback.friendLists[1][1].id, "g2");
}

TEST_F(TWFacebookTest, TheHostMayAnswerFromItsOwnThreads) {
    RecordingCallback callback;
    facebook_->setCallback(&callback);
    helperClass();  // bound on this thread, used from the others
    std::vector<std::thread> hosts;
    // Four threads with 25 answers each make the 100 events counted below.
    for (int t = 0; t < 4; ++t) {
        hosts.emplace_back([] {
            for (int i = 0; i < 25; ++i)
                hostAnswers("notifySessionChange", "(I)V", jint(0));
        });
    }
    // With all threads joined the queue is complete before the first frame, so 100 frames must
    // deliver exactly 100 events and leave none.
    for (auto& host : hosts)
        host.join();
    harness_.step(100);
    EXPECT_EQ(callback.heard.size(), 100u);
    EXPECT_EQ(facebook_->pendingEvents(), 0u);
}

TEST_F(TWFacebookTest, ABridgeMadeOnTheHostsThreadStartsDeliveringAtTheNextFrame) {
    TWFacebook* made = nullptr;
    std::thread host([&made] {
        JNIEnv* env = engine::JniHelper::getEnv();
        jobject helper = twkit_test::newSocialHelper();
        // Comes back with a reference owned by the caller, which the release at the end gives up.
        made = TWFacebook::createRetained(env, helper);
        // The request made below from the main thread still reaches the helper, so the bridge
        // cannot depend on this local reference.
        env->DeleteLocalRef(helper);
        made->notifySessionChange(1);
    });
    host.join();
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    // Creating the bridge off the main thread must not touch the scheduler at once; the attachment
    // waits for a frame.
    EXPECT_FALSE(scheduler->isUpdateScheduled(made));

    RecordingCallback callback;
    made->setCallback(&callback);
    made->requestMe();
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"requestMe()"});
    harness_.step();
    EXPECT_TRUE(scheduler->isUpdateScheduled(made));
    // By the end of this second frame the state sent from the host's thread, before there was any
    // callback, has been delivered.
    harness_.step();
    EXPECT_EQ(callback.heard, std::vector<std::string>{"state1"});
    made->release();
    // Once the last reference is gone the scheduler must have forgotten the bridge, or the next
    // frame would update a destroyed object.
    EXPECT_FALSE(scheduler->isUpdateScheduled(made));
}

}  // namespace
