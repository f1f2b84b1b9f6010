// Game services through the facade with the in-process back end answering on its own thread:
// sign-in results become named events, scores are added to what the service reports, and the
// activity's creation builds (and rebuilds) the services object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "external/TWKit/common/events/NotificationManager.h"
#include "external/TWKit/common/services/LocalGameServicesBackend.h"
#include "external/TWKit/common/services/PlayServices.h"
#include "tests/support/TestDirector.h"
#include "tests/twkit/JavaHost.h"

extern "C" {
// The second object is the saved state, which these tests pass as null.
JNIEXPORT void JNICALL Java_com_tarnwick_BaseGameActivity_nativeOnActivityCreated(JNIEnv*, jclass,
                                                                                  jobject, jobject);
}

using gamesvc::AuthStatus;
using gamesvc::ResponseStatus;
using Scores = std::vector<std::pair<std::string, long long>>;

namespace {

// Takes the event name as an argument because the same listener is registered for two events, each
// through a lambda that supplies its own name.
class SignInListener : public engine::Ref {
public:
    void heard(const char* name) { events.push_back(name); }
    std::vector<std::string> events;
};

// The services facade and the notification manager are shared by the whole process, so each test
// installs a new back end and builds a new services object behind the facade.
class PlayServicesTest : public testing::Test {
protected:
    void SetUp() override {
        // Installed before createServices, so that the services object built there works with this
        // test's back end.
        gamesvc::setBackend(backend);
        twkit_test::initHost();
        createServices();
        auto* manager = tw::NotificationManager::instance();
        manager->attachToScheduler();
        manager->addObserver(
            listener, [this](engine::Ref*) { listener->heard("EVENT_SIGNIN_OK"); },
            "EVENT_SIGNIN_OK");
        manager->addObserver(
            listener, [this](engine::Ref*) { listener->heard("EVENT_SIGNIN_ERROR"); },
            "EVENT_SIGNIN_ERROR");
    }
    void TearDown() override {
        // The observers capture the fixture and the listener, so they and anything still queued
        // have to go before the listener is released.
        tw::NotificationManager::instance()->removeAllObservers(listener);
        listener->release();
        gamesvc::setBackend(nullptr);
    }
    // Plays the part of the host creating its activity. A second call in the same test acts as a
    // recreated activity and replaces the services object.
    void createServices() {
        JNIEnv* env = twkit_test::env();
        jobject activity = twkit_test::newGameActivity();
        Java_com_tarnwick_BaseGameActivity_nativeOnActivityCreated(env, nullptr, activity, nullptr);
        env->DeleteLocalRef(activity);
    }
    // Lets the back end answer, then runs frames for the queued events.
    void settle(int frames = 3) {
        // The answers come on the back end's own thread, so frames run too early could find
        // nothing queued yet. The assertion ends only this helper, not the test that called it.
        ASSERT_TRUE(backend->waitUntilIdle());
        // One event is delivered per frame, so the default of three leaves room for more than a
        // test expects. With 0 frames settle only waits for the answers, which is enough for
        // scores and achievements.
        harness.step(frames);
    }

