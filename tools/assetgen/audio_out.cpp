/*
 * Turns interleaved float samples into complete sound files held in memory, as WAV or MP3. Both
 * encoders bring the samples to 16-bit integers through the same conversion, so NaN and
 * out-of-range values are treated alike. The WAV path writes a fixed header and then the samples.
 * The MP3 path feeds LAME in chunks, drains it, and finally patches the first frame, an order that
 * has to stay.
 */
#include "audio_out.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assetgen {

namespace {

// Little-endian fields at fixed places of the header.
void set16(uint8_t* at, uint32_t x) {
  at[0] = x & 0xff;
  at[1] = (x >> 8) & 0xff;
}
void set32(uint8_t* at, uint32_t x) {
  set16(at, x & 0xffff);
  set16(at + 2, x >> 16);
}

// Only the first count bytes of buf are valid output. Callers must rule out a negative count
// first, since the cast would turn it into a huge size. Zero is normal while LAME is still
// gathering input.
void append(std::vector<uint8_t>& out, const std::vector<uint8_t>& buf, int count) {
  const std::size_t n = std::min(buf.size(), static_cast<std::size_t>(count));
  if (n == 0) return;
  const std::size_t old = out.size();
  out.resize(old + n);
  std::memcpy(out.data() + old, buf.data(), n);
}

int16_t toPcm(float s) {
  // NaN passes through clamp unchanged and has no integer value to round to, so it becomes silence
  // first.
  if (!(s == s)) s = 0;  // NaN
  s = std::clamp(s, -1.0f, 1.0f);
  // Scaling by 32767 keeps both signs symmetric: -1 gives -32767, and 0.5 gives 16383.5, rounded
  // to 16384.
  return static_cast<int16_t>(std::lround(s * 32767.0f));
}

}  // namespace

std::vector<uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate, int channels) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> v(44 + static_cast<std::size_t>(dataBytes));
  uint8_t* h = v.data();
  std::memcpy(h, "RIFF", 4);
  // The RIFF size leaves out the first 8 bytes of the file. One second of 44100 Hz stereo has
  // 176400 data bytes, so this holds 176436.
  set32(h + 4, 36 + dataBytes);
  std::memcpy(h + 8, "WAVEfmt ", 8);
  set32(h + 16, 16);
  set16(h + 20, 1);  // PCM
  set16(h + 22, static_cast<uint32_t>(channels));
  set32(h + 24, static_cast<uint32_t>(sampleRate));
  set32(h + 28, static_cast<uint32_t>(sampleRate * channels * 2));
  set16(h + 32, static_cast<uint32_t>(channels * 2));
  set16(h + 34, 16);
  std::memcpy(h + 36, "data", 4);
  set32(h + 40, dataBytes);
  for (std::size_t i = 0; i < samples.size(); ++i)
    set16(h + 44 + 2 * i, static_cast<uint16_t>(toPcm(samples[i])));
  return v;
}

std::vector<uint8_t> encodeMp3(const std::vector<float>& samples, int sampleRate, int channels,
                               std::string& error) {
  if (channels != 1 && channels != 2) {
    error = "MP3 needs 1 or 2 channels, not " + std::to_string(channels);
    return {};
  }
  lame_global_flags* lame = lame_init();
  if (!lame) {
    error = "cannot start the MP3 encoder";
    return {};
  }
  lame_set_in_samplerate(lame, sampleRate);
  // An output rate equal to the input rate keeps LAME from choosing another one and resampling.
  lame_set_out_samplerate(lame, sampleRate);
  lame_set_num_channels(lame, channels);
  lame_set_mode(lame, channels == 1 ? MONO : JOINT_STEREO);
  lame_set_VBR(lame, vbr_off);
  lame_set_brate(lame, 128);
  lame_set_quality(lame, 5);
  lame_set_bWriteVbrTag(lame, 1);  // the Info frame with delay and padding, for gapless playback
  lame_set_write_id3tag_automatic(lame, 0);
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    error = "the MP3 encoder refused " + std::to_string(sampleRate) + " Hz, " +
            std::to_string(channels) + " channel(s)";
    return {};
  }

  const int frames = static_cast<int>(samples.size() / static_cast<std::size_t>(channels));
  std::vector<short> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), toPcm);
  std::vector<uint8_t> out;
  // LAME's worst case for a chunk is 1.25 times its samples per channel plus 7200 bytes, here
  // 17440; the buffer is twice that.
  std::vector<uint8_t> buf(static_cast<std::size_t>(1.25 * 8192 + 7200) * 2);
  constexpr int kChunk = 8192;
  bool ok = true;
  for (int start = 0; start < frames && ok; start += kChunk) {
    const int n = std::min(kChunk, frames - start);
    // start counts samples per channel, so in stereo the second chunk begins at index 16384.
    short* p = pcm.data() + static_cast<std::size_t>(start) * channels;
    int got =
        channels == 1
            ? lame_encode_buffer(lame, p, p, n, buf.data(), static_cast<int>(buf.size()))
            : lame_encode_buffer_interleaved(lame, p, n, buf.data(), static_cast<int>(buf.size()));
    if (got < 0)
      ok = false;
    else
      append(out, buf, got);
  }
  if (ok) {
    int got = lame_encode_flush(lame, buf.data(), static_cast<int>(buf.size()));
    if (got < 0)
      ok = false;
    else
      append(out, buf, got);
  }
  if (ok) {
    // LAME reserves the first frame for the Info header and fills it in only now.
    std::vector<uint8_t> tag(8192);
    // This has to follow the flush, when the totals are known, and precede lame_close, which frees
    // the encoder.
    std::size_t n = lame_get_lametag_frame(lame, tag.data(), tag.size());
    if (n > 0 && n <= out.size()) std::memcpy(out.data(), tag.data(), n);
  }
  lame_close(lame);
  if (!ok) {
    error = "the MP3 encoder failed";
    return {};
  }
  return out;
}

}  // namespace assetgen
