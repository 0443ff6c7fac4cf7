#pragma once
// What every fuzz target shares: one program folder for the run, the game's
// test switches (a fatal error throws, message boxes answer OK, the program
// never ends), and a way to put the input where the game reads it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace zlfuzz {

// Sets the run up once: a fresh program folder holding the shipped settings
// copy; with `screens`, also a Qt application on the offscreen platform, the
// virtual clock, and the shipped pictures (from ZL_SHIPPED_DIR) for screens
// to show.
void Prepare(bool screens = false);

// The file `rel` of the program folder ("times.dat", "levels/1-01.lev"),
// made to hold exactly the input.
std::string Put(const std::string& rel, const uint8_t* data, size_t size);
std::string Put(const std::string& rel, const std::string& bytes);

}  // namespace zlfuzz

// Every target defines this; libFuzzer calls it, and so does the replay
// program that runs a corpus as a test.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
