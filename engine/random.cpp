/*
 * Generates repeatable pseudo-random numbers from a 64-bit seed. reseed() expands the seed into
 * four state words, next() advances them, and below(), range() and real() shape its output, so the
 * order of calls is part of the sequence.
 */
#include "engine/random.h"

#include <chrono>
#include <random>

namespace engine {
namespace {
// Each step gives a different output for a different x, so the four state words cannot all be
// zero, a state next() would never leave.
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace


void Random::reseed(std::uint64_t seed) {
  seed_ = seed;
  std::uint64_t x = seed;
  for (auto& s : s_) s = splitmix(x);
}

std::uint64_t Random::varying_seed() {
  std::random_device device;
  auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return (static_cast<std::uint64_t>(device()) << 32) ^ now;
}

// xoshiro256**: small, fast and identical everywhere.
std::uint64_t Random::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

std::uint64_t Random::below(std::uint64_t n) {
  // Nothing is drawn here, so range(5, 5) does not advance the sequence.
  if (n <= 1) return 0;
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = ~std::uint64_t(0) - (~std::uint64_t(0) % n);
  std::uint64_t v;
  do v = next();
  while (v >= limit);
  return v % n;
}

int Random::range(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  // Widened first, since the full int range has 2^32 values.
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
  return static_cast<int>(lo + static_cast<std::int64_t>(below(span)));
}

double Random::real(double lo, double hi) {
  double unit = static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
  return lo + (hi - lo) * unit;
}

}  // namespace engine
