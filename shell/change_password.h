#pragma once
// Changing the options access password. The new password is written to the
// settings file at once, and put into the options screen's copy of the
// settings lines too, so that "Save and Close" there keeps it.
#include <array>

#include "platform/form.h"
#include "platform/stringlist.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace shell {

class ChangePassword : public platform::Form {
 public:
  ChangePassword();
  QLineEdit* Text1(int i) const { return text1_[i]; }
  QWidget* Success() const { return success_; }
  void Command1_Click();  // OK
  void Command2_Click();  // Cancel
  void Command3_Click();  // the second OK

 protected:
  void Form_Load() override;
  void Form_Deactivate() override;

 private:
  void LoadCurrentPassword();
  void HandOverPassword();

  platform::StringList data_;
  bool messageOpen_ = false;
  std::array<QLineEdit*, 3> text1_{};
  std::array<QWidget*, 3> labels_{};
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
  QWidget* success_ = nullptr;
};

ChangePassword& TheChangePassword();

}  // namespace shell
