// Background music and sound effects. Plays through SDL2_mixer (MP3 included) unless a test has
// installed another backend; with no sound device it falls back to SDL's dummy driver by itself,
// so headless runs behave like a phone with the volume down.
#pragma once

#include <memory>
#include <string>

#include "engine/services/AudioBackend.h"

namespace engine {

class SdlAudioBackend;

class AudioEngine {
public:
    static AudioEngine* getInstance();
    ~AudioEngine();

    // Installs `backend` (not owned) for every later call; null goes back to SDL2_mixer.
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

    // The SDL audio driver the mixer opened ("dummy" headless); "" when none could be opened.
    std::string getDriverName();
    // Stops everything and closes the SDL device; the next call opens it again.
    void end();

private:
    AudioEngine();

    std::unique_ptr<SdlAudioBackend> sdl_;
    AudioBackend* installed_ = nullptr;
};

}  // namespace engine
