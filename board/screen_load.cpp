// The puzzle screen's load: the window, its side panel, menus and timers, the
// tower background and the gold frame, the board's size and place, and the
// speed and sound read from the settings file.
#include "board/layout.h"
#include "board/side_panel.h"
#include "board/speed_setting.h"
#include "core/shared_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "play/game_form.h"

namespace play {

GameForm::GameForm() : Form("GameForm", platform::WindowStyle::FullScreen) {}

GameForm& TheGameForm() {
  static GameForm form;
  return form;
}

void GameForm::Form_Load() {
  SetCaption("Play!");
  SetBackColor(platform::kBlack);

  // The menu bar comes first: it takes its height off the inner area.
  QMenu* options = platform::AddMenu(Menus(), "Options");
  QMenu* speedMenu = platform::AddMenu(options, "Pimkin Speed");
  mnuSpeed = {};
  for (int i = 1; i <= 8; ++i)
    mnuSpeed[static_cast<size_t>(i)] = platform::AddMenuItem(
        speedMenu, std::to_string(i), [this, i] { mnuSpeed_Click(i); }, true);
  QMenu* soundMenu = platform::AddMenu(options, "Sound");
  mnuSoundON = platform::AddMenuItem(soundMenu, "ON", [this] { mnuSoundON_Click(); }, true);
  mnuSoundOff = platform::AddMenuItem(soundMenu, "OFF", [this] { mnuSoundOff_Click(); }, true);

  const int W = ScaleWidth();
  const int H = ScaleHeight();

  // The form's own image: the tower background and the gold frame stay on it.
  FormPicture = board::MakeFormPicture(Client(), W, H);

  // The side panel, flush right over the whole height; on bubble levels it
  // counts the bubbles still to pop.
  const board::SidePanel panel =
      board::MakeSidePanel(Client(), W, H, [this] { Label2_Click(); }, [this] { Label3_Click(); });
  Frame1 = panel.frame;
  Label1 = panel.title;
  Label2 = panel.restart;
  Label3 = panel.quit;
  Label4 = platform::MakeLabel(Frame1, 8, 144, 113, 49, "Bubbles Left to Pop:",
                               board::PanelStyle(14.25, 0xFFFF, std::nullopt));
  Label4->hide();
  Label5 = platform::MakeLabel(Frame1, 8, 192, 113, 85, "",
                               board::PanelStyle(48, 0x80FF80, std::nullopt));
  Label5->hide();

  Command1 = platform::MakeButton(Client(), 0, 0, 113, 33, "Continue--->", [this] { Command1_Click(); });
  Command1->hide();
  List1.Clear();
  List2.Clear();

  MainTimer = NewTimer(10, false, [this] { MainTimer_Timer(); });
  EventTimer = NewTimer(10, false, [this] { EventTimer_Timer(); });
  AnimTimer = NewTimer(50, false, [this] { AnimTimer_Timer(); });
  MotionTimer = NewTimer(70, false, [this] { MotionTimer_Timer(); });
  GameTimer = NewTimer(1000, true, [this] { GameTimer_Timer(); });
  TrapDoorTimer = NewTimer(2000, false, [this] { TrapDoorTimer_Timer(); });
  WinTimer = NewTimer(1, false, [this] { WinTimer_Timer(); });

  // Every hidden surface starts empty with this window.
  for (platform::Surface* s : {&ScreenHold1, &CrystalHold, &ItemHold, &MaskHold, &MovObjHold,
                               &MovObjMask, &FloorTileHold, &CrateBreakPic, &LoadImage, &LoadImage2})
    *s = platform::Surface();
  for (auto& s : PicUfo) s = platform::Surface();
  for (auto& s : PlayerPic) s = platform::Surface();
  for (auto& s : ExitPic) s = platform::Surface();

  // The tower background over the whole form.
  LoadImage = platform::LoadPicture(platform::AppPath("\\images\\towerback.jpg"));
  PicUfo[2] = LoadImage;
  platform::StretchBlt(FormPicture->Picture(), 0, 0, W, H, PicUfo[2], 0, 0, PicUfo[2].Width(),
                       PicUfo[2].Height(), platform::SRCCOPY);

  LevelHasIce = false;
  Sliding = false;
  MoverOnIce = false;

  const board::BoardGeometry g = board::LayOutBoard(W, H);
  TileSize = static_cast<int16_t>(g.tileSize);
  BoardTop = static_cast<int16_t>(g.boardTop);
  BoardLeft = static_cast<int16_t>(g.boardLeft);
  const int T = TileSize;

  ScreenHold1 = platform::Surface(16 * T, 15 * T, kWindowColour);
  GameBox = new platform::PictureBox(Client(), BoardLeft, BoardTop, 16 * T, 15 * T);
  GameBox->onClick = [this] { GameBox_Click(); };
  Shown.Reset(GameBox->Picture().Width(), GameBox->Picture().Height());
  // The play loop restores and shows only what changed on the board.
  ScreenHold1.TrackDamage();
  GameBox->Picture().TrackDamage();
  GameBox->HandOverLargeRefreshes();
  // The items are drawn again only where their pictures or codes change.
  ItemHold.TrackDamage();
  MaskHold.TrackDamage();
  // The board's thin sunken border lies over the edge of its picture.
  GameBox->AddSunkenBorder(2);

  // The gold frame: half a tile of it shows around the board.
  LoadImage = platform::LoadPicture(platform::AppPath("\\images\\goldframe.jpg"));
  PicUfo[2] = LoadImage;
  platform::StretchBlt(FormPicture->Picture(), g.frameLeft, g.frameTop, GameBox->width() + T,
                       GameBox->height() + T, PicUfo[2], 0, 0, PicUfo[2].Width(),
                       PicUfo[2].Height(), platform::SRCCOPY);
  FormPicture->Refresh();

  CrystalHold = platform::Surface(4 * T, 4 * T, kWindowColour);
  BoardTop = 0;
  BoardLeft = 0;
  BoardHeight = ScreenHold1.Height();
  BoardWidth = ScreenHold1.Width();

  // Lines 5 and 6 of the settings file: the default speed and the sound.
  platform::TextReader settings(platform::AppPath("\\zldata.dat"));
  std::string line5, line6;
  for (int i = 1; i <= 6; ++i) {
    std::string line = settings.ReadLine();
    if (i == 5) line5 = line;
    if (i == 6) line6 = line;
  }
  int speed = board::SpeedItemOf(line5);
  // A line that names no speed item would leave the hero standing still:
  // take the speed the game ships with instead.
  if (speed == 0) speed = board::ShippedDefaultSpeed();
  SetSpeedMenu(speed);
  core::SoundOn = platform::LCase(platform::Trim(line6)) == "sound";
  SetSoundMenu(core::SoundOn);

  if (!core::LevelDone) StartLevel();
}

void GameForm::SetSpeedMenu(int speed) {
  for (int i = 1; i <= 8; ++i)
    if (QAction* item = mnuSpeed[static_cast<size_t>(i)]) item->setChecked(i == speed);
}

void GameForm::SetSoundMenu(bool on) {
  if (mnuSoundON) mnuSoundON->setChecked(on);
  if (mnuSoundOff) mnuSoundOff->setChecked(!on);
}

int GameForm::CheckedSpeed() const {
  int speed = 0;
  for (int i = 1; i <= 8; ++i)
    if (QAction* item = mnuSpeed[static_cast<size_t>(i)]; item && item->isChecked()) speed = i;
  return speed;
}

}  // namespace play
