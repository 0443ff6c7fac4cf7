#include "platform/random_engine.h"

namespace platform {

namespace {

constexpr int kShift = 397;
constexpr uint32_t kUpper = 0x80000000u, kLower = 0x7fffffffu;

uint32_t Twist(uint32_t word, uint32_t nextWord, uint32_t far) {
  const uint32_t y = (word & kUpper) | (nextWord & kLower);
  return far ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908b0dfu);
}

uint32_t Temper(uint32_t y) {
  y ^= y >> 11;
  y ^= (y << 7) & 0x9d2c5680u;
  y ^= (y << 15) & 0xefc60000u;
  return y ^ (y >> 18);
}

}  // namespace

void RandomEngine::Seed(uint32_t seed) {
  state_[0] = seed;
  for (uint32_t i = 1; i < kWords; ++i)
    state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
  next_ = kWords;
}

void RandomEngine::Seed(std::seed_seq& seeds) {
  seeds.generate(state_.begin(), state_.end());
  // A state of all zeros (but for the bits the twist never reads) would stay
  // zero for ever.
  bool zero = (state_[0] & kUpper) == 0;
  for (int i = 1; zero && i < kWords; ++i) zero = state_[i] == 0;
  if (zero) state_[0] = kUpper;
  next_ = kWords;
}

void RandomEngine::Refill() {
  // Each new word reads words at least 227 places away, so the loops carry
  // no dependency from one word to the next and the compiler can widen them.
  int i = 0;
  for (; i < kWords - kShift; ++i) state_[i] = Twist(state_[i], state_[i + 1], state_[i + kShift]);
  for (; i < kWords - 1; ++i)
    state_[i] = Twist(state_[i], state_[i + 1], state_[i + kShift - kWords]);
  state_[kWords - 1] = Twist(state_[kWords - 1], state_[0], state_[kShift - 1]);
  for (int k = 0; k < kWords; ++k) block_[k] = Temper(state_[k]);
  next_ = 0;
}

}  // namespace platform
