// The hero as the ball: his move each tick, the ceiling, the side walls and
// the paddle with its nine zones, the miss; and the paddle following the
// mouse along the bottom of the board.
#include "core/audio.h"
#include "paddle/breakout_form.h"
#include "platform/basic.h"

namespace paddle {

namespace {
double Nearest(double v) { return static_cast<double>(platform::RoundHalfEven(v)); }
}  // namespace

void BreakoutForm::MoveBall() {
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
