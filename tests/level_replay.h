#pragma once
// Playing a shipped level from the solution in its source, on the real puzzle
// screen and the virtual clock: the level tests and the benchmark share it.
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "play/game_form.h"
#include "tools/levelc/level_source.h"

#include <vector>

namespace zltest {

// The arrow for a direction of the stored board, on the board as turned.
inline int KeyFor(int direction, int variant) {
  const bool swapUpDown = variant == 1 || variant == 2;
  const bool swapLeftRight = variant == 1 || variant == 3;
  if (swapUpDown && (direction == play::kUp || direction == play::kDown))
    direction = direction == play::kUp ? play::kDown : play::kUp;
  if (swapLeftRight && (direction == play::kLeft || direction == play::kRight))
    direction = direction == play::kLeft ? play::kRight : play::kLeft;
  switch (direction) {
    case play::kUp: return platform::vbKeyUp;
    case play::kDown: return platform::vbKeyDown;
    case play::kLeft: return platform::vbKeyLeft;
    default: return platform::vbKeyRight;
  }
}

inline bool InMotion(const play::GameForm& f) {
  if (f.MovingUp || f.MovingDown || f.MovingLeft || f.MovingRight || f.Jumping || f.Shrinking)
    return true;
  for (int k = 1; k <= 10; ++k)
    if (f.MoverActive[k]) return true;
  return false;
}

// Lets the game run until everything is at rest, the attempt is over or
// `limitMs` have passed.
inline void Settle(play::GameForm& f, int limitMs) {
  for (int t = 0; t < limitMs && InMotion(f) && !core::LevelDone && !f.PlayerLost; t += 10)
    platform::AdvanceClock(10);
}

// Opens the puzzle screen on level `name` (variant 0: as stored), with every
// effect on; false when it did not open.
inline bool OpenLevel(const std::string& name, int variant) {
  core::LevelName = name;
  core::LevelPath = platform::AppPath("\\levels\\" + name + ".lev");
  core::RemixMode = variant != 0;
  core::RemixVariant = variant;
  core::LevelDone = false;
  core::Effects.fill(true);
  // The player's saved game and the best times, which a cleared level is
  // recorded in, as the new-game screen and the title leave them.
  platform::MakeDir(platform::AppPath("\\saved games"));
  core::SaveFilePath = platform::AppPath("\\saved games\\replay.sav");
  platform::WriteAllLines(core::SaveFilePath, {""});
  platform::WriteAllLines(platform::AppPath("\\times.dat"), std::vector<std::string>(1000));
  play::GameForm& f = play::TheGameForm();
  f.Show();
  return f.IsLoaded();
}

// Plays a list of steps on the open screen, then lets the game run until the
// level is cleared (or five more seconds have passed). Returns how many
// steps were left unplayed because the attempt was already over.
inline size_t PlaySteps(const std::vector<tools::SolutionStep>& steps, int variant) {
  play::GameForm& f = play::TheGameForm();
  size_t played = 0;
  for (const tools::SolutionStep& step : steps) {
    if (core::LevelDone || f.PlayerLost) break;
    ++played;
    if (step.kind == tools::SolutionStep::Kind::Wait) {
      platform::AdvanceClock(step.ms);
      continue;
    }
    int key = KeyFor(step.direction, variant);
    f.OnKeyDown(key, 0);
    key = KeyFor(step.direction, variant);
    f.OnKeyUp(key, 0);
    Settle(f, 20000);
  }
  Settle(f, 20000);
  for (int t = 0; t < 5000 && !core::LevelDone; t += 10) platform::AdvanceClock(10);
  return steps.size() - played;
}

// Plays the level's stored solution; returns the steps left over.
inline size_t PlaySolution(const tools::LevelSource& source, int variant) {
  return PlaySteps(source.solution, variant);
}

}  // namespace zltest
