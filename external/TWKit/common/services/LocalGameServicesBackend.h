// The game-services back end of the desktop host and the tests: everything stays in the process.
// Requests are answered in order on a worker thread of its own, as a remote service would answer;
// the answers it gives (sign-in outcome, stored scores, fetch status) can be set beforehand.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "external/TWKit/common/services/GameServicesBackend.h"

namespace gamesvc {

class LocalGameServicesBackend : public GameServicesBackend {
public:
    LocalGameServicesBackend();
    ~LocalGameServicesBackend() override;

    // ---- answers ----
    void setSignInStatus(AuthStatus status);
    void setFetchStatus(ResponseStatus status);
    void setScore(const std::string& leaderboardId, long long score);
    // While held, requests wait unanswered (as over a slow network); releasing answers them in
    // order.
    void holdAnswers(bool held);

    // ---- what was asked ----
    std::vector<std::pair<std::string, long long>> submittedScores() const;
    std::vector<std::string> unlockedAchievements() const;
    std::vector<ActivityReport> activityReports() const;
    // Blocks until every request made so far has been answered (or `timeoutMs` passed); false on
    // timeout.
    bool waitUntilIdle(int timeoutMs = 5000);

    // ---- GameServicesBackend ----
    void onActivity(const ActivityReport& report) override;
    void authorize(std::function<void(AuthStatus)> done) override;
    void signOut(std::function<void(AuthStatus)> done) override;
    void unlockAchievement(const std::string& id) override;
    void showAchievements(std::function<void(UIStatus)> done) override;
    void submitScore(const std::string& leaderboardId, long long score) override;
    void fetchScoreSummary(const std::string& leaderboardId, TimeSpan span, Collection collection,
                           std::function<void(const FetchScoreSummaryResponse&)> done) override;
    void showLeaderboards(std::function<void(UIStatus)> done) override;

private:
    void enqueue(std::function<void()> task);
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool held_ = false;
    bool stopping_ = false;

    AuthStatus signInStatus_ = AuthStatus::Valid;
    ResponseStatus fetchStatus_ = ResponseStatus::Valid;
    std::map<std::string, long long> scores_;
    std::vector<std::pair<std::string, long long>> submitted_;
    std::vector<std::string> unlocked_;
    std::vector<ActivityReport> reports_;

    std::thread worker_;  // last: starts once everything above exists
};

}  // namespace gamesvc
