// The game-services layer over the process's back end. Each request carries the session, so an
// answer arriving after its services object was destroyed finds it closed and is dropped.
#include "external/TWKit/common/services/GameServices.h"

#include "engine/base/Log.h"
#include "external/TWKit/common/services/GameServicesBackend.h"

namespace gamesvc {

namespace {

// Turns calls on a services object into requests to the current back end and passes the answers on
// to the caller's callbacks. Builder::create makes a Session that the services object, its two
// managers and the pending answers share. Its alive flag decides whether an answer is still
// delivered, and its authorized flag is what isAuthorized() reads. The activity hooks bypass the
// session: they reduce a host event to an ActivityReport and hand it straight to the back end.
std::atomic<JavaVM*> gVM{nullptr};

// Uses the back end installed at the moment of the call, creating the default if there is none
// yet. The codes stay 0 for events other than Result.
void report(ActivityEvent event, int requestCode = 0, int resultCode = 0) {
    backend()->onActivity({event, requestCode, resultCode});
}

// The started callback runs on the caller's thread before the request goes out; the finished one
// runs wherever the back end answers.
void runAuth(const std::shared_ptr<Session>& session, AuthOperation operation) {
    if (session->onAuthStarted)
        session->onAuthStarted(operation);
    auto finished = [session, operation](AuthStatus status) {
        if (!session->alive.load())
            return;
        // A sign-in answer sets the flag either way, so a failed attempt also clears an earlier
        // authorization. A failed sign-out, such as ErrorTimeout (-5), leaves it as it was. The
        // flag is written before the callback runs, so isAuthorized() already gives the new state
        // there.
        if (operation == AuthOperation::SignIn) {
            session->authorized.store(isSuccess(status));
        } else if (isSuccess(status)) {
            session->authorized.store(false);
        }
        if (session->onAuthFinished)
            session->onAuthFinished(operation, status);
    };
    if (operation == AuthOperation::SignIn) {
        backend()->authorize(std::move(finished));
    } else {
        backend()->signOut(std::move(finished));
    }
}

}  // namespace

void initialize(JavaVM* vm) {
    gVM.store(vm, std::memory_order_release);
}
JavaVM* javaVM() {
    return gVM.load(std::memory_order_acquire);
}

void onActivityCreated(jobject, jobject) {
    report(ActivityEvent::Created);
}
void onActivityStarted(jobject) {
    report(ActivityEvent::Started);
}
void onActivityResumed(jobject) {
    report(ActivityEvent::Resumed);
}
void onActivityPaused(jobject) {
    report(ActivityEvent::Paused);
}
void onActivityStopped(jobject) {
    report(ActivityEvent::Stopped);
}
void onActivitySaveInstanceState(jobject, jobject) {
    report(ActivityEvent::SaveInstanceState);
}
void onActivityDestroyed(jobject) {
    report(ActivityEvent::Destroyed);
}
void onActivityResult(jobject, int requestCode, int resultCode, jobject) {
    report(ActivityEvent::Result, requestCode, resultCode);
}

GameServices::Builder& GameServices::Builder::setDefaultOnLog(LogLevel level) {
    logLevel_ = level;
    return *this;
}

GameServices::Builder& GameServices::Builder::setOnAuthActionStarted(AuthStartedCallback callback) {
    onStarted_ = std::move(callback);
    return *this;
}

GameServices::Builder& GameServices::Builder::setOnAuthActionFinished(
    AuthFinishedCallback callback) {
    onFinished_ = std::move(callback);
    return *this;
}

std::unique_ptr<GameServices> GameServices::Builder::create(
    const PlatformConfiguration& configuration) {
    if (!configuration.valid()) {
        ENGINE_LOG_ERROR("game services: no activity in the platform configuration");
        return nullptr;
    }
    auto session = std::make_shared<Session>();
    // Copied, not moved, so one builder can create several services objects, each with its own
    // session.
    session->onAuthStarted = onStarted_;
    session->onAuthFinished = onFinished_;
    return std::unique_ptr<GameServices>(new GameServices(std::move(session), logLevel_));
}

// session_ is declared before the managers and so is initialized first; they copy the member
// because the parameter has been moved from by then.
GameServices::GameServices(std::shared_ptr<Session> session, LogLevel level)
    : session_(std::move(session)),
      logLevel_(level),
      achievements_(session_),
      leaderboards_(session_) {}

GameServices::~GameServices() {
    // Pending answers keep the Session in memory; those that check the flag after this store skip
    // their callbacks.
    session_->alive.store(false);
}

void GameServices::startAuthorizationUI() {
    runAuth(session_, AuthOperation::SignIn);
}
void GameServices::signOut() {
    runAuth(session_, AuthOperation::SignOut);
}
bool GameServices::isAuthorized() const {
    return session_->authorized.load();
}

void AchievementManager::unlock(const std::string& id) {
    backend()->unlockAchievement(id);
}

void AchievementManager::showAllUI(std::function<void(UIStatus)> done) {
    // Captures the session instead of this, since the manager may be gone when the answer comes.
    // An empty done is skipped.
    backend()->showAchievements([session = session_, done = std::move(done)](UIStatus status) {
        if (session->alive.load() && done)
            done(status);
    });
}

void LeaderboardManager::submitScore(const std::string& leaderboardId, long long score) {
    backend()->submitScore(leaderboardId, score);
}

void LeaderboardManager::fetchScoreSummary(const std::string& leaderboardId, TimeSpan span,
                                           Collection collection, SummaryCallback done) {
    backend()->fetchScoreSummary(
        leaderboardId, span, collection,
        [session = session_, done = std::move(done)](const FetchScoreSummaryResponse& response) {
            if (session->alive.load() && done)
                done(response);
        });
}

void LeaderboardManager::showAllUI(std::function<void(UIStatus)> done) {
    backend()->showLeaderboards([session = session_, done = std::move(done)](UIStatus status) {
        if (session->alive.load() && done)
            done(status);
    });
}

}  // namespace gamesvc
