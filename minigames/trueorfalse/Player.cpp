// The right-answer and wrong-answer jingles.
#include "minigames/trueorfalse/Player.h"

#include "game/progress/SoundPlayer.h"

namespace trueorfalse {

// Preloads the two answer jingles, which GameScene::init requests before play, and plays one per
// result; both play calls do nothing while SoundPlayer::enabled is false.
void Player::preload() {
    SoundPlayer::preloadEffect("minigames/trueorfalse/sounds", "false.mp3");
    SoundPlayer::preloadEffect("minigames/trueorfalse/sounds", "true.mp3");
}

void Player::playTrue() {
    if (SoundPlayer::enabled)
        SoundPlayer::playEffect("true.mp3");
}

void Player::playFalse() {
    if (SoundPlayer::enabled)
        SoundPlayer::playEffect("false.mp3");
}

}  // namespace trueorfalse
