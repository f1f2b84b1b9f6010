// libmp3lame wrapper: float samples in, one complete MP3 stream out.
#include "tools/contentgen/sounds/Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstdio>

namespace contentgen::sounds {

std::vector<uint8_t> encodeMp3(const SampleBuffer& buffer, int kbps) {
    std::vector<uint8_t> mp3;
    lame_global_flags* gf = lame_init();
    if (!gf)
        return mp3;
    lame_set_in_samplerate(gf, kSampleRate);
    lame_set_out_samplerate(gf, kSampleRate);
    lame_set_num_channels(gf, 1);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, kbps);
    lame_set_quality(gf, 5);
    // The Info tag frame carries the encoder delay and padding, so decoders that honour it
    // trim the silence lame adds at both ends and the music loops without a gap.
    lame_set_bWriteVbrTag(gf, 1);
    if (lame_init_params(gf) < 0) {
        std::fprintf(stderr, "contentgen: lame rejected the encoder settings\n");
        lame_close(gf);
        return mp3;
    }
    // Clip to the encoder's range; lame takes floats in [-1, 1].
    std::vector<float> pcm(buffer.samples());
    for (float& v : pcm)
        v = std::clamp(v, -1.0f, 1.0f);

    const int chunk = 8192;
    std::vector<unsigned char> out(static_cast<size_t>(1.25 * chunk + 7200));
    for (size_t pos = 0; pos < pcm.size(); pos += chunk) {
        int n = static_cast<int>(std::min<size_t>(chunk, pcm.size() - pos));
        int bytes = lame_encode_buffer_ieee_float(gf, pcm.data() + pos, pcm.data() + pos, n,
                                                  out.data(), static_cast<int>(out.size()));
        if (bytes < 0) {
            std::fprintf(stderr, "contentgen: lame failed with %d\n", bytes);
            lame_close(gf);
            return {};
        }
        mp3.insert(mp3.end(), out.begin(), out.begin() + bytes);
    }
    int bytes = lame_encode_flush(gf, out.data(), static_cast<int>(out.size()));
    if (bytes > 0)
        mp3.insert(mp3.end(), out.begin(), out.begin() + bytes);
    // lame reserved the first frame for the tag; fill it in now that the totals are known.
    unsigned char tag[2880];
    size_t tagBytes = lame_get_lametag_frame(gf, tag, sizeof tag);
    if (tagBytes > 0 && tagBytes <= mp3.size())
        std::copy_n(tag, tagBytes, mp3.begin());
    lame_close(gf);
    return mp3;
}

}  // namespace contentgen::sounds
