#pragma once
// Keys, scale steps and the little text notation the tunes are written in.
//
// Melody text: one token a note, '|' between bars.
//   5      degree 5 of the key       5'  an octave up     5,  an octave down
//   #4 b7  raised / lowered degree   r   a rest
//   :3     length in eighth notes (kept for the following notes until changed)
// Chord text: one token a bar, "4-5" splits the bar evenly, a trailing 7 adds
// the seventh: "1 6 2-57 1".
// Both parsers check that every bar is exactly full and throw otherwise.

#include <array>
#include <string>
#include <vector>

namespace tunes {

struct Key {
  int tonic;                  // MIDI key of degree 1
  std::array<int, 7> scale;   // semitones above the tonic of degrees 1..7
};
Key MajorKey(int tonic);

// Step 0 is degree 1; steps count diatonic degrees across octaves.
int Pitch(const Key& key, int step, int accidental = 0);

struct MelodyNote {
  double beat;    // from the start of the phrase, in quarter notes
  double length;  // in quarter notes
  int step;
  int accidental;
  bool rest;
};
std::vector<MelodyNote> ParseMelody(const std::string& text, double beatsPerBar);

struct Chord {
  double beat;
  double length;
  int step;       // the root, 0 = degree 1
  bool seventh;
};
std::vector<Chord> ParseChords(const std::string& text, double beatsPerBar);
// The chord's tones as scale steps: root, third, fifth (and seventh).
std::vector<int> ChordSteps(const Chord& chord);

// The MIDI key of pitch class pc (0..11) nearest above or at low.
int NearestAtOrAbove(int pitchClass, int low);

}  // namespace tunes
