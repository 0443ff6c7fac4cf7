// The story and end-story texts, through the story screen: every page is
// shown, with its picture, on the offscreen platform.
#include "ceremony/story_form.h"
#include "core/shared_state.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "tools/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zlfuzz::Prepare(true);
  // The first byte picks the text: the story, or the end story.
  const bool end = size > 0 && (data[0] & 1);
  const std::string path =
      zlfuzz::Put(end ? "resource/endgame.txt" : "resource/story.txt", data, size);
  core::GameWon = end;
  core::NewGameStarted = false;
  core::MusicOn = false;
  try {
    const size_t pages = platform::ReadAllLines(path).size();
    ceremony::StoryForm& story = ceremony::TheStoryForm();
    story.Show();
    // Every page but the last, which would lead on to the next screen.
    for (size_t page = 1; page < pages && story.IsLoaded(); ++page) story.Command1_Click();
    story.Unload();
  } catch (const platform::FatalError&) {
    ceremony::TheStoryForm().Unload();
  }
  return 0;
}
