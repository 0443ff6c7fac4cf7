/*
 * Runs the tower-choice screen. Form_Load reads the tower list, builds the backdrop, a hidden
 * bonus list with its Choose button, and six tower buttons stacked upward with "Bonus!" as index
 * 5. It then lets UnlockScan show one button per completed main tower plus the next one. Hovering
 * a button sets HoverIndex and wakes Timer1, whose ticks repaint the captions and scatter
 * sparkles. The damage tracking on each face lets PaintTowerButtons restore only what changed. A
 * click picks a main tower for the level grid or swaps the buttons for the bonus list.
 */
#include "choice/choose_tower.h"

#include "choice/choose_level.h"
#include "choice/icons.h"
#include "core/audio.h"
#include "core/saved_game.h"
#include "core/shared_state.h"
#include "core/towers.h"
#include "platform/basic.h"
#include "platform/dispatch.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/keys.h"
#include "platform/pointers.h"
#include "platform/screens.h"

namespace choice {

using platform::Color;
using platform::FontSpec;
using platform::Int;
using platform::Rnd;

namespace {

constexpr Color kYellow = 0x00FFFF;
constexpr Color kWhite = 0xFFFFFF;
const FontSpec kHeadingFont{"Times New Roman", 40, true, false, false};
const FontSpec kCaptionFont{"Times New Roman", 26, true, true, false};
const FontSpec kListFont{"Times New Roman", 24, true, false, false};
const FontSpec kChooseFont{"Times New Roman", 21.75, true, false, false};
constexpr int kChooseWidth = 281, kChooseHeight = 49;

int Round(double v) { return static_cast<int>(platform::RoundHalfEven(v)); }

// The hovered caption's colour: white, red, blue, green or orange, each
// light enough to read on the navy button.
Color HoverColour() {
  switch (Int(Rnd() * 5 + 1)) {
    case 1: return 0xFFFFFF;
    case 2: return 0x9090FF;
    case 3: return 0xFFC890;
    case 4: return 0x00FF00;
    default: return 0x40A0FF;
  }
}

}  // namespace

ChooseTower::ChooseTower() : Form("ChooseTower", platform::WindowStyle::FullScreen) {}

ChooseTower& TheChooseTower() {
  static ChooseTower form;
  return form;
}

void ChooseTower::Form_Load() {
  Timer1 = nullptr;  // the last showing's went with it; this one's is made last
  // The tower list first: one the screen cannot be filled from is told before
  // anything of the screen is drawn or shown.
  Data.Clear();
  for (const std::string& line : core::ReadTowerList()) Data.AddItem(line);
  // Seeds Rnd for the hover colours and the sparkles.
  platform::Randomize();
  SetCaption("Choose Your Tower...");
  SetBackColor(0xFF0000);
  const int w = ScaleWidth(), h = ScaleHeight();

  Backdrop = new platform::PictureBox(Client(), 0, 0, w, h);
  Backdrop->LoadStretched(platform::AppPath("\\images\\skyback.jpg"));
  Backdrop->onMouseMove = [this](int, int, int, int) { BackgroundMove(); };

  Image2 = MakeBackArrow(Backdrop, [this] { Image2_Click(); });
  // The list takes the middle 60% of each side: on a 1000 x 800 screen it sits at (200, 160) and
  // is 600 x 480.
  const int listLeft = Round(0.2 * w), listTop = Round(0.2 * h);
  const int listWidth = Round(0.6 * w), listHeight = Round(0.6 * h);
  List1 = platform::MakeListBox(Backdrop, listLeft, listTop, listWidth, listHeight, false, kListFont);
  platform::SetForeColor(List1, kWhite);
  platform::SetBackColor(List1, platform::kBlack);
  List1->hide();
  // Any change of the chosen entry counts, by the mouse or by the keys.
  QObject::connect(List1, &QListWidget::itemSelectionChanged, List1, [this] {
    platform::HandlerScope scope;
    List1_Click();
  });
  // The button is centred, with its top 5% of the list's height below the list: 160 + 1.05 * 480 =
  // 664 in the example above.
  Command1 = platform::MakeButton(Backdrop, (w - kChooseWidth) / 2,
                                  Round(listTop + 1.05 * listHeight), kChooseWidth, kChooseHeight,
                                  "Choose", [this] { Command1_Click(); }, kChooseFont);
  Command1->hide();
  // It stays disabled until List1_Click sees a selected entry.
  Command1->setEnabled(false);

  PicUfo2 = platform::LoadPicture(platform::AppPath("\\images\\towerbutton.jpg"));
  // Stretched once here, this face is the source from which every repaint copies back the plain
  // button.
  const int bw = Round(0.7 * w), bh = Round(0.15 * h);
  stretchedFace_ = platform::Surface(bw, bh);
  platform::StretchBlt(stretchedFace_, 0, 0, bw, bh, PicUfo2, 0, 0, PicUfo2.Width(),
                       PicUfo2.Height(), platform::SRCCOPY);
  // With no face marked plain, the first painting draws all six.
  plainFace_.fill(false);
  for (int i = 0; i < 6; ++i) {
    // Indices below 5 take the display names of the main towers from the tower list, and the last
    // button is the bonus.
    caption_[i] = i == 5 ? "Bonus!" : core::TowerDisplayName(Data.Items(), i);
    captionAt_[i] = QPoint((bw - platform::TextWidth(kCaptionFont, caption_[i])) / 2,
                           (bh - platform::TextHeight(kCaptionFont)) / 2);
  }
  // Button 0 is lowest and each next one is 1.05 button heights higher: with h = 800 and bh = 120,
  // the tops are 640, 514, 388, 262, 136 and 10.
  double top = 0.8 * h;
  for (int i = 0; i < 6; ++i) {
    TButton[i] = new platform::PictureBox(Backdrop, (w - bw) / 2, Round(top), bw, bh);
    TButton[i]->setCursor(platform::WandPointer());
    TButton[i]->onClick = [this, i] { TButton_Click(i); };
    TButton[i]->onMouseMove = [this, i](int, int, int, int) { TButton_MouseMove(i); };
    // Each painting puts back only what was drawn on the face since the last.
    TButton[i]->Picture().TrackDamage();
    top -= 1.05 * bh;
  }
  PaintTowerButtons();

  SavedList.Clear();
  for (const std::string& line : core::CurrentSaveLevels()) SavedList.AddItem(line);

  for (int i = 1; i < 6; ++i) TButton[i]->hide();
  // This needs SavedList to be filled first. It leaves core::CurrentTower at the last tower it
  // scanned.
  UnlockScan();

  platform::Surface& back = Backdrop->Picture();
  for (int t = 0; t < core::kMainTowers; ++t) {
    const QRect r = TButton[t]->geometry();
    const int l = r.left(), tp = r.top(), rt = r.left() + r.width(), bt = r.top() + r.height();
    back.Line(l, tp, rt, tp, kWhite, 1, true);
    back.Line(rt, tp, rt, bt, kWhite, 1, true);
    back.Line(rt, bt, l, bt, kWhite, 1, true);
    back.Line(l, bt, l, tp, kWhite, 1, true);
  }
  const std::string heading = "Choose your Tower...";
  back.Text((w - platform::TextWidth(kHeadingFont, heading)) / 2, 0, heading, kHeadingFont, kYellow);
  Backdrop->Refresh();
  Image2->raise();

  // The timer is made last, so that no tick runs before the buttons exist. If nothing is hovered,
  // its first tick switches it off again.
  Timer1 = NewTimer(50, true, [this] { Timer1_Timer(); });
}

// Button 0 is already showing. Each main tower in turn that is complete (or every tower, with
// UnlockAll) shows the next button, and the last main tower shows Bonus. The first incomplete
// tower stops the scan. With towers 0 and 1 complete, buttons 0, 1 and 2 show. A tower with no
// playable levels counts as complete, since 0 equals 0.
void ChooseTower::UnlockScan() {
  for (int t = 0; t < core::kMainTowers; ++t) {
    core::CurrentTower = t;
    GetTower();
    const bool complete = CompletedCount == LevelCount;
    if (!core::UnlockAll && !complete) {
      TButton[t]->show();
      return;
    }
    TButton[t < core::kMainTowers - 1 ? t + 1 : 5]->show();
  }
}

void ChooseTower::GetTower() {
  TowerPrefix = core::TowerPrefix(Data.Items(), core::CurrentTower);
  // Only the levels that can be played make the tower: one damaged file
  // never keeps the next tower shut.
  const std::vector<std::string> files = core::PlayableLevelFiles(core::TowerLevelFiles(TowerPrefix));
  LevelCount = static_cast<int16_t>(files.size());
  CompletedCount = static_cast<int16_t>(core::CountCompleted(SavedList.Items(), files));
}

void ChooseTower::PaintTowerButtons() {
  for (int i = 0; i < 6; ++i) {
    // A plain yellow caption drawn before would be drawn again pixel for pixel.
    if (i != HoverIndex && plainFace_[i]) continue;
    // The hovered button is never marked plain, so each painting draws it again in a fresh random
    // colour.
    plainFace_[i] = i != HoverIndex;
    platform::Surface& face = TButton[i]->Picture();
    // Only the areas drawn over since the last painting (the old caption and any sparkles) are
    // copied back from the stretched face.
    std::vector<QRect> changed = face.TakeDamage().Rects();
    face.CopyAreas(stretchedFace_, 0, 0, changed);
    face.ForgetDamage();  // the plain face again
    const Color colour = i == HoverIndex ? HoverColour() : kYellow;
    face.Text(captionAt_[i].x(), captionAt_[i].y(), caption_[i], kCaptionFont, colour);
    // The refresh covers both what was erased and the caption just drawn.
    for (const QRect& r : face.DamageSoFar().Rects()) changed.push_back(r);
    TButton[i]->Refresh(changed);
  }
}

void ChooseTower::TButton_MouseMove(int index) {
  // This only records the hover and wakes the timer; the painting waits for the next tick.
  HoverIndex = static_cast<int16_t>(index);
  if (Timer1) Timer1->SetEnabled(true);
}

void ChooseTower::BackgroundMove() {
  // Leaving onto the backdrop repaints at once, so the last hovered button turns yellow again; the
  // timer then stops itself on its next tick.
  HoverIndex = -1;
  PaintTowerButtons();
}

void ChooseTower::Timer1_Timer() {
  // With menu animations off, this returns before any painting, so hovering shows nothing.
  if (!core::Effects[core::kMenuAnimations] || HoverIndex == -1) {
    // Nothing sparkles until the mouse reaches a button: the screen sleeps.
    Timer1->SetEnabled(false);
    return;
  }
  // Painting first erases the last tick's sparkles, since they are tracked damage, and recolours
  // the hovered caption.
  PaintTowerButtons();
  platform::PictureBox* button = TButton[HoverIndex];
  platform::Surface& face = button->Picture();
  const int w = face.Width(), h = face.Height();
  for (int k = 0; k < 3; ++k) {
    // Three sparkles per tick, each centred at x in 1..w and y in 1..h, with arms of 1 to 20
    // pixels in four directions.
    const int x = static_cast<int>(Int(Rnd() * w + 1));
    const int y = static_cast<int>(Int(Rnd() * h + 1));
    const int s = static_cast<int>(Int(Rnd() * 20 + 1));
    face.Line(x - s, y, x + s, y, kWhite);
    face.Line(x, y - s, x, y + s, kWhite);
    face.Line(x - s, y - s, x + s, y + s, kWhite);
    face.Line(x - s, y + s, x + s, y - s, kWhite);
  }
  // The damage here is the new caption plus these sparkles, which the next painting copies away.
  button->Refresh(face.DamageSoFar().Rects());
}

void ChooseTower::TButton_Click(int index) {
  core::PlaySoundEffect("magic");
  // The bonus button stays on this screen and shows the bonus list in place of the buttons.
  if (index == 5) {
    ShowBonusList();
    return;
  }
  core::CurrentTower = index;
  platform::ShowScreen(TheChooseLevel2(), *this);
}

void ChooseTower::ShowBonusList() {
  // Reloading the picture also wipes the heading and the tower outlines drawn in Form_Load.
  Backdrop->LoadStretched(platform::AppPath("\\images\\skyback.jpg"));
  const std::string heading = "Choose your Bonus...";
  Backdrop->Picture().Text((ScaleWidth() - platform::TextWidth(kHeadingFont, heading)) / 2, 0,
                           heading, kHeadingFont, kYellow);
  Backdrop->Refresh();
  for (platform::PictureBox* button : TButton) button->hide();
  Command1->show();
  List1->clear();
  for (int t = core::kMainTowers; 3 * t + 1 < Data.ListCount(); ++t)
    List1->addItem(platform::ToQt(Data.List(3 * t + 1)));
  List1->setCurrentIndex(QModelIndex());  // the first arrow key picks the first entry
  List1->show();
}

void ChooseTower::List1_Click() { Command1->setEnabled(!List1->selectedItems().isEmpty()); }

void ChooseTower::Command1_Click() {
  const QList<QListWidgetItem*> chosen = List1->selectedItems();
  const int row = chosen.isEmpty() ? -1 : List1->row(chosen.front());
  // A blank entry, from a blank line in the tower list, picks nothing.
  if (row < 0 || List1->item(row)->text().isEmpty()) return;
  core::PlaySoundEffect("magic");
  // Row 0 is the first bonus tower, matching the loop that filled the list.
  core::CurrentTower = row + core::kMainTowers;
  platform::ShowScreen(TheChooseLevel2(), *this);
}

void ChooseTower::Image2_Click() { GoBack(); }

void ChooseTower::Form_KeyPress(int& keyAscii) {
  if (keyAscii != platform::vbKeyEscape) return;
  keyAscii = 0;
  GoBack();
}

void ChooseTower::Form_QueryUnload(bool& cancel, int unloadMode) {
  // Only a close from the window's control menu is turned into a return to the title; other
  // unloads go ahead.
  if (unloadMode != platform::vbFormControlMenu) return;
  cancel = true;
  GoBack();
}

void ChooseTower::GoBack() {
  platform::ShowScreen(platform::Screen(platform::screen::kTitle), *this);
}

}  // namespace choice
