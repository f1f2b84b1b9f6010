// Sound effects of the brain-training games, through the main game's sound helper so the sound
// switch of the settings applies to them too.
#include "braintraining/SFX.h"

#include "game/progress/SoundPlayer.h"

namespace {

constexpr const char* kFolder = "minigames/braintraining/sfx";
bool preloaded = false;

}  // namespace

void SFX::preload() {
    if (preloaded)
        return;
    preloaded = true;
    for (const char* name : {"ok.mp3", "tap.mp3", "timeout.mp3", "no.mp3"})
        SoundPlayer::preloadEffect(kFolder, name);
}

void SFX::playClick() {
    SoundPlayer::playClick();
}

void SFX::playOk() {
    SoundPlayer::playEffect("ok.mp3");
}

void SFX::playCellTap() {
    SoundPlayer::playEffect("tap.mp3");
}

void SFX::playTimerTick() {
    SoundPlayer::playTick();
}

void SFX::playTimeOut() {
    SoundPlayer::playEffect("timeout.mp3");
}

void SFX::playFail() {
    SoundPlayer::playEffect("no.mp3");
}
