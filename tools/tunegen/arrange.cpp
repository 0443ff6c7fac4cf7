/*
 * Turns parsed melodies, chord lists and drum patterns into timed notes appended to a Part.
 * PlayMelody maps each melody step through the key. PlayFigure repeats its one-bar figure over
 * every bar the chords span, looks up the chord sounding at each subdivision and picks keys from
 * that chord. PlayDrums repeats every drum line for a set number of bars. All three pass loudness
 * through Humanise, which gives the same offset for the same beat and salt, so output is
 * repeatable.
 */
#include "tools/tunegen/arrange.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tunes {
namespace {

// The 1e-9 margins absorb float error in subdivision beats. A beat past every chord falls back to
// the last chord, so the list must be non-empty, which PlayFigure checks first.
const Chord& ChordAt(const std::vector<Chord>& chords, double beat) {
  for (const auto& c : chords)
    if (beat >= c.beat - 1e-9 && beat < c.beat + c.length - 1e-9) return c;
  return chords.back();
}

// Matched by address, so current must be an element of this same vector; the last chord has no
// successor and gives null.
const Chord* ChordAfter(const std::vector<Chord>& chords, const Chord& current) {
  for (size_t i = 0; i + 1 < chords.size(); ++i)
    if (&chords[i] == &current) return &chords[i + 1];
  return nullptr;
}

// The double modulo keeps the class in 0..11 even when Pitch is negative.
int PitchClass(const Key& key, int step) { return ((Pitch(key, step) % 12) + 12) % 12; }

// Every key at or above low that belongs to the chord, lowest first.
std::vector<int> Voicing(const Key& key, const Chord& chord, int low, size_t count) {
  std::vector<int> classes;
  for (int s : ChordSteps(chord)) classes.push_back(PitchClass(key, s));
  std::vector<int> keys;
  // In G (tonic 67), chord step 0 gives classes 7, 11, 2; from low 55 the first three keys are 55,
  // 59, 62.
  for (int k = low; keys.size() < count; ++k)
    if (std::find(classes.begin(), classes.end(), ((k % 12) + 12) % 12) != classes.end()) keys.push_back(k);
  return keys;
}

// Counts the '-' right after position i: "R---F-A-" at 0 gives 3.
size_t HeldAfter(const std::string& figure, size_t i) {
  size_t held = 0;
  while (i + 1 + held < figure.size() && figure[i + 1 + held] == '-') ++held;
  return held;
}

}  // namespace

int Humanise(int velocity, double beat, int salt) {
  // Beat is quantised to 1/96 before hashing with the salt; the final offset is −4..+4, clamped to
  // the MIDI range 1..127.
  uint32_t h = static_cast<uint32_t>(std::lround(beat * 96.0)) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return std::clamp(velocity + static_cast<int>(h % 9) - 4, 1, 127);
}

void PlayMelody(Part& part, const Key& key, const std::vector<MelodyNote>& notes, double at, int velocity,
                int stepShift, double legato) {
  for (const auto& n : notes) {
    if (n.rest) continue;
    const double beat = at + n.beat;
    const bool longNote = n.length >= 1.0;
    const int v = Humanise(velocity + (longNote ? 4 : 0), beat, part.channel);
    // Legato shortens only the sounding length; the start stays on the written beat.
    part.notes.push_back({beat, n.length * legato, Pitch(key, n.step + stepShift, n.accidental), v});
  }
}

void PlayFigure(Part& part, const Key& key, const std::vector<Chord>& chords, double at, int low,
                const std::string& figure, double beatsPerBar, int velocity) {
  if (chords.empty() || figure.empty()) return;
  // The figure runs to the end of the last chord, so chords must be in time order.
  const double total = chords.back().beat + chords.back().length;
  // "R-.RF-A-" over a four-beat bar gives half-beat subdivisions.
  const double sub = beatsPerBar / static_cast<double>(figure.size());
  for (double barStart = 0; barStart < total - 1e-9; barStart += beatsPerBar) {
    for (size_t i = 0; i < figure.size(); ++i) {
      const char c = figure[i];
      if (c == '-' || c == '.') continue;
      const double beat = barStart + sub * static_cast<double>(i);
      // An 'R' followed by one '-' lasts 2 × 0.5 × 0.95 = 0.95 beats.
      const double length = sub * static_cast<double>(1 + HeldAfter(figure, i)) * 0.95;
      const Chord& chord = ChordAt(chords, beat);
      // Only the bar's first subdivision gets the +6 accent.
      const int accent = (std::fmod(beat, beatsPerBar) < 1e-9) ? 6 : 0;
      const int v = Humanise(velocity + accent, at + beat, part.channel);
      // Root is the lowest key at or above low with the chord root's pitch class.
      const int root = NearestAtOrAbove(PitchClass(key, chord.step), low);
      std::vector<int> keys;
      if (c >= '0' && c <= '9') {
        // Digit d takes the (d+1)th chord tone upward from low; in the G example '2' gives 62.
        keys.push_back(Voicing(key, chord, low, static_cast<size_t>(c - '0') + 1).back());
      } else if (c == 'c') {
        keys = Voicing(key, chord, low, ChordSteps(chord).size());
      } else if (c == 'R') {
        keys.push_back(root);
      } else if (c == 'F') {
        // On the beat where a new chord arrives the bass states its root.
        const bool fresh = std::abs(chord.beat - beat) < 1e-9;
        // The fifth is four scale steps above the root, placed at or above the root key.
        keys.push_back(fresh ? root : NearestAtOrAbove(PitchClass(key, chord.step + 4), root));
      } else if (c == 'O') {
        keys.push_back(root + 12);
      } else if (c == 'A') {
        const Chord* next = ChordAfter(chords, chord);
        // The approach note is the nearest key below the next root's key whose class is one scale
        // step under that root; on the last chord the current root stands in.
        const int target = next ? NearestAtOrAbove(PitchClass(key, next->step), low) : root;
        const int below = next ? PitchClass(key, next->step - 1) : PitchClass(key, chord.step - 1);
        int k = target - 1;
        while (((k % 12) + 12) % 12 != below) --k;
        keys.push_back(k);
      }
      // ChordAt works in figure-relative beats; at is added only here.
      for (int k : keys) part.notes.push_back({at + beat, length, k, v});
    }
  }
}

void PlayDrums(Part& part, double at, int bars, double beatsPerBar, const std::vector<DrumLine>& lines,
               int velocity) {
  for (int bar = 0; bar < bars; ++bar) {
    for (const auto& line : lines) {
      // Each line has its own subdivision, so lines of different lengths can share a bar.
      const double sub = beatsPerBar / static_cast<double>(line.pattern.size());
      for (size_t i = 0; i < line.pattern.size(); ++i) {
        const char c = line.pattern[i];
        if (c == '.') continue;
        const int level = c == 'X' ? velocity + 18 : c == 'o' ? velocity - 22 : velocity;
        const double beat = at + bar * beatsPerBar + sub * static_cast<double>(i);
        // Drum hits last at most half a beat, and the drum key is the humanising salt.
        part.notes.push_back({beat, std::min(sub, 0.5), line.key, Humanise(level, beat, line.key)});
      }
    }
  }
}

}  // namespace tunes
