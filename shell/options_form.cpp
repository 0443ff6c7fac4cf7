/*
 * Builds the full-screen options screen and edits the settings lines through it. Form_Load lays
 * out three frames and three buttons in twips, reads the settings file into data_, and sets the
 * scroll bar and the nine check boxes from those lines. The scroll bar's handler writes the speed
 * line into data_ at once. "Save and Close" writes the effect, sound and music lines into data_
 * and then writes all of data_ to the file.
 */
#include "shell/options_form.h"

#include <QCheckBox>
#include <algorithm>
#include <QGroupBox>
#include <QScrollBar>

#include "core/settings.h"
#include "platform/basic.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/picturebox.h"
#include "shell/change_password.h"
#include "shell/icons.h"
#include "shell/manage_saves.h"
#include "shell/title.h"

namespace shell {
namespace {

using platform::TwipsToPixels;
const platform::FontSpec kFrameFont{"Times New Roman", 12, true, false, true};
const platform::FontSpec kBoxFont{"Times New Roman", 12, true};
const platform::FontSpec kSmallFont{"Times New Roman", 9.75, true};
const platform::FontSpec kNoteFont{"Times New Roman", 9.75, true, true};
const platform::FontSpec kButtonFont{"Times New Roman", 14.25, true};
const platform::FontSpec kSaveFont{"Times New Roman", 20.25, true};

// Where each check box of the effect switches stands in its frame (twips),
// and its caption; index 4 and 5 are the sound and music boxes.
struct BoxPlace {
  int x, y;
  const char* caption;
};
constexpr BoxPlace kBoxes[9] = {
    {240, 840, "Crate Explosions"},  {240, 1200, "Splash Effects"},
    {3120, 840, "Water Ripples"},    {240, 1560, "Menu Animations"},
    {1320, 420, "Play Sound Effects"}, {4980, 420, "Play Music"},
    {3120, 1200, "Crystal Sparkles"}, {3120, 1560, "End-Level Animation"},
    {6060, 900, "Bubble Pops"}};
// The boxes of the seven effect switches, in the switches' order.
constexpr int kSwitchBoxes[7] = {0, 1, 2, 3, 6, 7, 8};

}  // namespace

OptionsForm::OptionsForm() : Form("OptionsForm", platform::WindowStyle::FullScreen) {}

OptionsForm& TheOptionsForm() {
  static OptionsForm form;
  return form;
}

void OptionsForm::Form_Load() {
  SetCaption("Game Options");
  SetBackColor(0xFF0000);
  Window()->setWindowIcon(WindowIcon());
  const int sw = ScaleWidth(), sh = ScaleHeight();
  auto* image1 = new platform::PictureBox(Client(), 0, 0, sw, sh);
  image1->LoadStretched(platform::AppPath("\\images\\skyback.jpg"));

  // The layout, in twips of the screen.
  const double w = sw * 15.0, h = sh * 15.0;
  const double frameW = 8835;
  const double left = (w - frameW) / 2;
  // On a short screen the groups move up, and "Save and Close" down, so that
  // nothing overlaps.
  double saveTop = h - 2 * 855;
  // stack is the height from the top of Sound Options to the bottom of the password button. It
  // adds the first two frames, each with a fifth of its height as a gap, then the graphics frame,
  // a button-high gap, the first button plus half a gap, and the second button.
  const double stack = 1.2 * 975 + 1.2 * 1335 + 2055 + 735 + 1.5 * 735 + 735;
  double top2 = 0.1 * h;
  const double overlap = top2 + stack + 120 - saveTop;
  // Example: a 600-pixel screen gives h 9000, saveTop 7290, top2 900 and an overlap of 1129.5. The
  // groups can rise only to 2% of the height, so top2 moves up 720 to 180. saveTop takes the other
  // 409.5 and reaches 7699.5, which is within its limit of 8059.5 and leaves exactly the 120-twip
  // gap.
  if (overlap > 0) {
    const double up = std::min(overlap, top2 - 0.02 * h);
    top2 -= up;
    saveTop = std::min(h - 1.1 * 855, saveTop + (overlap - up));
  }
  const double top1 = top2 + 1.2 * 975;
  const double top3 = top1 + 1.2 * 1335;

  auto frame = [&](double top, double height, const char* caption) {
    QGroupBox* f =
        platform::MakeFrame(Client(), TwipsToPixels(left), TwipsToPixels(top),
                            TwipsToPixels(frameW), TwipsToPixels(height), caption, kFrameFont);
    platform::SetBackColor(f, platform::RGB(236, 236, 236));  // a frame's plain face
    return f;
  };
  QGroupBox* frame2 = frame(top2, 975, "Sound Options");
  QGroupBox* frame1 = frame(top1, 1335, "Default Speed");
  QGroupBox* frame3 = frame(top3, 2055, "Graphics and Effects");

  for (int i = 0; i < 9; ++i) {
    QWidget* parent = (i == 4 || i == 5) ? frame2 : frame3;
    chkEffect_[i] = platform::MakeCheckBox(parent, TwipsToPixels(kBoxes[i].x),
                                           TwipsToPixels(kBoxes[i].y), TwipsToPixels(2535),
                                           TwipsToPixels(375), kBoxes[i].caption, false, kBoxFont);
  }
  speedScroll_ =
      platform::MakeHScroll(frame1, TwipsToPixels(240), TwipsToPixels(480), TwipsToPixels(8235),
                            TwipsToPixels(495), 1, 8, 1, [this] { SpeedScroll_Change(); });
  platform::LabelStyle small;
  small.font = kSmallFont;
  platform::MakeLabel(frame1, TwipsToPixels(240), TwipsToPixels(960), TwipsToPixels(735),
                      TwipsToPixels(255), "Slower", small);
  small.align = Qt::AlignRight | Qt::AlignTop;
  platform::MakeLabel(frame1, TwipsToPixels(7740), TwipsToPixels(960), TwipsToPixels(735),
                      TwipsToPixels(255), "Faster", small);
  platform::LabelStyle note;
  note.font = kNoteFont;
  note.fore = 0x800000;
  note.align = Qt::AlignHCenter | Qt::AlignTop;
  platform::MakeLabel(frame3, TwipsToPixels(120), TwipsToPixels(360), TwipsToPixels(8655),
                      TwipsToPixels(495),
                      "(Note: Disabling some or all special animation effects may improve game "
                      "performance on slower computers...)",
                      note);

  // A button-high gap separates the graphics frame from the first button, and the second button
  // sits one and a half button heights below the first, matching the terms of stack.
  const double top2c = top3 + 2055 + 735;
  platform::MakeButton(
      Client(), TwipsToPixels((w - 6975) / 2), TwipsToPixels(top2c), TwipsToPixels(6975),
      TwipsToPixels(735), "Manage Saved Games", [this] { Command2_Click(); }, kButtonFont);
  platform::MakeButton(
      Client(), TwipsToPixels((w - 6975) / 2), TwipsToPixels(top2c + 1.5 * 735),
      TwipsToPixels(6975), TwipsToPixels(735), "Change Program Options Password",
      [this] { Command3_Click(); }, kButtonFont);
  platform::MakeButton(
      Client(), TwipsToPixels((w - 4935) / 2), TwipsToPixels(saveTop), TwipsToPixels(4935),
      TwipsToPixels(855), "Save and Close", [this] { Command1_Click(); }, kSaveFont);

  // data_ is refilled from the file on every load, so edits left unsaved when the screen was
  // closed do not carry over.
  data_.Clear();
  for (const std::string& line : core::ReadSettings()) data_.AddItem(line);

  // Setting the scroll bar writes line 5 through its change handler.
  speedScroll_->setValue(static_cast<int>(
      platform::RoundHalfEven(platform::Val(data_.List(core::kSpeedLine - 1)))));
  // The sound and music boxes are ticked only when their line holds exactly "Sound" or "Music";
  // any other text, an empty line too, leaves them unticked.
  chkEffect_[4]->setChecked(data_.List(core::kSoundLine - 1) == "Sound");
  const std::string effects = data_.List(core::kEffectsLine - 1);
  // Character i of the effects line belongs to switch i, and only 'Y' ticks a box. A line shorter
  // than seven characters leaves the missing switches unticked.
  for (int i = 0; i < 7; ++i)
    chkEffect_[kSwitchBoxes[i]]->setChecked(static_cast<int>(effects.size()) > i && effects[i] == 'Y');
  chkEffect_[5]->setChecked(data_.List(core::kMusicLine - 1) == "Music");
}

void OptionsForm::SpeedScroll_Change() {
  data_.SetList(core::kSpeedLine - 1, std::to_string(speedScroll_->value()));
}

void OptionsForm::Command1_Click() {
  std::string effects;
  // The effects line is rebuilt in the switches' order, with 'Y' for ticked and '-' for unticked,
  // which is the form Form_Load reads. Lines not set here are written back as they were read.
  for (int box : kSwitchBoxes) effects += chkEffect_[box]->isChecked() ? 'Y' : '-';
  data_.SetList(core::kEffectsLine - 1, effects);
  data_.SetList(core::kSoundLine - 1, chkEffect_[4]->isChecked() ? "Sound" : "Sound Off");
  data_.SetList(core::kMusicLine - 1, chkEffect_[5]->isChecked() ? "Music" : "Music Off");
  // Not written (the player has been told): the screen stays, to try again
  // or to leave by its close box.
  if (!core::WriteSettings(data_.Items())) return;
  platform::ShowScreen(TheTitle(), *this);
}

void OptionsForm::Command2_Click() { TheManageSaves().ShowModal(this); }

void OptionsForm::Command3_Click() { TheChangePassword().ShowModal(this); }

void OptionsForm::Form_QueryUnload(bool& cancel, int unloadMode) {
  // Only a close from the window's close box is caught. It is cancelled and the title screen is
  // shown instead, without writing data_ to the settings file.
  if (unloadMode != platform::vbFormControlMenu) return;
  cancel = true;
  platform::ShowScreen(TheTitle(), *this);
}

}  // namespace shell
