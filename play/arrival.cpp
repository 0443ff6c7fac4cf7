// The rules of the hero's own cell and the decision of his next step: the
// springboard, the buttons, bubbles, pits and water, zapper beams, the open
// exit, the board's edge, and walking, sliding or pushing on.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/audio.h"
#include "core/shared_state.h"
#include "platform/surface.h"
#include "play/game_form.h"

namespace play {

namespace {

template <size_t N>
bool OneOf(const std::string& code, const std::array<std::string_view, N>& codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The hero does not walk into these, and a slide stops before them.
bool IsObstacle(const std::string& code) {
  static constexpr std::array<std::string_view, 5> kSolid{"BU", "CO", "SM", "TS", "BW"};
  return OneOf(code, kSolid) || code[0] == 'Z';
}

bool IsPushable(const std::string& code) {
  static constexpr std::array<std::string_view, 9> kPushable{"WC", "BL", "RB", "SP", "BM",
                                                             "CR", "CT", "CY", "CP"};
  return OneOf(code, kPushable);
}

// Nothing is pushed onto these.
bool RefusesPush(const std::string& code) {
  static constexpr std::array<std::string_view, 23> kRefusing{
      "BU", "YB", "CO", "SM", "TS", "BW", "BT", "FB", "BB", "BL", "SP", "BM",
      "CR", "CT", "CY", "CP", "WC", "EX", "RB", "ZU", "ZD", "ZL", "ZR"};
  return OneOf(code, kRefusing);
}

// A zapper's beam ends at these.
bool StopsBeam(const std::string& code) {
  static constexpr std::array<std::string_view, 14> kStoppers{
      "BL", "BW", "SP", "RB", "BU", "CO", "MO", "SM", "TS", "CR", "CY", "CP", "CT", "BM"};
  return OneOf(code, kStoppers);
}

}  // namespace

void GameForm::CheckMove() {
  const bool moving = MovingUp || MovingDown || MovingLeft || MovingRight;
  if (moving && !Sliding) return;  // a walk is decided at its arrival
  // Once the hero shrinks away or has drowned, the attempt's end is under way:
  // a key held into the exit, the water or the pit starts nothing new.
  if (Shrinking || PlayerLost) return;

  core::LevelRecord& rec = core::LevelRec;
  const int T = TileSize;
  const int x = PlayerX, y = PlayerY;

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
    if (!IsLoaded() || ArrivalAbandoned) return;
  }

  // 4. Bomb button, once an attempt.
  if (rec.Objects(x, y) == "BB" && !BombsFired) {
    BombsFired = true;
    FireBombs();
    if (!IsLoaded()) return;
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
    return;
  }
  if (rec.Terrain(x, y) == "WA") {
    SplashKind = "PL";
    SX = static_cast<int16_t>(x);
    SY = static_cast<int16_t>(y);
    Splash();
    return;
  }

  // 7. A slide carries him one cell past the ice.
  if (rec.Terrain(x, y) != "IC") Sliding = false;

  // 8. Zapper beams, scanned outward from his own cell.
  if (LevelHasZappers) {
    const double cx = BoardLeft + T * (x - 1) + T / 2.0;
    const double cy = BoardTop + T * (y - 1) + T / 2.0;
    for (int i = y; i >= 0; --i) {  // up: a zapper pointing down
      const std::string c = rec.Objects(x, i);
      if (c == "ZD") return ZapPlayer(cx, BoardTop + T * i);
      if (StopsBeam(c)) break;
    }
    for (int i = y; i <= 15; ++i) {  // down: a zapper pointing up
      const std::string c = rec.Objects(x, i);
      if (c == "ZU") return ZapPlayer(cx, BoardTop + T * (i - 1));
      if (StopsBeam(c)) break;
    }
    for (int i = x; i >= 0; --i) {  // left: a zapper pointing right
      const std::string c = rec.Objects(i, y);
      if (c == "ZR") return ZapPlayer(BoardLeft + T * i, cy);
      if (StopsBeam(c)) break;
    }
    for (int i = x; i <= 16; ++i) {  // right: a zapper pointing left
      const std::string c = rec.Objects(i, y);
      if (c == "ZL") return ZapPlayer(BoardLeft + T * (i - 1), cy);
      if (StopsBeam(c)) break;
    }
  }

  // 9. The open exit takes him out.
  if (rec.Objects(x, y) == "EX" && ExitOpen) {
    Shrinking = true;
    ShrinkSize = static_cast<int16_t>(T);
    PlayerWon = true;
    core::PlaySoundEffect("zap");
    return;
  }

  // 10. The board's edge.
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
      return;
    }
  }

  // 11. The step decision, up, down, right, left.
  struct Step {
    int dir;
    bool& held;
    bool& movingFlag;
    int dx, dy;
    bool pushBlockedAtEdge;
  };
  const Step steps[] = {{kUp, UpHeld, MovingUp, 0, -1, y == 2},
                        {kDown, DownHeld, MovingDown, 0, 1, y == 14},
                        {kRight, RightHeld, MovingRight, 1, 0, x == 15},
                        {kLeft, LeftHeld, MovingLeft, -1, 0, x == 2}};
  for (const Step& st : steps) {
    if (!(st.held || (Sliding && st.movingFlag))) continue;
    const int nx = x + st.dx, ny = y + st.dy;
    const int bx = x + 2 * st.dx, by = y + 2 * st.dy;
    if (IsObstacle(rec.Objects(nx, ny))) {
      Sliding = false;
      return;
    }
    if (rec.Objects(nx, ny) == "YB") PopBubble(nx, ny);
    if (rec.Terrain(nx, ny) == "IC") Sliding = true;
    const std::string next = rec.Objects(nx, ny);
    if (IsPushable(next)) {
      Sliding = false;
      if (st.pushBlockedAtEdge) return;
      if (rec.Terrain(bx, by) == "SA" && next != "RB") return;
      if (RefusesPush(rec.Objects(bx, by))) return;
      if (!HasFreeMoverSlot()) return;
      PushX = static_cast<int16_t>(nx);
      PushY = static_cast<int16_t>(ny);
      StartPush(st.dir);
    }
    st.movingFlag = true;
  }

  // 12. At rest on his cell's corner, in the pose of his walk.
  if (MovingDown) WalkBase = 0;
  if (MovingUp) WalkBase = 5;
  if (MovingLeft) WalkBase = 10;
  if (MovingRight) WalkBase = 15;
  PlayerPixX = static_cast<int16_t>(BoardLeft + T * (x - 1));
  PlayerPixY = static_cast<int16_t>(BoardTop + T * (y - 1));
  if (WalkFrame < WalkBase || WalkFrame > WalkBase + 4) WalkFrame = WalkBase;
}

}  // namespace play
