// Sound effects through the engine's audio engine, played from copies in the writable folder.
#include "game/progress/SoundPlayer.h"

#include <cstring>
#include <optional>

#include "engine/base/Log.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/DurableFile.h"
#include "engine/services/FileUtils.h"

// Keeps a copy of each packaged effect in the writable folder and plays from that copy. preload()
// sends the listed names through preloadEffect(), which compares asset and copy, rewrites the copy
// when they differ, and hands its path to the audio engine. The named play methods all go through
// playEffect(), which builds the same path with copyPath(), so an effect needs its copy made
// before it can be heard.
bool SoundPlayer::enabled = true;

namespace {

constexpr const char* kFolder = "sounds";
constexpr const char* kClick = "click.mp3";
constexpr const char* kSwoosh = "swoosh.mp3";
constexpr const char* kFailTouch = "failtouch.mp3";
constexpr const char* kGoodTouch = "goodtouch.mp3";
constexpr const char* kStep = "step.mp3";
constexpr const char* kGamewins = "gamewins.mp3";
constexpr const char* kCorrect = "correct.mp3";
constexpr const char* kGameOver = "gameover.mp3";
constexpr const char* kWelcome = "welcome.mp3";
constexpr const char* kTick = "tick.mp3";
constexpr const char* kBulk = "bulk.mp3";

// The asset's folder is not part of the path, so effects from different folders need different
// file names: two called "step.mp3" would share one copy.
std::string copyPath(const std::string& name) {
    return engine::FileUtils::getInstance()->getWritablePath() + name;
}

}  // namespace

void SoundPlayer::preload() {
    engine::AudioEngine::getInstance()->preloadBackgroundMusic("sounds/bg.mp3");
    // A new effect belongs in this list as well as in its own play method, or preload() makes no
    // copy for it.
    for (const char* name : {kClick, kSwoosh, kFailTouch, kGoodTouch, kStep, kGamewins, kCorrect,
                             kGameOver, kWelcome, kTick, kBulk}) {
        preloadEffect(kFolder, name);
    }
}

void SoundPlayer::preloadEffect(const std::string& folder, const std::string& name) {
    const std::string asset = folder + "/" + name;
    const std::string target = copyPath(name);
    std::optional<std::string> bytes = engine::FileUtils::getInstance()->getContents(asset, true);
    if (!bytes) {
        ENGINE_LOG_WARN("sound: asset %s is missing; the effect stays silent", asset.c_str());
    } else {
        // A copy that is already right is left alone: nothing to lose on a full disk, and no
        // write at every title menu. A new one replaces the old only once it is whole.
        const engine::FileReadResult copy = engine::DurableFile::read(target, bytes->size());
        int error = 0;
        // The read is capped at the asset's size, so a longer copy does not count as read and is
        // replaced without comparing. replace() runs only when the copy is unusable or differs, so
        // the warning below means a failed write.
        if ((!copy.isRead() || copy.data != *bytes) &&
            !engine::DurableFile::replace(target, *bytes, &error)) {
            ENGINE_LOG_WARN("sound: cannot write %s: %s; %s", target.c_str(), std::strerror(error),
                            copy.isRead() ? "the earlier copy plays" : "the effect stays silent");
        }
    }
    // Reached after a failed write too, so that an earlier copy still gets loaded.
    engine::AudioEngine::getInstance()->preloadEffect(target);
}

void SoundPlayer::playEffect(const std::string& name) {
    if (!enabled)
        return;
    engine::AudioEngine::getInstance()->playEffect(copyPath(name), false);
}

void SoundPlayer::playClick() {
    playEffect(kClick);
}
void SoundPlayer::playSwoosh() {
    playEffect(kSwoosh);
}
void SoundPlayer::playFailTouch() {
    playEffect(kFailTouch);
}
void SoundPlayer::playGoodTouch() {
    playEffect(kGoodTouch);
}
void SoundPlayer::playStep() {
    playEffect(kStep);
}
void SoundPlayer::playGamewins() {
    playEffect(kGamewins);
}
void SoundPlayer::playCorrect() {
    playEffect(kCorrect);
}
void SoundPlayer::playGameOver() {
    playEffect(kGameOver);
}
void SoundPlayer::playWelcome() {
    playEffect(kWelcome);
}
void SoundPlayer::playTick() {
    playEffect(kTick);
}
void SoundPlayer::playBulk() {
    playEffect(kBulk);
}
