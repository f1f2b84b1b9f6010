// Oscillators, envelopes, filters and reverb of the offline synthesiser.
#include "tools/contentgen/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace contentgen::sounds {

namespace {

// Builds sounds as mono float buffers that callers layer and shape step by step. The generators
// return a fresh SampleBuffer, while the filters and the reverb rewrite one in place and keep its
// length, so a tail that should ring on needs room in the buffer beforehand. Bells are layered
// from tones through mix, and the three public filters share one gliding biquad loop. Nothing here
// limits the level, so sums can pass 1 until normalize is called. Randomness comes only from the
// seeds passed in, which keeps results repeatable.
constexpr double kTwoPi = 6.283185307179586;

// Xorshift generator: a zero state would stay zero for good, so the seed is blended into a
// non-zero constant, and seed 0 works too.
struct Noise {
    uint64_t state;
    explicit Noise(uint32_t seed)
        : state(0x9E3779B97F4A7C15ull ^ (uint64_t(seed) * 0xD1B54A32D192ED03ull)) {}
    double next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The top 53 bits divided by 2^52 give [0, 2), and subtracting 1 centres that on zero.
        return static_cast<double>(state >> 11) / 4503599627370496.0 - 1.0;  // [-1, 1)
    }
};

struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    enum Kind { Low, High, Band };
    // Replaces the coefficients only; the history in x1 to y2 survives, so the cutoff can move
    // mid-signal without a restart. `q` must not be zero.
    void set(Kind kind, double hz, double q) {
        // Keeps the cutoff below half the sample rate, where the formulas break down; the ceiling
        // here is 19845 Hz.
        hz = std::clamp(hz, 10.0, kSampleRate * 0.45);
        double w = kTwoPi * hz / kSampleRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
        double a0 = 1 + alpha;
        switch (kind) {
            case Low:
                b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
                break;
            case High:
                b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
                break;
            case Band:
                b0 = alpha, b1 = 0, b2 = -alpha;
                break;
        }
        a1 = -2 * cw;
        a2 = 1 - alpha;
        b0 /= a0, b1 /= a0, b2 /= a0, a1 /= a0, a2 /= a0;
    }
    double run(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

void filter(SampleBuffer& b, Biquad::Kind kind, double hz0, double hz1, double q) {
    Biquad f;
    auto& s = b.samples();
    const size_t n = s.size();
    for (size_t i = 0; i < n; ++i) {
        // Coefficients are refreshed every 32 samples to save trigonometry. The glide is
        // geometric, so both frequencies must be above zero: 8000 to 500 Hz passes 2000 Hz
        // halfway.
        if (i % 32 == 0) {
            double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
            f.set(kind, hz0 * std::pow(hz1 / hz0, t), q);
        }
        s[i] = static_cast<float>(f.run(s[i]));
    }
}

}  // namespace

// Without `wrap` the buffer has already grown enough, so the modulo changes nothing. With it the
// length is fixed: half a second mixed at 0.75 s into a one-second loop puts 11025 samples at the
// end and 11025 at the start. A negative time counts as 0.
void SampleBuffer::mix(const SampleBuffer& other, double atSeconds, double gain, bool wrap) {
    const size_t at = static_cast<size_t>(std::max(0.0, atSeconds) * kSampleRate);
    if (!wrap && at + other.size() > samples_.size())
        samples_.resize(at + other.size(), 0.0f);
    const size_t n = samples_.size();
    // An empty buffer would make the modulo below divide by zero.
    if (n == 0)
        return;
    for (size_t i = 0; i < other.size(); ++i)
        samples_[(at + i) % n] += static_cast<float>(other.samples_[i] * gain);
}

void SampleBuffer::normalize(double peak) {
    float m = 0;
    for (float v : samples_)
        m = std::max(m, std::fabs(v));
    if (m <= 0)
        return;
    const float k = static_cast<float>(peak / m);
    for (float& v : samples_)
        v *= k;
}

void SampleBuffer::fadeEdges(double inSeconds, double outSeconds) {
    const size_t n = samples_.size();
    // Capped at the buffer length; on a short buffer the two fades may overlap and multiply.
    const size_t fin = std::min(n, static_cast<size_t>(inSeconds * kSampleRate));
    const size_t fout = std::min(n, static_cast<size_t>(outSeconds * kSampleRate));
    for (size_t i = 0; i < fin; ++i)
        samples_[i] *= static_cast<float>(i) / fin;
    for (size_t i = 0; i < fout; ++i)
        samples_[n - 1 - i] *= static_cast<float>(i) / fout;
}

