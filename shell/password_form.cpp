/*
 * The management-password prompt, shown modally from the title. On load it builds its label,
 * masked box, OK and Cancel buttons and two icons, reads the stored password from the settings
 * lines, and warns when that password is still the default. OK first refuses text the files cannot
 * hold, then checks the typed text against the stored password. A refused or wrong password only
 * closes the prompt. A right one hides the prompt, stops the music, shows the options form, then
 * unloads the title and the prompt itself. Enter in the password box reaches OK through
 * Form_KeyPress.
 */
#include "shell/password_form.h"

#include <QLabel>
#include <QLineEdit>

#include "core/audio.h"
#include "core/settings.h"
#include "platform/controls.h"
#include "platform/font.h"
#include "platform/msgbox.h"
#include "shell/icons.h"
#include "shell/options_form.h"
#include "shell/password_text.h"
#include "shell/title.h"

namespace shell {
namespace {

using platform::TwipsToPixels;
const platform::FontSpec kFont{"Times New Roman", 12, true};

// Only the position is converted from twips, so each icon stays 32 by 32 pixels at any twip scale.
QLabel* MakeIcon(QWidget* parent, int xTwips, int yTwips, const QPixmap& pm) {
  auto* icon = new QLabel(parent);
  icon->setPixmap(pm);
  icon->setGeometry(TwipsToPixels(xTwips), TwipsToPixels(yTwips), 32, 32);
  icon->show();
  return icon;
}

}  // namespace

PasswordForm::PasswordForm() : Form("PasswordForm", platform::WindowStyle::Dialog) {}

PasswordForm& ThePasswordForm() {
  static PasswordForm form;
  return form;
}

void PasswordForm::Form_Load() {
  SetCaption("Management Password");
  SetBackColor(0xC0FFFF);
  Window()->setWindowIcon(WindowIcon());
  SetWindowSize(TwipsToPixels(4965), TwipsToPixels(1995));
  platform::LabelStyle style;
  style.font = kFont;
  style.fore = 0x000040;
  style.align = Qt::AlignHCenter | Qt::AlignTop;
  platform::MakeLabel(Client(), TwipsToPixels(720), TwipsToPixels(120), TwipsToPixels(3525),
                      TwipsToPixels(645), "Please enter the password to access Program Options",
                      style);
  enterPassword_ = platform::MakeTextBox(Client(), TwipsToPixels(1035), TwipsToPixels(840),
                                         TwipsToPixels(2895), TwipsToPixels(375), 10, '*');
  platform::MakeButton(Client(), TwipsToPixels(2822), TwipsToPixels(1395), TwipsToPixels(1000),
                       TwipsToPixels(375), "OK", [this] { Command1_Click(); }, kFont);
  platform::MakeButton(Client(), TwipsToPixels(1142), TwipsToPixels(1395), TwipsToPixels(1000),
                       TwipsToPixels(375), "Cancel", [this] { Command2_Click(); }, kFont);
  MakeIcon(Client(), 120, 240, KeyIcon());
  MakeIcon(Client(), 4320, 240, PadlockIcon());
  // Focus starts in the password box, so typing goes there at once; Form_KeyPress acts on Enter
  // only while the focus is there.
  enterPassword_->setFocus();

  // The password is read again on every load, so a password changed in the options is the one
  // checked the next time the prompt opens; the default check below compares against it.
  ReadAccessPassword();
  if (core::IsDefaultOptionsPassword(storedPassword_))
    platform::MsgBox(
        "The default password for program options is MARIGOLD. If you plan to use this on a "
        "computer available to students, you should change the password to keep the files "
        "secure.",
        platform::MsgButtons::OK, "Password Alert");
}

void PasswordForm::ReadAccessPassword() {
  // Settings lines are counted from 1 and the list from 0, hence the minus one; at() throws
  // std::out_of_range when the file has fewer lines.
  storedPassword_ = core::ReadSettings().at(core::kPasswordLine - 1);
}

// Enter in the password box does what "OK" does; elsewhere it does nothing.
void PasswordForm::Form_KeyPress(int& keyAscii) {
  // 13 is the carriage return that Enter sends; setting keyAscii to 0 swallows the key before OK
  // runs.
  if (keyAscii != 13 || !Window() || Window()->focusWidget() != enterPassword_) return;
  keyAscii = 0;
  Command1_Click();
}

void PasswordForm::Command1_Click() {
  // A password the files cannot hold is never the right one; the prompt
  // closes after it as after a wrong one.
  if (RefusePasswordText({enterPassword_})) {
    Unload();
    return;
  }
  if (!core::OptionsPasswordAccepts(storedPassword_, platform::TextOf(enterPassword_))) {
    platform::MsgBox("Incorrect Password.");
    Unload();
    return;
  }
  // The options form is shown before the title is unloaded, and this prompt unloads last.
  Hide();
  core::StopMusic();
  TheOptionsForm().Show();
  TheTitle().Unload();
  Unload();
}

// Cancel leaves the title as it was.
void PasswordForm::Command2_Click() { Unload(); }

}  // namespace shell
