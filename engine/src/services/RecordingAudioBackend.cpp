// The recording audio backend: keeps just enough state to answer isBackgroundMusicPlaying.
#include "engine/services/RecordingAudioBackend.h"

namespace engine {

// Turns each audio request into a Call stamped with the current clock time and appends it to
// calls_, without making any sound. The music controls record first and then adjust two flags,
// playing and paused, which together answer whether music is heard. Effects keep no playing state;
// they only get rising ids.
void RecordingAudioBackend::record(Kind kind, const std::string& file, bool loop, unsigned id) {
    calls_.push_back(Call{kind, file, loop, id, Clock::current().now()});
}

void RecordingAudioBackend::preloadBackgroundMusic(const std::string& path) {
    record(Kind::PreloadMusic, path);
}

void RecordingAudioBackend::playBackgroundMusic(const std::string& path, bool loop) {
    record(Kind::PlayMusic, path, loop);
    musicPlaying_ = true;
    musicPaused_ = false;
}

void RecordingAudioBackend::pauseBackgroundMusic() {
    record(Kind::PauseMusic);
    // Pausing with no music started leaves the flag false, so paused is only ever true together
    // with playing.
    musicPaused_ = musicPlaying_;
}

void RecordingAudioBackend::resumeBackgroundMusic() {
    record(Kind::ResumeMusic);
    musicPaused_ = false;
}

void RecordingAudioBackend::stopBackgroundMusic() {
    record(Kind::StopMusic);
    musicPlaying_ = false;
    musicPaused_ = false;
}

bool RecordingAudioBackend::isBackgroundMusicPlaying() const {
    return musicPlaying_ && !musicPaused_;
}

void RecordingAudioBackend::preloadEffect(const std::string& path) {
    record(Kind::PreloadEffect, path);
}

unsigned RecordingAudioBackend::playEffect(const std::string& path, bool loop) {
    const unsigned id = nextEffectId_++;
    record(Kind::PlayEffect, path, loop, id);
    return id;
}

void RecordingAudioBackend::stopEffect(unsigned id) {
    record(Kind::StopEffect, "", false, id);
}

void RecordingAudioBackend::unloadEffect(const std::string& path) {
    record(Kind::UnloadEffect, path);
}

// The matches are copies in the order the calls were made, so later recording does not disturb a
// list already returned.
std::vector<RecordingAudioBackend::Call> RecordingAudioBackend::callsOf(Kind kind) const {
    std::vector<Call> out;
    for (const Call& call : calls_) {
        if (call.kind == kind)
            out.push_back(call);
    }
    return out;
}

}  // namespace engine
