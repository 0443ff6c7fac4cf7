#pragma once
// The paddle screen: a bonus level on which Pimkin is the ball. He bounces
// between a mouse-steered paddle along the bottom of the board and the
// level's objects, collects crystals, hits the button and then flies into
// the open exit.
//
// The fields below live for the whole run (some of them, like MayCollect,
// carry over from one attempt to the next on purpose); the window, its
// controls, timers and picture buffers are made afresh at every load.
// Layout and level start: paddle/level_start.cpp; the ball and the paddle:
// paddle/physics.cpp; what the hero hits: paddle/collisions.cpp; the frame
// loop and its drawing: paddle/frame_loop.cpp; the end of an attempt:
// paddle/level_end.cpp.
#include <QPushButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/stringlist.h"
#include "platform/surface.h"
#include "platform/timer.h"

namespace paddle {

// Per-cell flags indexed (x, y), x 0..16 and y 0..15.
struct CellFlags {
  std::array<std::array<bool, 16>, 17> v{};
  bool& operator()(int x, int y) { return v[static_cast<size_t>(x)][static_cast<size_t>(y)]; }
  bool operator()(int x, int y) const { return v[static_cast<size_t>(x)][static_cast<size_t>(y)]; }
  void Clear() { v = {}; }
};

// The empty squares of the hidden buffers: the system window colour.
inline constexpr platform::Color kWindowColour = 0xFFFFFF;

// Effect pools, slots counted from 1.
inline constexpr int kCrumbleSlots = 150, kCrumblePieces = 50;
inline constexpr int kSparkleSlots = 15;
inline constexpr int kBlastSlots = 150;
inline constexpr int kRays = 8;

class BreakoutForm : public platform::Form {
 public:
  BreakoutForm();

  // ---- Layout (set at every load) ------------------------------------------
  float TileSize = 0;       // keeps its fraction on this screen
  double BoardTop = 0;      // may be fractional
  int16_t BoardLeft = 0;
  double BoardWidth = 0;
  int32_t BoardHeight = 0;

  // ---- The hero, the ball ----------------------------------------------------
  double PlayerX = 0;       // column, with its fraction
  int16_t PlayerY = 0;      // row
  double PlayerPixX = 0;    // left edge in window pixels
  int16_t PlayerPixY = 0;   // top edge in window pixels
  double PlayerFrameWidth = 0;
  int WalkFrame = 0;
  int WalkBase = 0;
  double SpeedX = 0;        // pixels per tick, positive to the right
  double SpeedY = 0;        // pixels per tick, positive downward

  // ---- The paddle ------------------------------------------------------------
  double PaddleWidth = 0;
  int16_t PaddleStartWidth = 0;
  int32_t PaddleLeft = 0;
  bool PaddleShrunk = false;

  // ---- The exit and the end of an attempt ------------------------------------
  int ExitX = 0, ExitY = 0;  // 0: the level has no exit to animate
  bool ExitOpen = false;
  int ExitFrame = 0;
  int ExitFrameStep = 1;
  int16_t ExitFrameWidth = 0;
  bool Shrinking = false, PlayerLost = false, PlayerWon = false;
  int16_t ShrinkSize = 0;
  int32_t LevelSeconds = 0;
  bool LevelHasBombs = false;
  // The attempt has handed over (lost, or cleared): a "Quit" answered Yes
  // from a box that was still open then changes nothing.
  bool AttemptOver = false;

  // ---- Collisions --------------------------------------------------------------
  std::array<int32_t, 5> CornerX{}, CornerY{};  // 1 top-left .. 4 bottom-left
  long long TargetX = 0;
  int16_t TargetY = 0;
  bool HitSomething = false, BounceX = false, BounceY = false;
  bool WasFalling = false;
  bool MayCollect = false;
  // This tick's move, as the pass found it: where each corner came from.
  double MoveX = 0, MoveY = 0;

  // ---- Cells -------------------------------------------------------------------
  CellFlags ObjectBaked, ObjectMasked;

  // ---- Effect pools -------------------------------------------------------------
  std::array<bool, kCrumbleSlots + 1> CrumbleActive{};
  std::array<int32_t, kCrumbleSlots + 1> CrumbleAge{};
  std::array<std::array<double, kCrumblePieces + 1>, kCrumbleSlots + 1> CrumbleX{}, CrumbleDX{};
  std::array<std::array<int32_t, kCrumblePieces + 1>, kCrumbleSlots + 1> CrumbleY{}, CrumbleDY{};
  int CrumbleSlot = 1;

