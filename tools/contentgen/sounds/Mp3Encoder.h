// Encodes a mono synthesised buffer as MP3 with libmp3lame (constant bit rate, with the Info tag
// that tells decoders the encoder's delay and padding).
#pragma once

#include <cstdint>
#include <vector>

#include "tools/contentgen/sounds/Synth.h"

namespace contentgen::sounds {

// Returns the MP3 bytes, or an empty vector when the encoder fails.
std::vector<uint8_t> encodeMp3(const SampleBuffer& buffer, int kbps);

}  // namespace contentgen::sounds
