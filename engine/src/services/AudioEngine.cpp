// The audio engine forwards to the installed backend, or to the build's default one.
#include "engine/services/AudioEngine.h"

#include "engine/src/services/DefaultAudioBackend.h"

namespace engine {

// Offers a single entry point for sound and passes the music and effect calls to whatever
// getBackend returns: the installed backend if there is one, the default one otherwise. The choice
// is made anew at each call, so setBackend takes effect from the next call on, and a null brings
// the default back. getDriverName and end go straight to the default backend, whatever is
// installed.
AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

AudioEngine::AudioEngine() : platform_(createDefaultAudioBackend()) {}

AudioEngine::~AudioEngine() = default;

void AudioEngine::setBackend(AudioBackend* backend) {
    // Only the pointer is kept and nothing here deletes it, so the caller must keep the backend
    // alive until it is replaced or set to null.
    installed_ = backend;
}

AudioBackend* AudioEngine::getBackend() {
    return installed_ ? installed_ : static_cast<AudioBackend*>(platform_.get());
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    getBackend()->preloadBackgroundMusic(path);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    getBackend()->playBackgroundMusic(path, loop);
}

void AudioEngine::pauseBackgroundMusic() {
    getBackend()->pauseBackgroundMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    getBackend()->resumeBackgroundMusic();
}

void AudioEngine::stopBackgroundMusic() {
    getBackend()->stopBackgroundMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() {
    return getBackend()->isBackgroundMusicPlaying();
}

void AudioEngine::preloadEffect(const std::string& path) {
    getBackend()->preloadEffect(path);
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop) {
    return getBackend()->playEffect(path, loop);
}

void AudioEngine::stopEffect(unsigned id) {
    getBackend()->stopEffect(id);
}

void AudioEngine::unloadEffect(const std::string& path) {
    getBackend()->unloadEffect(path);
}

std::string AudioEngine::getDriverName() {
    if (!platform_->open())
        return "";
    return platform_->driverName();
}

void AudioEngine::end() {
    platform_->close();
}

}  // namespace engine
