#pragma once
// The tower-complete ceremony: the hero under a sky of star fireworks, the
// congratulation naming the tower, and "Continue" on to the next tower (or,
// after the fifth, to the end story).
#include <QPushButton>
#include <array>
#include <cstdint>

#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/surface.h"
#include "platform/timer.h"

namespace ceremony {

class CongratsForm : public platform::Form {
 public:
  CongratsForm();

  // ---- The star pool: slots 1 to 160, eight bursts of twenty -----------------
  static constexpr int kStarSlots = 160;
  std::array<int32_t, kStarSlots + 1> StarX{}, StarY{}, StarVX{}, StarVY{}, StarAge{};
  std::array<bool, kStarSlots + 1> StarActive{};
  int16_t StarBurst = 1;   // the block of slots the next burst fills
  int32_t StarFrame = 1;   // the strip frame every star shows next; kept between ceremonies
  int StarWidth = 20, StarHeight = 20;
  int16_t BurstSize = 20;

  // ---- The window's controls, timers and pictures (valid while loaded) -------
  platform::PictureBox* Screen = nullptr;  // the window's own drawing
  QPushButton* Command1 = nullptr;         // "Continue"
  platform::Timer* Timer1 = nullptr;       // a new burst
  platform::Timer* StarTimer = nullptr;    // moves and draws the stars
  std::array<platform::Surface, 6> PicUfo;  // 0 star masks, 1 stars, 3 canvas, 4 sky, 5 hero/background

  void DrawCongratsBackground();
  void SpawnStarBurst();
  void StarTimer_Timer();
  void Command1_Click();

 protected:
  void Form_Load() override;
  void Form_Unload() override;
};

CongratsForm& TheCongratsForm();

}  // namespace ceremony
