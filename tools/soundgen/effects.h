#pragma once
// The game's sound effects, each a recipe of oscillators, noise and filters.

#include <string>
#include <vector>

#include "tools/soundgen/synth.h"

namespace sfx {

struct Effect {
  std::string name;     // the file is <name>.wav
  Sound (*make)();
  double loudness;      // RMS of the loudest moment, before the peak limit
};

const std::vector<Effect>& AllEffects();

}  // namespace sfx
