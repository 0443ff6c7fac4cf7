#pragma once
// The puzzle screen: one level of the tile puzzle, laid out, drawn and played.
// The board half (layout, level start, remix, floor strip, terrain) lives in
// board/; the play half (ticks, keys, rules, effects, records) in play/.
// The play state below lives for the whole run; the window, its controls and
// its pictures are built afresh at every load.
#include <array>
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/stringlist.h"
#include "platform/surface.h"
#include "platform/timer.h"
#include "play/board_shown.h"

namespace core {
struct ObjectPicture;
}

namespace play {

// A grid of per-cell values indexed (x, y), x 0..16 and y 0..15.
template <typename T>
struct CellArray {
  std::array<std::array<T, 16>, 17> v{};
  T& operator()(int x, int y) { return v[static_cast<size_t>(x)][static_cast<size_t>(y)]; }
  const T& operator()(int x, int y) const {
    return v[static_cast<size_t>(x)][static_cast<size_t>(y)];
  }
  void Clear() { v = {}; }
};

// Directions wherever one is stored or passed.
inline constexpr int kUp = 1, kRight = 2, kDown = 3, kLeft = 4;

// The background of the hidden drawing surfaces: the system window colour.
inline constexpr platform::Color kWindowColour = 0xFFFFFF;

class GameForm : public platform::Form {
 public:
  GameForm();

  // ---- The play state: every field the screen's procedures share ----------
  int16_t SX = 0, SY = 0;

  // Board geometry
  int16_t TileSize = 0;
  int16_t BoardTop = 0, BoardLeft = 0;
  int32_t BoardWidth = 0, BoardHeight = 0;

  // Hero
  int16_t PlayerX = 0, PlayerY = 0;
  int16_t PlayerPixX = 0, PlayerPixY = 0;
  int16_t PlayerSpeed = 0;
  bool MovingUp = false, MovingDown = false, MovingLeft = false, MovingRight = false;
  bool UpHeld = false, DownHeld = false, LeftHeld = false, RightHeld = false;
  int16_t Facing = 0;
  int16_t WalkFrame = 0;
  int16_t WalkBase = 0;
  int16_t PlayerFrameWidth = 0;
  bool Sliding = false;
  bool Shrinking = false;
  int16_t ShrinkSize = 0;
  bool PlayerLost = false;
  bool PlayerWon = false;

  // Exit
  int16_t ExitX = 0, ExitY = 0;
  bool ExitOpen = false;
  int16_t ExitFrame = 0;
  int16_t ExitFrameStep = 1;
  int16_t ExitFrameWidth = 0;

  // Pushing and moving objects (slots 1 to 10 are used)
  static constexpr int kMoverArray = 101;
  int16_t PushX = 0, PushY = 0;
  int16_t MoverSlots = 10;
  std::array<int16_t, kMoverArray> MoverX{}, MoverY{}, MoverPixX{}, MoverPixY{}, MoverSpeed{},
      MoverDir{}, MoverDestX{}, MoverDestY{};
  std::array<bool, kMoverArray> MoverActive{}, MoverMasked{};
  std::array<std::string, kMoverArray> MoverKind{};
  bool MoverOnIce = false;
  std::string ImpactSound;
  int64_t TargetX = 0;
  int16_t TargetY = 0;
  bool CrystalMatched = false;
  std::string SplashKind = "  ";

  // Springboard jump
  bool Jumping = false;
  int16_t JumpToX = 0, JumpToY = 0;
  int16_t JumpSize = 0;
  double JumpDX = 0, JumpDY = 0;
  int16_t JumpLeft = 0;
  int16_t JumpLength = 0;

  // Zap
  bool Zapping = false;
  int16_t ZapX = 0, ZapY = 0;
  int16_t ZapSize = 0;
  int32_t ZapColour = 0;

  // Trapdoors
  CellArray<bool> IsTrapdoor;
  int16_t TrapState = 1;  // 1 closed, 2 opening, 3 open, 4 closing
  int16_t TrapSize = 0;

  // What the level holds
  bool LightsOut = false;
  bool LevelHasIce = false;
  bool LevelHasZappers = false;
  bool LevelHasWater = false;
  bool LevelHasTrapdoors = false;
  bool LevelHasCrystals = false;
  bool LevelHasBombs = false;
  int16_t BubblesLeft = 0;
  bool BombsFired = false;
  bool Flooded = false;
  bool FloodSplashMode = false;

  // Per-cell drawing tables and ripples
  CellArray<bool> ObjectBaked;
  CellArray<bool> ObjectMasked;
  CellArray<double> RippleX;
  CellArray<int16_t> RippleY;
  CellArray<bool> RippleLit;

  // Clock and glint
  int32_t LevelSeconds = 0;
  int16_t GlintPhase = 0;
  int16_t GlintStep = 0;

