// Sound files from synthesised samples: 16-bit PCM WAV and MP3 through LAME.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Interleaved float samples in [-1, 1] (clamped) as a canonical 44-byte-header PCM WAV.
std::vector<uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate, int channels);

// MP3 at 128 kbit/s CBR (mono or joint stereo). The bytes depend only on the samples: no ID3
// tag, and the Info/LAME header frame holds no date. That header records the encoder delay and
// the end padding, which gapless decoders (mpg123, the one our mixer uses) cut off, so a looping
// sound plays back exactly its own samples and its seam stays clean. Returns an empty vector
// with `error` set on failure.
std::vector<uint8_t> encodeMp3(const std::vector<float>& samples, int sampleRate, int channels,
                               std::string& error);

}  // namespace assetgen
