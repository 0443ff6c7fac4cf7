/*
 * Builds each named game sound from the synth building blocks. Each recipe makes layers with Tone,
 * Noise, Pluck or Chime, colours them with filters and gain curves, and sums them with Mix at set
 * start times and gains. Mix grows the buffer when a layer starts later or runs longer, so a
 * recipe's length is set by its furthest layer end. Random generators and Noise take fixed seeds,
 * so every run gives the same samples, and the order of draws from a generator is part of the
 * result. AllEffects lists each recipe with its file name and a loudness that main turns into the
 * Normalise target.
 */
#include "tools/soundgen/effects.h"

#include <cmath>
#include <numbers>

namespace sfx {
namespace {

constexpr double kPi = std::numbers::pi;

// Converts a MIDI key to Hz in equal temperament: key 69 is 440 Hz and every 12 keys double it, so
// key 81 gives 880 Hz and key 60 about 261.6 Hz.
double Note(int midiKey) { return 440.0 * std::exp2((midiKey - 69) / 12.0); }

// A bell or glass chime: a few inharmonic partials that fade at their own pace.
Sound Chime(double freq, double seconds, double ring) {
  Sound out(Samples(seconds), 0.0f);
  const double ratios[] = {1.0, 2.76, 5.40};
  const double gains[] = {1.0, 0.35, 0.12};
  for (int p = 0; p < 3; ++p) {
    // Partials above 0.42 of the rate (18522 Hz) are dropped, and because the ratios rise, the
    // break skips every later one too. For key 108 (about 4186 Hz) the 2.76 partial lands near
    // 11553 Hz and stays, while the 5.40 one would be near 22600 Hz and is cut.
    if (freq * ratios[p] > kRate * 0.42) break;
    Sound partial = Tone(seconds, Constant(freq * ratios[p]));
    // Higher partials die sooner: the half-lives are ring, ring/2.5 and ring/4.
    const double half = ring / (1.0 + 1.5 * p);
    Shape(partial, [=](double t) { return Strike(t, 0.002, half); });
    Mix(out, partial, 0, gains[p]);
  }
  // There is no fade-in, since Strike already starts from zero; the last 30% of the chime fades
  // out.
  Soften(out, 0.0, seconds * 0.3);
  return out;
}

// Bubble pop: two quick upward bloops.
Sound Bleep2() {
  Sound out;
  const double starts[] = {0.0, 0.07};
  const double bases[] = {520.0, 780.0};
  for (int k = 0; k < 2; ++k) {
    // Each pitch rises to 2.4 times its base within 60 ms and then holds, e.g. 520 Hz to 1248 Hz;
    // the second bloop enters at 70 ms while the first still sounds.
    Sound b = Tone(0.14, Glide(bases[k], bases[k] * 2.4, 0.06));
    Shape(b, [](double t) { return Strike(t, 0.003, 0.03); });
    Mix(out, b, starts[k], k == 0 ? 1.0 : 0.8);
  }
  Sound click = Noise(0.01, 7);
  HighPass(click, Constant(2500));
  Shape(click, [](double t) { return Strike(t, 0.0005, 0.002); });
  Mix(out, click, 0, 0.3);
  return out;
}

// Springboard and bouncing: a wobbling spring.
Sound Boing() {
  const double len = 0.7;
  // The pitch climbs 60 Hz per second from 170 Hz while a 13 Hz wobble of up to 28% dies away as
  // exp(-5t); the sine term is zero at t = 0, so the sound starts at exactly 170 Hz.
  auto freq = [](double t) { return (170.0 + 60.0 * t) * (1.0 + 0.28 * std::exp(-t * 5.0) * std::sin(2 * kPi * 13.0 * t)); };
  Sound out = Tone(len, freq, Wave::kTriangle);
  Sound body = Tone(len, freq);
  Mix(out, body, 0, 0.6);
  LowPass(out, Constant(2600));
  Shape(out, [](double t) { return Strike(t, 0.004, 0.16); });
  return out;
}

// Something heavy stopped by something solid: a wooden knock.
Sound Bonk() {
  // The 0.28 s base layer sets the length; the shorter knock and tap fit inside it, so Mix does
  // not grow it.
  Sound out = Tone(0.28, Glide(200, 120, 0.08));
  Shape(out, [](double t) { return Strike(t, 0.001, 0.04); });
  Sound knock = Tone(0.1, Glide(560, 420, 0.05));
  Shape(knock, [](double t) { return Strike(t, 0.001, 0.012); });
  Mix(out, knock, 0, 0.35);
  Sound tap = Noise(0.05, 11);
  BandPass(tap, Constant(1100), 3.0);
  Shape(tap, [](double t) { return Strike(t, 0.0005, 0.008); });
  Mix(out, tap, 0, 0.9);
  return out;
}

// Bombs going off: a round thump and a rumble, soft at the edges.
Sound Boom() {
  const double len = 1.4;
  Sound out = Noise(len, 23);
  LowPass(out, Glide(2200, 90, 0.9), 0.9);
  Shape(out, [](double t) { return Strike(t, 0.006, 0.22); });
  Sound thump = Tone(len, Glide(120, 36, 0.5));
  Shape(thump, [](double t) { return Strike(t, 0.004, 0.2); });
  Mix(out, thump, 0, 0.8);
  // Soft clipping: tanh(1.5v)/1.5 is close to v near zero, while large sums of thump and noise are
  // squeezed toward ±0.67.
  for (auto& v : out) v = static_cast<float>(std::tanh(v * 1.5) / 1.5);
  return out;
}

// A crate breaking or a bush giving way: many small cracks.
Sound Crumble() {
  Sound out(Samples(0.7), 0.0f);
  Random r(31);
  for (int k = 0; k < 46; ++k) {
    // The power 1.7 crowds the cracks toward the start. Times fall below 0.5 s, so every grain (at
    // most 0.06 s) ends inside the 0.7 s buffer.
    const double at = 0.5 * std::pow(r.Next(), 1.7);
    const double len = r.Range(0.008, 0.03);
    // Each grain has its own noise seed and 30 ms beyond len for its decay tail.
    Sound grain = Noise(len + 0.03, 100 + static_cast<uint32_t>(k));
    BandPass(grain, Constant(r.Range(500, 2600)), 2.5);
    Shape(grain, [len](double t) { return Strike(t, 0.001, len / 3); });
    // Later cracks are quieter: the weight falls from 1 at the start to 0.3 at 0.5 s, times a
    // random 0.5 to 1.2. Reordering the draws from r changes the whole sound.
    Mix(out, grain, at, (1.0 - at * 1.4) * r.Range(0.5, 1.2));
  }
  Sound thud = Tone(0.2, Glide(150, 80, 0.1));
  Shape(thud, [](double t) { return Strike(t, 0.002, 0.03); });
  Mix(out, thud, 0, 0.5);
  return out;
}

// A crystal shattering into sparkles: glassy chimes over a short tinkle.
Sound Crystal() {
  Sound out;
  const int keys[] = {88, 95, 91, 100, 96, 103};
  // Six chimes enter 45 ms apart, their gains falling by 0.04 from 0.5 to 0.3.
  for (int k = 0; k < 6; ++k) Mix(out, Chime(Note(keys[k]), 0.9, 0.16), 0.045 * k, 0.5 - 0.04 * k);
  Sound tinkle = Noise(0.12, 41);
  HighPass(tinkle, Constant(5000));
  Shape(tinkle, [](double t) { return Strike(t, 0.001, 0.02); });
  Mix(out, tinkle, 0, 0.5);
  return out;
}

// The last bubble gone, the others turn solid: a soft falling shimmer.
Sound Dissolve() {
  const double len = 1.1;
  Sound out(Samples(len), 0.0f);
  const double detune[] = {1.0, 1.012, 0.991};
  // Three slightly detuned copies of one falling glide beat against each other.
  for (double d : detune) Mix(out, Tone(len, Glide(1250 * d, 260 * d, 0.95)), 0, 0.3);
  // This 16 Hz tremolo between 0.5 and 1.0 comes before the air noise is added, so only the tones
  // waver.
  Shape(out, [](double t) { return 0.75 + 0.25 * std::sin(2 * kPi * 16.0 * t); });
  Sound air = Noise(len, 53);
  BandPass(air, Glide(3200, 400, 1.0), 2.0);
  Mix(out, air, 0, 0.5);
  Shape(out, [len](double t) { return std::min(1.0, t / 0.08) * std::min(1.0, (len - t) / 0.5); });
  return out;
}

// A level cleared: a bright chime arpeggio climbing up and ringing on.
Sound Exit() {
  Sound out;
  const int keys[] = {72, 76, 79, 84, 88, 91, 96};
  for (int k = 0; k < 7; ++k) {
    // Notes shorten from 1.2 s for the first to 0.84 s for the seventh, which starts 0.45 s in.
    Sound tone = Chime(Note(keys[k]), 1.2 - 0.06 * k, 0.3);
    // Seconds(tone) makes the triangle layer as long as its chime, so mixing it in does not
    // lengthen the note.
    Sound warm = Tone(Seconds(tone), Constant(Note(keys[k])), Wave::kTriangle);
    LowPass(warm, Constant(3000));
    Shape(warm, [](double t) { return Strike(t, 0.005, 0.2); });
    Mix(tone, warm, 0, 0.4);
    Mix(out, tone, 0.075 * k, 0.55);
  }
  return out;
}

// Falling into a pit: a slide whistle going down and away.
Sound Fall() {
  const double len = 1.0;
  auto freq = [](double t) { return Glide(1400, 170, 0.95)(t) * (1.0 + 0.012 * std::sin(2 * kPi * 7.0 * t)); };
  Sound out = Tone(len, freq, Wave::kTriangle);
  LowPass(out, Constant(3000));
  // The envelope has a 20 ms rise, a straight decline to 35% by the end, and a fade over the last
  // 0.15 s.
  Shape(out, [len](double t) { return std::min(1.0, t / 0.02) * (1.0 - 0.65 * t / len) * std::min(1.0, (len - t) / 0.15); });
  return out;
}

// A brass fanfare: da-da-da-daa, da-daaa over a closing chord.
Sound Fanfare() {
  struct Blow { double at, len; int key; };
  const Blow tune[] = {{0.0, 0.13, 67}, {0.15, 0.13, 67}, {0.3, 0.13, 67}, {0.45, 0.5, 72},
                       {1.0, 0.2, 76},  {1.22, 1.4, 79}};
  Sound out;
  auto brass = [](double freq, double len) {
    // Two saws, the second 0.4% sharp, beat together; the first has a 0.6% vibrato at 5.5 Hz that
    // fades in over 0.3 s.
    Sound a = Tone(len, [freq](double t) { return freq * (1.0 + 0.006 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.3)); }, Wave::kSaw);
    Sound b = Tone(len, Constant(freq * 1.004), Wave::kSaw);
    Mix(a, b, 0, 0.7);
    // The cutoff starts at 700 Hz and opens by up to 2600 Hz within 40 ms. That opening then
    // shrinks toward 55% as exp(-3t) decays, and over the last 64 ms toward 20% at the end.
    LowPass(a, [len](double t) { return 700 + 2600 * std::min(1.0, t / 0.04) * (0.55 + 0.45 * std::exp(-t * 3.0)) * std::min(1.0, (len - t) / 0.08 + 0.2); });
    Shape(a, [len](double t) { return std::min(1.0, t / 0.02) * std::min(1.0, (len - t) / 0.06); });
    return a;
  };
  for (const auto& b : tune) {
    Mix(out, brass(Note(b.key), b.len), b.at, 0.5);
    // The lower voice is 5 keys below key 72, 3 below key 67 and 4 below otherwise, so 67 gets 64,
    // 72 gets 67 and 79 gets 75.
    Mix(out, brass(Note(b.key - (b.key == 72 ? 5 : b.key == 67 ? 3 : 4)), b.len), b.at, 0.3);
  }
  // The closing chord and drum enter with the last note at 1.22 s.
  for (int key : {48, 55, 64}) Mix(out, brass(Note(key), 1.4), 1.22, 0.25);
  Sound drum = Tone(0.8, Glide(110, 90, 0.3));
  Shape(drum, [](double t) { return Strike(t, 0.003, 0.15); });
  Mix(out, drum, 1.22, 0.6);
  return out;
}

// Cracked stone giving way: a dry crunch and falling grit.
Sound FloorCrumble() {
  Sound out(Samples(0.9), 0.0f);
  Random r(61);
  for (int k = 0; k < 60; ++k) {
    // Grains spread over 0.75 s and fade by the weight 1 - at, down to 0.25 at the end.
    const double at = 0.75 * std::pow(r.Next(), 1.3);
    const double len = r.Range(0.006, 0.02);
    Sound grain = Noise(len + 0.02, 300 + static_cast<uint32_t>(k));
    // Later grains are darker: a 1000 Hz draw at 0.5 s becomes 800 Hz.
    BandPass(grain, Constant(r.Range(300, 1600) * (1.0 - 0.4 * at)), 2.0);
    Shape(grain, [len](double t) { return Strike(t, 0.001, len / 3); });
    Mix(out, grain, at, (1.0 - at) * r.Range(0.4, 1.0));
  }
  Sound rumble = Noise(0.6, 67);
  LowPass(rumble, Constant(260));
  Shape(rumble, [](double t) { return Strike(t, 0.01, 0.12); });
  Mix(out, rumble, 0, 1.2);
  return out;
}

// Setting off into a level: a harp swept upward.
Sound Harp() {
  Sound out;
  const int keys[] = {60, 62, 64, 67, 69, 72, 74, 76, 79, 81, 84};
  for (int k = 0; k < 11; ++k) {
    // Each string has its own seed; brightness 0.5 gives a duller burst than raw noise.
    Sound s = Pluck(Note(keys[k]), 1.3, 0.5, 71 + static_cast<uint32_t>(k));
    LowPass(s, Constant(5000));
    Mix(out, s, 0.055 * k, 0.4);
  }
  // A 1 ms fade-in, and a fade over the last 0.3 s of the longest tails.
  Soften(out, 0.001, 0.3);
  return out;
}

// The exit button: a friendly ray-gun "pew".
Sound Laser() {
  const double len = 0.42;
  Sound out = Tone(len, Glide(1900, 260, 0.3), Wave::kSquare);
  // This square stays an octave below the first, since both glides keep a ratio of 2 over the same
  // time.
  Sound low = Tone(len, Glide(950, 130, 0.3), Wave::kSquare);
  Mix(out, low, 0, 0.5);
  LowPass(out, Constant(3800));
  Shape(out, [](double t) { return Strike(t, 0.002, 0.1); });
  return out;
}

// A touch of magic: twinkling notes rising over a shimmer.
Sound Magic() {
  Sound out;
  Random r(83);
  const int scale[] = {0, 2, 4, 7, 9};
  for (int k = 0; k < 14; ++k) {
    // Range(0, 3) truncated gives 0, 1 or 2, so each note climbs one step with a random lift of up
    // to two.
    const int step = k + static_cast<int>(r.Range(0, 3));
    // Steps map onto a five-note scale, one octave per five steps above key 79: step 7 gives 79 +
    // 12 + 4 = 95. Keys above 108 are held at 108.
    const int key = 79 + 12 * (step / 5) + scale[step % 5];
    Mix(out, Chime(Note(std::min(key, 108)), 0.4, 0.08), 0.04 * k, 0.3);
  }
  Sound sweep = Tone(0.8, Glide(600, 2400, 0.6));
  Shape(sweep, [](double t) { return std::sin(kPi * std::min(1.0, t / 0.8)) * 0.5; });
  Mix(out, sweep, 0, 0.3);
  Sound shimmer = Noise(0.8, 89);
  HighPass(shimmer, Constant(6500));
  Shape(shimmer, [](double t) { return (0.6 + 0.4 * std::sin(2 * kPi * 22 * t)) * std::sin(kPi * std::min(1.0, t / 0.8)); });
  Mix(out, shimmer, 0, 0.25);
  return out;
}

// A scroll unrolled: paper rustle and a soft flap at the end.
Sound OpenScroll() {
  const double len = 0.65;
  Sound out = Noise(len, 97);
  BandPass(out, Glide(1800, 4200, 0.5), 1.2);
  Random r(101);
  std::vector<double> flutter(40);
  for (auto& f : flutter) f = r.Range(0.25, 1.0);
  // The curve reads flutter by reference, which works because Shape calls it before returning,
  // while flutter is still in scope.
  Shape(out, [&flutter, len](double t) {
    // The gain steps through the random levels as time passes. The half-sine peaks at 42.5% of the
    // length and reaches zero at 85%, after which the rustle stays silent.
    const double bump = flutter[static_cast<size_t>(t / len * 39.0)];
    return bump * std::sin(kPi * std::min(1.0, t / (len * 0.85)));
  });
  Sound flap = Noise(0.2, 103);
  LowPass(flap, Constant(400));
  Shape(flap, [](double t) { return Strike(t, 0.004, 0.03); });
  // The flap starts at 0.507 s and runs 0.2 s, so Mix lengthens the sound to about 0.71 s.
  Mix(out, flap, len * 0.78, 2.5);
  return out;
}

// Pushing something along: a short smooth scrape.
Sound Slide() {
  const double len = 0.45;
  Sound out = Noise(len, 107);
  BandPass(out, Glide(900, 650, len), 1.6);
  Random r(109);
  std::vector<double> rough(30);
  for (auto& v : rough) v = r.Range(0.6, 1.0);
  Shape(out, [&rough, len](double t) {
    // Random roughness in 30 steps sits inside a 30 ms rise and a fade over the last 0.15 s.
    return rough[static_cast<size_t>(t / len * 29.0)] * std::min(1.0, t / 0.03) * std::min(1.0, (len - t) / 0.15);
  });
  LowPass(out, Constant(2500));
  return out;
}

// Into the water: a splash and a few bubbles.
Sound Splash() {
  Sound out = Noise(0.9, 113);
  LowPass(out, Glide(7000, 700, 0.5), 0.8);
  Shape(out, [](double t) { return Strike(t, 0.004, 0.11); });
  Random r(127);
  for (int k = 0; k < 12; ++k) {
    const double at = r.Range(0.05, 0.6);
    const double base = r.Range(500, 1100);
    Sound b = Tone(0.05, Glide(base, base * 2.2, 0.03));
    Shape(b, [](double t) { return Strike(t, 0.002, 0.012); });
    // Later bubbles are quieter, e.g. gain 0.15 at 0.4 s.
    Mix(out, b, at, 0.25 * (1.0 - at));
  }
  return out;
}

// The zapper beam, and the hop into the open exit: an electric zip.
Sound Zap() {
  const double len = 0.6;
  // The pitch glides from 170 Hz to 70 Hz while a ±30% modulation at 37 Hz makes it buzz.
  auto freq = [](double t) { return Glide(170, 70, 0.5)(t) * (1.0 + 0.3 * std::sin(2 * kPi * 37.0 * t)); };
  Sound out = Tone(len, freq, Wave::kSquare);
  Sound crackle = Noise(len, 131);
  Random r(137);
  std::vector<double> gate(60);
  // Each of the 60 slots is open (1.0) or nearly shut (0.2) with even odds, chopping the noise
  // into crackles.
  for (auto& g : gate) g = r.Next() < 0.5 ? 1.0 : 0.2;
  Shape(crackle, [&gate, len](double t) { return gate[static_cast<size_t>(t / len * 59.0)]; });
  Mix(out, crackle, 0, 0.5);
  // The band-pass works on the whole mix of buzz and crackle.
  BandPass(out, Glide(3000, 900, 0.5), 1.0);
  Sound zing = Tone(len, Glide(2600, 1100, 0.4));
  Mix(out, zing, 0, 0.12);
  // The envelope has a 5 ms rise, then halves every 0.2 s, and fades over the last 0.1 s.
  Shape(out, [len](double t) { return std::min(1.0, t / 0.005) * std::exp2(-t / 0.2) * std::min(1.0, (len - t) / 0.1); });
  return out;
}

}  // namespace

const std::vector<Effect>& AllEffects() {
  // The list is built on the first call and then shared; main walks it in this order.
  static const std::vector<Effect> all = {
      {"bleep2", Bleep2, 0.20},    {"boing", Boing, 0.22},       {"bonk", Bonk, 0.22},
      {"boom", Boom, 0.26},        {"crumble", Crumble, 0.18},   {"crystal", Crystal, 0.16},
      {"dissolve", Dissolve, 0.16}, {"exit", Exit, 0.18},        {"fall", Fall, 0.18},
      {"fanfare", Fanfare, 0.20},  {"floorcrumble", FloorCrumble, 0.20}, {"harp", Harp, 0.18},
      {"laser", Laser, 0.18},      {"magic", Magic, 0.16},       {"openscroll", OpenScroll, 0.16},
      {"slide", Slide, 0.16},      {"splash", Splash, 0.20},     {"zap", Zap, 0.18},
  };
  return all;
}

}  // namespace sfx
