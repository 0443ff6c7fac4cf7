// Starting a push: the pushed object leaves its cell and becomes a moving
// object in a free slot, with its speed, its stop cell and, for a slide, the
// sound it makes when it hits something.
#include <string>

#include "core/audio.h"
#include "core/shared_state.h"
#include "platform/files.h"
#include "play/game_form.h"

namespace play {

namespace {

bool OnBoard(int x, int y) { return x >= 1 && x <= 16 && y >= 1 && y <= 15; }

// The sound of a slide that stops against the object in the next cell, or
// nullptr when that object does not stop a slide.
const char* ImpactFor(const std::string& code, int direction) {
  static const char* const kBonk[] = {"BL", "BM", "RB", "CO", "SM", "BW", "EX",
                                      "ZU", "ZD", "ZL", "ZR", "BT", "FB", "BB"};
  for (const char* c : kBonk)
    if (code == c) return "\\sounds\\bonk.wav";
  if (code == "SP") return direction == kUp ? "\\sounds\\bonk.wav" : "\\sounds\\boing.wav";
  if (code == "CR" || code == "CY" || code == "CT" || code == "CP") return "\\sounds\\crystal.wav";
  if (code == "BU" || code == "TS") return "\\sounds\\crumble.wav";
  if (code == "YB") return "\\sounds\\bleep2.wav";
  return nullptr;
}

void Step(int direction, int& dx, int& dy) {
  dx = direction == kRight ? 1 : direction == kLeft ? -1 : 0;
  dy = direction == kDown ? 1 : direction == kUp ? -1 : 0;
}

}  // namespace

bool GameForm::HasFreeMoverSlot() const {
  for (int k = 1; k <= MoverSlots && k <= 10; ++k)
    if (!MoverActive[k]) return true;
  return false;
}

void GameForm::StartPush(int direction) {
  auto& rec = core::LevelRec;
  int k = 0;
  for (int i = 1; i <= MoverSlots && i <= 10; ++i) {
    if (!MoverActive[i]) {
      k = i;
      break;
    }
  }
  // Every slot in motion: the object stays where it is (CheckMove refuses
  // such a push before it gets here).
  if (k == 0) return;

  const int T = TileSize;
  MoverActive[k] = true;
  MoverDir[k] = static_cast<int16_t>(direction);
  MoverMasked[k] = ObjectMasked(PushX, PushY);
  MoverX[k] = PushX;
  MoverY[k] = PushY;
  MoverPixX[k] = static_cast<int16_t>((PushX - 1) * T + BoardLeft);
  MoverPixY[k] = static_cast<int16_t>((PushY - 1) * T + BoardTop);
  ObjectMasked(PushX, PushY) = false;

  // The object's picture and mask travel in the slot's square of the strip.
  platform::BitBlt(MovObjHold, (k - 1) * T, 0, T, T, ItemHold, (PushX - 1) * T, (PushY - 1) * T,
                   platform::SRCCOPY);
  platform::BitBlt(MovObjMask, (k - 1) * T, 0, T, T, MaskHold, (PushX - 1) * T, (PushY - 1) * T,
                   platform::SRCCOPY);

  MoverKind[k] = rec.Objects(PushX, PushY);
  rec.Objects.Set(PushX, PushY, "MO");
  const std::string kind = MoverKind[k];
  const bool boulder = kind == "RB";
  MoverSpeed[k] = static_cast<int16_t>(boulder ? 2 * PlayerSpeed : PlayerSpeed + 1);
  core::PlaySoundEffect("\\sounds\\slide.wav");

  int dx = 0, dy = 0;
  Step(direction, dx, dy);
  int cx = PushX + dx, cy = PushY + dy;  // the first cell
  MoverDestX[k] = static_cast<int16_t>(cx);
  MoverDestY[k] = static_cast<int16_t>(cy);
  MoverOnIce = rec.Terrain(cx, cy) == "IC";
  if (!boulder && !MoverOnIce) return;  // one cell and no further

  // A slide or a roll: look along the line for the cell it comes to rest on.
  // A slide that stops at no obstacle makes no impact sound, whatever an
  // earlier push chose.
  ImpactSound.clear();
  const bool crystal = kind == "CR" || kind == "CT" || kind == "CY" || kind == "CP";
  const bool stoppedByCrate = kind == "WC" || kind == "SP" || kind == "BM";
  while (OnBoard(cx + dx, cy + dy)) {
    const std::string next = rec.Objects(cx + dx, cy + dy);
    const std::string floor = rec.Terrain(cx, cy);
    if (const char* sound = ImpactFor(next, direction)) {
      ImpactSound = platform::AppPath(sound);
      break;
    }
    if (next == "WC" && stoppedByCrate) break;
    if (crystal) {
      // The two cells beside the candidate, across the line of travel.
      const int sx = dy != 0 ? 1 : 0, sy = dx != 0 ? 1 : 0;
      bool beside = false;
      for (int side : {-1, 1}) {
        const int bx = cx + side * sx, by = cy + side * sy;
        if (OnBoard(bx, by) && rec.Objects(bx, by) == kind) beside = true;
      }
      if (beside) break;
    }
    if (!boulder && floor != "IC") break;
    if (floor[0] == 'P' || floor == "WA") break;
    if (boulder && floor == "SH") break;
    cx += dx;
    cy += dy;
  }
  MoverDestX[k] = static_cast<int16_t>(cx);
  MoverDestY[k] = static_cast<int16_t>(cy);
}

}  // namespace play
