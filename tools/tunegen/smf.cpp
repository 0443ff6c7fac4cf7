/*
 * Builds Standard MIDI File bytes in memory and writes them to disk. Each Track collects events
 * through its Add methods, storing each with an absolute tick, a rank and an insertion number.
 * Chunk later sorts the events and turns the absolute ticks into delta times. FileBytes writes the
 * header, finds the latest tick across all tracks and passes it to every Chunk, so that each
 * end-of-track event lands on that tick. SaveFile wraps FileBytes in a binary file write.
 */
#include "tools/tunegen/smf.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace smf {
namespace {

// MIDI data bytes must keep the top bit clear, or a reader would take them for a status byte.
uint8_t Clamp7(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 127)); }
// The channel fills the low nibble of the status byte, so it must fit in 0..15.
uint8_t Channel(int c) { return static_cast<uint8_t>(std::clamp(c, 0, 15)); }

// Big-endian, as the file format requires: shifts 24, 16, 8, 0.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}
// A meta event is 0xFF, its type, the data length as a variable-length quantity, then the data.
std::vector<uint8_t> Meta(uint8_t type, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> bytes{0xFF, type};
  const auto len = EncodeVarLen(static_cast<uint32_t>(data.size()));
  bytes.insert(bytes.end(), len.begin(), len.end());
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

// Sort keys for events on the same tick. Note-offs come first, so a note ending at a tick does not
// cut off a new note on the same key that starts there.
constexpr int kRankOff = 0, kRankSetup = 1, kRankOn = 2;

}  // namespace

// Builds the quantity from the low end, putting each higher group in front with the continuation
// bit set. For example, 200 gives 0x48, then 1 gives 0x81 in front, making 81 48. Zero gives a
// single 00, and the clamp caps the output at four bytes.
std::vector<uint8_t> EncodeVarLen(uint32_t value) {
  value = std::min<uint32_t>(value, 0x0FFFFFFF);
  std::vector<uint8_t> out{static_cast<uint8_t>(value & 0x7F)};
  while ((value >>= 7) != 0) out.insert(out.begin(), static_cast<uint8_t>(0x80 | (value & 0x7F)));
  return out;
}

Track::Track(const std::string& name) {
  Add(0, kRankSetup, Meta(0x03, std::vector<uint8_t>(name.begin(), name.end())));
}

void Track::Add(uint32_t tick, int rank, std::vector<uint8_t> bytes) {
  // The current size serves as the insertion number, so each event's number is unique and
  // increases.
  events_.push_back({tick, rank, static_cast<uint32_t>(events_.size()), std::move(bytes)});
}

void Track::AddTempo(uint32_t tick, double beatsPerMinute) {
  // Microseconds per quarter note, for example 120 bpm gives 500000. The 4 bpm floor keeps the
  // value at or below 15000000, inside the three bytes written.
  const auto us = static_cast<uint32_t>(std::lround(60000000.0 / std::max(beatsPerMinute, 4.0)));
  Add(tick, kRankSetup,
      Meta(0x51, {static_cast<uint8_t>(us >> 16), static_cast<uint8_t>(us >> 8), static_cast<uint8_t>(us)}));
}

void Track::AddTimeSignature(uint32_t tick, int numerator, int denominator) {
  uint8_t power = 0;
  while ((1 << power) < denominator && power < 7) ++power;
  Add(tick, kRankSetup, Meta(0x58, {Clamp7(numerator), power, 24, 8}));
}

void Track::AddKeySignature(uint32_t tick, int sharps, bool minor) {
  Add(tick, kRankSetup,
      Meta(0x59, {static_cast<uint8_t>(static_cast<int8_t>(std::clamp(sharps, -7, 7))), uint8_t(minor ? 1 : 0)}));
}

void Track::AddProgram(uint32_t tick, int channel, int program) {
  Add(tick, kRankSetup, {static_cast<uint8_t>(0xC0 | Channel(channel)), Clamp7(program)});
}

void Track::AddController(uint32_t tick, int channel, int controller, int value) {
  Add(tick, kRankSetup, {static_cast<uint8_t>(0xB0 | Channel(channel)), Clamp7(controller), Clamp7(value)});
}

void Track::AddNote(uint32_t tick, uint32_t length, int channel, int key, int velocity) {
  // A length of at least one tick keeps the note-off after its note-on. The velocity of at least 1
  // avoids a note-on with velocity 0, which means note-off.
  if (length == 0) length = 1;
  Add(tick, kRankOn, {static_cast<uint8_t>(0x90 | Channel(channel)), Clamp7(key), Clamp7(std::max(velocity, 1))});
  Add(tick + length, kRankOff, {static_cast<uint8_t>(0x80 | Channel(channel)), Clamp7(key), 0});
}

uint32_t Track::LastTick() const {
  uint32_t last = 0;
  for (const auto& e : events_) last = std::max(last, e.tick);
  return last;
}

// The insertion number makes the sort key total, so the unstable std::sort still gives the same
// order on every run.
std::vector<uint8_t> Track::Chunk(uint32_t endTick) const {
  std::vector<const Event*> sorted;
  for (const auto& e : events_) sorted.push_back(&e);
  std::sort(sorted.begin(), sorted.end(), [](const Event* a, const Event* b) {
    if (a->tick != b->tick) return a->tick < b->tick;
    if (a->rank != b->rank) return a->rank < b->rank;
    return a->order < b->order;
  });
  std::vector<uint8_t> body;
  uint32_t now = 0;
  for (const Event* e : sorted) {
    const auto delta = EncodeVarLen(e->tick - now);
    body.insert(body.end(), delta.begin(), delta.end());
    body.insert(body.end(), e->bytes.begin(), e->bytes.end());
    now = e->tick;
  }
  // The end-of-track event never goes earlier than the last event.
  const auto delta = EncodeVarLen(std::max(endTick, now) - now);
  body.insert(body.end(), delta.begin(), delta.end());
  body.insert(body.end(), {0xFF, 0x2F, 0x00});

  std::vector<uint8_t> chunk{'M', 'T', 'r', 'k'};
  Put32(chunk, static_cast<uint32_t>(body.size()));
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

std::vector<uint8_t> FileBytes(const std::vector<Track>& tracks, uint16_t ticksPerQuarter) {
  std::vector<uint8_t> out{'M', 'T', 'h', 'd'};
  Put32(out, 6);
  Put16(out, 1);
  Put16(out, static_cast<uint16_t>(tracks.size()));
  // Clearing the top bit keeps the division in ticks per quarter; with that bit set it would be
  // read as SMPTE timing.
  Put16(out, static_cast<uint16_t>(ticksPerQuarter & 0x7FFF));
  uint32_t end = 0;
  // All tracks share this end tick, so they finish together.
  for (const auto& t : tracks) end = std::max(end, t.LastTick());
  for (const auto& t : tracks) {
    const auto chunk = t.Chunk(end);
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  return out;
}

bool SaveFile(const std::string& path, const std::vector<Track>& tracks, uint16_t ticksPerQuarter) {
  const auto bytes = FileBytes(tracks, ticksPerQuarter);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The result is false if the file could not be opened or the write failed.
  return static_cast<bool>(f);
}

}  // namespace smf
