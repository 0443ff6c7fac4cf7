#pragma once
// The game's five tunes, each composed in full by code.

#include "tools/tunegen/score.h"

namespace tunes {

Score TitleTune();      // music_main: cheerful, inviting
Score LevelTuneOne();   // music_1
Score LevelTuneTwo();   // music_2
Score LevelTuneThree(); // music_3
Score StoryTune();      // endmusic: gentle and warm

}  // namespace tunes
