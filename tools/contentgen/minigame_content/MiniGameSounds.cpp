// The mini-games' own short sounds: a soft slide and a chunky merge for the 4096 puzzle, a
// rising chime and a falling buzz for right and wrong answers.
#include <cstdio>
#include <functional>

#include "tools/contentgen/minigame_content/MiniGameContent.h"
#include "tools/contentgen/sounds/Mp3Encoder.h"
#include "tools/contentgen/sounds/Synth.h"

namespace contentgen::minigames {

using namespace sounds;

namespace {

// Makes four short effects in memory and stores them as MP3 files. Each maker mixes generated
// noise, tones or bells into a fresh SampleBuffer; generateMiniGameSounds then runs the makers in
// table order, finishes each buffer the same way, encodes it and passes it to the sink. Its result
// is true only if all four were encoded and stored.
SampleBuffer slide() {
    SampleBuffer b(0.16);
    SampleBuffer n = noiseBurst(0.14, 0.02, 0.05, 71);
    bandPass(n, 700, 1600, 0.9);
    b.mix(n, 0, 0.7);
    return b;
}

SampleBuffer merge() {
    SampleBuffer b(0.2);
    Tone low{330, 220, 0.15, Wave::Triangle, 0.001, 0.05, 0.02};
    b.mix(tone(low), 0, 0.8);
    Tone high{990, 880, 0.08, Wave::Sine, 0.001, 0.02, 0.01};
    b.mix(tone(high), 0.005, 0.35);
    return b;
}

SampleBuffer rightAnswer() {
    SampleBuffer b(0.7);
    const int notes[] = {72, 76, 79, 84};
    // Each note starts 0.09 after the one before, so the four enter at 0, 0.09, 0.18 and 0.27.
    for (int i = 0; i < 4; ++i)
        b.mix(bell(noteHz(notes[i]), 0.35, 0.6), 0.09 * i, 0.5);
    return b;
}

SampleBuffer wrongAnswer() {
    SampleBuffer b(0.6);
    Tone buzz{220, 150, 0.5, Wave::Square, 0.005, 0.25, 0.05};
    SampleBuffer t = tone(buzz);
    // Filtered in its own buffer first, so b receives the already softened square wave.
    lowPass(t, 1200, 600);
    b.mix(t, 0, 0.6);
    return b;
}

}  // namespace

bool generateMiniGameSounds(ui::AssetSink& out) {
    struct Entry {
        const char* file;
        std::function<SampleBuffer()> make;
    };
    const Entry entries[] = {
        {"minigames/puzzle4096/sounds/move.mp3", slide},
        {"minigames/puzzle4096/sounds/hit.mp3", merge},
        {"minigames/trueorfalse/sounds/true.mp3", rightAnswer},
        {"minigames/trueorfalse/sounds/false.mp3", wrongAnswer},
    };
    bool ok = true;
    for (const Entry& e : entries) {
        SampleBuffer b = e.make();
        b.normalize(0.8);
        b.fadeEdges(0.0005, 0.005);
        std::vector<uint8_t> mp3 = encodeMp3(b, 96);
        // An empty result means encoding failed; the remaining sounds are still made.
        if (mp3.empty()) {
            std::fprintf(stderr, "contentgen: could not encode %s\n", e.file);
            ok = false;
            continue;
        }
        // The call stands before && so that a file is still stored after an earlier one has
        // failed.
        ok = out.binary(e.file, mp3) && ok;
    }
    return ok;
}

}  // namespace contentgen::minigames
