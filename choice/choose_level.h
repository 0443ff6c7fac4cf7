#pragma once
// The level grid: the levels of the current tower as a 5 x 5 grid of picture
// buttons with their numbers, titles, difficulty stars and completion ticks.
// While it is loaded, its hidden lists and labels are what the level preview
// and the start of the level read back.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/stringlist.h"
#include "platform/surface.h"

namespace choice {

inline constexpr int kGridButtons = 25;

// The stars a level's difficulty shows: a digit gives its value, anything else
// (a blank included) three.
int DifficultyStars(const std::string& difficulty);

class ChooseLevel2 : public platform::Form {
 public:
  ChooseLevel2();

  // Fills the grid for core::CurrentTower (called by Form_Load).
  void GetTower();

  // The check mark of List1's item f (false past the end): the level is cleared.
  bool Cleared(int f) const;
  // Level file f could not be read: its button is blank and plays nothing.
  bool Damaged(int f) const;
  // The number of the tower's levels still to clear: List1 items without a
  // check mark, of files that can be played (a damaged one is never cleared,
  // and would keep the tower from ever being complete).
  int UnclearedCount() const;
  // The folder of the tower's level files and the files, sorted by name.
  const std::string& LevelFolder() const { return folder_; }
  const std::vector<std::string>& Files() const { return files_; }

  // ---- Fields -----------------------------------------------------------------
  std::string TowerPrefix;

  // ---- The window's controls and hidden lists (valid while loaded) ------------
  platform::PictureBox* Backdrop = nullptr;  // the window's own drawing
  std::array<platform::PictureBox*, kGridButtons> LevelButton{};
  std::array<platform::Label*, kGridButtons> lblLevelNumber{};
  std::array<platform::Label*, kGridButtons> lblLevelName{};
  platform::Label* Image2 = nullptr;  // the back arrow
  platform::StringList Data{false};        // the lines of towers.txt
  platform::StringList SavedList{false};   // the saved game after line 1
  platform::StringList List1{false};       // name--"title", checked = cleared
  platform::StringList TitleList{false}, DirectionsList{false}, DifficultyList{false};
  platform::StringList List2{false};       // the lines of times.dat
  std::array<platform::Surface, 3> PicUfo;  // star mask, star strip, stretch

  void LevelButton_Click(int index);
  void Image2_Click();

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& keyAscii) override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  void LayOut();
  void DrawButton(int i, const std::string& label);
  QRect DrawStarRow(platform::Surface& face, int stars);
  void GoBackToTowers();
  static void TellDamaged(const std::string& path, const std::string& damage);
  std::string folder_;
  std::vector<std::string> files_;
  std::vector<bool> checks_;
  std::vector<std::optional<std::string>> damaged_;  // what is wrong with each file
};

ChooseLevel2& TheChooseLevel2();

}  // namespace choice
