/*
 * Builds and runs the dialog that changes the options password. Three labelled boxes take the old,
 * new and confirmed passwords, and Form_Load reads the settings lines into data_ and takes the
 * stored password line from them. OK checks the boxes, compares the old password with that stored
 * line, writes the new hashed line to the settings file, and hands it to the options form's list.
 * Then it swaps the entry controls for a success message with its own OK. Losing focus closes the
 * dialog unless one of its own message boxes is open, which messageOpen_ marks.
 */
#include "shell/change_password.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/settings.h"
#include "core/shared_state.h"
#include "platform/controls.h"
#include "platform/font.h"
#include "platform/msgbox.h"
#include "shell/icons.h"
#include "shell/options_form.h"
#include "shell/password_text.h"

namespace shell {
namespace {

using platform::TwipsToPixels;
const platform::FontSpec kLabelFont{"Times New Roman", 12, true};
const platform::FontSpec kButtonFont{"Times New Roman", 14.25, true};
const platform::FontSpec kSuccessFont{"Times New Roman", 15.75, true};

struct Place {
  int x, y, w, h;
};
// Entry i of kLabels, kLabelTexts and kBoxes belong together, in twips: the old password row sits
// on top, and the new and confirm rows sit side by side below it.
constexpr Place kLabels[3] = {{2040, 180, 2235, 375}, {240, 1140, 2235, 375}, {3480, 1200, 2775, 375}};
constexpr const char* kLabelTexts[3] = {"Old Password:", "New Password:", "Confirm New Password:"};
constexpr Place kBoxes[3] = {{2100, 540, 1995, 375}, {300, 1500, 1995, 375}, {3840, 1500, 1995, 375}};

QPushButton* Button(QWidget* parent, const Place& p, const char* caption, std::function<void()> f) {
  return platform::MakeButton(parent, TwipsToPixels(p.x), TwipsToPixels(p.y), TwipsToPixels(p.w),
                              TwipsToPixels(p.h), caption, std::move(f), kButtonFont);
}

}  // namespace

ChangePassword::ChangePassword() : Form("ChangePassword", platform::WindowStyle::Dialog) {}

ChangePassword& TheChangePassword() {
  static ChangePassword form;
  return form;
}

void ChangePassword::Form_Load() {
  SetCaption("Change Program Options Access Password");
  SetBackColor(0xC0FFFF);
  Window()->setWindowIcon(WindowIcon());
  SetWindowSize(TwipsToPixels(6300), TwipsToPixels(3030));
  platform::LabelStyle style;
  style.font = kLabelFont;
  style.align = Qt::AlignHCenter | Qt::AlignTop;
  for (int i = 0; i < 3; ++i) {
    const Place& l = kLabels[i];
    labels_[i] = platform::MakeLabel(Client(), TwipsToPixels(l.x), TwipsToPixels(l.y),
                                     TwipsToPixels(l.w), TwipsToPixels(l.h), kLabelTexts[i], style);
    const Place& b = kBoxes[i];
    text1_[i] = platform::MakeTextBox(Client(), TwipsToPixels(b.x), TwipsToPixels(b.y),
                                      TwipsToPixels(b.w), TwipsToPixels(b.h), 10, '*');
  }
  command2_ = Button(Client(), {1215, 2250, 1200, 450}, "Cancel", [this] { Command2_Click(); });
  command1_ = Button(Client(), {3885, 2250, 1200, 450}, "OK", [this] { Command1_Click(); });
  SetDefaultButton(command1_);
  style.font = kSuccessFont;
  success_ = platform::MakeLabel(Client(), TwipsToPixels(720), TwipsToPixels(840), TwipsToPixels(4815),
                                 TwipsToPixels(555), "Password Change Successful!", style);
  success_->hide();
  // The success OK button is built now but hidden, and it is shown only after a new password has
  // been written.
  command3_ = Button(Client(), {2498, 1620, 1305, 495}, "OK", [this] { Command3_Click(); });
  command3_->hide();
  text1_[0]->setFocus();
  // This runs after the controls exist, so that data_ and core::PasswordText are filled before any
  // click can compare against them.
  LoadCurrentPassword();
}

void ChangePassword::LoadCurrentPassword() {
  data_.Clear();
  for (const std::string& line : core::ReadSettings()) data_.AddItem(line);
  // kPasswordLine counts from 1 while the list counts from 0, hence the minus one. The stored line
  // becomes what the old password is checked against.
  core::PasswordText = data_.List(core::kPasswordLine - 1);
}

void ChangePassword::HandOverPassword() {
  // The options form's copy of the settings takes the new line too, in the same slot.
  TheOptionsForm().Data().SetList(core::kPasswordLine - 1, core::PasswordText);
}

void ChangePassword::Command1_Click() {
  // The message boxes take the focus for a moment; that is no reason to close.
  messageOpen_ = true;
  const bool refused = RefusePasswordText({text1_[0], text1_[1], text1_[2]});
  messageOpen_ = false;
  if (refused) return;
  const std::string oldPassword = platform::TextOf(text1_[0]);
  const std::string newPassword = platform::TextOf(text1_[1]);
  const std::string confirm = platform::TextOf(text1_[2]);
  // An empty old password matches only an empty stored one, so that a
  // password can always be set again once line 4 is empty.
  const bool fault = newPassword.empty() || confirm.empty() || newPassword != confirm ||
                     !core::OptionsPasswordEquals(core::PasswordText, oldPassword);
  // One message covers every fault, so the player is not told which box was wrong.
  if (fault) {
    messageOpen_ = true;
    platform::MsgBox("One or more fields contains incorrect information. Please try again.");
    messageOpen_ = false;
    return;
  }
  // The password is kept only as its hash, and is in the file before the
  // dialog says so. A write that fails has been reported; the old password
  // stays, and the boxes stay for another try.
  const std::string line = core::MakeOptionsPasswordLine(newPassword);
  data_.SetList(core::kPasswordLine - 1, line);
  messageOpen_ = true;
  const bool written = core::WriteSettings(data_.Items());
  messageOpen_ = false;
  if (!written) {
    // The old line goes back into data_, so the list again matches the file that was left
    // unchanged.
    data_.SetList(core::kPasswordLine - 1, core::PasswordText);
    return;
  }
  // The stored line changes only after a successful write, so a later change checks against what
  // the file really holds.
  core::PasswordText = line;
  HandOverPassword();
  for (int i = 0; i < 3; ++i) {
    labels_[i]->hide();
    text1_[i]->hide();
  }
  command1_->hide();
  command2_->hide();
  success_->show();
  command3_->show();
  // The keyboard goes with it; it would stay on the hidden "Cancel".
  command3_->setFocus();
  SetDefaultButton(command3_);
  platform::Beep();
}

void ChangePassword::Command2_Click() { Unload(); }
void ChangePassword::Command3_Click() { Unload(); }
void ChangePassword::Form_Deactivate() {
  // Closing on focus loss makes the dialog behave like a popup, but its own message boxes would
  // trigger that, so they are excepted.
  if (!messageOpen_) Unload();
}

}  // namespace shell
