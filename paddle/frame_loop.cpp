// The paddle screen's frames: every 10 ms the background, the items, the
// hero (moved first), the vanishing hero, crate pieces, sparkles, blasts and
// the paddle bar are drawn onto the form; the shrink countdown, the open
// exit's swing and the hero's turning through his poses.
#include <algorithm>

#include "core/shared_state.h"
#include "paddle/breakout_form.h"
#include "platform/basic.h"
#include "platform/surface.h"

namespace paddle {

namespace {

int Nearest(double v) { return static_cast<int>(platform::RoundHalfEven(v)); }

constexpr platform::Color kPaddleBlue = 0xFF0000;
constexpr platform::Color kPaddleRed = 0x0000FF;
constexpr platform::Color kBlastRed = 0x0000FF;
constexpr platform::Color kBlastOrange = 0x0080FF;
constexpr platform::Color kWhite = 0xFFFFFF;

// How each blast ray's end moves per frame: toward the centre.
constexpr int kRayStepX[kRays + 1] = {0, 1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kRayStepY[kRays + 1] = {0, 0, 1, 1, 1, 0, -1, -1, -1};

}  // namespace

// The current frame of the hero strip through its mask, stretched into the box.
void BreakoutForm::DrawHeroBox(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  platform::Surface& window = FormPicture->Picture();
  const int sx = Nearest(PlayerFrameWidth * WalkFrame);
  const int sw = Nearest(PlayerFrameWidth);
  platform::StretchBlt(window, x, y, w, h, PlayerPic[0], sx, 0, sw, PlayerPic[0].Height(),
                       platform::SRCAND);
  platform::StretchBlt(window, x, y, w, h, PlayerPic[1], sx, 0, sw, PlayerPic[1].Height(),
                       platform::SRCPAINT);
}

void BreakoutForm::MainTimer_Timer() {
  if (!IsLoaded()) return;
  const double T = TileSize;
  platform::Surface& window = FormPicture->Picture();
  const int top = Nearest(BoardTop);

  // 1. The background erases the last frame.
  platform::BitBlt(window, BoardLeft, top, Nearest(BoardWidth), BoardHeight, ScreenHold1, 0, 0,
                   platform::SRCCOPY);

  // 2. The items still in their cells.
  const int side = Nearest(T);
  for (int x = 1; x <= 16; ++x) {
    for (int y = 1; y <= 15; ++y) {
      const std::string code = platform::Trim(core::LevelRec.Objects(x, y));
      if (code.empty() || code == "PL" || ObjectBaked(x, y)) continue;
      const int sx = Nearest(T * (x - 1)), sy = Nearest(T * (y - 1));
      const int dx = Nearest(BoardLeft + T * (x - 1)), dy = Nearest(BoardTop + T * (y - 1));
      if (ObjectMasked(x, y)) {
        platform::BitBlt(window, dx, dy, side, side, MaskHold, sx, sy, platform::SRCAND);
        platform::BitBlt(window, dx, dy, side, side, ItemHold, sx, sy, platform::SRCPAINT);
      } else {
        platform::BitBlt(window, dx, dy, side, side, ItemHold, sx, sy, platform::SRCCOPY);
      }
    }
  }

  // 3. The hero in play: moved, then drawn 0.8 of a tile high.
  if (!Shrinking && !PlayerLost) {
    MoveBall();
    DrawHeroBox(Nearest(PlayerPixX), PlayerPixY, Nearest(T), Nearest(0.8 * T));
  }

  // 4. The vanishing hero, shrinking toward the middle of his tile.
  if (Shrinking) {
    const int S = ShrinkSize;
    DrawHeroBox(Nearest(PlayerPixX + (T - S) / 2), Nearest(PlayerPixY + (T - S) / 2), S, S);
  }

  DrawEffects();

  // 8. The paddle bar along the lowest half tile of the board.
  const double barTop = BoardTop + 15 * T - T / 2;
  const double barBottom = BoardTop + 15 * T;
  window.FillBox(PaddleLeft, Nearest(barTop), Nearest(PaddleLeft + PaddleWidth) - 1,
                 Nearest(barBottom) - 1, PaddleShrunk ? kPaddleRed : kPaddleBlue);

  BlankOutsideBoard();
  FormPicture->Refresh();
}

// Crate pieces, sparkles and blasts: each active slot drawn, moved and aged.
void BreakoutForm::DrawEffects() {
  const double T = TileSize;
  platform::Surface& window = FormPicture->Picture();

  for (int s = 1; s <= kCrumbleSlots; ++s) {
    if (!CrumbleActive[s]) continue;
    for (int i = 1; i <= kCrumblePieces; ++i) {
      double& px = CrumbleX[s][i];
      int32_t& py = CrumbleY[s][i];
      if (px > BoardLeft && px < BoardLeft + 16 * T - 8 && py > BoardTop &&
          py < BoardTop + 15 * T - 8) {
        const double r1 = platform::Rnd();
        const double r2 = platform::Rnd();
        const int sx = static_cast<int>(platform::Int(T / 2 * r1 + 1));
        const int sy = static_cast<int>(platform::Int(T / 2 * r2 + 1));
        platform::BitBlt(window, Nearest(px), py, 5, 5, CrateBreakPic, sx, sy, platform::SRCCOPY);
      }
      px += CrumbleDX[s][i];
      py += CrumbleDY[s][i];
    }
    if (++CrumbleAge[s] > 50) CrumbleActive[s] = false;
  }

  for (int s = 1; s <= kSparkleSlots; ++s) {
    if (!SparkleActive[s]) continue;
    const int cx = Nearest(SparkleCX[s]), cy = SparkleCY[s];
    for (int k = 1; k <= kRays; ++k)
      window.Line(cx, cy, Nearest(SparkleX[s][k]), Nearest(SparkleY[s][k]), kWhite,
                  SparkleWidth[s]);
    if (--SparkleWidth[s] < 1) SparkleActive[s] = false;
  }

  if (!LevelHasBombs) return;
  for (int s = 1; s <= kBlastSlots; ++s) {
    if (!BlastActive[s]) continue;
    const double r = platform::Rnd();
    const platform::Color colour = platform::Int(2 * r + 1) == 1 ? kBlastRed : kBlastOrange;
    const int cx = Nearest(BlastCX[s]), cy = BlastCY[s];
    for (int k = 1; k <= kRays; ++k) {
      window.Line(cx, cy, Nearest(BlastX[s][k]), Nearest(BlastY[s][k]), colour,
                  Nearest(BlastWidth[s]));
      BlastX[s][k] += kRayStepX[k];
      BlastY[s][k] += kRayStepY[k];
    }
    BlastLife[s] -= 1;
    if (BlastWidth[s] > 2 && platform::RoundHalfEven(BlastLife[s]) % 2 == 0)
      BlastWidth[s] = static_cast<double>(platform::Int(BlastWidth[s] - 2));
    else if (BlastWidth[s] < 2)
      BlastWidth[s] = 1;
    if (BlastLife[s] < 1) BlastActive[s] = false;
  }
}

// The form outside the board stays black: nothing drawn over the board's
// edge (the hero below the paddle line, a wide ray) is left behind there.
void BreakoutForm::BlankOutsideBoard() {
  platform::Surface& window = FormPicture->Picture();
  const int left = BoardLeft, top = Nearest(BoardTop);
  const int right = left + ScreenHold1.Width(), bottom = top + ScreenHold1.Height();
  const int W = window.Width(), H = window.Height();
  if (top > 0) window.FillBox(0, 0, W - 1, top - 1, platform::kBlack);
  if (bottom < H) window.FillBox(0, bottom, W - 1, H - 1, platform::kBlack);
  if (left > 0) window.FillBox(0, top, left - 1, bottom - 1, platform::kBlack);
  if (right < W) window.FillBox(right, top, W - 1, bottom - 1, platform::kBlack);
}

void BreakoutForm::EventTimer_Timer() {
  if (!IsLoaded()) return;
  if (Shrinking && ShrinkSize > 0) --ShrinkSize;
  if (ShrinkSize <= 0) {
    ShrinkSize = 0;
    if (PlayerLost) ShowLose();
    if (PlayerWon && IsLoaded()) ShowCleared();
  }
}

void BreakoutForm::AnimTimer_Timer() {
  if (!ExitOpen || ExitX == 0) return;
  const double T = TileSize;
  const int x = Nearest(T * (ExitX - 1)), y = Nearest(T * (ExitY - 1)), side = Nearest(T);
  platform::StretchBlt(ScreenHold1, x, y, side, side, ExitPic[0], 0, 0, ExitPic[0].Width(),
                       ExitPic[0].Height(), platform::SRCAND);
  platform::StretchBlt(ScreenHold1, x, y, side, side, ExitPic[1], ExitFrame * ExitFrameWidth, 0,
                       ExitFrameWidth, ExitPic[1].Height(), platform::SRCPAINT);
  ExitFrame += ExitFrameStep;
  if (ExitFrame > 4)
    ExitFrameStep = -1;
  else if (ExitFrame < 1)
    ExitFrameStep = 1;
}

void BreakoutForm::MotionTimer_Timer() {
  WalkFrame += 5;
  if (WalkFrame > 19) WalkFrame = WalkBase;
}

}  // namespace paddle
