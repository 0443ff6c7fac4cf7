#pragma once
// The program options: sound, music, the hero's default speed and the seven
// effect switches, edited on a copy of the settings lines and written back
// by "Save and Close".
#include <array>

#include "platform/form.h"
#include "platform/stringlist.h"

class QCheckBox;
class QScrollBar;

namespace shell {

class OptionsForm : public platform::Form {
 public:
  OptionsForm();

  QCheckBox* Effect(int i) const { return chkEffect_[i]; }
  QScrollBar* SpeedScroll() const { return speedScroll_; }
  // The in-memory copy of the settings lines (item k is line k + 1).
  platform::StringList& Data() { return data_; }

  void Command1_Click();  // Save and Close
  void Command2_Click();  // Manage Saved Games
  void Command3_Click();  // Change Program Options Password

 protected:
  void Form_Load() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  void SpeedScroll_Change();

  platform::StringList data_;
  std::array<QCheckBox*, 9> chkEffect_{};
  QScrollBar* speedScroll_ = nullptr;
};

OptionsForm& TheOptionsForm();

}  // namespace shell