    testing_support::TestDirector harness;
    // Shared with the installed back end setting; the fixture's reference lets the tests steer it
    // and read what was submitted.
    std::shared_ptr<gamesvc::LocalGameServicesBackend> backend =
        std::make_shared<gamesvc::LocalGameServicesBackend>();
    SignInListener* listener = new SignInListener;
    // The facade stays the same object when the activity is recreated, so this pointer remains
    // good while the services behind it change.
    tw::PlayServices* services = tw::PlayServices::instance();
};

TEST_F(PlayServicesTest, SignInResultsBecomeNamedEventsAndSignOutPostsNothing) {
    backend->setSignInStatus(AuthStatus::ErrorTimeout);
    services->signIn();
    settle();
    EXPECT_EQ(listener->events, std::vector<std::string>{"EVENT_SIGNIN_ERROR"});
    EXPECT_FALSE(services->isSignIn());

    backend->setSignInStatus(AuthStatus::Valid);
    services->signIn();
    settle();
    // The earlier error is still in the list, so only the last entry belongs to this sign-in.
    EXPECT_EQ(listener->events.back(), "EVENT_SIGNIN_OK");
    EXPECT_TRUE(services->isSignIn());

    tw::gameServices()->signOut();
    // The frames run here as well, so an event wrongly posted by the sign-out would be delivered
    // and counted below.
    settle();
    EXPECT_EQ(listener->events.size(), 2u);
    EXPECT_FALSE(services->isSignIn());
}

TEST_F(PlayServicesTest, AppendScoreAddsToTheReportedScoreOnlyWhenTheServiceAnswered) {
    backend->setScore("leaderboard_total", 20);
    services->leaderboards.appendScore("leaderboard_total", 5);
    settle(0);
    // The reported 20 plus the appended 5 gives one submission of 25.
    EXPECT_EQ(backend->submittedScores(), (Scores{{"leaderboard_total", 25}}));

    // A failed fetch carries no score: nothing is submitted and the 25 stays.
    backend->setFetchStatus(ResponseStatus::ErrorTimeout);
    services->leaderboards.appendScore("leaderboard_total", 5);
    settle(0);
    EXPECT_EQ(backend->submittedScores().size(), 1u);

    // A stale score still counts as an answer, unlike the timeout above. The back end now reports
    // the 25 submitted earlier, so adding -30 submits -5, which shows that totals below zero are
    // not clamped.
    backend->setFetchStatus(ResponseStatus::ValidButStale);
    services->leaderboards.appendScore("leaderboard_total", -30);
    settle(0);
    // Sends the value as it is, without adding it to a reported score. 1LL << 40 does not fit in
    // 32 bits, so a narrowing on the way would show.
    services->leaderboards.sendScore("leaderboard_best", 1LL << 40);
    settle(0);
    EXPECT_EQ(backend->submittedScores(), (Scores{{"leaderboard_total", 25},
                                                  {"leaderboard_total", -5},
                                                  {"leaderboard_best", 1LL << 40}}));
}

TEST_F(PlayServicesTest, UnlockIgnoresProgress) {
    // A progress of 0.1, and even 0.0 below, unlocks the achievement completely.
    services->achievements.unlock("first_level", 0.1f);
    services->achievements.unlock("all_levels", 0.0f);
    settle(0);
    EXPECT_EQ(backend->unlockedAchievements(),
              (std::vector<std::string>{"first_level", "all_levels"}));
    EXPECT_TRUE(services->achievements.isAvailable());
}

TEST_F(PlayServicesTest, ARecreatedActivityReplacesTheServicesAndDropsTheOldAnswers) {
    // A weak reference, so that the test does not itself keep the old object alive and can tell
    // when it is gone.
    std::weak_ptr<gamesvc::GameServices> old = tw::gameServices();
    backend->setScore("leaderboard_total", 20);
    // Held back before the requests are made, so that both are certain to be unanswered when the
    // activity is recreated.
    backend->holdAnswers(true);
    services->leaderboards.appendScore("leaderboard_total", 5);
    services->signIn();
    createServices();
    // The two waiting requests must not own the services object, or it would still be alive here.
    EXPECT_TRUE(old.expired());
    ASSERT_NE(tw::gameServices(), nullptr);
    // The late answers arrive now, when the object that asked for them no longer exists. Settling
    // with frames gives a wrongly posted event the chance to show.
    backend->holdAnswers(false);
    settle();
    // Both answers belonged to the old object: dropped, neither posted nor submitted.
    EXPECT_TRUE(listener->events.empty());
    EXPECT_TRUE(backend->submittedScores().empty());
    EXPECT_FALSE(services->isSignIn());

    // The new object works as usual.
    services->signIn();
    settle();
    EXPECT_EQ(listener->events, std::vector<std::string>{"EVENT_SIGNIN_OK"});
}

}  // namespace
