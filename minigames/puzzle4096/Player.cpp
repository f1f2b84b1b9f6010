// Slide and merge sounds of the 4096 puzzle.
#include "minigames/puzzle4096/Player.h"

#include "game/progress/SoundPlayer.h"

namespace puzzle4096 {

void Player::preload() {
    SoundPlayer::preloadEffect("minigames/puzzle4096/sounds", "move.mp3");
    SoundPlayer::preloadEffect("minigames/puzzle4096/sounds", "hit.mp3");
}

void Player::playMove() {
    if (SoundPlayer::enabled)
        SoundPlayer::playEffect("move.mp3");
}

void Player::playHit() {
    if (SoundPlayer::enabled)
        SoundPlayer::playEffect("hit.mp3");
}

}  // namespace puzzle4096
