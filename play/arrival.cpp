// The rules of the hero's own cell and the decision of his next step: the
// springboard, the buttons, bubbles, pits and water, zapper beams, the open
// exit, the board's edge, and walking, sliding or pushing on.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/audio.h"
#include "core/codes.h"
#include "core/shared_state.h"
#include "platform/surface.h"
#include "play/game_form.h"

namespace play {

using core::object::IsObstacle;
using core::object::IsPushable;
using core::object::RefusesPush;
using core::object::StopsBeam;

void GameForm::CheckMove() {
  const bool moving = MovingUp || MovingDown || MovingLeft || MovingRight;
  if (moving && !Sliding) return;  // a walk is decided at its arrival
  // Once the hero shrinks away or has drowned, the attempt's end is under way:
  // a key held into the exit, the water or the pit starts nothing new.
  if (Shrinking || PlayerLost) return;

  const int x = PlayerX, y = PlayerY;
  if (!ApplyCellRules(x, y)) return;                 // 1-6
  if (core::LevelRec.Terrain(x, y) != "IC") Sliding = false;  // 7: one cell past the ice
  if (LevelHasZappers && ZapperBeamFires(x, y)) return;       // 8
  // 9. The open exit takes him out.
  if (core::LevelRec.Objects(x, y) == "EX" && ExitOpen) {
    Shrinking = true;
    ShrinkSize = TileSize;
    PlayerWon = true;
    core::PlaySoundEffect("zap");
    return;
  }
  if (StopsAtTheBoardEdge(x, y)) return;  // 10
  // 11. The step decision, up, down, right, left.
  const StepChoice steps[] = {{kUp, UpHeld, MovingUp, 0, -1, y == 2},
                              {kDown, DownHeld, MovingDown, 0, 1, y == 14},
                              {kRight, RightHeld, MovingRight, 1, 0, x == 15},
                              {kLeft, LeftHeld, MovingLeft, -1, 0, x == 2}};
  for (const StepChoice& step : steps)
    if (!DecideStep(x, y, step)) return;
  RestInTheWalkingPose(x, y);  // 12
}

// Steps 1 to 6: the springboard, the exit, flood and bomb buttons, a bubble,
// a pit and the water. False when the move ends there.
bool GameForm::ApplyCellRules(int x, int y) {
  core::LevelRecord& rec = core::LevelRec;
  // 1. Springboard.
  if (rec.Terrain(x, y) == "SB") LaunchFromSpringboard();

  // 2. Exit button.
  if (rec.Objects(x, y) == "BT") {
    if (!ExitOpen) core::PlaySoundEffect("laser");
    if (LightsOut)
      ScreenHold1.FillBox(0, 0, ScreenHold1.Width() - 1, ScreenHold1.Height() - 1,
                          platform::kBlack);
    ExitOpen = true;
    AnimTimer->SetEnabled(true);
  }

  // 3. Flood button: the flood may let other events run while it waits.
  if (rec.Objects(x, y) == "FB") {
    FloodLevel();
    if (!IsLoaded() || ArrivalAbandoned) return false;
  }

  // 4. Bomb button, once an attempt.
  if (rec.Objects(x, y) == "BB" && !BombsFired) {
    BombsFired = true;
    FireBombs();
    if (!IsLoaded()) return false;
  }

  // 5. Bubble.
  if (rec.Objects(x, y) == "YB") PopBubble(x, y);

  // 6. Pit and water.
  if (rec.Terrain(x, y) == "P5") {
    KillPlayer();
    // He falls: the pit itself shows through as he shrinks.
    DrawFloorTile(x, y);
    platform::StretchBlt(PlayerPic[2], 0, 0, PlayerPic[2].Width(), PlayerPic[2].Height(),
                         PicUfo[0], 0, 0, PicUfo[0].Width(), PicUfo[0].Height(),
                         platform::SRCCOPY);
    core::PlaySoundEffect("fall");
    return false;
  }
  if (rec.Terrain(x, y) == "WA") {
    SplashKind = "PL";
    SX = static_cast<int16_t>(x);
    SY = static_cast<int16_t>(y);
    Splash();
    return false;
  }
  return true;
}

// Step 8: the zapper beams, scanned outward from his own cell. Whether one
// fired and zapped him.
bool GameForm::ZapperBeamFires(int x, int y) {
  const core::CodeGrid& objects = core::LevelRec.Objects;
  const int T = TileSize;
  const double cx = BoardLeft + T * (x - 1) + T / 2.0;
  const double cy = BoardTop + T * (y - 1) + T / 2.0;
  // One scan: the cells from his own on, the zapper that fires there, and
  // the origin of its beam for the cell index i.
  const auto scan = [&](int dx, int dy, const char* zapper, auto origin) {
    for (int i = dx ? x : y; i >= 0 && i <= (dx ? 16 : 15); i += dx + dy) {
      const std::string c = dx ? objects(i, y) : objects(x, i);
      if (c == zapper) {
        const auto [ox, oy] = origin(i);
        ZapPlayer(ox, oy);
        return true;
      }
      if (StopsBeam(c)) return false;
    }
    return false;
  };
  using Origin = std::pair<double, double>;
  return scan(0, -1, "ZD", [&](int i) { return Origin{cx, BoardTop + T * i}; }) ||
         scan(0, 1, "ZU", [&](int i) { return Origin{cx, BoardTop + T * (i - 1)}; }) ||
         scan(-1, 0, "ZR", [&](int i) { return Origin{BoardLeft + T * i, cy}; }) ||
         scan(1, 0, "ZL", [&](int i) { return Origin{BoardLeft + T * (i - 1), cy}; });
}

// Step 10: an arrow, or a slide, towards the board's edge on its last cell
// stops there. Whether it did.
bool GameForm::StopsAtTheBoardEdge(int x, int y) {
  struct Edge {
    bool& held;
    bool& movingFlag;
    bool atEdge;
  };
  const Edge edges[] = {{LeftHeld, MovingLeft, x == 1},
                        {RightHeld, MovingRight, x == 16},
                        {DownHeld, MovingDown, y == 15},
                        {UpHeld, MovingUp, y == 1}};
  for (const Edge& e : edges) {
    if ((e.held || (Sliding && e.movingFlag)) && e.atEdge) {
      Sliding = false;
      e.movingFlag = false;
      e.held = false;
      return true;
    }
  }
  return false;
}

// Step 11 for one direction, when its arrow is held or he slides that way:
// an obstacle stops him, a bubble in the way pops, ice makes him slide, a
// pushable object is pushed when it may be, and he walks on. False when the
// move ends here.
bool GameForm::DecideStep(int x, int y, const StepChoice& step) {
  if (!(step.held || (Sliding && step.movingFlag))) return true;
  core::LevelRecord& rec = core::LevelRec;
  const int nx = x + step.dx, ny = y + step.dy;
  const int bx = x + 2 * step.dx, by = y + 2 * step.dy;
  if (IsObstacle(rec.Objects(nx, ny))) {
    Sliding = false;
    return false;
  }
  if (rec.Objects(nx, ny) == "YB") PopBubble(nx, ny);
  if (rec.Terrain(nx, ny) == "IC") Sliding = true;
  const std::string next = rec.Objects(nx, ny);
  if (IsPushable(next)) {
    Sliding = false;
    if (step.pushBlockedAtEdge) return false;
    if (rec.Terrain(bx, by) == "SA" && next != "RB") return false;
    if (RefusesPush(rec.Objects(bx, by))) return false;
    if (!HasFreeMoverSlot()) return false;
    PushX = static_cast<int16_t>(nx);
    PushY = static_cast<int16_t>(ny);
    StartPush(step.dir);
  }
  step.movingFlag = true;
  return true;
}

// Step 12: at rest on his cell's corner, in the pose of his walk.
void GameForm::RestInTheWalkingPose(int x, int y) {
  if (MovingDown) WalkBase = 0;
  if (MovingUp) WalkBase = 5;
  if (MovingLeft) WalkBase = 10;
  if (MovingRight) WalkBase = 15;
  PlayerPixX = static_cast<int16_t>(BoardLeft + TileSize * (x - 1));
  PlayerPixY = static_cast<int16_t>(BoardTop + TileSize * (y - 1));
  if (WalkFrame < WalkBase || WalkFrame > WalkBase + 4) WalkFrame = WalkBase;
}

}  // namespace play
