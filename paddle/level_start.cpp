// The paddle screen's load and level start: the window and its side panel,
// where the board lies and how large a cell is, the pictures of every object
// baked into the background or kept as items, the hero and the paddle at
// their start, the instructions box; "Restart", "Quit" and the level clock.
#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <string>

#include "board/side_panel.h"
#include "core/shared_state.h"
#include "paddle/breakout_form.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/msgbox.h"
#include "platform/screens.h"

namespace paddle {

namespace {

int Nearest(double v) { return static_cast<int>(platform::RoundHalfEven(v)); }

constexpr const char* kButtonFace = "Times New Roman";

constexpr const char* kInstructions =
    "In this game, use the mouse to move the paddle at the bottom back and forth to bounce "
    "Pimkin up. Pimkin will need to first hit the button, then the exit to win the level. "
    "Press <OK> when you are ready to begin.";

// How the level start draws an object: its picture and mask (none: ""),
// and whether it is baked into the background.
struct PaddlePicture {
  const char* picture;
  const char* mask;
  bool baked;
};

// The pictures of the codes that have one on this screen; nullptr for the
// rest, which draw nothing and stay in the grid as solid blocks.
const PaddlePicture* PictureOf(const std::string& code, bool wallBelow) {
  static const PaddlePicture kButton{"\\images\\button.jpg", "", false};
  static const PaddlePicture kExit{"\\images\\e0.jpg", "\\images\\emask.jpg", true};
  static const PaddlePicture kWallTop{"\\images\\brickwalltop.jpg", "", true};
  static const PaddlePicture kWall{"\\images\\brickwall.jpg", "", true};
  static const PaddlePicture kCrate{"\\images\\crate.jpg", "", false};
  static const PaddlePicture kBlock{"\\images\\block.jpg", "", false};
  static const PaddlePicture kRed{"\\images\\crystal-r.jpg", "", false};
  static const PaddlePicture kYellow{"\\images\\crystal-y.jpg", "", false};
  static const PaddlePicture kTeal{"\\images\\crystal-t.jpg", "", false};
  static const PaddlePicture kPurple{"\\images\\crystal-p.jpg", "", false};
  static const PaddlePicture kSpring{"\\images\\springboard.jpg", "", false};
  static const PaddlePicture kBomb{"\\images\\bomb.jpg", "\\images\\bombmask.jpg", false};
  static const PaddlePicture kZapUp{"\\images\\zapper-up.jpg", "\\images\\zapper-up-m.jpg", true};
  static const PaddlePicture kZapDown{"\\images\\zapper-down.jpg", "\\images\\zapper-down-m.jpg",
                                      true};
  static const PaddlePicture kZapLeft{"\\images\\zapper-left.jpg", "\\images\\zapper-left-m.jpg",
                                      true};
  static const PaddlePicture kZapRight{"\\images\\zapper-right.jpg",
                                       "\\images\\zapper-right-m.jpg", true};
  if (code == "BT") return &kButton;
  if (code == "EX") return &kExit;
  if (code == "BW") return wallBelow ? &kWallTop : &kWall;
  if (code == "WC") return &kCrate;
  if (code == "BL") return &kBlock;
  if (code == "CR") return &kRed;
  if (code == "CY") return &kYellow;
  if (code == "CT") return &kTeal;
  if (code == "CP") return &kPurple;
  if (code == "SP") return &kSpring;
  if (code == "BM") return &kBomb;
  if (code == "ZU") return &kZapUp;
  if (code == "ZD") return &kZapDown;
  if (code == "ZL") return &kZapLeft;
  if (code == "ZR") return &kZapRight;
  return nullptr;
}

const char* HeroStrip(int hero) {
  static const char* const kStrips[] = {"\\images\\pkanim.jpg",  "\\images\\pkanim2.jpg",
                                        "\\images\\pkanim3.jpg", "\\images\\pkanim4.jpg",
                                        "\\images\\pkanim5.jpg", "\\images\\pkanim6.jpg"};
  return kStrips[std::clamp(hero, 0, 5)];
}

}  // namespace

BreakoutForm::BreakoutForm() : Form("BreakoutForm", platform::WindowStyle::FullScreen) {}

BreakoutForm& TheBreakoutForm() {
  static BreakoutForm form;
  return form;
}

void BreakoutForm::Form_Load() {
  SetCaption("Play!");
  SetBackColor(platform::kBlack);
  const int W = ScaleWidth();
  const int H = ScaleHeight();
  Client()->setCursor(Qt::IBeamCursor);

  // The form's own image; the mouse reaches the form through it.
  FormPicture = board::MakeFormPicture(Client(), W, H);

  // The side panel, flush right over the whole height: the puzzle screen's.
  const board::SidePanel panel =
      board::MakeSidePanel(Client(), W, H, [this] { Label2_Click(); }, [this] { Label3_Click(); });
  Frame1 = panel.frame;
  Label1 = panel.title;
  Label2 = panel.restart;
  Label3 = panel.quit;

  Command1 = platform::MakeButton(Client(), 0, 0, 341, 61, "Continue--->",
                                  [this] { Command1_Click(); },
                                  platform::FontSpec{kButtonFace, 36, true});
  Command1->hide();
  List1.Clear();
  List2.Clear();

  MainTimer = NewTimer(10, false, [this] { MainTimer_Timer(); });
  EventTimer = NewTimer(10, true, [this] { EventTimer_Timer(); });
  AnimTimer = NewTimer(50, true, [this] { AnimTimer_Timer(); });
  MotionTimer = NewTimer(70, false, [this] { MotionTimer_Timer(); });
  GameTimer = NewTimer(1000, true, [this] { GameTimer_Timer(); });
  WinTimer = NewTimer(1, false, [this] { WinTimer_Timer(); });
  ExitTimer = NewTimer(1, false, [this] { ExitTimer_Timer(); });

  for (platform::Surface* s : {&ScreenHold1, &ItemHold, &MaskHold, &FloorTileHold, &CrateBreakPic,
                               &LoadImage})
    *s = platform::Surface();
  for (auto& s : PicUfo) s = platform::Surface();
  for (auto& s : PlayerPic) s = platform::Surface();
  for (auto& s : ExitPic) s = platform::Surface();
  AttemptOver = false;

  // The cell keeps its fraction: one pixel more than a sixteenth of the
  // height on windows wider than 800, else just a sixteenth.
  const double T = W > 800 ? static_cast<double>(platform::Int(H / 16.0) + 1) : H / 16.0;
  TileSize = static_cast<float>(T);
  BoardTop = (H - 15.0 * TileSize) / 2.0;
  BoardLeft = static_cast<int16_t>(Nearest((Frame1->x() - 16.0 * TileSize) / 2.0));
  ScreenHold1 = platform::Surface(Nearest(16.0 * TileSize), Nearest(15.0 * TileSize),
                                  kWindowColour);
  BoardWidth = ScreenHold1.Width();
  BoardHeight = ScreenHold1.Height();

  if (!core::LevelDone) StartLevel();
}

void BreakoutForm::StartLevel() {
  // The level grid, and the preview whose "Play >>>" is starting this level:
  // the instructions box comes over this screen alone.
  platform::Screen(platform::screen::kChooseLevel2).Unload();
  platform::Screen(platform::screen::kLevelStats).Unload();
  WinTimer->SetEnabled(false);
  MotionTimer->SetEnabled(false);
  MainTimer->SetEnabled(false);

  const double T = TileSize;
  const double SW = ScaleWidth();

  // The paddle, centred under the board, and the hero falling straight down.
  PaddleWidth = SW / 5.0;
  PaddleStartWidth = static_cast<int16_t>(Nearest(PaddleWidth));
  PaddleLeft = Nearest(BoardLeft + (16.0 * T - PaddleWidth) / 2.0);
  SpeedX = 0;
  SpeedY = 3;
  PaddleShrunk = false;

  BlastActive.fill(false);
  BlastSlot = 1;
  LevelHasBombs = false;
  SparkleActive.fill(false);
  SparkleSlot = 1;
  CrumbleActive.fill(false);
  CrumbleSlot = 1;
  PlayerWon = false;
  LevelSeconds = 0;
  ObjectBaked.Clear();
  ObjectMasked.Clear();
  PlayerLost = false;
  Shrinking = false;
  ExitFrame = 0;
  ExitFrameStep = 1;
  ExitOpen = false;
  AttemptOver = false;

  ScreenHold1.Clear(kWindowColour);
  core::ReadLevelRecord(core::LevelPath);
  platform::SetLabelText(Label1, platform::Trim(core::LevelRec.Title));

  platform::Surface& window = FormPicture->Picture();
  window.Clear(platform::kBlack);
  ItemHold = platform::Surface(static_cast<int>(BoardWidth), BoardHeight, kWindowColour);
  MaskHold = platform::Surface(static_cast<int>(BoardWidth), BoardHeight, kWindowColour);

  PicUfo[3] = platform::LoadPicture(platform::AppPath("\\images\\skyback.jpg"));
  platform::StretchBlt(ScreenHold1, 0, 0, ScreenHold1.Width(), ScreenHold1.Height(), PicUfo[3], 0,
                       0, PicUfo[3].Width(), PicUfo[3].Height(), platform::SRCCOPY);

  // The object pass. A level without a start cell drops the hero in from
  // the top of the middle column; one without an exit animates none.
  bool heroFound = false;
  ExitX = 0;
  ExitY = 0;
  core::CodeGrid& objects = core::LevelRec.Objects;
  for (int x = 1; x <= 16; ++x) {
    for (int y = 1; y <= 15; ++y) {
      const std::string code = objects(x, y);
      if (code == "PL" || code == "--") {
        objects.Set(x, y, "  ");
        if (code == "PL") {
          PlayerX = x;
          PlayerY = static_cast<int16_t>(y);
          heroFound = true;
        }
        continue;
      }
      const bool wallBelow = y < 15 && objects(x, y + 1) == "BW";
      const PaddlePicture* pic = PictureOf(code, wallBelow);
      if (!pic) continue;
      if (code == "EX") {
        ExitX = x;
        ExitY = y;
      }
      if (code == "BM") LevelHasBombs = true;
      PicPath = pic->picture;
      MaskPath = pic->mask;
      PicUfo[1] = platform::LoadPicture(platform::AppPath(PicPath));
      if (!MaskPath.empty()) PicUfo[0] = platform::LoadPicture(platform::AppPath(MaskPath));
      const int cx = Nearest(T * (x - 1)), cy = Nearest(T * (y - 1));
      const int side = Nearest(T);
      const platform::Surface& p = PicUfo[1];
      if (pic->baked) {
        ObjectBaked(x, y) = true;
        if (!MaskPath.empty())
          platform::DrawMasked(ScreenHold1, cx, cy, side, side, p, PicUfo[0]);
        else
          platform::StretchBlt(ScreenHold1, cx, cy, side, side, p, 0, 0, p.Width(), p.Height(),
                               platform::SRCCOPY);
      } else {
        if (!MaskPath.empty()) {
          const platform::Surface& m = PicUfo[0];
          platform::StretchBlt(MaskHold, cx, cy, side, side, m, 0, 0, m.Width(), m.Height(),
                               platform::SRCCOPY);
          ObjectMasked(x, y) = true;
        }
        platform::StretchBlt(ItemHold, cx, cy, side, side, p, 0, 0, p.Width(), p.Height(),
                             platform::SRCCOPY);
      }
    }
  }
  if (!heroFound) {
    PlayerX = 8;
    PlayerY = 1;
  }

  FloorTileHold = platform::LoadPicture(platform::AppPath("\\images\\crystal-t.jpg"));

  PlayerPixX = BoardLeft + T * (PlayerX - 1);
  PlayerPixY = static_cast<int16_t>(Nearest(BoardTop + T * (PlayerY - 1)));

  PlayerPic[1] = platform::LoadPicture(platform::AppPath(HeroStrip(core::ChosenHero)));
  PlayerPic[0] = platform::LoadPicture(platform::AppPath("\\images\\pkanimm.jpg"));
  PlayerFrameWidth = PlayerPic[1].Width() / 20.0;

  ExitPic[0] = platform::LoadPicture(platform::AppPath("\\images\\emask.jpg"));
  ExitPic[1] = platform::LoadPicture(platform::AppPath("\\images\\exitanim.jpg"));
  PlayerPic[2] = platform::Surface(Nearest(T), Nearest(T), kWindowColour);
  ExitFrameWidth = static_cast<int16_t>(Nearest(ExitPic[1].Width() / 6.0));

  CrateBreakPic = platform::LoadPicture(platform::AppPath("\\images\\crate.jpg"));
  WalkFrame = 0;

  // The first picture: the background and the hero; the paddle and the
  // items come with the first frame.
  platform::BitBlt(window, BoardLeft, Nearest(BoardTop), ScreenHold1.Width(), ScreenHold1.Height(),
                   ScreenHold1, 0, 0, platform::SRCCOPY);
  DrawHeroBox(Nearest(PlayerPixX), PlayerPixY, Nearest(T), Nearest(0.8 * T));
  FormPicture->Refresh();

  AnimTimer->SetInterval(50);

  Show();
  // The box belongs to the window that is active: make it this one at once,
  // not when the window system gets round to it.
  QApplication::setActiveWindow(Window());
  platform::MsgBox(kInstructions);
  // A screen that went while the box was open starts nothing.
  if (!IsLoaded()) return;
  MotionTimer->SetEnabled(true);
  MainTimer->SetEnabled(true);
}

// Once the attempt has handed over (the cleared banner is on its way, or the
// level grid is back after a loss), a restart would only leave a level that
// can never be cleared again: it is dropped.
void BreakoutForm::Label2_Click() {
  if (AttemptOver) return;
  StartLevel();
}

void BreakoutForm::Label3_Click() {
  if (platform::MsgBox("Are you sure you want to quit?", platform::MsgButtons::YesNo) !=
      platform::vbYes)
    return;
  // While the box was open the attempt went on; if it has ended meanwhile,
  // its own hand-over (the level grid, or the cleared banner) stands.
  if (!IsLoaded() || AttemptOver) return;
  platform::ShowScreen(platform::Screen(platform::screen::kTitle), *this);
}

void BreakoutForm::GameTimer_Timer() { ++LevelSeconds; }

}  // namespace paddle
