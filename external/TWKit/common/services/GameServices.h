// The game's own small game-services layer: sign-in, achievements and leaderboards with score
// summaries, and the activity hooks the host's lifecycle is forwarded to. Requests go to the
// process's back end (GameServicesBackend.h) and their answers arrive on the back end's thread.
#pragma once

#include <jni.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "external/TWKit/common/services/GameServicesTypes.h"

namespace gamesvc {

// The VM the layer works with; set before the first activity hook.
void initialize(JavaVM* vm);
JavaVM* javaVM();

void onActivityCreated(jobject activity, jobject savedState);
void onActivityStarted(jobject activity);
void onActivityResumed(jobject activity);
void onActivityPaused(jobject activity);
void onActivityStopped(jobject activity);
void onActivitySaveInstanceState(jobject activity, jobject outState);
void onActivityDestroyed(jobject activity);
void onActivityResult(jobject activity, int requestCode, int resultCode, jobject result);

class PlatformConfiguration {
public:
    PlatformConfiguration& setActivity(jobject activity) {
        activity_ = activity;
        return *this;
    }
    jobject activity() const { return activity_; }
    bool valid() const { return activity_ != nullptr; }

private:
    jobject activity_ = nullptr;  // not held past create()
};

using AuthStartedCallback = std::function<void(AuthOperation)>;
using AuthFinishedCallback = std::function<void(AuthOperation, AuthStatus)>;

// What a services object and its pending answers share; answers that arrive after the object
// is gone are dropped.
struct Session {
    AuthStartedCallback onAuthStarted;
    AuthFinishedCallback onAuthFinished;
    std::atomic<bool> authorized{false};
    std::atomic<bool> alive{true};
};

class AchievementManager {
public:
    explicit AchievementManager(std::shared_ptr<Session> session) : session_(std::move(session)) {}
    void unlock(const std::string& id);
    void showAllUI(std::function<void(UIStatus)> done);

private:
    std::shared_ptr<Session> session_;
};

class LeaderboardManager {
public:
    using SummaryCallback = std::function<void(const FetchScoreSummaryResponse&)>;

    explicit LeaderboardManager(std::shared_ptr<Session> session) : session_(std::move(session)) {}
    void submitScore(const std::string& leaderboardId, long long score);
    void fetchScoreSummary(const std::string& leaderboardId, TimeSpan span, Collection collection,
                           SummaryCallback done);
    void showAllUI(std::function<void(UIStatus)> done);

private:
    std::shared_ptr<Session> session_;
};

class GameServices {
public:
    class Builder {
    public:
        Builder& setDefaultOnLog(LogLevel level);
        Builder& setOnAuthActionStarted(AuthStartedCallback callback);
        Builder& setOnAuthActionFinished(AuthFinishedCallback callback);
        // Null without an activity in the configuration.
        std::unique_ptr<GameServices> create(const PlatformConfiguration& configuration);

    private:
        LogLevel logLevel_ = LogLevel::Info;
        AuthStartedCallback onStarted_;
        AuthFinishedCallback onFinished_;
    };

    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // Starts a sign-in; the auth callbacks report it (from the back end's thread).
    void startAuthorizationUI();
    void signOut();
    bool isAuthorized() const;

    AchievementManager& achievements() { return achievements_; }
    LeaderboardManager& leaderboards() { return leaderboards_; }

private:
    GameServices(std::shared_ptr<Session> session, LogLevel level);

    std::shared_ptr<Session> session_;
    LogLevel logLevel_;
    AchievementManager achievements_;
    LeaderboardManager leaderboards_;
};

}  // namespace gamesvc
