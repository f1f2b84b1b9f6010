// The audio engine forwards to the installed backend, or to SDL2_mixer by default.
#include "engine/services/AudioEngine.h"

#include "SdlAudioBackend.h"

namespace engine {

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

AudioEngine::AudioEngine() : sdl_(std::make_unique<SdlAudioBackend>()) {}

AudioEngine::~AudioEngine() = default;

void AudioEngine::setBackend(AudioBackend* backend) {
    installed_ = backend;
}

AudioBackend* AudioEngine::getBackend() {
    return installed_ ? installed_ : static_cast<AudioBackend*>(sdl_.get());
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
    if (!sdl_->open())
        return "";
    return sdl_->driverName();
}

void AudioEngine::end() {
    sdl_->close();
}

}  // namespace engine
