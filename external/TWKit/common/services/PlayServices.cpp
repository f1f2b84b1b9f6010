// The game-services and advertising facade. The services object is published atomically: the host
// makes it on its own thread, the game uses it on the rendering thread.
#include "external/TWKit/common/services/PlayServices.h"

#include <atomic>

#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"
#include "external/TWKit/common/events/NotificationManager.h"
#include "external/TWKit/common/host/ActivityBridge.h"

namespace tw {

namespace {

// Holds the process-wide services object and routes the game's service and advertising calls.
// createGameServices builds the object and stores it in the atomic slot, which is constructed on
// first use. Sign-in, achievement and leaderboard calls each load their own shared_ptr from that
// slot through requireServices, so the object stays alive for the length of the call even if a new
// one is stored meanwhile. Banner calls bypass the slot and go to Java methods of the host
// activity by name. Sign-in results return as notifications.
std::atomic<std::shared_ptr<gamesvc::GameServices>>& servicesSlot() {
    static std::atomic<std::shared_ptr<gamesvc::GameServices>> slot;
    return slot;
}

// A call that needs the services object before the host made it is a programming error.
std::shared_ptr<gamesvc::GameServices> requireServices(const char* what) {
    // Callers still test the returned pointer, so where the assertion does not stop the program a
    // missing object turns the call into a no-op, or into false for isSignIn.
    auto services = gameServices();
    ENGINE_ASSERT(services, what);
    return services;
}

}  // namespace

std::shared_ptr<gamesvc::GameServices> gameServices() {
    return servicesSlot().load();
}

void createGameServices(jobject activity, jobject savedState) {
    // The activity and the Java VM are handed to the layer first; the builder further down relies
    // on both, so this order must stay.
    gamesvc::onActivityCreated(activity, savedState);
    gamesvc::initialize(engine::JniHelper::getJavaVM());
    gamesvc::PlatformConfiguration configuration;
    configuration.setActivity(activity);
    std::shared_ptr<gamesvc::GameServices> services =
        gamesvc::GameServices::Builder()
            .setDefaultOnLog(gamesvc::LogLevel::Verbose)
            .setOnAuthActionStarted([](gamesvc::AuthOperation) {})
            .setOnAuthActionFinished(onAuthActionFinished)
            .create(configuration);
    // A failed build leaves the slot untouched: an object from an earlier activity stays
    // published, and without one gameServices() remains null.
    if (!services)
        return;
    // Threads that loaded the previous object keep it alive through their own shared_ptr; it is
    // destroyed when the last of them lets go.
    servicesSlot().store(std::move(services));
}

void onAuthActionFinished(gamesvc::AuthOperation operation, gamesvc::AuthStatus status) {
    // Other operations end here without an event, so listeners never take the end of a sign-out
    // for a sign-in result.
    if (operation != gamesvc::AuthOperation::SignIn)
        return;
    NotificationManager::instance()->postNotification(
        gamesvc::isSuccess(status) ? "EVENT_SIGNIN_OK" : "EVENT_SIGNIN_ERROR");
}

// ---- PlayServicesImpl ----

void PlayServicesImpl::signIn() {
    if (auto services = requireServices("signIn before the game services exist")) {
        services->startAuthorizationUI();
    }
}

bool PlayServicesImpl::isSignIn() {
    auto services = requireServices("isSignIn before the game services exist");
    // A missing services object counts as not signed in.
    return services && services->isAuthorized();
}

bool PlayServicesImpl::isInitialized() {
    return true;
}

bool PlayServicesImpl::isAvailable() {
    return callActivityBooleanMethod("isPlayServicesAvailable");
}

// ---- Achievements, Leaderboards, CloudSave ----

void Achievements::unlock(const std::string& id, float) {
    if (auto services = requireServices("unlock before the game services exist")) {
        services->achievements().unlock(id);
    }
}

void Achievements::showUI() {
    if (auto services = requireServices("showUI before the game services exist")) {
        // The callback is required by the call but empty: how the player closed the screen is not
        // reported to the game.
        services->achievements().showAllUI([](gamesvc::UIStatus) {});
    }
}

bool Achievements::isAvailable() {
    return true;
}

void Leaderboards::sendScore(std::string id, long long score) {
    if (auto services = requireServices("sendScore before the game services exist")) {
        services->leaderboards().submitScore(id, score);
    }
}

void Leaderboards::appendScore(std::string id, long long delta) {
    auto services = requireServices("appendScore before the game services exist");
    if (!services)
        return;
    // The manager is copied into the callback: it shares the session, not the services object.
    gamesvc::LeaderboardManager manager = services->leaderboards();
    // The answer arrives through the callback, possibly after appendScore has returned, so the
    // lambda holds copies of the manager, the id and the delta instead of references to them.
    manager.fetchScoreSummary(
        id, gamesvc::TimeSpan::AllTime, gamesvc::Collection::Public,
        [manager, id, delta](const gamesvc::FetchScoreSummaryResponse& response) mutable {
            // A failed fetch holds no score; adding the delta to it would replace the player's
            // score with the delta alone.
            if (!gamesvc::isSuccess(response.status) || !response.data.valid) {
                ENGINE_LOG_WARN("appendScore: no score summary for %s (status %d); not submitted",
                                id.c_str(), static_cast<int>(response.status));
                return;
            }
            // The sum is formed in unsigned arithmetic because signed overflow would be undefined;
            // an extreme total wraps instead. A stored score of 1200 with a delta of 50 submits
            // 1250, and a negative delta of -50 submits 1150.
            const auto sum = static_cast<long long>(
                static_cast<unsigned long long>(response.data.currentPlayerScore) +
                static_cast<unsigned long long>(delta));
            manager.submitScore(id, sum);
        });
}

void Leaderboards::showUI() {
    if (auto services = requireServices("showUI before the game services exist")) {
        services->leaderboards().showAllUI([](gamesvc::UIStatus) {});
    }
}

void CloudSave::load(const std::string&) {}
void CloudSave::save(const std::string&, const std::string&) {}

// ---- advertising ----

void AdsAmazon::showBanner() {
    // Showing and hiding share one Java method and differ only in the flag. The name is looked up
    // at run time, so renaming it on the Java side breaks this without a compile error.
    callActivityVoidMethod("setAmazonBannerVisible", true);
}
void AdsAmazon::hideBanner() {
    callActivityVoidMethod("setAmazonBannerVisible", false);
}
void AdsAmazon::showFullscreenBanner() {
    callActivityVoidMethod("showAmazonBannerFullscreen");
}

void AdsGoogleAdmob::showBanner() {
    callActivityVoidMethod("setGoogleAdmobBannerVisible", true);
}
void AdsGoogleAdmob::hideBanner() {
    callActivityVoidMethod("setGoogleAdmobBannerVisible", false);
}
void AdsGoogleAdmob::requestFullscreenBanner() {
    // Full-screen banners of this network take two calls, a request and a later show, where
    // AdsAmazon has a single one.
    callActivityVoidMethod("requestGoogleAdmobBannerFullscreen");
}
void AdsGoogleAdmob::showFullscreenBanner() {
    callActivityVoidMethod("showGoogleAdmobBannerFullscreen");
}

// ---- PlayServices ----

PlayServices* PlayServices::instance() {
    // Created on first use, with initialisation the language makes thread-safe, and never deleted
    // here, so the pointer stays usable during static destruction.
    static PlayServices* services = new PlayServices();
    return services;
}

// impl is owned by this object alone and is never null, so the forwarding methods below use it
// unchecked.
PlayServices::PlayServices() : impl(new PlayServicesImpl()) {}
PlayServices::~PlayServices() {
    delete impl;
}

void PlayServices::signIn() {
    impl->signIn();
}
bool PlayServices::isSignIn() {
    return impl->isSignIn();
}
bool PlayServices::isAvailable() {
    return impl->isAvailable();
}
bool PlayServices::isInitialized() {
    return impl->isInitialized();
}

}  // namespace tw

void ShowBanner() {
    // The member `ads` is an AdsAmazon, so these three global functions reach that network only;
    // AdsGoogleAdmob is not a member of PlayServices.
    tw::PlayServices::instance()->ads.showBanner();
}
void HideBanner() {
    tw::PlayServices::instance()->ads.hideBanner();
}
void ShowFullScreenBanner() {
    tw::PlayServices::instance()->ads.showFullscreenBanner();
}
