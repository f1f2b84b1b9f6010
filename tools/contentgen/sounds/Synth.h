// A small offline synthesiser for the game's sound effects and music: mono float buffers at
// 44.1 kHz, oscillators with pitch glides, noise, envelopes, biquad filters, a plucked string
// and a short room reverb. Everything is deterministic for a given seed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace contentgen::sounds {

constexpr int kSampleRate = 44100;

class SampleBuffer {
public:
    explicit SampleBuffer(double seconds = 0)
        : samples_(static_cast<size_t>(seconds * kSampleRate)) {}

    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }
    size_t size() const { return samples_.size(); }
    double seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }

    // Mixes `other` in at `atSeconds` with `gain`; grows the buffer when needed, or wraps the
    // overhang to the start when `wrap` is set (for seamless loops).
    void mix(const SampleBuffer& other, double atSeconds, double gain, bool wrap = false);
    // Scales so that the peak reaches `peak` (a silent buffer stays silent).
    void normalize(double peak);
    // Short linear fades against clicks at the ends.
    void fadeEdges(double inSeconds, double outSeconds);

private:
    std::vector<float> samples_;
};

enum class Wave { Sine, Triangle, Saw, Square };

struct Tone {
    double startHz = 440;
    double endHz = 440;  // exponential glide from start to end over the duration
    double seconds = 0.5;
    Wave wave = Wave::Sine;
    double attack = 0.005;                   // seconds
    double decay = 0.3;                      // exponential decay time constant, seconds (0 = hold)
    double release = 0.02;                   // linear fade at the very end, seconds
    double vibratoHz = 0, vibratoDepth = 0;  // depth in semitones
};
SampleBuffer tone(const Tone& t);

// A bell-like tone: inharmonic sine partials with their own decays.
SampleBuffer bell(double hz, double seconds, double brightness);
// Karplus-Strong plucked string.
SampleBuffer pluck(double hz, double seconds, double damping, uint32_t seed);
// White noise with an exponential decay envelope.
SampleBuffer noiseBurst(double seconds, double attack, double decay, uint32_t seed);

// In-place filters (RBJ biquads); cutoff may glide from `hz0` to `hz1` over the buffer.
void lowPass(SampleBuffer& b, double hz0, double hz1, double q = 0.707);
void highPass(SampleBuffer& b, double hz, double q = 0.707);
void bandPass(SampleBuffer& b, double hz0, double hz1, double q);
// A light feedback-delay reverb; `wet` in [0, 1].
void reverb(SampleBuffer& b, double roomSeconds, double wet);

double noteHz(int midiNote);

}  // namespace contentgen::sounds
