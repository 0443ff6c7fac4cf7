/*
 * Packs float samples into a complete 16-bit mono PCM WAV image in memory, then writes it to disk
 * in one go. Put16, Put32 and PutTag append little-endian fields and four-byte chunk tags, so the
 * RIFF, fmt and data chunks are laid out in file order before any sample bytes.
 */
#include "tools/soundgen/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace sfx {
namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate) {
  // Two bytes per sample, so 44100 samples give 88200 data bytes.
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  // The RIFF size counts everything after this field: 4 bytes for WAVE, 24 for the fmt chunk and 8
  // for the data chunk header, hence 36 plus the data.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<uint32_t>(sampleRate));
  // Byte rate is sampleRate times two bytes a frame.
  Put32(out, static_cast<uint32_t>(sampleRate) * 2);
  Put16(out, 2);   // bytes a frame
  Put16(out, 16);  // bits a sample
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float s : samples) {
    // Clipping before scaling keeps v in −32767..32767; 0.5 becomes lround(16383.5) = 16384.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    Put16(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))));
  }
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // True only if the file opened and the write left the stream good.
  return static_cast<bool>(f);
}

}  // namespace sfx
