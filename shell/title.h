#pragma once
// The title screen: the program's first window and its home screen. Its load
// is the program's start-up (best-times file, settings file, GetReg, title
// picture, sparks, the five menu entries, the title tune). Every screen that
// goes back home makes it visible again, which runs the whole start-up again.
#include <QRect>
#include <array>
#include <string>

#include "platform/color.h"
#include "platform/form.h"
#include "platform/surface.h"

class QMenu;

namespace platform {
class PictureBox;
class Timer;
}  // namespace platform

namespace shell {

class Title : public platform::Form {
 public:
  Title();

  // Reads sound, effects and music from the settings file into the shared
  // state.
  void GetReg();

  // One spark of the title animations.
  struct Spark {
    float x = 0;
    int y = 0;
    float vx = 0;
    int vy = 0;
    platform::Color colour = 0;
  };

  static constexpr int kEntries = 5;
  static constexpr int kSparkCount = 200;
  static constexpr int kEntryHeight = 57;
  static constexpr int kHiddenButtonWidth = 541;

  // For tests and the animations: where each drawn entry stands.
  platform::PictureBox* Entry(int i) const { return entries_[i]; }
  platform::PictureBox* Background() const { return background_; }
  const std::array<Spark, kSparkCount>& Sparks() const { return sparks_; }
  const std::string& MenuCaption(int i) const { return menuCaptions_[i]; }

  // Handlers (public so that tests can drive them directly).
  void btnButton_Click(int index);
  void btnButton_MouseMove(int index);
  void Timer2_Timer();
  void Timer3_Timer();
  // "Quit": the tune stops and the program ends at once.
  void Command2_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;
  void Form_MouseMove(int button, int shift, int x, int y) override;

 private:
  void Command1_Click();  // New Game
  void Command3_Click();  // Game Options
  void Command4_Click();  // Story
  void Command5_Click();  // Continue Saved Game
  void mnuProgHelp_Click();
  void mnyHowTo_Click();
  void mnuHome_Click();
  void mnuAbout_Click();
  void OpenPage(const std::string& target);

  void MakeMenus();
  void DrawTitlePicture();
  void MakeSparks();
  void LayOutEntries();
  void DrawEntryFace(int i, platform::Color rim, platform::Color face);
  void RespawnAt(Spark& s, int entry);

  // Fields: they keep their values between loads; Form_Load sets them again,
  // except flashPhase_, which carries over.
  std::array<std::string, kEntries> menuCaptions_;
  std::array<int, kEntries> entryTop_{};
  int hoveredEntry_ = -2;
  int flashColourStep_ = 1;
  int flashPhase_ = 0;
  int sparkCount_ = kSparkCount;
  std::array<Spark, kSparkCount> sparks_{};
  float mouseX_ = 0, mouseY_ = 0;

  // Controls of this load.
  std::array<platform::PictureBox*, kEntries> entries_{};
  platform::PictureBox* background_ = nullptr;  // the window's own picture
  platform::Surface picUfo_;    // the title picture at its own size, with its two lines
  platform::Surface backdrop_;  // picUfo_ stretched over the window
  QRect sparksDrawn_;           // where the latest spark tick drew over the backdrop
  platform::Timer* timer2_ = nullptr;
  platform::Timer* timer3_ = nullptr;
};

Title& TheTitle();

}  // namespace shell
