#pragma once
// The level preview: a small borderless dialog over the level grid with the
// chosen level's heading, title and directions, a mini-map of its board and
// its fastest time. "Play >>>" starts the level, "Cancel" goes back.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picturebox.h"

namespace choice {

class LevelStats : public platform::Form {
 public:
  LevelStats();

  // ---- The window's controls (valid while loaded) ---------------------------
  platform::PictureBox* Backdrop = nullptr;  // the dialog's own drawing
  platform::Label* Label1 = nullptr;  // "Play >>>"
  platform::Label* Label2 = nullptr;  // "Cancel"
  platform::Label* Label3 = nullptr;  // level number
  platform::Label* Label4 = nullptr;  // level title
  platform::Label* Label5 = nullptr;  // fastest time
  platform::Label* Label6 = nullptr;  // directions

  void Label1_Click();  // "Play >>>"
  void Label2_Click();  // "Cancel"

 protected:
  void Form_Load() override;
};

LevelStats& TheLevelStats();

}  // namespace choice
