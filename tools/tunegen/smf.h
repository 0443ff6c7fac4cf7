#pragma once
// A small Standard MIDI File writer: format 1, several tracks, ticks per
// quarter note chosen by the caller.

#include <cstdint>
#include <string>
#include <vector>

namespace smf {

// The variable-length quantity of a delta time: seven bits a byte, most
// significant first, the top bit set on every byte but the last.
// Values above 0x0FFFFFFF cannot be written and are clamped to it.
std::vector<uint8_t> EncodeVarLen(uint32_t value);

class Track {
 public:
  explicit Track(const std::string& name);

  // Meta events.
  void AddTempo(uint32_t tick, double beatsPerMinute);
  void AddTimeSignature(uint32_t tick, int numerator, int denominator);
  // sharps > 0, flats < 0; minor selects a minor key.
  void AddKeySignature(uint32_t tick, int sharps, bool minor);

  // Channel events; channels are 0..15 (9 is percussion).
  void AddProgram(uint32_t tick, int channel, int program);
  void AddController(uint32_t tick, int channel, int controller, int value);
  // A note-on at tick and its note-off at tick + length.
  void AddNote(uint32_t tick, uint32_t length, int channel, int key, int velocity);

  // The last tick any event of this track falls on.
  uint32_t LastTick() const;
  // The whole "MTrk" chunk, ending with the end-of-track event placed at
  // endTick or at the last event, whichever is later.
  std::vector<uint8_t> Chunk(uint32_t endTick = 0) const;

 private:
  struct Event {
    uint32_t tick;
    int rank;       // at one tick: note-offs first, then set-up, then note-ons
    uint32_t order; // insertion order, to keep the sort stable
    std::vector<uint8_t> bytes;
  };
  void Add(uint32_t tick, int rank, std::vector<uint8_t> bytes);

  std::vector<Event> events_;
};

// The complete file: header "MThd" (format 1) followed by every track.
// All tracks end at the same tick.
std::vector<uint8_t> FileBytes(const std::vector<Track>& tracks, uint16_t ticksPerQuarter);
bool SaveFile(const std::string& path, const std::vector<Track>& tracks, uint16_t ticksPerQuarter);

}  // namespace smf
