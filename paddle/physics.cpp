// The hero as the ball: his move each tick, the ceiling, the side walls and
// the paddle with its nine zones, the miss; and the paddle following the
// mouse along the bottom of the board.
#include <algorithm>
#include <cmath>

#include "core/audio.h"
#include "core/shared_state.h"
#include "paddle/breakout_form.h"
#include "platform/basic.h"

namespace paddle {

namespace {
double Nearest(double v) { return static_cast<double>(platform::RoundHalfEven(v)); }
}  // namespace

void BreakoutForm::MoveBall() {
  const double fromX = PlayerPixX;
  const int16_t fromY = PlayerPixY;
  FlyOneTick();
  if (!Shrinking) KeepClearOfObjects(fromX, fromY);
}

void BreakoutForm::FlyOneTick() {
  const double T = TileSize;

  // A hero too slow to leave his row would only fly from wall to wall
  // until he strikes something: he falls at the start speed again.
  if (SpeedY >= -0.5 && SpeedY <= 0.5) SpeedY = 3;

  if (SpeedY < -10) SpeedY = -10;
  if (SpeedY > 10) SpeedY = 10;
  if (SpeedX < -6) SpeedX = -6;
  if (SpeedX > 6) SpeedX = 6;

  PlayerPixY = static_cast<int16_t>(Nearest(PlayerPixY + SpeedY));
  PlayerPixX += SpeedX;

  const double ceiling = BoardTop + 0.1 * T;
  if (PlayerPixY <= ceiling) {
    SpeedY = -SpeedY;
    PlayerPixY = static_cast<int16_t>(Nearest(ceiling));
    return;
  }

  if (PlayerPixY + 0.8 * T >= BoardTop + 15 * T - 0.1 * T) {
    if (PlayerPixX > PaddleLeft + PaddleWidth || PlayerPixX + T < PaddleLeft) {
      KillPlayer();
      return;
    }
    SpeedY = -SpeedY;
    const double c = PlayerPixX + T / 2;
    const double P = PaddleLeft, W = PaddleWidth;
    const double f = 1 + platform::Rnd() * 5 / 10;
    // The paddle's zones from its left end; the middle sends the hero
    // straight up and fastest, the ends furthest sideways.
    if (c < P + 0.1 * W) {
      SpeedX = -4 * f;
    } else if (c < P + 0.2 * W) {
      SpeedX = -3 * f;
    } else if (c < P + 0.3 * W) {
      SpeedX = -2 * f;
    } else if (c < P + 0.45 * W) {
      SpeedX = -f;
      SpeedY -= 1;
    } else if (c < P + 0.55 * W) {
      SpeedX = 0;
      SpeedY -= 2;
    } else if (c < P + 0.7 * W) {
      SpeedX = f;
      SpeedY -= 1;
    } else if (c < P + 0.8 * W) {
      SpeedX = 2 * f;
    } else if (c < P + 0.9 * W) {
      SpeedX = 3 * f;
    } else if (c < P + W) {
      SpeedX = 4 * f;
    }
    core::PlaySoundEffect("boing");
    MayCollect = true;
    return;
  }

  const double leftWall = BoardLeft + 0.1 * T;
  if (PlayerPixX <= leftWall) {
    SpeedX = -SpeedX;
    PlayerPixX = leftWall;
    core::PlaySoundEffect("boing");
    MayCollect = true;
    return;
  }

  const double rightWall = BoardLeft + 15 * T;
  if (PlayerPixX >= rightWall) {
    SpeedX = -SpeedX;
    PlayerPixX = rightWall;
    core::PlaySoundEffect("boing");
    MayCollect = true;
    return;
  }

  CheckCollisions();
  if (Shrinking) MotionTimer->SetEnabled(false);
}

// Whether the hero's square with its top-left corner at (x, y) covers a cell
// holding an object he cannot fly through: anything but the exit. The square
// is the one whose corners a collision pass probes.
bool BreakoutForm::CoversObject(double x, int y) const {
  const double T = TileSize;
  const int left = static_cast<int>(std::ceil(x)), right = static_cast<int>(std::ceil(x + T)) - 1;
  const int top = y, bottom = static_cast<int>(std::ceil(y + T)) - 1;
  const int x0 = std::max(1, static_cast<int>(std::floor((left - BoardLeft) / T)) + 1);
  const int x1 = std::min(16, static_cast<int>(std::floor((right - BoardLeft) / T)) + 1);
  const int y0 = std::max(1, static_cast<int>(std::floor((top - BoardTop) / T)) + 1);
  const int y1 = std::min(15, static_cast<int>(std::floor((bottom - BoardTop) / T)) + 1);
  for (int cx = x0; cx <= x1; ++cx)
    for (int cy = y0; cy <= y1; ++cy) {
      const std::string code = platform::Trim(core::LevelRec.Objects(cx, cy));
      if (!code.empty() && code != "EX") return true;
    }
  return false;
}

// A tick never leaves the hero inside an object. When this tick's move took
// his square into one (a corner that no pass probes, a wall bounce in the
// same tick, a bounce that kept him in), he goes back along the axis that
// took him in, to the last pixel clear of it, and flies away from it.
void BreakoutForm::KeepClearOfObjects(double fromX, int16_t fromY) {
  const double toX = PlayerPixX;
  const int16_t toY = PlayerPixY;
  if (!CoversObject(toX, toY)) return;
  const auto away = [](double speed, double moved) {
    return moved > 0 ? -std::abs(speed) : moved < 0 ? std::abs(speed) : speed;
  };
  if (!CoversObject(fromX, fromY)) {
    if (!CoversObject(toX, fromY)) {
      const int step = toY > fromY ? 1 : -1;
      int y = fromY;
      while (y != toY && !CoversObject(toX, y + step)) y += step;
      PlayerPixY = static_cast<int16_t>(y);
      SpeedY = away(SpeedY, toY - fromY);
    } else if (!CoversObject(fromX, toY)) {
      const double dx = toX - fromX, step = dx > 0 ? 1 : -1;
      double x = fromX;
      while (x != toX) {
        const double next = std::abs(toX - x) > 1 ? x + step : toX;
        if (CoversObject(next, toY)) break;
        x = next;
      }
      PlayerPixX = x;
      SpeedX = away(SpeedX, dx);
    } else {
      PlayerPixX = fromX;
      PlayerPixY = fromY;
      SpeedX = away(SpeedX, toX - fromX);
      SpeedY = away(SpeedY, toY - fromY);
    }
    return;
  }
  // He was inside before this tick (put there, not flown there): out by the
  // nearest way clear of every object.
  const int reach = static_cast<int>(std::ceil(2 * TileSize));
  for (int d = 1; d <= reach; ++d) {
    if (!CoversObject(toX, toY - d)) { PlayerPixY = static_cast<int16_t>(toY - d); return; }
    if (!CoversObject(toX, toY + d)) { PlayerPixY = static_cast<int16_t>(toY + d); return; }
    if (!CoversObject(toX - d, toY)) { PlayerPixX = toX - d; return; }
    if (!CoversObject(toX + d, toY)) { PlayerPixX = toX + d; return; }
  }
}

void BreakoutForm::Form_MouseMove(int, int, int x, int) {
  const double T = TileSize;
  const double W = PaddleWidth;
  if (x < BoardLeft + W / 2)
    PaddleLeft = BoardLeft;
  else if (x > BoardLeft + 16 * T - W / 2)
    PaddleLeft = static_cast<int32_t>(platform::RoundHalfEven(BoardLeft + 16 * T - W));
  else
    PaddleLeft = static_cast<int32_t>(platform::RoundHalfEven(x - W / 2));
}

}  // namespace paddle
