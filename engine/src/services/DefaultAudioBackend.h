// The backend the audio engine plays through when no test has installed one: SDL2_mixer in the
// native builds, Web Audio in the browser. Each build compiles exactly one maker of it.
#pragma once

#include <memory>
#include <string>

#include "engine/services/AudioBackend.h"

namespace engine {

class DefaultAudioBackend : public AudioBackend {
public:
    // Opens the device if needed; false when no device at all would open.
    virtual bool open() = 0;
    virtual void close() = 0;
    // What plays the sound ("dummy" for SDL's silent driver, "webaudio" in the browser).
    virtual const std::string& driverName() const = 0;
};

std::unique_ptr<DefaultAudioBackend> createDefaultAudioBackend();

}  // namespace engine
