#pragma once
// The About box: the game's name, its version and the link to its home page.
#include "platform/form.h"

namespace platform {
class Label;
}

namespace shell {

class AboutForm : public platform::Form {
 public:
  AboutForm();
  platform::Label* Link() const { return label2_; }
  void Label2_Click();

 protected:
  void Form_Load() override;

 private:
  platform::Label* label2_ = nullptr;
};

AboutForm& TheAboutForm();

}  // namespace shell
