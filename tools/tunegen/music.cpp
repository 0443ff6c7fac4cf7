/*
 * Does the key and scale arithmetic and parses the two tune notations. Pitch splits a diatonic
 * step into an octave and a degree by floor division. ParseMelody and ParseChords read tokens once
 * SpacedBars has padded every '|', keeping a running beat; the melody parser throws through
 * CheckBar when a bar line falls inside a bar. ChordSteps and NearestAtOrAbove give the chord
 * tones and keys that the arranging code voices.
 */
#include "tools/tunegen/music.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace tunes {
namespace {

// Rounds toward minus infinity for positive b: FloorDiv(−1, 7) is −1, so step −1 is degree 7 an
// octave down.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// A bar line must fall on a bar boundary; a note may be held across one
// where no bar line is written.
void CheckBar(double beat, double beatsPerBar, int bar, const std::string& text) {
  // Adding 1e-9 first makes a beat a hair short of a boundary, say 3.9999999999 in 4/4, come out
  // near zero instead of nearly a full bar.
  const double over = std::fmod(beat + 1e-9, beatsPerBar);
  if (over > 2e-9)
    throw std::runtime_error("bar line " + std::to_string(bar + 1) + " falls " + std::to_string(over) +
                             " beats into a bar in \"" + text + "\"");
}

// Bar lines need no blanks around them.
std::string SpacedBars(const std::string& text) {
  std::string out;
  // "1|5" becomes "1 | 5".
  for (char c : text) out += c == '|' ? std::string(" | ") : std::string(1, c);
  return out;
}

}  // namespace

Key MajorKey(int tonic) { return Key{tonic, {0, 2, 4, 5, 7, 9, 11}}; }

int Pitch(const Key& key, int step, int accidental) {
  const int octave = FloorDiv(step, 7);
  // In G (67), step 9 is octave 1, degree index 2 (4 semitones): 67 + 12 + 4 = 83.
  return key.tonic + 12 * octave + key.scale[static_cast<size_t>(step - 7 * octave)] + accidental;
}

std::vector<MelodyNote> ParseMelody(const std::string& text, double beatsPerBar) {
  std::vector<MelodyNote> notes;
  std::istringstream in(SpacedBars(text));
  std::string token;
  // The length starts at one beat and carries from token to token until a ':' changes it.
  double beat = 0, length = 1;
  int bar = 0;
  while (in >> token) {
    if (token == "|") {
      CheckBar(beat, beatsPerBar, bar++, text);
      continue;
    }
    MelodyNote n{beat, 0, 0, 0, false};
    size_t i = 0;
    // Stream extraction never yields an empty token, so token[0] exists.
    if (token[i] == 'r') {
      n.rest = true;
      ++i;
    } else {
      if (token[i] == '#') n.accidental = 1, ++i;
      else if (token[i] == 'b') n.accidental = -1, ++i;
      if (i >= token.size() || token[i] < '1' || token[i] > '7')
        throw std::runtime_error("bad note \"" + token + "\"");
      n.step = token[i++] - '1';
      // Octave marks may stack: each ' adds seven steps and each , takes seven away.
      for (; i < token.size() && (token[i] == '\'' || token[i] == ','); ++i) n.step += token[i] == '\'' ? 7 : -7;
    }
    if (i < token.size()) {
      if (token[i] != ':') throw std::runtime_error("bad note \"" + token + "\"");
      // The value is in eighths, halved into quarter-note beats: ":3" is 1.5 beats. A non-number
      // makes stod throw.
      length = std::stod(token.substr(i + 1)) / 2.0;
    }
    n.length = length;
    beat += length;
    notes.push_back(n);
  }
  // The last bar must be full too, with no closing '|' needed.
  CheckBar(beat, beatsPerBar, bar, text);
  return notes;
}

std::vector<Chord> ParseChords(const std::string& text, double beatsPerBar) {
  std::vector<Chord> chords;
  std::istringstream in(SpacedBars(text));
  std::string token;
  double barStart = 0;
  while (in >> token) {
    if (token == "|") continue;
    std::vector<std::string> pieces;
    std::istringstream parts(token);
    for (std::string p; std::getline(parts, p, '-');) pieces.push_back(p);
    // "2-57" gives two chords of half a bar each.
    const double each = beatsPerBar / static_cast<double>(pieces.size());
    for (size_t k = 0; k < pieces.size(); ++k) {
      const std::string& p = pieces[k];
      // Each piece must be one digit 1..7, optionally followed by a 7.
      if (p.empty() || p[0] < '1' || p[0] > '7' || p.size() > 2 || (p.size() == 2 && p[1] != '7'))
        throw std::runtime_error("bad chord \"" + token + "\"");
      chords.push_back({barStart + each * static_cast<double>(k), each, p[0] - '1', p.size() == 2});
    }
    barStart += beatsPerBar;
  }
  return chords;
}

std::vector<int> ChordSteps(const Chord& chord) {
  // Thirds are stacked two scale steps apart: step 4 with a seventh gives 4, 6, 8, 10.
  std::vector<int> steps{chord.step, chord.step + 2, chord.step + 4};
  if (chord.seventh) steps.push_back(chord.step + 6);
  return steps;
}

int NearestAtOrAbove(int pitchClass, int low) {
  int k = low;
  while (((k % 12) + 12) % 12 != pitchClass) ++k;
  return k;
}

}  // namespace tunes
