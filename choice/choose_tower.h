#pragma once
// The tower screen: the towers opened so far stand as a stack of picture
// buttons, the first tower at the bottom and "Bonus!" on top, with the list
// of bonus towers behind "Bonus!".
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/stringlist.h"
#include "platform/surface.h"
#include "platform/timer.h"

namespace choice {

class ChooseTower : public platform::Form {
 public:
  ChooseTower();

  // Examines the tower in core::CurrentTower: sets TowerPrefix, LevelCount
  // and CompletedCount. Needs Data and SavedList filled.
  void GetTower();

  // ---- Fields: they keep their values for the whole run --------------------
  std::string TowerPrefix;     // trimmed prefix of the tower examined last
  int16_t LevelCount = 0;      // its number of level files
  int16_t CompletedCount = 0;  // its level files whose names the save holds
  int16_t HoverIndex = 0;      // button under the mouse last; -1 background

  // ---- The window's controls (valid while loaded) ---------------------------
  platform::PictureBox* Backdrop = nullptr;  // the window's own drawing
  std::array<platform::PictureBox*, 6> TButton{};  // 0-4 towers, 5 "Bonus!"
  platform::Label* Image2 = nullptr;         // the back arrow
  QListWidget* List1 = nullptr;              // the bonus list
  QPushButton* Command1 = nullptr;           // "Choose"
  platform::Timer* Timer1 = nullptr;         // hover sparkles
  platform::StringList Data{false};          // the lines of towers.txt
  platform::StringList SavedList{false};     // the saved game after line 1
  platform::Surface PicUfo2;                 // the button face

  // Handlers, public so that tests can drive them directly.
  void TButton_Click(int index);
  void TButton_MouseMove(int index);
  void Image2_Click();
  void List1_Click();
  void Command1_Click();
  void Timer1_Timer();

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& keyAscii) override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  void PaintTowerButtons();
  void ShowBonusList();
  void UnlockScan();
  void BackgroundMove();
  void GoBack();

  // The button face stretched to the buttons' size once a showing, and which
  // buttons show their plain yellow caption, untouched since it was drawn.
  platform::Surface stretchedFace_;
  std::array<bool, 6> plainFace_{};
  // Each button's caption and where it stands on the face, for the showing.
  std::array<std::string, 6> caption_;
  std::array<QPoint, 6> captionAt_;
};

ChooseTower& TheChooseTower();

}  // namespace choice
