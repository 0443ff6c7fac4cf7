#pragma once
// Writing a sound as a 16-bit mono PCM WAV file.

#include <string>
#include <vector>

namespace sfx {

// Samples are in −1..1; anything beyond is clipped.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate);

}  // namespace sfx
