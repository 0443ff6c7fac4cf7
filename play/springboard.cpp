// Springboards throw the hero the way he faces; bubbles pop under him and,
// once the level's count runs out, the bubbles left turn solid.
#include <cstdint>
#include <string>

#include "core/audio.h"
#include "core/shared_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "play/game_form.h"

namespace play {

namespace {

bool LandsOn(const std::string& object, bool bubbleToo) {
  const std::string o = platform::Trim(object);
  return o.empty() || o == "EX" || o == "BT" || o == "BB" || o == "FB" || (bubbleToo && o == "YB");
}

}  // namespace

void GameForm::LaunchFromSpringboard() {
  auto& rec = core::LevelRec;
  const int x = PlayerX, y = PlayerY;
  if (rec.Terrain(x, y) != "SB" || Jumping) return;

  int dx = 0, dy = 0;
  bool twoAllowed = false, oneAllowed = false;
  switch (Facing) {
    case kUp: dy = -1; twoAllowed = y > 2; oneAllowed = y > 1; break;
    case kDown: dy = 1; twoAllowed = y < 14; oneAllowed = y < 15; break;
    case kLeft: dx = -1; twoAllowed = x > 2; oneAllowed = x > 1; break;
    case kRight: dx = 1; twoAllowed = x < 15; oneAllowed = x < 16; break;
    default: break;
  }
  int cells = 0;  // how far the throw goes: 2, 1, or 0 (a bounce in place)
  if (twoAllowed && LandsOn(rec.Objects(x + 2 * dx, y + 2 * dy), true)) cells = 2;
  else if (oneAllowed && LandsOn(rec.Objects(x + dx, y + dy), false)) cells = 1;
  JumpToX = static_cast<int16_t>(x + cells * dx);
  JumpToY = static_cast<int16_t>(y + cells * dy);

  MovingUp = MovingDown = MovingLeft = MovingRight = false;
  UpHeld = DownHeld = LeftHeld = RightHeld = false;
  Jumping = true;
  const int T = TileSize;
  JumpSize = static_cast<int16_t>(T);
  // A two-cell throw flies 2 T ticks at a pixel a tick. A one-cell throw
  // flies half as long at the same pace, so it arrives exactly on its cell.
  JumpLength = static_cast<int16_t>(cells == 1 ? T : 2 * T);
  JumpLeft = JumpLength;
  JumpDX = cells ? dx : 0;
  JumpDY = cells ? dy : 0;
  core::PlaySoundEffect("\\sounds\\boing.wav");
}

void GameForm::PopBubble(int x, int y) {
  auto& rec = core::LevelRec;
  core::PlaySoundEffect("\\sounds\\bleep2.wav");
  rec.Objects.Set(x, y, "");
  if (core::Effects[core::kBubblePops]) StartBubblePop(x, y);
  if (BubblesLeft > INT16_MIN) --BubblesLeft;
  if (Label5) platform::SetLabelText(Label5, platform::CStr(static_cast<long long>(BubblesLeft)));
  if (BubblesLeft != 0) return;

  // The count is done: the bubbles still on the board turn solid.
  if (Label5) Label5->hide();
  if (Label4) Label4->hide();
  core::PlaySoundEffect("\\sounds\\dissolve.wav");
  const platform::Surface solid = platform::LoadPicture(platform::AppPath("\\images\\bubblesolid.jpg"));
  const int T = TileSize;
  for (int cx = 1; cx <= 16; ++cx) {
    for (int cy = 1; cy <= 15; ++cy) {
      if (platform::UCase(platform::Trim(rec.Objects(cx, cy))) != "YB") continue;
      rec.Objects.Set(cx, cy, "TS");
      ObjectMasked(cx, cy) = true;
      platform::StretchBlt(ItemHold, (cx - 1) * T, (cy - 1) * T, T, T, solid, 0, 0, solid.Width(),
                           solid.Height(), platform::SRCCOPY);
    }
  }
}

}  // namespace play
