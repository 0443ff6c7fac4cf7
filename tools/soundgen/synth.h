#pragma once
// The building blocks of the sound effects: oscillators, noise, envelopes,
// filters, a plucked string, mixing and loudness.

#include <cstdint>
#include <functional>
#include <vector>

namespace sfx {

constexpr int kRate = 44100;
using Sound = std::vector<float>;
using Curve = std::function<double(double)>;  // a value over time in seconds

size_t Samples(double seconds);
double Seconds(const Sound& s);

enum class Wave { kSine, kTriangle, kSquare, kSaw };
// An oscillator whose frequency (Hz) follows freq over time.
Sound Tone(double seconds, const Curve& freq, Wave wave = Wave::kSine);
Sound Noise(double seconds, uint32_t seed);

// Curves of time.
Curve Constant(double v);
Curve Glide(double from, double to, double seconds);  // exponential, then holds
// A quick linear rise, then an exponential fall halving every halfLife.
double Strike(double t, double attack, double halfLife);

void Shape(Sound& s, const Curve& gain);
// Resonant filters whose corner frequency follows a curve.
void LowPass(Sound& s, const Curve& cutoff, double q = 0.707);
void HighPass(Sound& s, const Curve& cutoff, double q = 0.707);
void BandPass(Sound& s, const Curve& centre, double q);

// A plucked string that rings for `seconds`.
Sound Pluck(double freq, double seconds, double brightness, uint32_t seed);

// Adds src into dst starting at `at` seconds, growing dst when needed.
void Mix(Sound& dst, const Sound& src, double at, double gain = 1.0);
// Short fades at both ends, so no sound starts or stops with a click.
void Soften(Sound& s, double fadeIn = 0.002, double fadeOut = 0.02);
// Scales so that the loudest 50 ms reach targetRms, never letting the peak
// pass the ceiling.
void Normalise(Sound& s, double targetRms, double ceiling);
double Peak(const Sound& s);

// A small repeatable random generator.
class Random {
 public:
  explicit Random(uint32_t seed);
  double Next();  // 0..1
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }
 private:
  uint32_t state_;
};

}  // namespace sfx
