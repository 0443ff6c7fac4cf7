#include "shell/startup.h"

#include "platform/controls.h"
#include "platform/form.h"

namespace shell {
namespace {

// Stands in for the title screen until it is built.
class FirstScreen : public platform::Form {
 public:
  FirstScreen() : Form("Title", platform::WindowStyle::FullScreen) {}

 protected:
  void Form_Load() override {
    SetCaption("Zellora");
    SetBackColor(platform::RGB(40, 90, 160));
    platform::LabelStyle style;
    style.font = {"Times New Roman", 36, true};
    style.fore = platform::kWhite;
    style.align = Qt::AlignCenter;
    platform::MakeLabel(Client(), 0, ScaleHeight() / 2 - 40, ScaleWidth(), 80, "Zellora", style);
  }
  void Form_QueryUnload(bool&, int mode) override {
    if (mode == platform::vbFormControlMenu) platform::EndProgram();
  }
};

}  // namespace

void StartProgram() {
  static FirstScreen first;
  first.Show();
}

}  // namespace shell
