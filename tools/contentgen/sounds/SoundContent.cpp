// The game's sound effects and its background tune, synthesised and encoded as MP3:
// click, swoosh, find chime, wrong-tap thud, footsteps, win fanfare, game-over fall, correct
// ding, welcome jingle, clock tick, jigsaw snap, and a calm loop that repeats without a seam.
#include "tools/contentgen/sounds/SoundContent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "tools/contentgen/sounds/Mp3Encoder.h"
#include "tools/contentgen/sounds/Synth.h"

namespace contentgen::sounds {

namespace {

SampleBuffer click() {
    SampleBuffer b(0.09);
    SampleBuffer n = noiseBurst(0.02, 0.0005, 0.003, 1);
    highPass(n, 2500);
    b.mix(n, 0, 0.6);
    Tone t{2200, 1500, 0.06, Wave::Sine, 0.0005, 0.012, 0.01};
    b.mix(tone(t), 0, 0.8);
    Tone body{420, 300, 0.05, Wave::Sine, 0.001, 0.015, 0.01};
    b.mix(tone(body), 0, 0.5);
    return b;
}

SampleBuffer swoosh() {
    SampleBuffer b = noiseBurst(0.5, 0.2, 0.12, 2);
    bandPass(b, 350, 3200, 1.2);
    SampleBuffer air = noiseBurst(0.5, 0.25, 0.1, 3);
    lowPass(air, 600, 1400);
    b.mix(air, 0, 0.6);
    b.fadeEdges(0.01, 0.08);
    return b;
}

SampleBuffer goodTouch() {
    SampleBuffer b(1.0);
    b.mix(bell(noteHz(88), 0.9, 0.8), 0, 0.7);     // E6
    b.mix(bell(noteHz(95), 0.8, 0.8), 0.08, 0.6);  // B6
    reverb(b, 0.8, 0.25);
    b.fadeEdges(0.001, 0.1);
    return b;
}

SampleBuffer failTouch() {
    SampleBuffer b(0.3);
    Tone thump{110, 45, 0.28, Wave::Sine, 0.002, 0.07, 0.03};
    b.mix(tone(thump), 0, 1.0);
    SampleBuffer n = noiseBurst(0.15, 0.001, 0.03, 4);
    lowPass(n, 500, 200);
    b.mix(n, 0, 0.7);
    Tone buzz{150, 120, 0.18, Wave::Square, 0.005, 0.06, 0.03};
    SampleBuffer bz = tone(buzz);
    lowPass(bz, 700, 300);
    b.mix(bz, 0, 0.25);
    return b;
}

SampleBuffer step() {
    SampleBuffer b(0.5);
    for (int k = 0; k < 2; ++k) {
        SampleBuffer crunch = noiseBurst(0.16, 0.004, 0.035, 10 + k);
        bandPass(crunch, 900, 500, 0.9);
        b.mix(crunch, k * 0.24, 0.9);
        Tone heel{95, 60, 0.1, Wave::Sine, 0.002, 0.03, 0.02};
        b.mix(tone(heel), k * 0.24, 0.6);
    }
    return b;
}

SampleBuffer brass(int note, double seconds) {
    Tone t{noteHz(note), noteHz(note), seconds, Wave::Saw, 0.03, 0, 0.12, 5.5, 0.12};
    SampleBuffer b = tone(t);
    lowPass(b, 2600, 1400, 0.8);
    Tone sub{noteHz(note), noteHz(note), seconds, Wave::Sine, 0.03, 0, 0.12};
    b.mix(tone(sub), 0, 0.5);
    return b;
}

SampleBuffer gameWins() {
    SampleBuffer b(2.6);
    const int arp[] = {72, 76, 79};  // C5 E5 G5
    for (int i = 0; i < 3; ++i)
        b.mix(brass(arp[i], 0.22), i * 0.16, 0.45);
    for (int n : {72, 76, 79, 84})
        b.mix(brass(n, 1.3), 0.5, 0.3);
    for (int i = 0; i < 6; ++i)
        b.mix(bell(noteHz(96 + (i % 3) * 4), 0.6, 0.9), 0.5 + i * 0.12, 0.18);
    reverb(b, 1.2, 0.3);
    b.fadeEdges(0.002, 0.4);
    return b;
}

SampleBuffer gameOver() {
    SampleBuffer b(2.0);
    const int notes[] = {67, 66, 65};  // G4 F#4 F4, sagging
    for (int i = 0; i < 3; ++i)
        b.mix(brass(notes[i], 0.34), i * 0.34, 0.4);
    Tone fall{
        notes[2] > 0 ? noteHz(64) : 330, noteHz(40), 0.95, Wave::Triangle, 0.01, 0, 0.3, 6, 0.3};
    SampleBuffer f = tone(fall);
    lowPass(f, 1800, 400);
    b.mix(f, 1.02, 0.7);
    reverb(b, 1.0, 0.25);
    b.fadeEdges(0.002, 0.3);
    return b;
}

SampleBuffer correct() {
    SampleBuffer b(0.7);
    b.mix(bell(noteHz(96), 0.65, 1.0), 0, 0.7);  // C7
    b.mix(bell(noteHz(103), 0.5, 0.8), 0.06, 0.35);
    reverb(b, 0.6, 0.2);
    b.fadeEdges(0.001, 0.08);
    return b;
}

SampleBuffer welcome() {
    SampleBuffer b(1.6);
    const int notes[] = {79, 84, 88, 91};  // G5 C6 E6 G6
    for (int i = 0; i < 4; ++i)
        b.mix(bell(noteHz(notes[i]), 0.9, 0.7), i * 0.13, 0.45);
    for (int n : {72, 76, 79})
        b.mix(pluck(noteHz(n), 1.1, 0.996, n), 0.52, 0.3);
    reverb(b, 1.0, 0.3);
    b.fadeEdges(0.001, 0.2);
    return b;
}

SampleBuffer tick() {
    SampleBuffer b(0.07);
    Tone t{1600, 1500, 0.06, Wave::Sine, 0.0005, 0.01, 0.01};
    b.mix(tone(t), 0, 0.8);
    SampleBuffer n = noiseBurst(0.02, 0.0003, 0.002, 20);
    bandPass(n, 3500, 3500, 2);
    b.mix(n, 0, 0.6);
    return b;
}

SampleBuffer snap() {
    SampleBuffer b(0.18);
    SampleBuffer n = noiseBurst(0.05, 0.0003, 0.006, 30);
    highPass(n, 1800);
    b.mix(n, 0, 0.8);
    Tone knock{260, 170, 0.14, Wave::Sine, 0.001, 0.035, 0.03};
    b.mix(tone(knock), 0.004, 0.9);
    Tone wood{820, 760, 0.06, Wave::Triangle, 0.0005, 0.015, 0.01};
    b.mix(tone(wood), 0.002, 0.3);
    return b;
}

// A calm tune in F major at 80 beats a minute, 24 bars (72 s), whose reverb and note tails
// wrap around to the start so the music loops without a gap or a click.
SampleBuffer backgroundMusic() {
    const double beat = 0.75, bar = 4 * beat;
    const int bars = 24;
    SampleBuffer b(bars * bar);
    // Chord roots and qualities per bar of the eight-bar phrase (MIDI notes of the triad).
    const int chords[8][3] = {{53, 57, 60}, {50, 53, 57}, {46, 50, 53}, {48, 52, 55},
                              {53, 57, 60}, {45, 48, 52}, {46, 50, 53}, {48, 53, 55}};
    const int scale[] = {65, 67, 69, 72, 74, 77, 79, 81};  // F pentatonic over two octaves
    uint32_t rng = 12345;
    auto nextRand = [&rng]() {
        rng = rng * 1664525u + 1013904223u;
        return rng >> 8;
    };
    int melodyIdx = 3;
    for (int barIdx = 0; barIdx < bars; ++barIdx) {
        const int* chord = chords[barIdx % 8];
        const double t0 = barIdx * bar;
        // Soft pad: the triad on detuned triangles, filtered dark.
        for (int k = 0; k < 3; ++k) {
            for (double detune : {-0.04, 0.04}) {
                double hz = noteHz(chord[k] + 12) * std::pow(2.0, detune / 12.0);
                Tone pad{hz, hz, bar + 0.6, Wave::Triangle, 0.6, 0, 0.6};
                SampleBuffer p = tone(pad);
                lowPass(p, 900, 900);
                b.mix(p, t0, 0.05, true);
            }
        }
        // Bass on beats one and three.
        for (int beatIdx : {0, 2})
            b.mix(pluck(noteHz(chord[0] - 12), 1.4, 0.995, barIdx * 7 + beatIdx),
                  t0 + beatIdx * beat, 0.32, true);
        // Melody in the second and third phrase; the first one only arpeggiates.
        const bool melody = barIdx >= 8;
        for (int eighth = 0; eighth < 8; ++eighth) {
            double at = t0 + eighth * beat / 2;
            if (!melody) {
                if (eighth % 2 == 1)
                    continue;
                int note = chord[(eighth / 2) % 3] + 24;
                b.mix(pluck(noteHz(note), 1.2, 0.996, barIdx * 31 + eighth), at, 0.12, true);
                continue;
            }
            if (nextRand() % 100 < 35)
                continue;  // rests give it air
            int stepBy = static_cast<int>(nextRand() % 3) - 1;
            melodyIdx = std::clamp(melodyIdx + stepBy, 0, 7);
            double len = (eighth % 4 == 0) ? 1.4 : 0.8;
            b.mix(bell(noteHz(scale[melodyIdx]), len, 0.45), at, 0.16, true);
        }
    }
    // Reverb on a copy laid out twice, so the tail of the end flows into the start.
    SampleBuffer twice(2 * b.seconds());
    twice.mix(b, 0, 1.0);
    twice.mix(b, b.seconds(), 1.0);
    reverb(twice, 1.6, 0.35);
    SampleBuffer loop(b.seconds());
    auto& dst = loop.samples();
    const auto& src = twice.samples();
    for (size_t i = 0; i < dst.size(); ++i)
        dst[i] = src[i + dst.size()];
    loop.normalize(0.7);
    return loop;
}

}  // namespace

bool generateSounds(ui::AssetSink& out) {
    struct Entry {
        const char* file;
        std::function<SampleBuffer()> make;
        int kbps;
    };
    const Entry entries[] = {
        {"sounds/click.mp3", click, 96},         {"sounds/swoosh.mp3", swoosh, 96},
        {"sounds/failtouch.mp3", failTouch, 96}, {"sounds/goodtouch.mp3", goodTouch, 96},
        {"sounds/step.mp3", step, 96},           {"sounds/gamewins.mp3", gameWins, 96},
        {"sounds/correct.mp3", correct, 96},     {"sounds/gameover.mp3", gameOver, 96},
        {"sounds/welcome.mp3", welcome, 96},     {"sounds/tick.mp3", tick, 96},
        {"sounds/bulk.mp3", snap, 96},           {"sounds/bg.mp3", backgroundMusic, 96},
    };
    bool ok = true;
    for (const Entry& e : entries) {
        SampleBuffer b = e.make();
        if (std::string(e.file) != "sounds/bg.mp3") {
            b.normalize(0.85);
            b.fadeEdges(0.0005, 0.005);
        }
        std::vector<uint8_t> mp3 = encodeMp3(b, e.kbps);
        if (mp3.empty()) {
            std::fprintf(stderr, "contentgen: could not encode %s\n", e.file);
            ok = false;
            continue;
        }
        ok = out.binary(e.file, mp3) && ok;
    }
    return ok;
}

}  // namespace contentgen::sounds
