// Stepping and drawing the live effects on the board, once a main tick: the
// glints on open water (the main tick sets their pixels), the sparks of a
// zap, and then the splash drops, crate pieces, bubble specks, crystal
// sparkles and blasts, each under its gate.
#include <algorithm>
#include <cmath>

#include "core/shared_state.h"
#include "platform/basic.h"
#include "play/game_form.h"

namespace play {

namespace {

int Floor(double v) { return static_cast<int>(std::floor(v)); }
int Nearest(double v) { return static_cast<int>(platform::RoundHalfEven(v)); }

constexpr platform::Color kLightBlue = 0xFF8080, kWhite = 0xFFFFFF, kYellow = 0x00FFFF,
                          kRed = 0x0000FF, kOrange = 0x0080FF, kBlue = 0xFF0000;

// How a blast's ray ends creep each tick: toward the centre for a bomb's,
// away from it for a bomb hole's.
constexpr int kCreepX[9] = {0, 1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kCreepY[9] = {0, 0, 1, 1, 1, 0, -1, -1, -1};

}  // namespace

void GameForm::StepWaterRipples() {
  RippleLit.Clear();
  if (!core::Effects[core::kWaterRipples] || !LevelHasWater || !GameBox) return;
  const int T = TileSize;
  for (int x = 1; x <= 16; ++x) {
    for (int y = 1; y <= 15; ++y) {
      if (!OpenWater(x, y)) continue;
      const bool jump = platform::Rnd() < 0.01;
      if (RippleX(x, y) == 0 || jump) {
        RippleX(x, y) = BoardLeft + T * (x - 1) + Floor((T - 5) * platform::Rnd());
        RippleY(x, y) = static_cast<int16_t>(BoardTop + T * (y - 1) + Floor(T * platform::Rnd()));
      }
      RippleX(x, y) = DriftedRipple(x, RippleX(x, y));
      RippleLit(x, y) = true;
    }
  }
}

QPoint GameForm::RipplePixel(int x, int y) const { return {Nearest(RippleX(x, y)), RippleY(x, y)}; }

bool GameForm::OpenWater(int x, int y) const {
  return core::LevelRec.Terrain.View(x, y) == "WA" && core::LevelRec.Objects.View(x, y) == "  ";
}

double GameForm::DriftedRipple(int x, double rippleX) const {
  const double next = rippleX + 0.3;
  return next > BoardLeft + TileSize * x ? next - TileSize : next;
}

bool GameForm::GlintMayFallOn(const QRect& area) const {
  // A new glint, or one that jumps, lands anywhere in its cell; one that
  // drifts to the cell's right edge is on the next cell's first column.
  const CellSpan near = CellsUnder(area.adjusted(-1, 0, 0, 0));
  for (int x = near.x1; x <= near.x2; ++x)
    for (int y = near.y1; y <= near.y2; ++y)
      if (OpenWater(x, y)) return true;
  // One that drifts on moves from where it is, wherever that is.
  for (int x = 1; x <= 16; ++x)
    for (int y = 1; y <= 15; ++y)
      if (RippleX(x, y) != 0 &&
          area.contains(Nearest(DriftedRipple(x, RippleX(x, y))), RippleY(x, y)) &&
          OpenWater(x, y))
        return true;
  return false;
}

void GameForm::DrawZapSparks() {
  if (!Zapping || !GameBox) return;
  auto& board = GameBox->Picture();
  const int T = TileSize;
  const int cx = BoardLeft + T * (PlayerX - 1) + T / 2;
  const int cy = BoardTop + T * (PlayerY - 1) + T / 2;
  for (int k = 1; k <= 100; ++k) {
    board.Line(cx, cy, SparkX[k], SparkY[k], kBlue, 1);
    SparkX[k] += SparkDX[k];
    SparkY[k] += SparkDY[k];
  }
}

void GameForm::StepEffectPools() {
  if (!GameBox) return;
  auto& board = GameBox->Picture();
  const int T = TileSize;
  const int right = BoardLeft + 16 * T, bottom = BoardTop + 15 * T;

  // Splash drops. The end of the drowned hero's splash ends the attempt.
  if (LevelHasWater) {
    DrawColour = static_cast<int32_t>(platform::Rnd() < 0.5 ? kLightBlue : kWhite);
    SplashSlotCount = FloodSplashMode ? 250 : 10;
    SplashDropCount = FloodSplashMode ? 1 : 50;
    for (int s = 1; s <= SplashSlotCount; ++s) {
      if (!SplashActive[s]) continue;
      for (int i = 1; i <= SplashDropCount; ++i) {
        if (DropX[s][i] > BoardLeft && DropX[s][i] < right - 5 && DropY[s][i] > BoardTop &&
            DropY[s][i] < bottom - 5)
          board.Circle(DropX[s][i], DropY[s][i], 2, static_cast<platform::Color>(DrawColour), 2);
        if (DropDY[s][i] > 0) DropX[s][i] += DropDX[s][i];
        DropY[s][i] += DropDY[s][i];
        DropDY[s][i] = Nearest(DropDY[s][i] + 0.8);
      }
      if (++SplashAge[s] > 25) {
        SplashActive[s] = 0;
        if (s == PlayerSplashSlot && PlayerLost) {
          ShowLose();
          return;
        }
      }
    }
  }

  // Crate pieces, flickering bits of the crate picture.
  if (core::Effects[core::kCrateExplosions]) {
    for (int s = 1; s <= 150; ++s) {
      if (!CrumbleActive[s]) continue;
      for (int i = 1; i <= 50; ++i) {
        if (CrumbleX[s][i] > BoardLeft && CrumbleX[s][i] < right - 8 &&
            CrumbleY[s][i] > BoardTop && CrumbleY[s][i] < bottom - 8) {
          const int px = Floor(T / 2.0 * platform::Rnd() + 1);
          const int py = Floor(T / 2.0 * platform::Rnd() + 1);
          platform::BitBlt(board, CrumbleX[s][i], CrumbleY[s][i], 5, 5, CrateBreakPic, px, py,
                           platform::SRCCOPY);
        }
        CrumbleX[s][i] += CrumbleDX[s][i];
        CrumbleY[s][i] += CrumbleDY[s][i];
      }
      if (++CrumbleAge[s] > 50) CrumbleActive[s] = 0;
    }
  }

  // Bubble specks.
  if (core::Effects[core::kBubblePops]) {
    for (int s = 1; s <= 150; ++s) {
      if (!PopActive[s]) continue;
      for (int i = 1; i <= 8; ++i) {
        if (PopX[s][i] > BoardLeft && PopX[s][i] < right - 8 && PopY[s][i] > BoardTop &&
            PopY[s][i] < bottom - 8)
          board.Circle(PopX[s][i], PopY[s][i], 1, kYellow, 2);
        PopX[s][i] += PopDX[s][i];
        PopY[s][i] += PopDY[s][i];
      }
      if (++PopAge[s] > 10) PopActive[s] = 0;
    }
  }

  // Crystal sparkles: a star of rays that thins away.
  if (LevelHasCrystals) {
    for (int s = 1; s <= 15; ++s) {
      if (!SparkleActive[s]) continue;
      board.Rays(SparkleCX[s], SparkleCY[s], &SparkleX[s][1], &SparkleY[s][1], 8, kWhite,
                 SparkleWidth[s]);
      if (--SparkleWidth[s] < 1) SparkleActive[s] = 0;
    }
  }

  // Blasts.
  if (LevelHasBombs) {
    for (int s = 1; s <= 150; ++s) {
      if (!BlastActive[s]) continue;
      DrawColour = static_cast<int32_t>(platform::Rnd() < 0.5 ? kRed : kOrange);
      board.Rays(BlastCX[s], BlastCY[s], &BlastX[s][1], &BlastY[s][1], 8,
                 static_cast<platform::Color>(DrawColour), BlastWidth[s]);
      for (int i = 1; i <= 8; ++i) {
        BlastX[s][i] += kCreepX[i];
        BlastY[s][i] += kCreepY[i];
      }
      --BlastLife[s];
      if (BlastLife[s] % 2 == 0 && BlastWidth[s] >= 3)
        BlastWidth[s] -= 2;
      else if (BlastWidth[s] < 2)
        BlastWidth[s] = 1;
      if (BlastLife[s] < 1) BlastActive[s] = 0;
    }
  }
}

}  // namespace play
