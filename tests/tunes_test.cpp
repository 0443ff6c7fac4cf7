// The MIDI writer and the shipped tunes and sound effects.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tools/tunegen/smf.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A missing file gives no bytes, which the tests catch as an empty result.
Bytes ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Big-endian value of `n` bytes from `at`: 00 00 01 E0 gives 480.
uint32_t Be(const Bytes& b, size_t at, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | b.at(at + static_cast<size_t>(i));
  return v;
}
// Little-endian, as WAV stores numbers: the last byte is shifted in first, so 44 AC gives 44100.
uint32_t Le(const Bytes& b, size_t at, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | b.at(at + static_cast<size_t>(i));
  return v;
}

// Reads a variable-length quantity; at most four bytes are allowed.
bool ReadVarLen(const Bytes& b, size_t& pos, size_t end, uint32_t& value) {
  // Each byte adds seven bits; a set high bit means another byte follows. 81 00 gives 128.
  value = 0;
  for (int i = 0; i < 4; ++i) {
    if (pos >= end) return false;
    const uint8_t c = b[pos++];
    value = (value << 7) | (c & 0x7F);
    if (!(c & 0x80)) return true;
  }
  // A fourth byte with its high bit still set is too long.
  return false;
}

// A summary of a parsed file; `error` stays empty only if every check passed.
struct Smf {
  int format = -1;
  int division = 0;
  int tracks = 0;
  std::map<uint32_t, uint32_t> tempos;  // tick -> microseconds a quarter
  uint32_t lastTick = 0;
  std::string error;

  // Walks the tempo changes in tick order from the default 500,000 microseconds a quarter. With
  // 480 ticks a quarter, 960 ticks at 120 are 1 second; 20,000 more at 60 are 20000/480 seconds.
  double Seconds() const {
    double s = 0, us = 500000;
    uint32_t tick = 0;
    for (const auto& [at, t] : tempos) {
      if (at > lastTick) break;
      s += (at - tick) * us / division / 1e6;
      tick = at;
      us = t;
    }
    return s + (lastTick - tick) * us / division / 1e6;
  }
};

// An independent reader of the whole file: every chunk, every event.
Smf Parse(const Bytes& b) {
  Smf smf;
  // The header chunk must be "MThd" with length 6.
  if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || Be(b, 4, 4) != 6) {
    smf.error = "no header";
    return smf;
  }
  smf.format = static_cast<int>(Be(b, 8, 2));
  const uint32_t declared = Be(b, 10, 2);
  smf.division = static_cast<int>(Be(b, 12, 2));
  size_t pos = 14;
  while (pos < b.size()) {
    if (pos + 8 > b.size() || std::string(b.begin() + pos, b.begin() + pos + 4) != "MTrk") {
      smf.error = "bad chunk at " + std::to_string(pos);
      return smf;
    }
    const size_t end = pos + 8 + Be(b, pos + 4, 4);
    if (end > b.size()) {
      smf.error = "chunk runs past the file";
      return smf;
    }
    pos += 8;
    uint32_t tick = 0;
    bool ended = false;
    while (pos < end && !ended) {
      uint32_t delta;
      // Every event carries its own status byte, so a delta must leave room for one inside the
      // chunk.
      if (!ReadVarLen(b, pos, end, delta) || pos >= end) {
        smf.error = "bad delta";
        return smf;
      }
      tick += delta;
      const uint8_t status = b[pos++];
      if (status == 0xFF) {
        const uint8_t type = b.at(pos++);
        uint32_t len;
        if (!ReadVarLen(b, pos, end, len) || pos + len > end) {
          smf.error = "bad meta event";
          return smf;
        }
        // A tempo change is kept at its absolute tick; a second one at the same tick replaces the
        // first.
        if (type == 0x51 && len == 3) smf.tempos[tick] = Be(b, pos, 3);
        if (type == 0x2F) ended = true;
        pos += len;
      } else if (status >= 0x80 && status < 0xF0) {
        // Program change and channel pressure have one data byte, the other channel messages two.
        const int kind = status >> 4;
        pos += (kind == 0xC || kind == 0xD) ? 1 : 2;
      } else {
        smf.error = "unexpected status byte";
        return smf;
      }
      smf.lastTick = std::max(smf.lastTick, tick);
    }
    // The end-of-track event must be the chunk's last byte.
    if (!ended || pos != end) {
      smf.error = "track does not end with its end-of-track event";
      return smf;
    }
    ++smf.tracks;
  }
  // A mismatched count is reported but the summary is still returned.
  if (static_cast<uint32_t>(smf.tracks) != declared) smf.error = "track count differs from the header";
  return smf;
}

