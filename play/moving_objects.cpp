// A moving object reaching its next cell: crates crushed on the way, the
// trail it reserves, the cracked floor it leaves behind, and at its stop cell
// the rest: sinking, falling, filling a hole, matching crystals or simply
// standing there again.
#include <string>

#include "core/audio.h"
#include "core/shared_state.h"
#include "platform/audio.h"
#include "platform/basic.h"
#include "play/game_form.h"

namespace play {

namespace {

bool IsCrystalCode(const std::string& code) {
  return code == "CR" || code == "CT" || code == "CY" || code == "CP";
}

}  // namespace

void GameForm::StepObject(int k) {
  auto& rec = core::LevelRec;
  const int x = MoverX[k], y = MoverY[k];
  int nx = x, ny = y;
  switch (MoverDir[k]) {
    case kUp: --ny; break;
    case kDown: ++ny; break;
    case kLeft: --nx; break;
    default: ++nx; break;
  }
  const std::string kind = MoverKind[k];

  // A boulder crushes any crate it rolls into; a crystal or a block only one
  // it slides into from the ice.
  if (rec.Objects(nx, ny) == "WC" && kind == "RB") {
    TargetX = nx;
    TargetY = static_cast<int16_t>(ny);
    BreakCrate();
  }
  if (rec.Objects(nx, ny) == "WC" && rec.Terrain(x, y) == "IC" && (kind[0] == 'C' || kind == "BL")) {
    TargetX = nx;
    TargetY = static_cast<int16_t>(ny);
    BreakCrate();
  }

  rec.Objects.Set(nx, ny, "MO");
  rec.Objects.Set(x, y, "MO");

  // Cracked floor gives way behind the object.
  if (rec.Terrain(x, y) == "CW") {
    rec.Terrain.Set(x, y, "WA");
    LevelHasWater = true;
    RedrawFloorCell(x, y);
  } else if (rec.Terrain(x, y) == "CS") {
    rec.Terrain.Set(x, y, "P5");
    ShowFloorCrumble(x, y);
  }

  MoverX[k] = static_cast<int16_t>(nx);
  MoverY[k] = static_cast<int16_t>(ny);
  if (nx != MoverDestX[k] || ny != MoverDestY[k]) return;

  // At rest.
  const auto playImpact = [this] {
    if (core::SoundOn && !ImpactSound.empty()) platform::PlayWave(ImpactSound);
  };
  if (kind != "RB" && MoverOnIce) playImpact();
  MoverOnIce = false;
  MoverActive[k] = false;
  rec.Objects.Set(nx, ny, kind);
  for (int cx = 1; cx <= 16; ++cx)
    for (int cy = 1; cy <= 15; ++cy)
      if (rec.Objects(cx, cy) == "MO") rec.Objects.Set(cx, cy, "");

  const std::string floor = rec.Terrain(nx, ny);
  if (floor == "WA") {
    rec.Objects.Set(nx, ny, "");
    SX = static_cast<int16_t>(nx);
    SY = static_cast<int16_t>(ny);
    SplashKind = kind;
    Splash();
    return;
  }
  if (floor == "P5") {
    rec.Objects.Set(nx, ny, "");
    core::PlaySoundEffect("\\sounds\\fall.wav");
    return;
  }
  if (floor == "SH" && (kind == "RB" || kind == "SP" || kind == "BM")) {
    rec.Terrain.Set(nx, ny, kind == "RB" ? "FH" : kind == "SP" ? "SB" : "BH");
    rec.Objects.Set(nx, ny, "");
    if (kind == "RB") core::PlaySoundEffect("\\sounds\\slide.wav");
    RedrawFloorCell(nx, ny);
    return;
  }

  if (IsCrystalCode(kind)) {
    CrystalMatched = false;
    const int around[4][3] = {{-1, 0, nx > 1}, {1, 0, nx < 16}, {0, -1, ny > 1}, {0, 1, ny < 15}};
    for (const auto& a : around) {
      if (!a[2]) continue;
      if (rec.Objects(nx + a[0], ny + a[1]) == kind) {
        CrystalMatched = true;
        RemoveWithSparkle(nx + a[0], ny + a[1]);
      }
    }
    if (CrystalMatched) {
      rec.Objects.Set(nx, ny, "");
      RemoveWithSparkle(nx, ny);
      return;
    }
  }

  // Back into the item layer, with its mask when it has one.
  const int T = TileSize;
  const bool masked = kind == "RB" || kind == "BM" || kind == "SP";
  if (kind == "RB") playImpact();
  if (masked)
    platform::BitBlt(MaskHold, (nx - 1) * T, (ny - 1) * T, T, T, MovObjMask, (k - 1) * T, 0,
                     platform::SRCCOPY);
  platform::BitBlt(ItemHold, (nx - 1) * T, (ny - 1) * T, T, T, MovObjHold, (k - 1) * T, 0,
                   platform::SRCCOPY);
  ObjectMasked(nx, ny) = masked;
}

}  // namespace play
