#pragma once
// The marks a cleared level leaves on disk: the level's name in the player's
// saved game, and its time in the best-times file when it is a new best.
// Both play screens call this once per cleared level.
#include <cstdint>
#include <string>

#include "platform/stringlist.h"

namespace play {

// Updates the saved game at core::SaveFilePath (line 1 as
// core::SavePasswordLine holds it, the level names unique, sorted without
// regard to case) and the line core::TimesIndex of times.dat (a strictly
// better time, or a first one). `sorted` and `plain` are the calling screen's
// working lists. Both files are written first; when the calling screen is no
// longer visible the player is then told and the program ends, and the
// result is false. Otherwise the result is true.
bool RecordClearedLevel(bool screenVisible, platform::StringList& sorted,
                        platform::StringList& plain, int32_t seconds);

// The best-times line for `seconds` set by `player`: six digits (at most
// 999999) followed by the trimmed name.
std::string BestTimeLine(int32_t seconds, const std::string& player);

}  // namespace play
