// Background music and sound effects. Plays through SDL2_mixer (MP3 included; Web Audio in the
// browser) unless a test has installed another backend; with no sound device it falls back to
// SDL's dummy driver by itself, so headless runs behave like a phone with the volume down.
#pragma once

#include <memory>
#include <string>

#include "engine/services/AudioBackend.h"

namespace engine {

class DefaultAudioBackend;

class AudioEngine {
public:
    static AudioEngine* getInstance();
    ~AudioEngine();

    // Installs `backend` (not owned) for every later call; null goes back to the default one.
    void setBackend(AudioBackend* backend);
    AudioBackend* getBackend();

    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying();

    void preloadEffect(const std::string& path);
    unsigned playEffect(const std::string& path, bool loop = false);
    void stopEffect(unsigned id);
    void unloadEffect(const std::string& path);

    // The driver the default backend opened ("dummy" headless, "webaudio" in the browser); ""
    // when none could be opened.
    std::string getDriverName();
    // Stops everything and closes the default backend's device; the next call opens it again.
    void end();

private:
    AudioEngine();

    std::unique_ptr<DefaultAudioBackend> platform_;
    AudioBackend* installed_ = nullptr;
};

}  // namespace engine
