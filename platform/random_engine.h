// The game's random generator: the 32-bit Mersenne Twister, the very sequence
// of std::mt19937 for the same seed, made for drawing by the ten thousand a
// tick (crate pieces). It twists and tempers a whole block of 624 numbers at
// a time, so a draw is one read from that block.
#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace platform {

class RandomEngine {
 public:
  explicit RandomEngine(uint32_t seed = 5489u) { Seed(seed); }
  void Seed(uint32_t seed);
  void Seed(std::seed_seq& seeds);
  uint32_t operator()() {
    if (next_ == kWords) Refill();
    return block_[next_++];
  }

 private:
  static constexpr int kWords = 624;
  void Refill();
  std::array<uint32_t, kWords> state_{}, block_{};
  int next_ = kWords;
};

}  // namespace platform