TEST(MidiWriter, DeltaTimesEncodeAndDecode) {
  // The edges of each length: 127 and 128, 16383 and 16384, and the largest four-byte value.
  const std::vector<std::pair<uint32_t, Bytes>> cases = {
      {0, {0x00}},
      {127, {0x7F}},
      {128, {0x81, 0x00}},
      {16383, {0xFF, 0x7F}},
      {16384, {0x81, 0x80, 0x00}},
      {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
  };
  for (const auto& [value, bytes] : cases) {
    const Bytes encoded = smf::EncodeVarLen(value);
    EXPECT_EQ(encoded, bytes) << value;
    size_t pos = 0;
    uint32_t decoded = 0;
    ASSERT_TRUE(ReadVarLen(encoded, pos, encoded.size(), decoded)) << value;
    EXPECT_EQ(decoded, value);
    EXPECT_EQ(pos, encoded.size());
  }
}

TEST(MidiWriter, FileParsesWithItsTempoMap) {
  // Two beats at 120, then a long note at 60 that needs a three-byte delta.
  smf::Track conductor("tempo");
  conductor.AddTempo(0, 120);
  conductor.AddTempo(960, 60);
  smf::Track notes("notes");
  notes.AddProgram(0, 0, 73);
  notes.AddNote(0, 480, 0, 60, 90);
  notes.AddNote(480, 480, 0, 64, 90);  // starts as the one before stops
  // 20,000 ticks exceed 16383, so the note's end needs a three-byte delta and falls at tick 20960.
  notes.AddNote(960, 20000, 9, 42, 70);
  const Smf smf = Parse(smf::FileBytes({conductor, notes}, 480));
  ASSERT_EQ(smf.error, "");
  EXPECT_EQ(smf.format, 1);
  EXPECT_EQ(smf.tracks, 2);
  EXPECT_EQ(smf.division, 480);
  EXPECT_EQ(smf.lastTick, 960u + 20000u);
  EXPECT_NEAR(smf.Seconds(), 1.0 + 20000.0 / 480.0, 1e-6);
}

TEST(ShippedSounds, TunesAreValidAndLastAMinute) {
  for (const char* name : {"music_main", "music_1", "music_2", "music_3", "endmusic"}) {
    const Bytes bytes = ReadAll(std::string(ZL_BUILT_PROGRAM_DIR) + "/sounds/" + name + ".mid");
    ASSERT_FALSE(bytes.empty()) << name;
    const Smf smf = Parse(bytes);
    EXPECT_EQ(smf.error, "") << name;
    EXPECT_EQ(smf.format, 1) << name;
    EXPECT_GE(smf.tracks, 4) << name;
    EXPECT_GE(smf.Seconds(), 60.0) << name;
  }
}

TEST(ShippedSounds, EffectsAreUnclippedPcmWav) {
  for (const char* name : {"bleep2", "boing", "bonk", "boom", "crumble", "crystal", "dissolve", "exit", "fall",
                           "fanfare", "floorcrumble", "harp", "laser", "magic", "openscroll", "slide", "splash",
                           "zap"}) {
    SCOPED_TRACE(name);
    const Bytes b = ReadAll(std::string(ZL_BUILT_PROGRAM_DIR) + "/sounds/" + name + ".wav");
    // Expects the plain 44-byte header: "data" must follow "fmt " directly at byte 36, so any
    // other chunk fails.
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Le(b, 20, 2), 1u);  // PCM
    EXPECT_EQ(Le(b, 22, 2), 1u);  // mono
    const uint32_t rate = Le(b, 24, 4);
    EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
    EXPECT_EQ(Le(b, 34, 2), 16u);
    ASSERT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    const uint32_t data = Le(b, 40, 4);
    ASSERT_EQ(data, b.size() - 44);
    ASSERT_GT(data, 0u);
    // Bytes over 2 for 16-bit mono, over the rate: 132,300 bytes at 22050 Hz is 3 seconds.
    EXPECT_LE(data / 2.0 / rate, 3.0);
    int peak = 0;
    // The loop stops short of a last odd byte; -32768 counts as 32768 and fails the clip check.
    for (size_t i = 44; i + 1 < b.size(); i += 2) {
      const int v = static_cast<int16_t>(Le(b, i, 2));
      peak = std::max(peak, v < 0 ? -v : v);
    }
    EXPECT_LT(peak, 32767);          // never clipped
    EXPECT_GT(peak, 32767 / 4);      // and loud enough to be heard
  }
}

}  // namespace