  std::array<bool, kSparkleSlots + 1> SparkleActive{};
  std::array<double, kSparkleSlots + 1> SparkleCX{};
  std::array<int32_t, kSparkleSlots + 1> SparkleCY{}, SparkleWidth{};
  std::array<std::array<double, kRays + 1>, kSparkleSlots + 1> SparkleX{}, SparkleY{};
  int SparkleSlot = 1;

  std::array<bool, kBlastSlots + 1> BlastActive{};
  std::array<double, kBlastSlots + 1> BlastLife{}, BlastWidth{}, BlastCX{};
  std::array<int32_t, kBlastSlots + 1> BlastCY{};
  std::array<std::array<double, kRays + 1>, kBlastSlots + 1> BlastX{}, BlastY{};
  int BlastSlot = 1;

  // Scratch of the object pass.
  std::string PicPath, MaskPath;

  // ---- The window's controls and buffers (valid while loaded) ---------------
  platform::PictureBox* FormPicture = nullptr;  // the form's persistent image
  QWidget* Frame1 = nullptr;                    // the side panel
  platform::Label* Label1 = nullptr;            // the level's title
  platform::Label* Label2 = nullptr;            // "Restart"
  platform::Label* Label3 = nullptr;            // "Quit"
  QPushButton* Command1 = nullptr;              // "Continue--->", hidden at first
  platform::StringList List1{true}, List2{false};
  platform::Timer* MainTimer = nullptr;
  platform::Timer* EventTimer = nullptr;
  platform::Timer* AnimTimer = nullptr;
  platform::Timer* MotionTimer = nullptr;
  platform::Timer* GameTimer = nullptr;
  platform::Timer* WinTimer = nullptr;
  platform::Timer* ExitTimer = nullptr;

  platform::Surface ScreenHold1;  // the background layer, 16 x 15 cells
  platform::Surface ItemHold, MaskHold, FloorTileHold, CrateBreakPic, LoadImage;
  std::array<platform::Surface, 4> PicUfo;
  std::array<platform::Surface, 3> PlayerPic;
  std::array<platform::Surface, 2> ExitPic;

  // ---- Level start (level_start.cpp) -----------------------------------------
  void StartLevel();
  void Label2_Click();  // "Restart"
  void Label3_Click();  // "Quit"
  void GameTimer_Timer();

  // ---- Ball and paddle (physics.cpp) -------------------------------------------
  void MoveBall();

  // ---- Collisions (collisions.cpp) ---------------------------------------------
  void CheckCollisions();
  void ProbeTopRight();
  void ProbeTopLeft();
  void ProbeBottomRight();
  void ProbeBottomLeft();
  void RemoveWithSparkle(int x, int y);
  void FireBomb(int x, int y);
  void BreakCrate();

  // ---- Frame loop (frame_loop.cpp) -------------------------------------------
  void MainTimer_Timer();
  void EventTimer_Timer();
  void AnimTimer_Timer();
  void MotionTimer_Timer();

  // ---- End of an attempt (level_end.cpp) ---------------------------------------
  void KillPlayer();
  void ShowLose();
  void ExitTimer_Timer();
  void ShowCleared();
  void WinTimer_Timer();
  void FinishLevel();
  void Command1_Click();  // "Continue--->"

 protected:
  void Form_Load() override;
  void Form_MouseMove(int button, int shift, int x, int y) override;

 private:
  // One corner's probe: the corner, and whether the struck cell bounces the
  // hero vertically (by its row) or else sideways (by its column).
  enum class Side { Left, Right };
  enum class Edge { Top, Bottom };
  void Probe(int corner, Edge edge, Side side);
  void FlyOneTick();
  bool CoversObject(double x, int y) const;
  void KeepClearOfObjects(double fromX, int16_t fromY);
  void StrikeCell();
  void DrawHeroBox(int x, int y, int w, int h);
  void DrawEffects();
  void BlankOutsideBoard();
};

// The one paddle screen of the program.
BreakoutForm& TheBreakoutForm();

}  // namespace paddle
