// Starting the short-lived effects: each takes its pool's next slot (the
// oldest effect in it simply ends) and fills it from the cell it belongs to.
#include <cmath>

#include "platform/basic.h"
#include "play/game_form.h"

namespace play {

namespace {

int Floor(double v) { return static_cast<int>(std::floor(v)); }
int Nearest(double v) { return static_cast<int>(platform::RoundHalfEven(v)); }
double R() { return platform::Rnd(); }

template <typename Counter>
void NextSlot(Counter& slot, int last) {
  slot = static_cast<Counter>(slot + 1);
  if (slot > last) slot = 1;
}

// The eight directions of a star of rays, clockwise from the left.
constexpr int kRayX[9] = {0, -1, -1, 0, 1, 1, 1, 0, -1};
constexpr int kRayY[9] = {0, 0, -1, -1, -1, 0, 1, 1, 1};

}  // namespace

void GameForm::StartSplashDrops() {
  const int T = TileSize, s = SplashSlot;
  SplashActive[s] = 1;
  SplashAge[s] = 0;
  for (int i = 1; i <= 50; ++i) {
    DropX[s][i] = BoardLeft + T * (SX - 1) + Floor(T * R());
    DropY[s][i] = BoardTop + T * (SY - 1) + Floor(T * R());
    DropDX[s][i] = Floor(4 * R() - 2);
    DropDY[s][i] = -Floor(10 * R() + 5);
  }
  // The splash itself moves the counter on (Splash), whether or not drops fly.
}

void GameForm::StartCratePieces() {
  const int T = TileSize, s = CrumbleSlot;
  CrumbleActive[s] = 1;
  CrumbleAge[s] = 0;
  for (int i = 1; i <= 50; ++i) {
    CrumbleX[s][i] = BoardLeft + T * (static_cast<int>(TargetX) - 1) + Floor(T * R());
    CrumbleY[s][i] = BoardTop + T * (TargetY - 1) + Floor(T * R());
    CrumbleDX[s][i] = Floor(10 * R() - 5);
    CrumbleDY[s][i] = -Floor(10 * R() - 5);
  }
  NextSlot(CrumbleSlot, 150);
}

void GameForm::StartBubblePop(int x, int y) {
  static constexpr int kDX[9] = {0, 0, 3, 3, 3, 0, -3, -3, -3};
  static constexpr int kDY[9] = {0, -3, -3, 0, 3, 3, 3, 0, -3};
  const int T = TileSize, s = PopSlot;
  PopActive[s] = 1;
  PopAge[s] = 0;
  for (int i = 1; i <= 8; ++i) {
    PopX[s][i] = Nearest(BoardLeft + T * (x - 1) + T / 2.0);
    PopY[s][i] = Nearest(BoardTop + T * (y - 1) + T / 2.0);
    PopDX[s][i] = kDX[i];
    PopDY[s][i] = kDY[i];
  }
  NextSlot(PopSlot, 150);
}

void GameForm::StartSparkle(int x, int y) {
  const int T = TileSize, s = SparkleSlot;
  SparkleActive[s] = 1;
  SparkleCX[s] = Nearest(BoardLeft + T * (x - 1) + T / 2.0);
  SparkleCY[s] = Nearest(BoardTop + T * (y - 1) + T / 2.0);
  SparkleRadius[s] = 20;
  SparkleWidth[s] = Nearest(0.75 * T);
  const int R = 20, D = 24;
  for (int i = 1; i <= 8; ++i) {
    const int len = (kRayX[i] != 0 && kRayY[i] != 0) ? D : R;
    // A ray toward the board's edge stays at the centre on that side.
    const bool moveX = kRayX[i] < 0 ? x > 1 : kRayX[i] > 0 ? x < 16 : false;
    const bool moveY = kRayY[i] < 0 ? y > 1 : kRayY[i] > 0 ? y < 15 : false;
    SparkleX[s][i] = SparkleCX[s] + (moveX ? kRayX[i] * len : 0);
    SparkleY[s][i] = SparkleCY[s] + (moveY ? kRayY[i] * len : 0);
  }
  NextSlot(SparkleSlot, 15);
}

void GameForm::StartBombBlast(int x, int y) {
  const int T = TileSize, s = BlastSlot;
  BlastActive[s] = 1;
  BlastLife[s] = BlastWidth[s] = Nearest(0.4 * T);
  BlastCX[s] = Nearest(BoardLeft + T * (x - 1) + T / 2.0);
  BlastCY[s] = Nearest(BoardTop + T * (y - 1) + T / 2.0);
  const int L = T, D = Nearest(1.2 * T);
  for (int i = 1; i <= 8; ++i) {
    const int len = (kRayX[i] != 0 && kRayY[i] != 0) ? D : L;
    // Rays reach out only where two cells lie between the bomb and the edge.
    const bool moveX = kRayX[i] < 0 ? x > 2 : kRayX[i] > 0 ? x < 15 : false;
    const bool moveY = kRayY[i] < 0 ? y > 2 : kRayY[i] > 0 ? y < 14 : false;
    BlastX[s][i] = BlastCX[s] + (moveX ? kRayX[i] * len : 0);
    BlastY[s][i] = BlastCY[s] + (moveY ? kRayY[i] * len : 0);
  }
  NextSlot(BlastSlot, 150);
}

void GameForm::StartBombHoleBlast(int x, int y) {
  const int T = TileSize, s = BlastSlot;
  BlastActive[s] = 1;
  BlastLife[s] = Nearest(T / 3.0);
  BlastWidth[s] = Nearest(0.4 * T);
  BlastCX[s] = Nearest(BoardLeft + T * (x - 1) + T / 2.0);
  BlastCY[s] = Nearest(BoardTop + T * (y - 1) + T / 2.0);
  for (int i = 1; i <= 8; ++i) {
    BlastX[s][i] = BlastCX[s];
    BlastY[s][i] = BlastCY[s];
  }
  NextSlot(BlastSlot, 150);
}

void GameForm::StartZapSparks() {
  const int T = TileSize;
  const int cx = Nearest(BoardLeft + T * (PlayerX - 1) + T / 2.0);
  const int cy = Nearest(BoardTop + T * (PlayerY - 1) + T / 2.0);
  for (int k = 1; k <= 100; ++k) {
    SparkX[k] = cx;
    SparkY[k] = cy;
    SparkDX[k] = Floor(20 * R() - 10);
    SparkDY[k] = Floor(20 * R() - 10);
  }
}

}  // namespace play
