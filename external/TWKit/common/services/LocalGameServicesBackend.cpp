// In-process game services answering on a worker thread, and the process's choice of back end.
#include "external/TWKit/common/services/LocalGameServicesBackend.h"

#include <atomic>
#include <chrono>

namespace gamesvc {

namespace {

// Plays a game service inside the process: a request becomes a queued task, and one worker thread
// runs the tasks in order, answering from values set beforehand or by earlier requests. backend()
// hands out the installed back end or builds a local one when the slot is empty. One mutex guards
// the queue, its flags and the recorded data; callbacks run with it released so that they may call
// the back end again. Destruction runs what is still queued, then joins the worker.
std::atomic<std::shared_ptr<GameServicesBackend>>& backendSlot() {
    static std::atomic<std::shared_ptr<GameServicesBackend>> slot;
    return slot;
}

}  // namespace

void setBackend(std::shared_ptr<GameServicesBackend> replacement) {
    // Storing null only empties the slot; the next backend() call builds a new default, without
    // the scores or records of the previous one.
    backendSlot().store(std::move(replacement));
}

std::shared_ptr<GameServicesBackend> backend() {
    std::shared_ptr<GameServicesBackend> current = backendSlot().load();
    if (current)
        return current;
    auto fresh = std::shared_ptr<GameServicesBackend>(std::make_shared<LocalGameServicesBackend>());
    // Another thread may have installed one meanwhile; keep whichever came first.
    if (backendSlot().compare_exchange_strong(current, fresh))
        return fresh;
    // The failed exchange has loaded the back end installed meanwhile into current. The unused
    // fresh one is destroyed on return, which joins its idle worker.
    return current;
}

LocalGameServicesBackend::LocalGameServicesBackend() : worker_([this] { run(); }) {}

LocalGameServicesBackend::~LocalGameServicesBackend() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex so the worker cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void LocalGameServicesBackend::setSignInStatus(AuthStatus status) {
    std::lock_guard<std::mutex> lock(mutex_);
    signInStatus_ = status;
}

void LocalGameServicesBackend::setFetchStatus(ResponseStatus status) {
    std::lock_guard<std::mutex> lock(mutex_);
    fetchStatus_ = status;
}

void LocalGameServicesBackend::setScore(const std::string& leaderboardId, long long score) {
    std::lock_guard<std::mutex> lock(mutex_);
    scores_[leaderboardId] = score;
}

void LocalGameServicesBackend::holdAnswers(bool held) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = held;
    }
    wake_.notify_all();
}

std::vector<std::pair<std::string, long long>> LocalGameServicesBackend::submittedScores() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return submitted_;
}

std::vector<std::string> LocalGameServicesBackend::unlockedAchievements() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return unlocked_;
}

std::vector<ActivityReport> LocalGameServicesBackend::activityReports() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return reports_;
}

bool LocalGameServicesBackend::waitUntilIdle(int timeoutMs) {
    std::unique_lock<std::mutex> lock(mutex_);
    // While answers are held, queued requests do not count and only a running task prevents
    // idleness. From inside a callback this cannot succeed, as busy_ stays true until the task
    // returns.
    return idle_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                          [this] { return (held_ || tasks_.empty()) && !busy_; });
}

void LocalGameServicesBackend::enqueue(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void LocalGameServicesBackend::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Stopping overrides holding, so held requests are still answered during destruction.
        wake_.wait(lock, [this] { return stopping_ || (!held_ && !tasks_.empty()); });
        if (tasks_.empty())
            return;  // stopping with nothing left
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        busy_ = true;
        // Tasks lock mutex_ themselves, so running one with it held would deadlock.
        lock.unlock();
        task();
        lock.lock();
        busy_ = false;
        if (tasks_.empty())
            idle_.notify_all();
    }
}

void LocalGameServicesBackend::onActivity(const ActivityReport& report) {
    // Recorded at once on the caller's thread, not queued, so reports appear even while answers
    // are held.
    std::lock_guard<std::mutex> lock(mutex_);
    reports_.push_back(report);
}

void LocalGameServicesBackend::authorize(std::function<void(AuthStatus)> done) {
    enqueue([this, done = std::move(done)] {
        AuthStatus status;
        {
            // Read when the request is answered, not when it is made: a status set while answers
            // are held applies to the sign-ins waiting.
            std::lock_guard<std::mutex> lock(mutex_);
            status = signInStatus_;
        }
        if (done)
            done(status);
    });
}

void LocalGameServicesBackend::signOut(std::function<void(AuthStatus)> done) {
    enqueue([done = std::move(done)] {
        if (done)
            done(AuthStatus::Valid);
    });
}

void LocalGameServicesBackend::unlockAchievement(const std::string& id) {
    enqueue([this, id] {
        std::lock_guard<std::mutex> lock(mutex_);
        unlocked_.push_back(id);
    });
}

void LocalGameServicesBackend::showAchievements(std::function<void(UIStatus)> done) {
    enqueue([done = std::move(done)] {
        if (done)
            done(UIStatus::Valid);
    });
}

void LocalGameServicesBackend::submitScore(const std::string& leaderboardId, long long score) {
    enqueue([this, leaderboardId, score] {
        std::lock_guard<std::mutex> lock(mutex_);
        // Each submission is recorded, but the stored score is simply the latest: 500 followed by
        // 300 leaves 300.
        submitted_.emplace_back(leaderboardId, score);
        scores_[leaderboardId] = score;
    });
}

void LocalGameServicesBackend::fetchScoreSummary(
    const std::string& leaderboardId, TimeSpan, Collection,
    std::function<void(const FetchScoreSummaryResponse&)> done) {
    enqueue([this, leaderboardId, done = std::move(done)] {
        FetchScoreSummaryResponse response;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            response.status = fetchStatus_;
            response.data.leaderboardId = leaderboardId;
            // ValidButStale (2) counts as success too. A leaderboard without a stored score then
            // gives a valid summary of 0, while ErrorTimeout (-5) leaves valid false. Time span
            // and collection do not affect the result.
            if (isSuccess(fetchStatus_)) {
                auto it = scores_.find(leaderboardId);
                response.data.valid = true;
                response.data.currentPlayerScore = it == scores_.end() ? 0 : it->second;
            }
        }
        if (done)
            done(response);
    });
}

void LocalGameServicesBackend::showLeaderboards(std::function<void(UIStatus)> done) {
    enqueue([done = std::move(done)] {
        if (done)
            done(UIStatus::Valid);
    });
}

}  // namespace gamesvc
