/*
 * Provides the signal pieces the effects are built from. Tone, Noise and Pluck make new mono float
 * buffers at kRate samples per second, while Shape, the filters, Mix, Soften and Normalise change
 * a buffer in place. Curves are read once per sample at time i / kRate, so frequency, cutoff and
 * gain can all move. Random is a seeded xorshift generator, which makes every noise source
 * repeatable.
 */
#include "tools/soundgen/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfx {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The correction that takes the step out of a square or saw wave near a
// jump, so that high notes do not whistle with aliases.
double PolyBlep(double phase, double inc) {
  // Just after the jump x runs 0 to 1 and the result rises from -1 to 0; just before it x runs -1
  // to 0 and the result rises from 0 to 1.
  if (phase < inc) {
    const double x = phase / inc;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - inc) {
    const double x = (phase - 1.0) / inc;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

enum class Kind { kLow, kHigh, kBand };

// This is a two-pole, two-zero filter. The coefficients are rebuilt every sample from the corner
// curve so the corner can sweep, while x1, x2, y1 and y2 carry the state between samples.
void Biquad(Sound& s, const Curve& corner, double q, Kind kind) {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // The corner is clamped to 10 Hz up to 0.45 × kRate (19845 Hz).
    const double f = std::clamp(corner(static_cast<double>(i) / kRate), 10.0, kRate * 0.45);
    const double w = kTwoPi * f / kRate;
    // A larger q gives a smaller alpha and a sharper resonance at the corner.
    const double cw = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    double b0, b1, b2;
    if (kind == Kind::kLow) {
      b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
    } else if (kind == Kind::kHigh) {
      b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
    } else {
      // This band-pass has unit gain at its centre.
      b0 = alpha, b1 = 0, b2 = -alpha;
    }
    const double a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
    const double x = s[i];
    const double y = (b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    s[i] = static_cast<float>(y);
  }
}

}  // namespace

size_t Samples(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kRate); }
double Seconds(const Sound& s) { return static_cast<double>(s.size()) / kRate; }

Sound Tone(double seconds, const Curve& freq, Wave wave) {
  Sound out(Samples(seconds));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    // The phase step per sample is counted in cycles: 441 Hz gives 0.01, or 100 samples a cycle.
    // The clamp stops the phase for negative frequencies and caps it below half the rate.
    const double inc = std::clamp(freq(static_cast<double>(i) / kRate) / kRate, 0.0, 0.45);
    double v = 0;
    switch (wave) {
      case Wave::kSine: v = std::sin(kTwoPi * phase); break;
      case Wave::kTriangle: v = 1.0 - 4.0 * std::abs(phase - 0.5); break;
      case Wave::kSquare: {
        v = phase < 0.5 ? 1.0 : -1.0;
        // The rising edge at phase 0 and the falling edge at phase 0.5 each get a correction; the
        // second shifts the phase half a cycle.
        v += PolyBlep(phase, inc);
        v -= PolyBlep(std::fmod(phase + 0.5, 1.0), inc);
        break;
      }
      case Wave::kSaw: v = 2.0 * phase - 1.0 - PolyBlep(phase, inc); break;
    }
    out[i] = static_cast<float>(v);
    phase = std::fmod(phase + inc, 1.0);
  }
  return out;
}

Sound Noise(double seconds, uint32_t seed) {
  Random r(seed);
  Sound out(Samples(seconds));
  for (auto& v : out) v = static_cast<float>(r.Next() * 2.0 - 1.0);
  return out;
}

Curve Constant(double v) {
  return [v](double) { return v; };
}

Curve Glide(double from, double to, double seconds) {
  // The value moves by equal ratios: Glide(1400, 170, 0.95) gives about 488, their geometric mean,
  // at 0.475 s. Times below 0 give from.
  return [=](double t) { return from * std::pow(to / from, std::clamp(t / seconds, 0.0, 1.0)); };
}

