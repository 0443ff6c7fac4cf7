#pragma once
// A tune as parts of timed notes, and its conversion to MIDI tracks.

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "tools/tunegen/smf.h"

namespace tunes {

struct Note {
  double beat;    // in quarter notes from the start of the tune
  double length;
  int key;
  int velocity;
};

struct Part {
  std::string name;
  int channel = 0;
  int program = 0;   // General MIDI program, 0-based; ignored on channel 9
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  std::vector<std::pair<double, int>> programChanges;  // (beat, program) later in the tune
  std::vector<Note> notes;
};

struct Score {
  std::string title;
  int beatsPerBar = 4;       // quarter notes a bar
  int keySharps = 0;
  std::vector<std::pair<double, double>> tempos;  // (beat, beats per minute), first at beat 0
  std::deque<Part> parts;  // a deque, so that a part once added stays where it is

  Part& AddPart(const std::string& name, int channel, int program, int volume, int pan);
  // Tempo changes a beat at a time, from fromBpm at beat `from` to toBpm at `to`.
  void Ritardando(double from, double to, double fromBpm, double toBpm);
  // Playing time in seconds up to the end of the last note.
  double Seconds() const;
};

constexpr int kTicksPerQuarter = 480;

// Track 0 holds the title, tempo map, time and key signature; then one
// track per part.
std::vector<smf::Track> ToTracks(const Score& score);

}  // namespace tunes
