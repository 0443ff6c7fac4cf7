#pragma once
// The saved-games screen: "New Game" creates a player's saved game under the
// name rules and goes on to the story; "Continue Saved Game" picks a listed
// save, shows its progress, checks its password and goes on to the towers.
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform {
class Label;
class PictureBox;
}  // namespace platform

namespace shell {

class LoadForm : public platform::Form {
 public:
  LoadForm();

  // Controls of this load (for tests).
  QLineEdit* NameBox() const { return text1_; }
  QLineEdit* PasswordBox() const { return text2_; }
  QLineEdit* ConfirmBox() const { return text3_; }
  QLineEdit* ContinuePasswordBox() const { return text4_; }
  QListWidget* SaveList() const { return list1_; }
  QPushButton* PlayButton() const { return command4_; }  // "Play!" of "Continue Saved Game"
  platform::Label* ProgressLabel() const { return label6_; }
  int LevelTotal() const { return levelTotal_; }

  void Command2_Click();  // "Play!" of "New Game"
  void Command4_Click();  // "Play!" of "Continue Saved Game"
  void List1_Click();
  void Cancel_Click();    // "Cancel" of either frame

 protected:
  void Form_Load() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;
  void Form_KeyPress(int& keyAscii) override;

 private:
  void PrepareSavesFolder();
  void MakeNewGameFrame(int x, int y);
  void MakeContinueFrame(int x, int y);
  // The row of the save the player has chosen (highlighted), or -1.
  int ChosenRow() const;
  // The file of the save in `row`, or nothing after telling the player that
  // it is missing or damaged.
  std::optional<std::string> ReadableSave(int row) const;

  int levelTotal_ = 0;
  std::vector<std::string> listedFiles_;  // the file behind each list entry

  platform::PictureBox* back_ = nullptr;
  QGroupBox* newFrame_ = nullptr;
  QGroupBox* continueFrame_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QLineEdit* text4_ = nullptr;
  QListWidget* list1_ = nullptr;
  QPushButton* command4_ = nullptr;
  platform::Label* label6_ = nullptr;
};

LoadForm& TheLoadForm();

}  // namespace shell
