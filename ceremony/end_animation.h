#pragma once
// The end screen after the end story: twenty heroes parade across the end
// picture, then "Continue" turns the screen into the credits cards, and the
// last card leads back to the title.
#include <QPushButton>
#include <array>
#include <cstdint>

#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/surface.h"
#include "platform/timer.h"

namespace ceremony {

class EndAnimation : public platform::Form {
 public:
  EndAnimation();

  // ---- The parade ------------------------------------------------------------
  static constexpr int kHeroes = 20;
  int16_t HeroCount = kHeroes;
  int32_t HeroSize = 0;    // drawn width of a hero; drawn height is 0.8 of it
  int32_t FrameWidth = 0;  // width of one frame of a hero strip
  // Per hero 1 to 20 (slot 0 is never used).
  std::array<int32_t, kHeroes + 1> HeroX{}, HeroY{}, HeroVX{}, HeroVY{}, HeroFrame{},
      HeroBaseFrame{}, HeroGround{}, HeroPicture{};

  // ---- The credits -----------------------------------------------------------
  // 0 during the parade and on the first card, then the card on show (1 to 6).
  int16_t CardNumber = 0;
  static constexpr int kLastCard = 6;

  // ---- The window's controls, timers and pictures (valid while loaded) -------
  platform::PictureBox* Screen = nullptr;  // the window's own drawing
  QPushButton* Command1 = nullptr;         // "Continue"
  platform::Timer* Timer1 = nullptr;       // draws the parade
  platform::Timer* Timer2 = nullptr;       // moves the parade
  platform::Timer* Timer3 = nullptr;       // the next credits card
  platform::Surface ScreenHold;            // the end picture
  std::array<platform::Surface, 7> PlayerPic;  // 0 the mask strip, 1 to 6 the hero strips

  // The parade.
  void StartParade();
  void SpawnHero(int i);
  void DrawEndScreen();
  void Timer1_Timer();
  void Timer2_Timer();
  int HeroHeight() const;

  // The credits.
  void Command1_Click();
  void StartCredits();
  void ShowCreditsCard();
  void Timer3_Timer();
  void Form_Click() override;
  void Form_KeyDown(int& keyCode, int shift) override;
  void Form_KeyUp(int& keyCode, int shift) override;
  void Form_KeyPress(int& keyAscii) override;

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  void DrawCard(int card);
  void NextCardNow();

  platform::Surface backdrop_;  // the end picture stretched once to the screen
  bool keepTune_ = false;       // leaving for the title, whose tune is open
};

EndAnimation& TheEndAnimation();

}  // namespace ceremony