SampleBuffer tone(const Tone& t) {
    SampleBuffer b(t.seconds);
    auto& s = b.samples();
    const size_t n = s.size();
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double time = static_cast<double>(i) / kSampleRate;
        double frac = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
        double hz = t.startHz * std::pow(t.endHz / t.startHz, frac);
        if (t.vibratoDepth > 0)
            hz *= std::pow(2.0, t.vibratoDepth * std::sin(kTwoPi * t.vibratoHz * time) / 12.0);
        // Phase is accumulated in cycles rather than computed from time, so a changing pitch never
        // makes the waveform jump.
        phase += hz / kSampleRate;
        phase -= std::floor(phase);
        double v = 0;
        switch (t.wave) {
            case Wave::Sine:
                v = std::sin(kTwoPi * phase);
                break;
            case Wave::Triangle:
                v = 4 * std::fabs(phase - 0.5) - 1;
                break;
            case Wave::Saw:
                v = 2 * phase - 1;
                break;
            case Wave::Square:
                v = phase < 0.5 ? 0.7 : -0.7;
                break;
        }
        // Attack, decay and release multiply together; decay starts once the attack ends and falls
        // to about 37% after `decay` seconds.
        double env = t.attack > 0 ? std::min(1.0, time / t.attack) : 1.0;
        if (t.decay > 0)
            env *= std::exp(-std::max(0.0, time - t.attack) / t.decay);
        double remaining = t.seconds - time;
        if (t.release > 0 && remaining < t.release)
            env *= std::max(0.0, remaining / t.release);
        s[i] = static_cast<float>(v * env);
    }
    return b;
}

SampleBuffer bell(double hz, double seconds, double brightness) {
    // Partial ratios of a small struck bar/bell.
    const double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.4};
    const double gains[] = {1.0, 0.45, 0.35, 0.2, 0.12};
    SampleBuffer out(seconds);
    for (int k = 0; k < 5; ++k) {
        Tone t;
        t.startHz = t.endHz = hz * ratios[k];
        t.seconds = seconds;
        t.attack = 0.002;
        // Higher partials die sooner, and brightness lengthens them: at 0.5 the fifth lasts a
        // fifth as long as the first. The divisor stays positive only while brightness is below
        // 1.75.
        t.decay = seconds * 0.35 / (1 + k * (1.5 - brightness));
        out.mix(tone(t), 0, gains[k] * (k == 0 ? 1.0 : brightness));
    }
    return out;
}

SampleBuffer pluck(double hz, double seconds, double damping, uint32_t seed) {
    SampleBuffer b(seconds);
    auto& s = b.samples();
    // One trip round the line is one cycle, so 440 Hz gives 100 samples. Whole-sample lengths make
    // high notes less exact in pitch.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(kSampleRate / hz));
    std::vector<float> line(period);
    Noise noise(seed);
    for (float& v : line)
        v = static_cast<float>(noise.next());
    // Soften the excitation so the string sounds warm rather than bright.
    for (size_t k = 1; k < period; ++k)
        line[k] = 0.5f * (line[k] + line[k - 1]);
    size_t idx = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        size_t nextIdx = (idx + 1) % period;
        float v = line[idx];
        s[i] = v;
        // Averaging neighbours on each pass wears off the highs first, as on a real string;
        // `damping` nearer 1 rings longer.
        line[idx] = static_cast<float>(damping * 0.5 * (v + line[nextIdx]));
        idx = nextIdx;
    }
    b.fadeEdges(0.001, 0.05);
    return b;
}

SampleBuffer noiseBurst(double seconds, double attack, double decay, uint32_t seed) {
    SampleBuffer b(seconds);
    Noise noise(seed);
    auto& s = b.samples();
    for (size_t i = 0; i < s.size(); ++i) {
        double time = static_cast<double>(i) / kSampleRate;
        double env = attack > 0 ? std::min(1.0, time / attack) : 1.0;
        // Unlike in tone, `decay` has no hold case and must be above zero.
        env *= std::exp(-std::max(0.0, time - attack) / decay);
        s[i] = static_cast<float>(noise.next() * env);
    }
    return b;
}

void lowPass(SampleBuffer& b, double hz0, double hz1, double q) {
    filter(b, Biquad::Low, hz0, hz1, q);
}
void highPass(SampleBuffer& b, double hz, double q) {
    // Equal end points make the glide ratio 1, so the cutoff stays put.
    filter(b, Biquad::High, hz, hz, q);
}
void bandPass(SampleBuffer& b, double hz0, double hz1, double q) {
    filter(b, Biquad::Band, hz0, hz1, q);
}

void reverb(SampleBuffer& b, double roomSeconds, double wet) {
    // Four parallel feedback combs with prime-ish lengths, then mixed back in.
    const double lengths[] = {0.0297, 0.0371, 0.0411, 0.0437};
    auto& s = b.samples();
    std::vector<float> out(s.size(), 0.0f);
    for (double len : lengths) {
        const size_t d = static_cast<size_t>(len * kSampleRate);
        // Sets the feedback so that echoes fall to a thousandth after `roomSeconds`: a 0.0411 s
        // comb in a 0.411 s room keeps about half per pass, over ten passes.
        const double fb = std::pow(0.001, len / std::max(0.05, roomSeconds));
        std::vector<float> line(d, 0.0f);
        size_t idx = 0;
        float lp = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            float y = line[idx];
            lp = 0.7f * y + 0.3f * lp;  // damp the highs in the tail
            // The samples in `s` stay dry until all combs have run, so each comb hears the same
            // input.
            line[idx] = static_cast<float>(s[i] + lp * fb);
            out[i] += y * 0.25f;
            idx = (idx + 1) % d;
        }
    }
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(s[i] * (1 - wet * 0.5) + out[i] * wet);
}

double noteHz(int midiNote) {
    // Note 69 is 440 Hz and 12 steps double it, so 81 gives 880.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

}  // namespace contentgen::sounds
