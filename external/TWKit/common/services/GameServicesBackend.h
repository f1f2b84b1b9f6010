// Where the game-services layer sends its requests. The back end answers on its own thread; the
// callbacks it is given may be called from there. One back end serves the process; the default is
// the in-process LocalGameServicesBackend.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "external/TWKit/common/services/GameServicesTypes.h"

namespace gamesvc {

class GameServicesBackend {
public:
    virtual ~GameServicesBackend() = default;

    virtual void onActivity(const ActivityReport& report) = 0;
    virtual void authorize(std::function<void(AuthStatus)> done) = 0;
    virtual void signOut(std::function<void(AuthStatus)> done) = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void showAchievements(std::function<void(UIStatus)> done) = 0;
    virtual void submitScore(const std::string& leaderboardId, long long score) = 0;
    virtual void fetchScoreSummary(const std::string& leaderboardId, TimeSpan span,
                                   Collection collection,
                                   std::function<void(const FetchScoreSummaryResponse&)> done) = 0;
    virtual void showLeaderboards(std::function<void(UIStatus)> done) = 0;
};

// Any thread. A null back end restores the default.
void setBackend(std::shared_ptr<GameServicesBackend> replacement);
std::shared_ptr<GameServicesBackend> backend();

}  // namespace gamesvc
