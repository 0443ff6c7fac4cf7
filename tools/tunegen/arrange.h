#pragma once
// Writing a phrase of melody, harmony, bass or drums into a part.
//
// A figure is one bar of accompaniment, one character a subdivision (the
// bar's length divided by the figure's length), repeated for every bar of
// the chords it plays over, each note taken from the chord sounding then:
//   0..9  the chord's tones counted upward from `low` (0 = the lowest one)
//   c     the whole chord in close position from `low`
//   R F O the root at or above `low`, its fifth, its octave
//   A     a step below the next chord's root, leading into it
//   -     holds the note before      .  silence
// A drum line is one bar of one drum: X accented, x normal, o soft, . none.

#include <string>
#include <vector>

#include "tools/tunegen/music.h"
#include "tools/tunegen/score.h"

namespace tunes {

// A small, repeatable variation of loudness, so that repeated notes breathe.
int Humanise(int velocity, double beat, int salt);

// stepShift moves the whole line along the scale (−2: a third below).
void PlayMelody(Part& part, const Key& key, const std::vector<MelodyNote>& notes, double at, int velocity,
                int stepShift = 0, double legato = 0.92);

void PlayFigure(Part& part, const Key& key, const std::vector<Chord>& chords, double at, int low,
                const std::string& figure, double beatsPerBar, int velocity);

// General MIDI percussion keys (channel 10).
namespace drum {
constexpr int kKick = 36, kSideStick = 37, kSnare = 38, kClosedHat = 42, kPedalHat = 44, kOpenHat = 46,
              kCrash = 49, kRide = 51, kRideBell = 53, kTambourine = 54, kHighBongo = 60, kLowBongo = 61,
              kCabasa = 69, kMaracas = 70, kClaves = 75, kMuteTriangle = 80, kTriangle = 81;
}  // namespace drum

struct DrumLine {
  int key;
  std::string pattern;
};
void PlayDrums(Part& part, double at, int bars, double beatsPerBar, const std::vector<DrumLine>& lines,
               int velocity);

}  // namespace tunes
