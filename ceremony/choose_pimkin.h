#pragma once
// The hero choice: once a saved game is complete, the player may pick which
// of Pimkin's family to play with. Six heroes turn and walk in their
// previews above buttons with their names.
#include <QPushButton>
#include <array>
#include <cstdint>

#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/surface.h"
#include "platform/timer.h"

namespace ceremony {

class frmChoosePimkin : public platform::Form {
 public:
  frmChoosePimkin();

  static constexpr int kHeroes = 6;

  int32_t FrameWidth = 0;    // width of one frame of a hero strip
  int16_t PreviewFrame = 0;  // the frame all six previews show next
  int16_t PreviewPose = 0;   // first frame of the pose: 0 down, 10 left, 5 up, 15 right
  int32_t PoseTicks = 0;     // ticks spent in the current pose

  // ---- The window's controls, timers and pictures (valid while loaded) -------
  std::array<platform::PictureBox*, kHeroes> PimkinPick{};  // the six previews
  platform::Surface BlankPick;                    // the never-shown seventh box
  std::array<QPushButton*, kHeroes> Command1{};   // the heroes' names
  std::array<platform::Surface, kHeroes + 1> PlayerPic;  // 0 the mask strip, 1 to 6 the heroes
  platform::Timer* Timer1 = nullptr;              // the previews' animation

  void Timer1_Timer();
  void Command1_Click(int index);

  // The outer size of the dialog, its fixed border and caption included.
  int DialogWidth() const;
  int DialogHeight() const;

 protected:
  void Form_Load() override;
  void Form_Unload() override;
};

frmChoosePimkin& ThefrmChoosePimkin();

}  // namespace ceremony
