// A pitch really changes the playback rate: the pitched copy of a clip is shorter or
// longer by the pitch, and keeps its waveform (a tone comes out higher).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/sdl/sdl_voices.h"

using engine::SdlVoices;

namespace {

std::vector<Uint8> tone(int samples, double hz) {
  std::vector<Sint16> s(static_cast<std::size_t>(samples));
  for (int k = 0; k < samples; ++k) s[std::size_t(k)] = static_cast<Sint16>(8000 * std::sin(2 * M_PI * hz * k / 44100.0));
  std::vector<Uint8> bytes(s.size() * 2);
  std::memcpy(bytes.data(), s.data(), bytes.size());
  return bytes;
}

int zero_crossings(const std::vector<Uint8>& bytes) {
  const auto* s = reinterpret_cast<const Sint16*>(bytes.data());
  int n = 0;
  for (std::size_t k = 1; k < bytes.size() / 2; ++k) n += (s[k - 1] < 0) != (s[k] < 0);
  return n;
}

TEST(SdlVoices, APitchedCopyIsShorterByThePitchAndSoundsHigher) {
  auto one_second = tone(44100, 440);
  for (float pitch : {0.8f, 1.2f, 2.0f}) {
    auto out = SdlVoices::resample(one_second.data(), one_second.size(), pitch);
    double samples = static_cast<double>(out.size()) / 2;
    EXPECT_NEAR(samples, 44100 / pitch, 44100 * 0.02) << pitch;
    // The same number of waves in less time: the frequency rose by the pitch.
    EXPECT_NEAR(zero_crossings(out), zero_crossings(one_second), 30) << pitch;  // the filter trims a little of the end
  }
  EXPECT_TRUE(SdlVoices::resample(one_second.data(), 0, 1.5f).empty());
}

}  // namespace
