// The colour table, the stored best score and the effects of Ice Cube Jump.
#include "minigames/icecubejump/Info.h"

#include "engine/services/UserDefaults.h"
#include "game/progress/SoundPlayer.h"

namespace icecubejump {

// Holds the game's shared data: a colour table filled once by init, a best score read from the
// user defaults at each call, and effects that are preloaded together and played one by one. init
// has to run before the colours are used, since the table starts empty.
std::vector<engine::Color3B> Info::allColors;
bool Info::initialized = false;

void Info::init() {
    if (initialized)
        return;
    allColors = {
        {216, 241, 255}, {255, 98, 105},  {109, 155, 67}, {255, 210, 48}, {247, 148, 55},
        {35, 60, 152},   {188, 110, 164}, {0, 112, 65},   {0, 150, 197},  {207, 0, 244},
    };
    Player::preload();
    initialized = true;
}

int Info::getBestScore() {
    return engine::UserDefaults::getInstance()->getIntForKey(kBestScoreKey, 0);
}

bool Info::addScore(int score) {
    // A tie is not a new best. With nothing stored the best reads as 0, so a score of 0 is not
    // saved either.
    if (getBestScore() >= score)
        return false;
    engine::UserDefaults::getInstance()->setIntForKey(kBestScoreKey, score);
    return true;
}

namespace {

constexpr const char* kFolder = "minigames/icecubejump/sounds";

void play(const char* name) {
    // The switch is checked at each play, so a change takes effect from the next sound.
    if (SoundPlayer::enabled)
        SoundPlayer::playEffect(name);
}

}  // namespace

void Player::preload() {
    for (const char* name :
         {"wins.mp3", "jump.mp3", "crash.mp3", "pop.mp3", "next.mp3", "bestscore.mp3"})
        SoundPlayer::preloadEffect(kFolder, name);
}

void Player::playWins() {
    play("wins.mp3");
}
void Player::playJump() {
    play("jump.mp3");
}
void Player::playCrash() {
    play("crash.mp3");
}
void Player::playPop() {
    play("pop.mp3");
}
void Player::playNext() {
    play("next.mp3");
}
void Player::playBestScore() {
    play("bestscore.mp3");
}

}  // namespace icecubejump
