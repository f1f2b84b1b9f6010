// SDL2_mixer playback. Effects play on mixer channels; an effect id stays valid only while its
// channel still plays the effect it was started with, so a stale id never stops a newer sound.
#include "engine/src/services/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"

namespace engine {
namespace {

// Plays music and effects through SDL2_mixer, loading each file once and keeping it under its
// resolved path. Play and preload requests go through music() or chunk(), which open the device
// when needed, so callers need no separate open step. For each mixer channel two parallel vectors
// hold the id and the chunk last started there; stopping and unloading search them to find the
// channels to halt. close() frees everything loaded and lets a later call open the device again.
constexpr int kChannels = 16;

std::string resolve(const std::string& path) {
    return FileUtils::getInstance()->fullPath(path);
}

}  // namespace

std::unique_ptr<DefaultAudioBackend> createDefaultAudioBackend() {
    return std::make_unique<SdlAudioBackend>();
}

// The call resolves to this class's own close(), since virtual dispatch in a destructor does not
// reach further down.
SdlAudioBackend::~SdlAudioBackend() {
    close();
}

bool SdlAudioBackend::tryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ENGINE_LOG_WARN("AudioEngine: SDL audio did not start: %s", SDL_GetError());
        return false;
    }
    // Asks for 44100 Hz stereo with 1024 sample frames per buffer, about 23 ms of sound at a time.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        ENGINE_LOG_WARN("AudioEngine: no sound device on driver '%s': %s",
                        SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none",
                        Mix_GetError());
        // Balances the successful init above, so the next attempt starts the subsystem afresh and
        // can pick another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool SdlAudioBackend::open() {
    if (opened_)
        return true;
    if (failed_)
        return false;
    bool ok = tryOpen();
    if (!ok) {
        // Override priority makes the hint win even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ok = tryOpen();
        if (ok)
            ENGINE_LOG_INFO("AudioEngine: playing into the dummy audio driver");
    }
    if (!ok) {
        ENGINE_LOG_ERROR("AudioEngine: no audio driver opened; sounds are silent");
        // From here open() fails at once, without another attempt, until close() clears the flag.
        failed_ = true;
        return false;
    }
    // Mix_Init returns a mask of decoders, so the MP3 bit is tested by itself. A missing decoder
    // is only a warning because other formats can still play.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        ENGINE_LOG_WARN("AudioEngine: MP3 decoding unavailable: %s", Mix_GetError());
    }
    Mix_AllocateChannels(kChannels);
    // Both vectors get one slot per mixer channel. Id 0 marks a slot with no effect, so ids from
    // before a close() match nothing.
    channelIds_.assign(kChannels, 0);
    channelChunks_.assign(kChannels, nullptr);
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
    opened_ = true;
    return true;
}

void SdlAudioBackend::close() {
    if (!opened_) {
        // Closing a backend that failed to open still has an effect: it permits a new attempt.
        failed_ = false;
        return;
    }
    // Playback stops before the chunks and music are freed, so the mixer is not reading memory
    // that goes away.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& entry : chunks_)
        Mix_FreeChunk(entry.second);
    for (auto& entry : music_)
        Mix_FreeMusic(entry.second);
    chunks_.clear();
    music_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    opened_ = false;
    failed_ = false;
    driver_.clear();
}

Mix_Music* SdlAudioBackend::music(const std::string& path) {
    if (!open())
        return nullptr;
    const std::string full = resolve(path);
    if (full.empty())
        return nullptr;
    if (auto it = music_.find(full); it != music_.end())
        return it->second;
    // Only successful loads are stored, so a file that failed is tried again on the next request.
    Mix_Music* loaded = Mix_LoadMUS(full.c_str());
    if (!loaded) {
        ENGINE_LOG_ERROR("AudioEngine: cannot load music '%s': %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    music_[full] = loaded;
    return loaded;
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& path) {
    if (!open())
        return nullptr;
    const std::string full = resolve(path);
    if (full.empty())
        return nullptr;
    if (auto it = chunks_.find(full); it != chunks_.end())
        return it->second;
    Mix_Chunk* loaded = Mix_LoadWAV(full.c_str());
    if (!loaded) {
        ENGINE_LOG_ERROR("AudioEngine: cannot load effect '%s': %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    chunks_[full] = loaded;
    return loaded;
}

void SdlAudioBackend::preloadBackgroundMusic(const std::string& path) {
    music(path);
}

void SdlAudioBackend::playBackgroundMusic(const std::string& path, bool loop) {
    Mix_Music* m = music(path);
    if (!m)
        return;
    // A loop count of -1 repeats the music until it is stopped.
    if (Mix_PlayMusic(m, loop ? -1 : 0) != 0) {
        ENGINE_LOG_ERROR("AudioEngine: cannot play '%s': %s", path.c_str(), Mix_GetError());
    }
}

void SdlAudioBackend::pauseBackgroundMusic() {
    if (opened_)
        Mix_PauseMusic();
}

void SdlAudioBackend::resumeBackgroundMusic() {
    if (opened_)
        Mix_ResumeMusic();
}

void SdlAudioBackend::stopBackgroundMusic() {
    if (opened_)
        Mix_HaltMusic();
}

bool SdlAudioBackend::isBackgroundMusicPlaying() const {
    // Mixer music still counts as playing while paused, so both states are checked.
    return opened_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlAudioBackend::preloadEffect(const std::string& path) {
    chunk(path);
}

unsigned SdlAudioBackend::playEffect(const std::string& path, bool loop) {
    Mix_Chunk* c = chunk(path);
    if (!c)
        return 0;
    // Channel -1 lets the mixer choose a free one. With all 16 busy it returns -1, and the caller
    // gets id 0, meaning nothing was started.
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= int(channelIds_.size())) {
        ENGINE_LOG_WARN("AudioEngine: no free channel for '%s'", path.c_str());
        return 0;
    }
    const unsigned id = nextId_++;
    // Skips 0 when the counter wraps: after 4294967295 with a 32-bit unsigned, the next id is 1.
    if (nextId_ == 0)
        nextId_ = 1;
    // Overwriting the slot is what retires the older id. If id 3 ended on channel 0 and id 4 then
    // started there, stopEffect(3) finds no match and id 4 plays on.
    channelIds_[size_t(channel)] = id;
    channelChunks_[size_t(channel)] = c;
    return id;
}

void SdlAudioBackend::stopEffect(unsigned id) {
    if (!opened_ || id == 0)
        return;
    for (size_t channel = 0; channel < channelIds_.size(); ++channel) {
        if (channelIds_[channel] != id)
            continue;
        // The channel is halted only if it is still playing the recorded chunk; otherwise the
        // effect has already ended and just the slot is cleared.
        if (Mix_Playing(int(channel)) && Mix_GetChunk(int(channel)) == channelChunks_[channel]) {
            Mix_HaltChannel(int(channel));
        }
        channelIds_[channel] = 0;
        return;
    }
}

void SdlAudioBackend::unloadEffect(const std::string& path) {
    const std::string full = resolve(path);
    auto it = chunks_.find(full);
    if (it == chunks_.end())
        return;
    // One chunk may sit on several channels, so all are searched. Slots are cleared before the
    // chunk is freed, because a later load could be given the same address.
    for (size_t channel = 0; channel < channelChunks_.size(); ++channel) {
        if (channelChunks_[channel] == it->second) {
            Mix_HaltChannel(int(channel));
            channelChunks_[channel] = nullptr;
            channelIds_[channel] = 0;
        }
    }
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
}

}  // namespace engine
