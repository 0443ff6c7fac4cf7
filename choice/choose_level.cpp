#include "choice/choose_level.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "choice/choose_tower.h"
#include "choice/icons.h"
#include "choice/level_stats.h"
#include "core/audio.h"
#include "core/best_times.h"
#include "core/level_record.h"
#include "core/saved_game.h"
#include "core/shared_state.h"
#include "core/towers.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/keys.h"
#include "platform/msgbox.h"
#include "platform/pointers.h"
#include "platform/screens.h"

namespace choice {

using platform::CStr;
using platform::FontSpec;
using platform::Trim;
using platform::Val;

namespace {

const FontSpec kNumberFont{"Times New Roman", 18, true, false, false};
const FontSpec kLongNumberFont{"Times New Roman", 12, true, false, false};
const FontSpec kNameFont{"Times New Roman", 14, true, false, false};
const FontSpec kTitleFont{"Times New Roman", 34, true, false, false};
const FontSpec kStarFont{"Times New Roman", 10, true, false, false};
constexpr platform::Color kNumberColour = 0x80FF80;
constexpr platform::Color kYellow = 0x00FFFF;
constexpr platform::Color kTickColour = 0x00FF00;
constexpr int kTickPen = 10;
constexpr int kStarFrames = 5, kStarFrame = 2;

int Round(double v) { return static_cast<int>(platform::RoundHalfEven(v)); }

// The gold frame of a level button's face takes 6 of the picture's 160
// pixels across and 6 of its 104 down, on either side.
int FrameAcross(int buttonWidth) { return static_cast<int>(std::ceil(6.0 / 160 * buttonWidth)); }
int FrameDown(int buttonHeight) { return static_cast<int>(std::ceil(6.0 / 104 * buttonHeight)); }

// What a button shows, its captions and its row of stars, keeps this many
// pixels of the blue face between it and the frame all round: nearer, it
// looks to run under the gold.
constexpr int kFaceMargin = 3;
QRect InsideTheMargin(int buttonWidth, int buttonHeight) {
  const int across = FrameAcross(buttonWidth) + kFaceMargin;
  const int down = FrameDown(buttonHeight) + kFaceMargin;
  return QRect(across, down, buttonWidth - 2 * across, buttonHeight - 2 * down);
}

// The level's number caption in its size, or where it is wider than its
// label at that size, in the largest size at which it fits.
QFont NumberFont(const FontSpec& spec, const QString& caption, int width) {
  QFont font = platform::MakeFont(spec);
  while (font.pixelSize() > 1 && QFontMetrics(font).horizontalAdvance(caption) > width)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

// The tick keeps this far from the title, and is at most this many times as
// high as it is wide.
constexpr int kTickGap = 2;
constexpr double kTickTallest = 1.5;

// A tick from (0, 0.714) down to (0.4, 1) and up to (1, 0) of `box`, the
// shape it would have over the whole button, its line's round ends inside.
void DrawTickIn(platform::Surface& face, const QRect& box, int pen) {
  const double left = box.left() + pen / 2.0, top = box.top() + pen / 2.0;
  const double wide = box.width() - pen, high = box.height() - pen;
  const int ax = Round(left), ay = Round(top + high * 0.25 / 0.35);
  const int bx = Round(left + 0.4 * wide), by = Round(top + high);
  const int cx = Round(left + wide), cy = Round(top);
  face.Line(ax, ay, bx, by, kTickColour, pen);
  face.Line(bx, by, cx, cy, kTickColour, pen);
}

}  // namespace

// A number that reads back as the same text gives its value.
int DifficultyStars(const std::string& difficulty) {
  const std::string d = Trim(difficulty);
  const double value = Val(d);
  if (!d.empty() && CStr(value) == d && value >= 0) return static_cast<int>(value);
  return 3;
}

ChooseLevel2::ChooseLevel2() : Form("ChooseLevel2", platform::WindowStyle::FullScreen) {}

ChooseLevel2& TheChooseLevel2() {
  static ChooseLevel2 form;
  return form;
}

bool ChooseLevel2::Cleared(int f) const {
  return f >= 0 && f < static_cast<int>(checks_.size()) && checks_[static_cast<size_t>(f)];
}

int ChooseLevel2::UnclearedCount() const {
  int count = 0;
  for (size_t f = 0; f < checks_.size(); ++f)
    if (!checks_[f] && !damaged_[f]) ++count;
  return count;
}

void ChooseLevel2::Form_Load() {
  // The tower list first: one the grid cannot be filled from is told before
  // anything of the grid is drawn or shown.
  Data.Clear();
  for (const std::string& line : core::ReadTowerList()) Data.AddItem(line);
  SetCaption("Choose your level...");
  SetBackColor(0x808080);
  LayOut();

  folder_ = core::LevelFolder();
  SavedList.Clear();
  for (const std::string& line : core::CurrentSaveLevels()) SavedList.AddItem(line);
  Show();
  GetTower();
}

void ChooseLevel2::LayOut() {
  const int sw = ScaleWidth(), sh = ScaleHeight();
  Backdrop = new platform::PictureBox(Client(), 0, 0, sw, sh);
  Backdrop->Picture().Clear(0x808080);

  PicUfo[1] = platform::LoadPicture(platform::AppPath("\\images\\starstrip.jpg"));
  PicUfo[0] = platform::LoadPicture(platform::AppPath("\\images\\starstripmask.jpg"));
  Image2 = MakeBackArrow(Backdrop, [this] { Image2_Click(); });

  const double bw = (sw - 0.02 * sw) / 5, bh = (sh - 1.3 * 0.1 * sh) / 5;
  PicUfo[2] = platform::LoadPicture(platform::AppPath("\\images\\levelbutton1.jpg"));
  const QCursor pointer = platform::HandPointer();
  // The title takes the place of two lines of its text, centred; its label
  // reaches down to the foot of the second line as drawn, one line spacing
  // below the first, so that no letter of it loses its foot.
  const QFontMetrics nameLines(platform::MakeFont(kNameFont));
  const int nameHeight = 2 * nameLines.height();
  const int nameLabelHeight = nameLines.lineSpacing() + nameLines.height();
  for (int i = 0; i < kGridButtons; ++i) {
    const int c = i % 5, r = i / 5;
    // Edges from the same formula on both sides, so that the buttons touch.
    const int left = Round(0.01 * sw + c * bw), right = Round(0.01 * sw + (c + 1) * bw);
    const int top = Round(0.1 * sh + r * bh), bottom = Round(0.1 * sh + (r + 1) * bh);
    const int w = right - left, h = bottom - top;
    platform::PictureBox* button = new platform::PictureBox(Backdrop, left, top, w, h);
    LevelButton[i] = button;
    platform::Surface& face = button->Picture();
    platform::StretchBlt(face, 0, 0, w, h, PicUfo[2], 0, 0, PicUfo[2].Width(), PicUfo[2].Height(),
                         platform::SRCCOPY);
    button->setCursor(pointer);
    button->onClick = [this, i] { LevelButton_Click(i); };

    platform::LabelStyle number{kNumberFont, kNumberColour, std::nullopt,
                                Qt::AlignHCenter | Qt::AlignTop, true};
    // Both captions stand inside the frame's margin; the title wraps there.
    const QRect inside = InsideTheMargin(w, h);
    lblLevelNumber[i] =
        platform::MakeLabel(button, inside.left(), Round(0.05 * h), inside.width(), h / 2, "", number);
    platform::LabelStyle name{kNameFont, platform::kWhite, std::nullopt,
                              Qt::AlignHCenter | Qt::AlignTop, true};
    lblLevelName[i] = platform::MakeLabel(button, inside.left(), (h - nameHeight) / 2, inside.width(),
                                          nameLabelHeight, "", name);
    for (platform::Label* label : {lblLevelNumber[i], lblLevelName[i]}) {
      label->setCursor(pointer);
      label->onClick = [this, i] { LevelButton_Click(i); };
    }
  }
  Image2->raise();
}

void ChooseLevel2::GetTower() {
  const int t = core::CurrentTower;
  TowerPrefix = core::TowerPrefix(Data.Items(), t);
  if (core::IsRemixPrefix(TowerPrefix)) {
    core::RemixMode = true;
    platform::Randomize();
    core::RemixVariant = static_cast<int>(platform::Int(platform::Rnd() * 3 + 1));
  } else {
    core::RemixMode = false;
  }
  core::TowerName = Trim(core::TowerDisplayName(Data.Items(), t));

  files_ = core::TowerLevelFiles(TowerPrefix);
  List1.Clear();
  TitleList.Clear();
  DifficultyList.Clear();
  DirectionsList.Clear();
  checks_.clear();
  damaged_.clear();
  const core::ClearedLevels cleared(SavedList.Items());

  // One label per level file, however many the tower has.
  std::vector<std::string> labels(std::max<size_t>(files_.size(), kGridButtons));
  const double prefixValue = Val(TowerPrefix);
  const bool numbered = CStr(prefixValue) == platform::Right(TowerPrefix, 1);
  for (size_t f = 0; f < files_.size(); ++f) {
    // A damaged level file keeps its place in the grid, blank, and cannot be
    // played; the rest of the tower can.
    const std::string path = folder_ + "/" + files_[f];
    std::optional<std::string> damage = core::TryReadLevelRecord(path);
    if (damage) {
      core::LevelRec.Clear();
      TellDamaged(path, *damage);
    }
    damaged_.push_back(std::move(damage));
    const std::string name = core::LevelNameOf(files_[f]);
    const int number = core::LevelNumberOf(name);
    labels[f] = numbered ? CStr(static_cast<long long>((prefixValue - 1) * 25 + number))
                         : core::TowerName + " " + platform::Right(name, 2);

    const core::LevelRecord& rec = core::LevelRec;
    List1.AddItem(name + "--\"" + Trim(rec.Title) + "\"");
    TitleList.AddItem(Trim(rec.Title));
    DirectionsList.AddItem(Trim(rec.Directions));
    DifficultyList.AddItem(Trim(rec.Difficulty));
    checks_.push_back(cleared.Has(name));
  }

  platform::Surface& back = Backdrop->Picture();
  const platform::Surface picture = platform::LoadPicture(core::TowerBackgroundPath(Data.Items(), t));
  platform::StretchBlt(back, 0, 0, back.Width(), back.Height(), picture, 0, 0, picture.Width(),
                       picture.Height(), platform::SRCCOPY);
  const int sw = back.Width();
  const int tw = platform::TextWidth(kTitleFont, core::TowerName);
  back.Text((sw - tw) / 2 - 1, 8, core::TowerName, kTitleFont, 0xFF0000);
  back.Text((sw - tw) / 2, 10, core::TowerName, kTitleFont, platform::kWhite);

  List2.Clear();
  for (const std::string& line : core::ReadBestTimes()) List2.AddItem(line);

  for (int i = 0; i < kGridButtons; ++i) DrawButton(i, labels[static_cast<size_t>(i)]);
  Backdrop->Refresh();
}

void ChooseLevel2::DrawButton(int i, const std::string& label) {
  platform::PictureBox* button = LevelButton[i];
  if (i >= static_cast<int>(files_.size())) {
    button->hide();
    return;
  }
  platform::Label* number = lblLevelNumber[i];
  const QString caption = platform::ToQt("Level " + label);
  const QFont font = NumberFont(label.size() > 3 ? kLongNumberFont : kNumberFont, caption, number->width());
  number->setFont(font);
  platform::SetLabelText(number, "Level " + label);
  // Its letters keep the margin below the frame's top: a smaller size stands
  // nearer the top of its line.
  const QFontMetrics metrics(font);
  const int inkTop = metrics.ascent() + metrics.tightBoundingRect(caption).top();
  const int top = InsideTheMargin(button->width(), button->height()).top();
  number->move(number->x(), std::max(Round(0.05 * button->height()), top - inkTop));
  platform::Label* title = lblLevelName[i];
  platform::SetLabelText(title, Damaged(i) ? "" : "\"" + TitleList.List(i) + "\"");

  platform::Surface& face = button->Picture();
  const int w = face.Width(), h = face.Height();
  face.Box(0, 0, w - 1, h - 1, 0x404040);  // the button's thin border
  if (Damaged(i)) {
    button->Refresh();
    return;
  }
  const QRect gap = DrawStarRow(face, DifficultyStars(DifficultyList.List(i)));
  if (Cleared(i)) {
    // The tick stands in the star row's gap between "Difficulty:" and the
    // first star, reaching up from the row's foot, short of the title's
    // second line: over the middle of the button it would cross the title.
    const QFontMetrics lines(title->font());
    const int below = title->y() + lines.lineSpacing() + lines.height() + kTickGap;
    const int top = std::min(
        gap.top(), std::max(below, gap.bottom() - static_cast<int>(kTickTallest * gap.width())));
    const QRect box(QPoint(gap.left(), top), gap.bottomRight());
    DrawTickIn(face, box, std::clamp(box.width() / 3, 1, kTickPen));
  }
  button->Refresh();
}

// "Difficulty: " and n stars in a row centred on the face, at the foot of
// the frame's margin, one star's width between the text and the first star.
// A row too wide for the margin takes smaller stars. Returns the gap
// between the text and the first star, the row's height.
QRect ChooseLevel2::DrawStarRow(platform::Surface& face, int n) {
  const int w = face.Width(), h = face.Height();
  const std::string text = "Difficulty: ";
  const int tw = platform::TextWidth(kStarFont, text);
  core::StarHeight = platform::TextHeight(kStarFont);
  const QRect inside = InsideTheMargin(w, h);
  int star = core::StarHeight;
  if (tw + (n + 1) * star > inside.width()) star = std::max(1, (inside.width() - tw) / (n + 1));
  core::StarWidth = star;
  const int y = inside.bottom() + 1 - core::StarHeight;
  const int x0 = Round(((w - tw) - (n + 1) * star) / 2.0);
  face.Text(x0, y, text, kStarFont, kYellow);
  const platform::Surface& mask = PicUfo[0];
  const platform::Surface& strip = PicUfo[1];
  const int sx = Round(strip.Width() * kStarFrame / double(kStarFrames));
  const int sWidth = Round(strip.Width() / double(kStarFrames));
  for (int k = 1; k <= n; ++k) {
    const int x = x0 + tw + k * star;
    platform::StretchBlt(face, x, y, star, star, mask, sx, 0, sWidth, mask.Height(), platform::SRCAND);
    platform::StretchBlt(face, x, y, star, star, strip, sx, 0, sWidth, strip.Height(),
                         platform::SRCPAINT);
  }
  const int textEnd = x0 + platform::TextWidth(kStarFont, "Difficulty:");
  return QRect(QPoint(textEnd + 1, y), QPoint(x0 + tw + star - 2, y + core::StarHeight - 1));
}

bool ChooseLevel2::Damaged(int f) const {
  return f >= 0 && f < static_cast<int>(damaged_.size()) && damaged_[static_cast<size_t>(f)];
}

void ChooseLevel2::TellDamaged(const std::string& path, const std::string& damage) {
  platform::MsgBox("The level file \"" + path + "\" " + damage + ". This level cannot be played.");
}

void ChooseLevel2::LevelButton_Click(int index) {
  if (Damaged(index)) {
    TellDamaged(folder_ + "/" + files_[static_cast<size_t>(index)], *damaged_[static_cast<size_t>(index)]);
    return;
  }
  core::PlaySoundEffect("openscroll");
  core::SelectedLevel = index;
  core::LevelPath = folder_ + "/" + files_[static_cast<size_t>(index)];
  core::LevelName = core::LevelNameOf(files_[static_cast<size_t>(index)]);
  TheLevelStats().ShowModal(this);
  // "Play >>>" may have started the level, and the level start unloads this
  // grid: nothing here may touch the grid any more.
}

void ChooseLevel2::Image2_Click() { GoBackToTowers(); }

void ChooseLevel2::Form_KeyPress(int& keyAscii) {
  if (keyAscii != platform::vbKeyEscape) return;
  keyAscii = 0;
  GoBackToTowers();
}

void ChooseLevel2::GoBackToTowers() { platform::ShowScreen(TheChooseTower(), *this); }

void ChooseLevel2::Form_QueryUnload(bool& cancel, int unloadMode) {
  if (unloadMode != platform::vbFormControlMenu) return;
  cancel = true;
  platform::ShowScreen(platform::Screen(platform::screen::kTitle), *this);
}

}  // namespace choice
