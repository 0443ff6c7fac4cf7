#pragma once
// The access prompt in front of the program options.
#include <string>

#include "platform/form.h"

class QLineEdit;

namespace shell {

class PasswordForm : public platform::Form {
 public:
  PasswordForm();
  QLineEdit* EnterPassword() const { return enterPassword_; }
  void Command1_Click();  // OK
  void Command2_Click();  // Cancel

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& keyAscii) override;

 private:
  void ReadAccessPassword();
  std::string storedPassword_;
  QLineEdit* enterPassword_ = nullptr;
};

PasswordForm& ThePasswordForm();

}  // namespace shell