double Strike(double t, double attack, double halfLife) {
  if (t < 0) return 0;
  // Strike(0.041, 0.001, 0.04) gives 0.5, since 40 ms past the attack is one half-life.
  if (t < attack) return t / attack;
  return std::exp2(-(t - attack) / halfLife);
}

void Shape(Sound& s, const Curve& gain) {
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(s[i] * gain(static_cast<double>(i) / kRate));
}

void LowPass(Sound& s, const Curve& cutoff, double q) { Biquad(s, cutoff, q, Kind::kLow); }
void HighPass(Sound& s, const Curve& cutoff, double q) { Biquad(s, cutoff, q, Kind::kHigh); }
void BandPass(Sound& s, const Curve& centre, double q) { Biquad(s, centre, q, Kind::kBand); }

Sound Pluck(double freq, double seconds, double brightness, uint32_t seed) {
  // A delay line filled with a burst of noise and averaged as it circulates.
  Random r(seed);
  // The period in samples is at least 2: 261.6 Hz gives round(168.6) = 169.
  const size_t period = std::max<size_t>(2, static_cast<size_t>(std::lround(kRate / freq)));
  std::vector<double> line(period);
  double smooth = 0;
  for (auto& v : line) {
    // A one-pole smoother: brightness 1 keeps raw noise, and lower values give darker noise.
    smooth += brightness * ((r.Next() * 2.0 - 1.0) - smooth);
    v = smooth;
  }
  Sound out(Samples(seconds));
  size_t pos = 0;
  for (auto& o : out) {
    const size_t next = (pos + 1) % period;
    o = static_cast<float>(line[pos]);
    // Each pass averages neighbours and scales by 0.996, so the note darkens and fades.
    line[pos] = 0.996 * 0.5 * (line[pos] + line[next]);
    pos = next;
  }
  return out;
}

void Mix(Sound& dst, const Sound& src, double at, double gain) {
  // At 0.07 s this is sample 3087; negative times start at 0.
  const size_t start = Samples(at);
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[start + i] += static_cast<float>(src[i] * gain);
}

void Soften(Sound& s, double fadeIn, double fadeOut) {
  const size_t in = std::min(Samples(fadeIn), s.size()), out = std::min(Samples(fadeOut), s.size());
  // With a zero length the loop does nothing, so there is no division by zero. The fade-out makes
  // the last sample exactly 0.
  for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

double Peak(const Sound& s) {
  double p = 0;
  for (float v : s) p = std::max(p, static_cast<double>(std::abs(v)));
  return p;
}

void Normalise(Sound& s, double targetRms, double ceiling) {
  const size_t window = Samples(0.05);
  double loudest = 0, sum = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    sum += static_cast<double>(s[i]) * s[i];
    if (i >= window) sum -= static_cast<double>(s[i - window]) * s[i - window];
    // This keeps a running sum of squares over the last 2205 samples; early samples divide by i +
    // 1 so partial windows still give an RMS. max(sum, 0) absorbs rounding below zero.
    loudest = std::max(loudest, std::sqrt(std::max(sum, 0.0) / static_cast<double>(std::min(i + 1, window))));
  }
  const double peak = Peak(s);
  if (peak <= 0) return;
  // The smaller gain wins, so the RMS target is met only if the peak then stays within the
  // ceiling.
  const double gain = std::min(targetRms / std::max(loudest, 1e-9), ceiling / peak);
  for (auto& v : s) v = static_cast<float>(v * gain);
}

// | 1u makes the state odd and so nonzero, because a zero xorshift state stays zero.
Random::Random(uint32_t seed) : state_((seed + 1) * 2654435761u | 1u) {
  // Small seeds give poorly mixed first numbers; run the generator in.
  for (int i = 0; i < 16; ++i) Next();
}

double Random::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Dividing by 2^32 keeps results in [0, 1).
  return static_cast<double>(state_) / 4294967296.0;
}

}  // namespace sfx
