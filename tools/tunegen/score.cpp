/*
 * Builds a Score and turns it into MIDI tracks. AddPart and Ritardando add parts and tempo points;
 * Seconds walks the sorted tempo map to a playing time; ToTracks writes a conductor track, then
 * one track per part with its setup controllers, program changes and notes. Beats become ticks by
 * rounding beats times kTicksPerQuarter, with negative beats clamped to zero.
 */
#include "tools/tunegen/score.h"

#include <algorithm>
#include <cmath>

namespace tunes {
namespace {

uint32_t Ticks(double beats) {
  // 1.5 beats become 720 ticks.
  return static_cast<uint32_t>(std::lround(std::max(beats, 0.0) * kTicksPerQuarter));
}

}  // namespace

Part& Score::AddPart(const std::string& name, int channel, int program, int volume, int pan) {
  Part p;
  p.name = name;
  p.channel = channel;
  p.program = program;
  p.volume = volume;
  p.pan = pan;
  parts.push_back(std::move(p));
  return parts.back();
}

void Score::Ritardando(double from, double to, double fromBpm, double toBpm) {
  // One tempo point per beat, with at least one step: from 20 to 28 gives nine points.
  const int steps = std::max(1, static_cast<int>(std::lround(to - from)));
  for (int i = 0; i <= steps; ++i) {
    const double f = static_cast<double>(i) / steps;
    tempos.emplace_back(from + (to - from) * f, fromBpm + (toBpm - fromBpm) * f);
  }
}

double Score::Seconds() const {
  double end = 0;
  for (const auto& p : parts)
    for (const auto& n : p.notes) end = std::max(end, n.beat + n.length);
  auto map = tempos;
  // A copy is sorted because Ritardando appends its points after the initial tempo.
  std::sort(map.begin(), map.end());
  double seconds = 0, beat = 0, bpm = map.empty() ? 120 : map.front().second;
  for (const auto& [at, tempo] : map) {
    // Tempo points at or after the last note's end cannot change the result.
    if (at >= end) break;
    seconds += (at - beat) * 60.0 / bpm;
    beat = at;
    bpm = tempo;
  }
  // With only 120 bpm and notes ending at beat 8, this gives 4 seconds.
  return seconds + (end - beat) * 60.0 / bpm;
}

std::vector<smf::Track> ToTracks(const Score& score) {
  std::vector<smf::Track> tracks;
  smf::Track conductor(score.title);
  conductor.AddTimeSignature(0, score.beatsPerBar, 4);
  conductor.AddKeySignature(0, score.keySharps, false);
  for (const auto& [beat, bpm] : score.tempos) conductor.AddTempo(Ticks(beat), bpm);
  tracks.push_back(std::move(conductor));

  for (const auto& part : score.parts) {
    smf::Track t(part.name);
    if (part.channel != 9) t.AddProgram(0, part.channel, part.program);
    // Controllers 7, 10 and 91 carry volume, pan and reverb send.
    t.AddController(0, part.channel, 7, part.volume);
    t.AddController(0, part.channel, 10, part.pan);
    t.AddController(0, part.channel, 91, part.reverb);
    for (const auto& [beat, program] : part.programChanges) t.AddProgram(Ticks(beat), part.channel, program);
    for (const auto& n : part.notes)
      t.AddNote(Ticks(n.beat), std::max<uint32_t>(1, Ticks(n.length)), part.channel, n.key, n.velocity);
    tracks.push_back(std::move(t));
  }
  return tracks;
}

}  // namespace tunes
