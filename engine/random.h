#pragma once
// The random generator: one per run, seeded at start-up or from --seed, and the same
// sequence on every machine for a seed (no std::uniform_*_distribution, whose output
// differs between standard libraries).
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }

  void reseed(std::uint64_t seed);
  std::uint64_t seed() const { return seed_; }

  // A fresh seed from a varying source, for runs that should differ.
  static std::uint64_t varying_seed();

  std::uint64_t next();
  // Whole number from lo to hi, both included (swapped when given in reverse).
  int range(int lo, int hi);
  // Real number in [lo, hi).
  double real(double lo, double hi);

  template <class T>
  void shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      std::size_t j = static_cast<std::size_t>(below(i));
      std::swap(items[i - 1], items[j]);
    }
  }

 private:
  std::uint64_t below(std::uint64_t n);  // uniform in [0, n)
  std::uint64_t seed_ = 1;
  std::uint64_t s_[4] = {};
};

}  // namespace engine
