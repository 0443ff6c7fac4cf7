/*
 * The title screen. Form_Load resets shared flags, builds the menus, loads settings through
 * GetReg, stretches the title picture over a full-window picture box, and cuts five caption
 * entries from that backdrop. It then starts two timers and the tune. A click on an entry goes
 * through btnButton_Click to the load form, the story, the password prompt or quit. hoveredEntry_
 * ties the handlers together: -2 means no hover since load, -1 the background, and 0 to 4 an
 * entry. Timer2 flashes the hovered entry, and Timer3 draws sparks around it or trailing the
 * mouse.
 */
#include "shell/title.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/audio.h"
#include "core/best_times.h"
#include "core/saved_game.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "platform/audio.h"
#include "platform/basic.h"
#include "platform/browser.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/first_paint.h"
#include "platform/font.h"
#include "platform/msgbox.h"
#include "platform/picturebox.h"
#include "platform/pointers.h"
#include "platform/screens.h"
#include "shell/about_form.h"
#include "shell/icons.h"
#include "shell/load_form.h"
#include "shell/password_form.h"

namespace shell {
namespace {

constexpr int kPenWidth = 4;

constexpr platform::Color kRed = 0x0000FF;
constexpr platform::Color kYellow = 0x00FFFF;

constexpr platform::Color kSparkColours[7] = {0x0000FF, 0xFFFFFF, 0x00FFFF, 0x00FF00,
                                              0x0080FF, 0xFF0000, 0xFF80FF};
// By the flash colour step 1 to 4: green, blue, purple, blue.
constexpr platform::Color kFlashColours[5] = {0, 0x00FF00, 0xFF0000, 0xC000C0, 0xFF0000};

// The entries in their order on screen, with the captions of the buttons
// behind them.
constexpr const char* kCaptions[Title::kEntries] = {"Continue Saved Game", "New Game", "Story",
                                                    "Game Options", "Quit"};

const platform::FontSpec kEntryFont{"Times New Roman", 40, true};
const platform::FontSpec kNoticeFont{"Times New Roman", 12, true};
const platform::FontSpec kDownloadFont{"Times New Roman", 20, true, true};

// The two lines printed onto the title picture.
constexpr char kNoticeLine[] = "Zellora - a puzzle adventure for young thinkers. Share it freely.";
constexpr char kDownloadLine[] = "More towers to climb at zellora.example.org";

// The entries stand 1.1 entry heights apart from 0.4 of the height down.
int EntryTop(int entry, int scaleHeight) {
  // Each step adds 1.1 × 57 = 62.7, and the sum is rounded half-even. Example: scaleHeight 600,
  // entry 2 gives 240 + 62.7 + 62.7 = 365.4, so 365.
  double top = 0.4 * scaleHeight;
  for (int k = 0; k < entry; ++k) top += 1.1 * Title::kEntryHeight;
  return static_cast<int>(platform::RoundHalfEven(top));
}

}  // namespace

Title::Title() : Form("Title", platform::WindowStyle::FullScreen) {}

Title& TheTitle() {
  static Title title;
  return title;
}

void Title::Form_Load() {
  core::NewGameStarted = false;
  flashColourStep_ = 1;
  sparkCount_ = kSparkCount;
  // -2 is neither the background nor an entry, so neither timer draws until the mouse first moves.
  // A first move over the background then sets -1 and gathers the sparks at the mouse.
  hoveredEntry_ = -2;
  core::SaveGameComplete = false;

  SetCaption("Zellora");
  SetBackColor(platform::kBlack);
  Window()->setWindowIcon(WindowIcon());
  MakeMenus();

  platform::Randomize();

  core::EnsureBestTimesFile();

  // The settings file is made sure of before GetReg parses it, so a first run has lines to read.
  core::EnsureSettingsFile();
  GetReg();

  DrawTitlePicture();

  platform::Randomize();
  MakeSparks();

  LayOutEntries();
  // The Continue entry is still laid out when no save exists, only hidden, so the other entries
  // keep their places.
  if (!core::AnySaveExists()) entries_[0]->hide();

  timer2_ = NewTimer(50, true, [this] { Timer2_Timer(); });
  timer3_ = NewTimer(1, true, [this] { Timer3_Timer(); });

  // The picture comes first: the audio device, the soundfont and the tune
  // are made ready once the title has been painted, and the tune starts then.
  platform::HoldAudio();
  // The tune starts only when music is on and not already playing. Coming home while the tune
  // still plays therefore does not restart it.
  if (core::MusicOn && !core::MusicPlaying) core::PlayMusic("\\sounds\\music_main.mid");
  platform::AfterFirstPaint(Window(), [] {
    platform::ResumeAudio();
    // With sound on, the device is opened and the effects read here, so that
    // no screen's first effect waits for them.
    if (core::SoundOn) platform::PreloadWaves("\\sounds");
  });
}

void Title::GetReg() {
  const core::StartupSettings s = core::ParseStartupSettings(core::ReadSettings());
  core::SoundOn = s.sound;
  // Effects are indexed from 1 to kEffectCount, matching the parsed settings.
  for (int i = 1; i <= core::kEffectCount; ++i) core::Effects[i] = s.effects[i];
  core::MusicOn = s.music;
}

void Title::MakeMenus() {
  QMenu* file = platform::AddMenu(Menus(), "File");
  platform::AddMenuItem(file, "Program Options", [this] { Command3_Click(); });
  platform::AddMenuItem(file, "Quit", [this] { Command2_Click(); });
  QMenu* help = platform::AddMenu(Menus(), "Help");
  platform::AddMenuItem(help, "Program Help", [this] { mnuProgHelp_Click(); });
  platform::AddMenuItem(help, "How to Play", [this] { mnyHowTo_Click(); });
  platform::AddMenuItem(help, "Harrowby Software Home Page", [this] { mnuHome_Click(); });
  platform::AddMenuItem(help, "About", [this] { mnuAbout_Click(); });
}

void Title::DrawTitlePicture() {
  // Both text lines are drawn onto the picture at its own size before it is stretched, so they
  // scale with it.
  picUfo_ = platform::LoadPicture(platform::AppPath("\\images\\zltitle.jpg"));
  const int pw = picUfo_.Width(), ph = picUfo_.Height();
  const int sw = ScaleWidth(), sh = ScaleHeight();
  // The notice stands at nine tenths of the picture's height; on a small
  // screen, where "Quit" reaches that far down, it moves below "Quit" (as
  // far as the picture goes), so that the two never overlap.
  const int noticeX = static_cast<int>(0.05 * pw);
  const int noticeH = platform::TextHeight(kNoticeFont);
  const int quitBottom = EntryTop(kEntries - 1, sh) + kEntryHeight;
  // Converts the window row two below "Quit" into picture rows, rounding up. Example: sh 600 and
  // ph 480 give quitBottom 491 + 57 = 548, and 550 × 480 / 600 = 440.
  const int belowQuit = static_cast<int>(std::ceil((quitBottom + 2) * static_cast<double>(ph) / sh));
  // With the example above, 0.9 × 480 = 432 loses to 440, and the result is then capped at ph -
  // noticeH so the line stays inside the picture.
  const int noticeY = std::min(std::max(static_cast<int>(0.9 * ph), belowQuit), ph - noticeH);
  picUfo_.Text(noticeX, noticeY, kNoticeLine, kNoticeFont, kYellow);
  const int w = platform::TextWidth(kDownloadFont, kDownloadLine);
  picUfo_.Text((pw - w) / 2, static_cast<int>(0.32 * ph), kDownloadLine, kDownloadFont,
               platform::kWhite);

  background_ = new platform::PictureBox(Client(), 0, 0, sw, sh);
  // The background covers the whole client area, so it passes its mouse moves on to the form's
  // handler.
  background_->onMouseMove = [this](int b, int s, int x, int y) { Form_MouseMove(b, s, x, y); };
  platform::StretchBlt(background_->Picture(), 0, 0, sw, sh, picUfo_, 0, 0, pw, ph,
                       platform::SRCCOPY);
  // backdrop_ is the clean stretched picture that Timer3 copies back over old sparks.
  backdrop_ = background_->Picture();
  // Emptied so the first spark tick of this load restores nothing left from an earlier load.
  sparksDrawn_ = QRect();
  background_->Refresh();
}

void Title::MakeSparks() {
  for (Spark& s : sparks_) {
    // Rnd() × 7 + 1 lies in [1, 8); Int makes it 1 to 7, and the minus one gives an index from 0
    // to 6.
    s.colour = kSparkColours[platform::Int(platform::Rnd() * 7 + 1) - 1];
    // vx is twice a whole number drawn near -15 to 15, so it is always even; vy is a whole number
    // near -8 to 8.
    s.vx = static_cast<float>(2 * platform::Int(platform::Rnd() * 30 - 15));
    s.vy = static_cast<int>(platform::Int(platform::Rnd() * 16 - 8));
  }
}

void Title::LayOutEntries() {
  const int sw = ScaleWidth(), sh = ScaleHeight();
  for (int i = 0; i < kEntries; ++i) menuCaptions_[i] = kCaptions[i];
  for (int i = 0; i < kEntries; ++i) entryTop_[i] = EntryTop(i, sh);
  for (int i = 0; i < kEntries; ++i) {
    const int w = platform::TextWidth(kEntryFont, menuCaptions_[i]);
    // Centres the entry, rounding half-even. Example: sw 800 and w 300 give a left edge of 250.
    const int left = static_cast<int>(platform::RoundHalfEven((sw - w) / 2.0));
    auto* entry = new platform::PictureBox(Client(), left, entryTop_[i], w, kEntryHeight);
    entry->setCursor(platform::WandPointer());
    entry->onClick = [this, i] { btnButton_Click(i); };
    entry->onMouseMove = [this, i](int, int, int, int) { btnButton_MouseMove(i); };
    // Each entry starts as the backdrop patch beneath it, so its caption looks drawn straight onto
    // the title picture.
    platform::BitBlt(entry->Picture(), 0, 0, w, kEntryHeight, backdrop_, left, entryTop_[i],
                     platform::SRCCOPY);
    entries_[i] = entry;
    DrawEntryFace(i, kRed, kYellow);
  }
}

void Title::DrawEntryFace(int i, platform::Color rim, platform::Color face) {
  platform::PictureBox* entry = entries_[i];
  if (!entry) return;
  platform::Surface& pic = entry->Picture();
  const int tw = platform::TextWidth(kEntryFont, menuCaptions_[i]);
  const int x = (pic.Width() - tw) / 2;
  const int y = (pic.Height() - platform::TextHeight(kEntryFont)) / 2;
  pic.Text(x, y, menuCaptions_[i], kEntryFont, rim);
  // The face is drawn over the rim, offset by (2, 1), so the rim shows as an edge along the left
  // and top.
  pic.Text(x + 2, y + 1, menuCaptions_[i], kEntryFont, face);
  entry->Refresh();
}

// --- The menu entries and menus ---------------------------------------------

void Title::btnButton_Click(int index) {
  // Entries 0 to 2 play the magic sound after opening their screen. Options and Quit return before
  // it, since one opens a modal prompt and the other ends the program.
  switch (index) {
    case 0: Command5_Click(); break;
    case 1: Command1_Click(); break;
    case 2: Command4_Click(); break;
    case 3: Command3_Click(); return;
    case 4: Command2_Click(); return;
    default: return;
  }
  core::PlaySoundEffect("\\sounds\\magic.wav");
}

void Title::Command5_Click() {
  core::NewGameStarted = false;
  // New Game and Continue both open the load form; only the shared NewGameStarted flag differs
  // between them.
  platform::ShowScreen(TheLoadForm(), *this);
}

void Title::Command1_Click() {
  core::NewGameStarted = true;
  platform::ShowScreen(TheLoadForm(), *this);
}

void Title::Command4_Click() {
  platform::ShowScreen(platform::Screen(platform::screen::kStoryForm), *this);
}

// Modal with the title as owner; a right password unloads the title from inside the prompt.
void Title::Command3_Click() { ThePasswordForm().ShowModal(this); }

void Title::Command2_Click() {
  core::StopMusic();
  platform::EndProgram();
}

void Title::mnuProgHelp_Click() { OpenPage(platform::AppPath("\\zl-help\\zlindex.htm")); }
void Title::mnyHowTo_Click() { OpenPage(platform::AppPath("\\zl-help\\zlhowtoplay.htm")); }
void Title::mnuHome_Click() { OpenPage(core::kHomePageAddress); }
void Title::mnuAbout_Click() { TheAboutForm().ShowModal(this); }

void Title::OpenPage(const std::string& target) {
  // Only a kOpenFailed result leads to a message.
  if (platform::OpenDocument(target) != platform::kOpenFailed) return;
  // A help page that is not there is named; the browser is blamed only when
  // it was given a page and did not start.
  if (target.starts_with('/') && !platform::FileExists(target)) {
    const auto problem = platform::ReadProblem(target, platform::kByteFileLimit);
    platform::MsgBox("The help page \"" + target + "\" " + problem.value_or("is missing") + ".");
    return;
  }
  platform::MsgBox("Unable to open default web browser.");
}

void Title::Form_QueryUnload(bool&, int unloadMode) {
  // Only closing from the window's control menu ends the program; every other unload mode returns
  // and lets the unload go ahead.
  if (unloadMode != platform::vbFormControlMenu) return;
  core::StopMusic();
  platform::EndProgram();
}

// --- The animations ----------------------------------------------------------

void Title::RespawnAt(Spark& s, int entry) {
  const platform::PictureBox* e = entries_[entry];
  // Picks a random row within the entry's height. The spark starts at the side it moves away from:
  // the left edge when vx is negative, the right edge otherwise.
  s.y = static_cast<int>(platform::Int(platform::Rnd() * kEntryHeight + 1)) + e->y();
  s.x = static_cast<float>(s.vx < 0 ? e->x() : e->x() + e->width());
}

void Title::btnButton_MouseMove(int index) {
  // Moving within the same entry keeps the sparks where they are instead of respawning them on
  // every move.
  if (hoveredEntry_ == index) return;
  for (Spark& s : sparks_) RespawnAt(s, index);
  hoveredEntry_ = index;
}

void Title::Form_MouseMove(int, int, int x, int y) {
  mouseX_ = static_cast<float>(x);
  mouseY_ = static_cast<float>(y);
  // hoveredEntry_ still names the old entry here. Forcing phase -1 and calling Timer2 redraws that
  // entry's plain red and yellow face before the hover passes to the background.
  flashPhase_ = -1;
  Timer2_Timer();
  if (hoveredEntry_ == -1) return;
  hoveredEntry_ = -1;
  for (Spark& s : sparks_) {
    s.x = mouseX_;
    s.y = static_cast<int>(platform::RoundHalfEven(mouseY_));
  }
}

void Title::Timer2_Timer() {
  if (hoveredEntry_ < 0) return;
  if (flashPhase_ == -1) {
    DrawEntryFace(hoveredEntry_, kRed, kYellow);
    flashPhase_ = 0;
  } else {
    // Cycles through steps 1, 2, 3, 4, 1; index 0 of kFlashColours is never reached.
    flashColourStep_ = flashColourStep_ % 4 + 1;
    DrawEntryFace(hoveredEntry_, kRed, kFlashColours[flashColourStep_]);
    flashPhase_ = -1;
  }
}

void Title::Timer3_Timer() {
  // With menu animations off or no background yet, nothing is restored, drawn or moved.
  if (!core::Effects[core::kMenuAnimations] || !background_) return;
  platform::Surface& pic = background_->Picture();
  // Only the sparks change: the backdrop goes back where they were drawn last,
  // and only that and where they are drawn now is shown again.
  const QRect before = sparksDrawn_;
  // Puts the backdrop back only over the area the previous tick drew on.
  if (!before.isEmpty())
    platform::BitBlt(pic, before.x(), before.y(), before.width(), before.height(), backdrop_,
                     before.x(), before.y(), platform::SRCCOPY);
  QRect drawn;
  const auto dot = [&](const Spark& s) {
    const int x = static_cast<int>(s.x);
    pic.Point(x, s.y, s.colour, kPenWidth);
    // Each dot marks a 9 by 9 square around its point, kPenWidth on each side plus the centre
    // pixel.
    drawn |= QRect(x - kPenWidth, s.y - kPenWidth, 2 * kPenWidth + 1, 2 * kPenWidth + 1);
  };
  const int sw = ScaleWidth(), sh = ScaleHeight();
  if (hoveredEntry_ >= 0) {
    const platform::PictureBox* e = entries_[hoveredEntry_];
    const int left = e->x(), top = e->y(), w = e->width();
    for (Spark& s : sparks_) {
      dot(s);
      // A spark drifting more than 0.2 screen widths sideways or 0.3 screen heights up or down
      // from the entry respawns at the entry. It is drawn before this check, so its last position
      // still shows once.
      if (s.x < left - 0.2 * sw || s.x > left + w + 0.2 * sw || s.y < top - 0.3 * sh ||
          s.y > top + 0.3 * sh)
        RespawnAt(s, hoveredEntry_);
      s.y += s.vy;
      s.x += s.vx;
    }
  } else if (hoveredEntry_ == -1) {
    for (Spark& s : sparks_) {
      dot(s);
      // Each tick, roughly one spark in fifty jumps back to the mouse.
      if (platform::Int(platform::Rnd() * 50 + 1) == 1) {
        s.y = static_cast<int>(platform::RoundHalfEven(mouseY_));
        s.x = mouseX_;
      }
      // Sparks always move downward by |vy| and sideways at a fifteenth of vx, so they fall away
      // from the mouse.
      s.y += s.vy < 0 ? -s.vy : s.vy;
      s.x += s.vx / 15;
    }
  }
  // Clipped to the picture, so dots near an edge never mark area outside it.
  sparksDrawn_ = drawn & QRect(0, 0, pic.Width(), pic.Height());
  // Refreshes the union of the old and new spark areas, so cleared sparks vanish on screen as
  // well.
  const QRect changed = before | sparksDrawn_;
  if (!changed.isEmpty())
    background_->Refresh(changed.x(), changed.y(), changed.width(), changed.height());
}

}  // namespace shell
