/*
 * Builds the level preview on each load. It draws a stretched parchment, then copies the heading
 * and title from the level grid's labels for core::SelectedLevel. The fastest time comes from the
 * grid's List2 and the directions from its DirectionsList. The mini-map goes just under the
 * directions' box. Play sets up the music, the tower-completion flags and core::TimesIndex, shows
 * the game or paddle screen, and unloads the preview.
 */
#include "choice/level_stats.h"

#include <cstdint>

#include "choice/choose_level.h"
#include "choice/level_map.h"
#include "core/audio.h"
#include "core/shared_state.h"
#include "core/towers.h"
#include "platform/audio.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/screens.h"

namespace choice {

using platform::FontSpec;
using platform::LabelStyle;

namespace {

constexpr int kWidth = 573, kHeight = 584;
constexpr platform::Color kBrown = 0x004080;
const Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

// The level's line of the best-times file, as the start of a level and the
// preview both count it.
int TimesLine() {
  // The same formula sets core::TimesIndex when play starts, so the preview and the played level
  // share one line of the times list.
  return static_cast<int16_t>(core::CurrentTower * core::kTimesPerTower + core::SelectedLevel);
}

}  // namespace

LevelStats::LevelStats() : Form("LevelStats", platform::WindowStyle::Borderless) {}

LevelStats& TheLevelStats() {
  static LevelStats form;
  return form;
}

void LevelStats::Form_Load() {
  keyPreview = false;
  SetBackColor(platform::kBlack);
  SetWindowSize(kWidth, kHeight);
  Backdrop = new platform::PictureBox(Client(), 0, 0, kWidth, kHeight);
  Backdrop->LoadStretched(platform::AppPath("\\images\\parchment.jpg"));

  ChooseLevel2& grid = TheChooseLevel2();
  const int level = core::SelectedLevel;
  // Gives an empty caption when the selected level is outside the grid or its label is missing.
  auto caption = [&](const std::array<platform::Label*, kGridButtons>& labels) {
    return level >= 0 && level < kGridButtons && labels[level]
               ? platform::FromQt(labels[level]->text())
               : std::string();
  };
  Label3 = platform::MakeLabel(Backdrop, 24, 8, 521, 33, caption(grid.lblLevelNumber),
                               LabelStyle{{"Times New Roman", 20.25, true, true}, 0, {}, kCentred});
  Label4 = platform::MakeLabel(Backdrop, 16, 32, 537, 73, caption(grid.lblLevelName),
                               LabelStyle{{"Times New Roman", 24, true, true}, kBrown, {}, kCentred});
  Label6 = platform::MakeLabel(Backdrop, 24, 112, 521, 81, "",
                               LabelStyle{{"Times New Roman", 15.75, true}, 0xC00000, {}, kCentred});
  Label5 = platform::MakeLabel(Backdrop, 24, 428, 521, 81, "",
                               LabelStyle{{"Times New Roman", 20.25, true, true}, 0, {}, kCentred});
  const LabelStyle button{{"Times New Roman", 26.25, true, true}, kBrown, {}, kCentred};
  Label2 = platform::MakeLabel(Backdrop, 20, 512, 137, 41, "Cancel", button);
  // "Play >>>" copies the button style but aligns left.
  LabelStyle play = button;
  play.align = Qt::AlignLeft | Qt::AlignTop;
  Label1 = platform::MakeLabel(Backdrop, 388, 512, 137, 41, "Play >>>", play);
  Label2->onClick = [this] { Label2_Click(); };
  Label1->onClick = [this] { Label1_Click(); };

  // Fastest time: only a line the best-times record writes (six digits and a
  // name) fills it; any other line leaves it hidden.
  const std::string line = grid.List2.List(TimesLine());
  // The label is hidden first. Only a non-blank line longer than five characters shows it.
  Label5->hide();
  if (!platform::Trim(line).empty() && line.size() > 5) {
    // The first six characters go through Val and back to text, so leading zeros drop: "000042"
    // shows as 42. The rest of the line is taken as the player's name.
    platform::SetLabelText(Label5, "Fastest Time: " + platform::CStr(platform::Val(platform::Left(line, 6))) +
                                       " seconds\nPlayed by " + platform::Mid(line, 7));
    Label5->show();
  }

  const std::string directions = grid.DirectionsList.List(level);
  platform::SetLabelText(Label6, directions);
  const std::string trimmed = platform::Trim(directions);
  // A blank entry, or the placeholder heading itself, hides the directions.
  if (trimmed.empty() || trimmed == "Level Directions") Label6->hide();

  // The map is placed under the directions' box even when that box is hidden. That is y = 112 + 81
  // = 193, and x = (573 - 240) / 2 = 166.
  const QRect below = Label6->geometry();
  DrawLevelMap(Backdrop->Picture(), (kWidth - kMapWidth) / 2, below.top() + below.height());
  Backdrop->Refresh();
}

void LevelStats::Label2_Click() { Unload(); }

void LevelStats::Label1_Click() {
  platform::Randomize();
  if (core::SoundOn) {
    // Closes BGM directly, whether or not a tune was marked as playing.
    platform::MciSendString("CLOSE BGM");
    core::MusicPlaying = false;
    core::PlaySoundEffect("\\sounds\\harp.wav");
    // Picks tune 1, 2 or 3. It plays only when both sound and music are on.
    const int tune = static_cast<int>(platform::Int(platform::Rnd() * 3 + 1));
    if (core::MusicOn) core::PlayMusic("\\sounds\\music_" + std::to_string(tune) + ".mid");
  }

  // Stays false when the chosen level is already cleared: replaying it never completes the tower.
  core::TowerCompleted = false;
  const ChooseLevel2& grid = TheChooseLevel2();
  if (!grid.Cleared(core::SelectedLevel)) {
    const int uncleared = grid.UnclearedCount();
    // If this uncleared level is the last one left, winning it completes the tower.
    if (uncleared == 1) {
      // Winning this level completes the tower. The game itself is won only
      // when the ceremony after the fifth tower says so, never at the start.
      core::TowerCompleted = true;
    } else if (uncleared >= 2) {
      core::TowerCompleted = false;
      core::GameWon = false;
    }
  }
  // Tells the game screen which line of the best times this run belongs to.
  core::TimesIndex = TimesLine();

  // Paddle levels ("BB") are played on the paddle screen.
  platform::Form& screen = core::IsPaddleLevel(core::LevelName)
                               ? platform::Screen(platform::screen::kBreakoutForm)
                               : platform::Screen(platform::screen::kGameForm);
  // A screen still loaded is unloaded before LevelDone is cleared and the screen is shown.
  if (screen.IsLoaded()) screen.Unload();
  core::LevelDone = false;
  screen.Show();
  Unload();
}

}  // namespace choice
