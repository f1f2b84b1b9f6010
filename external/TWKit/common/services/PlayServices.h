// The game's one entry to on-line game services (sign-in, achievements, leaderboards, cloud
// saves) and to advertising. Game services go through the services object made when the host's
// activity is created; advertising goes to the host's activity.
#pragma once

#include <jni.h>

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "external/TWKit/common/services/GameServices.h"

namespace tw {

class PlayServicesImpl {
public:
    void signIn();
    bool isSignIn();
    bool isInitialized();
    // Asks the host activity; false when it cannot be asked.
    bool isAvailable();
};

class Achievements {
public:
    // Unlocks outright; progress is not reported.
    void unlock(const std::string& id, float progress);
    void showUI();
    bool isAvailable();
};

class Leaderboards {
public:
    void sendScore(std::string id, long long score);
    // Adds `delta` to the player's all-time score once the service has told it; nothing is
    // submitted when the service cannot.
    void appendScore(std::string id, long long delta);
    void showUI();
};

class CloudSave {
public:
    void load(const std::string& key);
    void save(const std::string& key, const std::string& data);
};

// Banners of the host's first ad network.
class AdsAmazon {
public:
    void showBanner();
    void hideBanner();
    void showFullscreenBanner();
};

// Banners of the host's second ad network.
class AdsGoogleAdmob {
public:
    void showBanner();
    void hideBanner();
    void requestFullscreenBanner();
    void showFullscreenBanner();
};

class PlayServices : public engine::Ref {
public:
    static PlayServices* instance();

    void signIn();
    bool isSignIn();
    bool isAvailable();
    bool isInitialized();

    Achievements achievements;
    Leaderboards leaderboards;
    CloudSave cloudSave;
    AdsAmazon ads;

private:
    PlayServices();
    ~PlayServices() override;

    PlayServicesImpl* impl;
};

// The services object; null until the host's activity has been created. Shared so that a
// re-created activity can replace it while another thread is still using the old one.
std::shared_ptr<gamesvc::GameServices> gameServices();

// The work of nativeOnActivityCreated: hands the activity to the layer and builds the services
// object (replacing an older one).
void createGameServices(jobject activity, jobject savedState);
// Sign-in results become the named events "EVENT_SIGNIN_OK" / "EVENT_SIGNIN_ERROR".
void onAuthActionFinished(gamesvc::AuthOperation operation, gamesvc::AuthStatus status);

}  // namespace tw

// The screens' advertising calls.
void ShowBanner();
void HideBanner();
void ShowFullScreenBanner();
