// What the flying hero strikes: two corners of his square probed against the
// object layer (the bottom ones while he falls, the top ones while he
// rises), the bounce a struck cell gives, and what each object does:
// crystals, the button, the open exit, bombs, crates and solid blocks.
#include <cmath>

#include "core/audio.h"
#include "core/shared_state.h"
#include "paddle/breakout_form.h"
#include "platform/basic.h"
#include "platform/surface.h"

namespace paddle {

namespace {

int Nearest(double v) { return static_cast<int>(platform::RoundHalfEven(v)); }

// The eight rays of a sparkle or a blast, from the left round clockwise:
// each end's offset from the centre in units of the ray's length.
constexpr double kRayDX[kRays + 1] = {0, -1, -1.2, 0, 1.2, 1, 1.2, 0, -1.2};
constexpr double kRayDY[kRays + 1] = {0, 0, -1.2, -1, -1.2, 0, 1.2, 1, 1.2};

// The ends of the rays round (cx, cy); an offset toward a side is left out
// when the cell is not at least `margin` cells from the board's edge there.
template <typename XS, typename YS>
void PlaceRays(XS& xs, YS& ys, double cx, double cy, double r, int x, int y, int margin) {
  const bool left = x > margin, right = x < 17 - margin;
  const bool up = y > margin, down = y < 16 - margin;
  for (int k = 1; k <= kRays; ++k) {
    const double dx = kRayDX[k], dy = kRayDY[k];
    xs[k] = (dx < 0 && left) || (dx > 0 && right) ? cx + dx * r : cx;
    ys[k] = (dy < 0 && up) || (dy > 0 && down) ? cy + dy * r : cy;
  }
}

}  // namespace

void BreakoutForm::CheckCollisions() {
  const double T = TileSize;
  PlayerX = (PlayerPixX - BoardLeft) / T + 1;
  PlayerY = static_cast<int16_t>(Nearest((PlayerPixY - BoardTop) / T + 1));
  // The corners are the outermost whole pixels inside his own square, so a
  // hero square on a column or row line never probes the cells beyond it.
  const int left = static_cast<int>(std::ceil(PlayerPixX));
  const int right = static_cast<int>(std::ceil(PlayerPixX + T)) - 1;
  const int top = PlayerPixY, bottom = static_cast<int>(std::ceil(PlayerPixY + T)) - 1;
  CornerX = {0, left, right, right, left};
  CornerY = {0, top, top, bottom, bottom};

  HitSomething = false;
  BounceY = false;
  BounceX = false;
  MoveX = SpeedX;
  MoveY = SpeedY;
  if (SpeedY > 0) {
    ProbeBottomRight();
    ProbeBottomLeft();
    WasFalling = true;
  } else {
    // The first pass after turning from falling to rising tests nothing.
    if (WasFalling) {
      WasFalling = false;
      return;
    }
    ProbeTopRight();
    ProbeTopLeft();
  }
  if (BounceY) SpeedY = -SpeedY;
  if (BounceX) {
    const double r = platform::Rnd();
    SpeedX = -SpeedX * (1 + r * 4 / 10);
    if (SpeedX == 0) SpeedX = 1;
  }
  // Bouncing on the tops of objects and off the ceiling alone, a hero could
  // fly the same loop for ever, out of the paddle's reach: a landing on an
  // object sends him on a little faster or slower sideways, and one landing
  // square on it goes off to a side.
  if (BounceY && MoveY > 0) {
    const double r = platform::Rnd();
    SpeedX = SpeedX == 0 ? (r < 0.5 ? -1 : 1) : SpeedX * (0.8 + r * 4 / 10);
  }
  if (HitSomething) MayCollect = true;
}

void BreakoutForm::ProbeTopRight() { Probe(2, Edge::Top, Side::Right); }
void BreakoutForm::ProbeTopLeft() { Probe(1, Edge::Top, Side::Left); }
void BreakoutForm::ProbeBottomRight() { Probe(3, Edge::Bottom, Side::Right); }
void BreakoutForm::ProbeBottomLeft() { Probe(4, Edge::Bottom, Side::Left); }

void BreakoutForm::Probe(int corner, Edge edge, Side side) {
  const double T = TileSize;
  TargetX = platform::Int((CornerX[static_cast<size_t>(corner)] - BoardLeft) / T) + 1;
  TargetY = static_cast<int16_t>(platform::Int((CornerY[static_cast<size_t>(corner)] - BoardTop) / T) + 1);
  if (TargetX < 1 || TargetX > 16 || TargetY < 1 || TargetY > 15) return;

  const int tx = static_cast<int>(TargetX);
  const std::string code = core::LevelRec.Objects(tx, TargetY);
  const std::string trimmed = platform::Trim(code);
  if (trimmed.empty() || trimmed == "EX") {
    if (code != "EX" || !ExitOpen) return;
    // The open exit takes the hero in, set on its cell.
    PlayerPixX = BoardLeft + T * (tx - 1);
    PlayerPixY = static_cast<int16_t>(Nearest(BoardTop + T * (TargetY - 1)));
    Shrinking = true;
    ShrinkSize = static_cast<int16_t>(Nearest(T));
    PlayerWon = true;
    core::PlaySoundEffect("zap");
    return;
  }

  // The cell sends him back across the edge his corner crossed in this
  // tick's move. A corner that crossed both edges (into the cell's corner)
  // bounces off the one it crossed last; one that was inside already leaves
  // by the nearer edge. So a hero never bounces deeper into a wall.
  const double cx = CornerX[static_cast<size_t>(corner)];
  const double cy = CornerY[static_cast<size_t>(corner)];
  const double cellLeft = BoardLeft + T * (tx - 1), cellTop = BoardTop + T * (TargetY - 1);
  const double px = cx - MoveX, py = cy - MoveY;  // the corner a move ago
  const bool crossedY = edge == Edge::Top ? py >= cellTop + T : py < cellTop;
  const bool crossedX = side == Side::Right ? px < cellLeft : px >= cellLeft + T;
  const double depthY = edge == Edge::Top ? cellTop + T - cy : cy - cellTop + 1;
  const double depthX = side == Side::Right ? cx - cellLeft + 1 : cellLeft + T - cx;
  if (crossedY != crossedX) {
    BounceY = BounceY || crossedY;
    BounceX = BounceX || crossedX;
  } else if (crossedY) {
    const double sinceY = depthY / std::abs(MoveY), sinceX = depthX / std::abs(MoveX);
    BounceY = BounceY || sinceY <= sinceX;
    BounceX = BounceX || sinceX <= sinceY;
  } else if (depthY <= depthX) {
    BounceY = true;
  } else {
    BounceX = true;
  }
  HitSomething = true;
  StrikeCell();
}

// The struck cell (TargetX, TargetY) acts by its code.
void BreakoutForm::StrikeCell() {
  const int x = static_cast<int>(TargetX), y = TargetY;
  const std::string code = core::LevelRec.Objects(x, y);
  if (code == "WC") {
    BreakCrate();
  } else if (code == "CR") {
    RemoveWithSparkle(x, y);
    SpeedY *= 1.5;
  } else if (code == "CY") {
    RemoveWithSparkle(x, y);
    SpeedY *= 0.8;
  } else if (code == "BM") {
    FireBomb(x, y);
  } else if (code == "CT" && MayCollect) {
    RemoveWithSparkle(x, y);
  } else if (code == "CP") {
    core::LevelRec.Objects.Set(x, y, "CT");
    const double T = TileSize;
    platform::StretchBlt(ItemHold, Nearest(T * (x - 1)), Nearest(T * (y - 1)), Nearest(T),
                         Nearest(T), FloorTileHold, 0, 0, FloorTileHold.Width(),
                         FloorTileHold.Height(), platform::SRCCOPY);
    core::PlaySoundEffect("crystal");
    MayCollect = false;
  } else if (code == "BT") {
    if (!ExitOpen) core::PlaySoundEffect("laser");
    RemoveWithSparkle(x, y);
    ExitOpen = true;
  } else {
    core::PlaySoundEffect("bonk");
  }
}

void BreakoutForm::RemoveWithSparkle(int x, int y) {
  const double T = TileSize;
  core::LevelRec.Objects.Set(x, y, "  ");
  const int s = SparkleSlot;
  SparkleActive[s] = true;
  SparkleCX[s] = BoardLeft + T * (x - 1) + T / 2;
  SparkleCY[s] = Nearest(BoardTop + T * (y - 1) + T / 2);
  PlaceRays(SparkleX[s], SparkleY[s], SparkleCX[s], SparkleCY[s], 20, x, y, 1);
  SparkleWidth[s] = Nearest(0.75 * T);
  SparkleSlot = SparkleSlot % kSparkleSlots + 1;
  core::PlaySoundEffect("crystal");
}

void BreakoutForm::FireBomb(int bombX, int bombY) {
  const int x = bombX, y = bombY;
  const double T = TileSize;
  core::LevelRec.Objects.Set(x, y, "  ");

  // The crates around the bomb break; nothing else is touched.
  auto neighbour = [this](int nx, int ny) {
    TargetX = nx;
    TargetY = static_cast<int16_t>(ny);
    if (core::LevelRec.Objects(nx, ny) == "WC") BreakCrate();
  };
  if (x > 1) {
    neighbour(x - 1, y);
    if (y < 15) neighbour(x - 1, y + 1);
    if (y > 1) neighbour(x - 1, y - 1);
  }
  if (x < 16) {
    neighbour(x + 1, y);
    if (y < 15) neighbour(x + 1, y + 1);
    if (y > 1) neighbour(x + 1, y - 1);
  }
  if (y > 1) neighbour(x, y - 1);
  if (y < 15) neighbour(x, y + 1);

  // The paddle halves, never below half its start width.
  PaddleShrunk = true;
  PaddleWidth /= 2;
  if (PaddleWidth < PaddleStartWidth / 2.0) PaddleWidth = PaddleStartWidth / 2.0;

  const int s = BlastSlot;
  BlastActive[s] = true;
  BlastLife[s] = 0.4 * T;
  BlastWidth[s] = 0.4 * T;
  BlastCX[s] = BoardLeft + T * (x - 1) + T / 2;
  BlastCY[s] = Nearest(BoardTop + T * (y - 1) + T / 2);
  PlaceRays(BlastX[s], BlastY[s], BlastCX[s], BlastCY[s], T, x, y, 2);
  BlastSlot = BlastSlot % kBlastSlots + 1;
  core::PlaySoundEffect("boom");
}

void BreakoutForm::BreakCrate() {
  const double T = TileSize;
  const int x = static_cast<int>(TargetX), y = TargetY;
  core::LevelRec.Objects.Set(x, y, "  ");
  const int s = CrumbleSlot;
  CrumbleActive[s] = true;
  CrumbleAge[s] = 0;
  for (int i = 1; i <= kCrumblePieces; ++i) {
    CrumbleX[s][i] = BoardLeft + T * (x - 1) + platform::Int(T * platform::Rnd());
    CrumbleY[s][i] =
        Nearest(BoardTop + T * (y - 1) + static_cast<double>(platform::Int(T * platform::Rnd())));
    CrumbleDX[s][i] = static_cast<double>(platform::Int(platform::Rnd() * 10 - 5));
    CrumbleDY[s][i] = static_cast<int32_t>(-platform::Int(platform::Rnd() * 10 - 5));
  }
  CrumbleSlot = CrumbleSlot % kCrumbleSlots + 1;
  core::PlaySoundEffect("crumble");
}

}  // namespace paddle