  // Effect pools: slot arrays with a next-slot counter starting at 1.
  template <size_t Slots, size_t Parts>
  using PoolArray = std::array<std::array<int32_t, Parts>, Slots>;
  // splash: slots 0..250, drops 0..50
  PoolArray<251, 51> DropX{}, DropY{}, DropDX{}, DropDY{};
  std::array<int16_t, 251> SplashActive{};
  std::array<int32_t, 251> SplashAge{};
  int16_t SplashSlot = 1;
  int16_t PlayerSplashSlot = 0;
  // crate pieces: slots 0..150, pieces 0..50
  PoolArray<151, 51> CrumbleX{}, CrumbleY{}, CrumbleDX{}, CrumbleDY{};
  std::array<int16_t, 151> CrumbleActive{};
  std::array<int32_t, 151> CrumbleAge{};
  int16_t CrumbleSlot = 1;
  // bubble pops: slots 0..150, particles 0..8
  PoolArray<151, 9> PopX{}, PopY{}, PopDX{}, PopDY{};
  std::array<int16_t, 151> PopActive{};
  std::array<int32_t, 151> PopAge{};
  int16_t PopSlot = 1;
  // crystal sparkles: slots 0..20, rays 0..12
  PoolArray<21, 13> SparkleX{}, SparkleY{};
  std::array<int32_t, 21> SparkleCX{}, SparkleCY{}, SparkleRadius{}, SparkleWidth{};
  std::array<int16_t, 21> SparkleActive{};
  int16_t SparkleSlot = 1;
  // zap sparks 0..100
  std::array<int32_t, 101> SparkX{}, SparkY{}, SparkDX{}, SparkDY{};
  // bomb blasts: slots 0..150, rays 0..10
  PoolArray<151, 11> BlastX{}, BlastY{};
  std::array<int32_t, 151> BlastWidth{}, BlastLife{}, BlastCX{}, BlastCY{};
  std::array<int16_t, 151> BlastActive{};
  int16_t BlastSlot = 1;

  // Cleared celebration
  std::array<int32_t, 201> FireworkX{}, FireworkY{};
  std::array<int16_t, 201> FireworkDX{}, FireworkDY{};
  std::array<int32_t, 201> FireworkColour{};
  int32_t BannerTicks = 0;
  int32_t BannerStep = 0;

  // Scratch
  std::string StripPath, PicPath, MaskPath;
  int32_t DrawColour = 0;
  int16_t SplashDropCount = 0, SplashSlotCount = 0;

  // ---- The window's controls and pictures (valid while loaded) -------------
  platform::PictureBox* GameBox = nullptr;  // GameBox(0), the visible board
  platform::PictureBox* FormPicture = nullptr;  // the form's own image
  QWidget* Frame1 = nullptr;                // the side panel
  platform::Label* Label1 = nullptr;        // the level's title
  platform::Label* Label2 = nullptr;        // "Restart"
  platform::Label* Label3 = nullptr;        // "Quit"
  platform::Label* Label4 = nullptr;        // "Bubbles Left to Pop:"
  platform::Label* Label5 = nullptr;        // the bubbles still to pop
  QPushButton* Command1 = nullptr;          // hidden "Continue--->"
  platform::StringList List1{true}, List2{false};
  std::array<QAction*, 9> mnuSpeed{};       // 1 to 8
  QAction* mnuSoundON = nullptr;
  QAction* mnuSoundOff = nullptr;
  platform::Timer* MainTimer = nullptr;
  platform::Timer* EventTimer = nullptr;
  platform::Timer* AnimTimer = nullptr;
  platform::Timer* MotionTimer = nullptr;
  platform::Timer* GameTimer = nullptr;
  platform::Timer* TrapDoorTimer = nullptr;
  platform::Timer* WinTimer = nullptr;

  // Hidden drawing surfaces, refilled at every load or start.
  platform::Surface ScreenHold1;  // ScreenHold(1), the background buffer
  platform::Surface CrystalHold, ItemHold, MaskHold, MovObjHold, MovObjMask, FloorTileHold;
  std::array<platform::Surface, 4> PicUfo;
  std::array<platform::Surface, 3> PlayerPic;
  std::array<platform::Surface, 2> ExitPic;
  platform::Surface CrateBreakPic;
  platform::Surface LoadImage, LoadImage2;

  // ---- The board (board/) ---------------------------------------------------
  void StartLevel();
  void ResetPlayState();
  void RemixBoard(int variant);  // 1 half turn, 2 upside down, 3 mirrored
  void BuildFloorStrip();
  void DrawFloorTile(int x, int y);
  void RedrawFloorCell(int x, int y);
  // Speed and sound as the menus carry them.
  void SetSpeedMenu(int speed);
  void SetSoundMenu(bool on);
  int CheckedSpeed() const;  // 0 when no item is checked

