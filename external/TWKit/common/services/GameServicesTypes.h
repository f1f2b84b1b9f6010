// Values shared by the game-services layer and its back ends: operations, result codes and
// score summaries. Positive result codes are successes.
#pragma once

#include <string>

namespace gamesvc {

enum class LogLevel { Verbose = 1, Info = 2, Warning = 3, Error = 4 };

enum class AuthOperation { SignIn = 1, SignOut = 2 };

enum class AuthStatus {
    Valid = 1,
    ErrorInternal = -2,
    ErrorNotAuthorized = -3,
    ErrorVersionUpdateRequired = -4,
    ErrorTimeout = -5,
};

enum class ResponseStatus {
    Valid = 1,
    ValidButStale = 2,
    ErrorLicenseCheckFailed = -1,
    ErrorInternal = -2,
    ErrorNotAuthorized = -3,
    ErrorVersionUpdateRequired = -4,
    ErrorTimeout = -5,
};

enum class UIStatus { Valid = 1, ErrorInternal = -2, ErrorNotAuthorized = -3, ErrorCanceled = -6 };

inline bool isSuccess(AuthStatus status) {
    return static_cast<int>(status) > 0;
}
inline bool isSuccess(ResponseStatus status) {
    return static_cast<int>(status) > 0;
}
inline bool isSuccess(UIStatus status) {
    return static_cast<int>(status) > 0;
}

enum class TimeSpan { Daily = 1, Weekly = 2, AllTime = 3 };
enum class Collection { Public = 1, Social = 2 };

struct ScoreSummary {
    std::string leaderboardId;
    bool valid = false;
    long long currentPlayerScore = 0;
};

struct FetchScoreSummaryResponse {
    ResponseStatus status = ResponseStatus::ErrorInternal;
    ScoreSummary data;
};

// What the host's activity reported; forwarded to the back end.
enum class ActivityEvent {
    Created,
    Started,
    Resumed,
    Paused,
    Stopped,
    SaveInstanceState,
    Destroyed,
    Result
};

struct ActivityReport {
    ActivityEvent event = ActivityEvent::Created;
    int requestCode = 0;  // Result only
    int resultCode = 0;   // Result only
};

}  // namespace gamesvc