  // ---- Play (play/) -----------------------------------------------------------
  void MainTimer_Timer();
  // Tests: every tick restores and shows the whole board, not only what changed.
  static inline bool WholeBoardEachTick = false;
  // What the board shows from one tick to the next; reset at every load.
  BoardShown Shown;
  void EventTimer_Timer();
  void AnimTimer_Timer();
  void MotionTimer_Timer();
  void GameTimer_Timer();
  void TrapDoorTimer_Timer();
  void WinTimer_Timer();
  void StepPlayer();
  // The rules of the hero's own cell and his next step (from the held keys).
  void CheckMove();
  void KillPlayer();
  // The zap from a beam whose origin is (x, y) in board pixels (may hold a half).
  void ZapPlayer(double x, double y);
  void ShowLose();
  void ShowCleared();
  void FinishLevel();
  void StartPush(int direction);
  void StepObject(int slot);
  void BreakCrate();
  void RemoveWithSparkle(int x, int y);
  void LaunchFromSpringboard();
  void PopBubble(int x, int y);
  void FireBombs();
  void FloodLevel();
  void Splash();
  void ShowFloorCrumble(int x, int y);
  // Effect pools: the main tick's steps that run them.
  // Main tick step 5: each glint on open water moves on; RippleLit marks the
  // cells whose glint the board shows this tick, at RipplePixel.
  void StepWaterRipples();
  QPoint RipplePixel(int x, int y) const;
  // Open water, where a glint drifts: water with nothing on it.
  bool OpenWater(int x, int y) const;
  // Where the glint of column x's cell lies one step on from `rippleX`.
  double DriftedRipple(int x, double rippleX) const;
  // The cells a rectangle of the board's picture touches, x1..x2 by y1..y2.
  struct CellSpan {
    int x1, x2, y1, y2;
  };
  CellSpan CellsUnder(const QRect& area) const;
  // Whether the next glints on the water may fall on `area` of the board.
  bool GlintMayFallOn(const QRect& area) const;
  void DrawZapSparks();      // main tick step 8, after the zap
  void StepEffectPools();    // main tick step 10, every pool in its order
  // Effect spawns, each into its pool's next slot.
  void StartSplashDrops();            // at (SX, SY)
  void StartCratePieces();            // at (TargetX, TargetY)
  void StartBubblePop(int x, int y);
  void StartSparkle(int x, int y);
  void StartBombBlast(int x, int y);
  void StartBombHoleBlast(int x, int y);
  void StartZapSparks();              // at the hero's cell; ZapPlayer calls it
  // A push needs a free moving slot: with all ten in motion CheckMove
  // refuses the push (the hero stays, the object stays), and StartPush
  // itself does nothing.
  bool HasFreeMoverSlot() const;
  // FloodLevel may wait for sliding crates while other events run. When it
  // returns, ArrivalAbandoned says the attempt ended or changed, the screen
  // closed, or the hero moved on meanwhile: the arrival rules that called it
  // must then stop at once.
  bool ArrivalAbandoned = false;
  // A new number at every level start and restart (ResetPlayState bumps it),
  // so a waiting FloodLevel can tell its attempt is over.
  uint32_t AttemptSerial = 0;
  // The in-game Options menu: speed and sound for this visit only.
  void mnuSpeed_Click(int index);
  void mnuSoundON_Click();
  void mnuSoundOff_Click();
  void Label2_Click();   // "Restart"
  void Label3_Click();   // "Quit"
  void Command1_Click(); // "Continue--->"
  void GameBox_Click();

 private:
  // The level start's passes and pictures.
  void DrawTerrainPass();
  void DrawObjectPass();
  void DrawStartingObject(int x, int y, const std::string& code, const core::ObjectPicture& drawn);
  void FillCrystalSheet(const std::string& code, const platform::Surface& picture);
  void DecorateGrass();
  void LoadHeroAndExit();
  void DrawFirstFrame();
  // The main tick's steps, in their order.
  bool RestoreChangedBoard();  // whether the hero an earlier tick drew stays
  void RunTrapdoors();
  void DrawItems();
  bool MoveObjects();  // false: the tick ends
  void AdvanceMover(int slot);
  void DrawWaterRipples();
  bool WalkHero(bool heroStays);  // false: the tick ends
  void DrawShrinkingHero();
  void DrawZap();
  bool FlySpringboard();  // false: the tick ends
  void PresentBoard();
  // CheckMove's steps; each false (or true for the stops) where the move ends.
  struct StepChoice {
    int dir;
    bool& held;
    bool& movingFlag;
    int dx, dy;
    bool pushBlockedAtEdge;
  };
  bool ApplyCellRules(int x, int y);
  bool ZapperBeamFires(int x, int y);
  bool StopsAtTheBoardEdge(int x, int y);
  bool DecideStep(int x, int y, const StepChoice& step);
  void RestInTheWalkingPose(int x, int y);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;
  void Form_Unload() override;
  void Form_KeyDown(int& keyCode, int shift) override;
  void Form_KeyUp(int& keyCode, int shift) override;
  void Form_Click() override;
};

// The one puzzle screen of the program.
GameForm& TheGameForm();

}  // namespace play
