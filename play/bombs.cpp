// The bomb button: every bomb and every open bomb hole goes off at once.
// Bombs break crates and blow empty wooden floor around them into water; a
// hero next to a bomb loses the attempt.
#include <cstdlib>
#include <string>

#include "core/audio.h"
#include "core/shared_state.h"
#include "platform/basic.h"
#include "platform/msgbox.h"
#include "play/game_form.h"

namespace play {

namespace {

bool OnBoard(int x, int y) { return x >= 1 && x <= 16 && y >= 1 && y <= 15; }
bool Empty(const std::string& code) { return platform::Trim(code).empty(); }

// A bomb's neighbours, in the order the blast reaches them.
constexpr int kAroundX[8] = {-1, -1, -1, 1, 1, 1, 0, 0};
constexpr int kAroundY[8] = {0, 1, -1, 0, 1, -1, -1, 1};

}  // namespace

void GameForm::FireBombs() {
  auto& rec = core::LevelRec;

  // Moving bombs stop where they are, and so do moving crates next to a bomb.
  for (int k = 1; k <= MoverSlots && k <= 10; ++k) {
    if (!MoverActive[k]) continue;
    const int mx = MoverX[k], my = MoverY[k];
    if (MoverKind[k] == "BM") {
      rec.Objects.Set(mx, my, "BM");
      MoverActive[k] = false;
    } else if (MoverKind[k] == "WC") {
      bool nearBomb = false;
      for (int i = 0; i < 8; ++i) {
        const int nx = mx + kAroundX[i], ny = my + kAroundY[i];
        if (OnBoard(nx, ny) && rec.Objects(nx, ny) == "BM") nearBomb = true;
      }
      if (nearBomb) {
        rec.Objects.Set(mx, my, "WC");
        MoverActive[k] = false;
      }
    }
  }

  // Bombs and bomb holes go off.
  CellArray<bool> hit;
  for (int x = 1; x <= 16; ++x) {
    for (int y = 1; y <= 15; ++y) {
      if (rec.Objects(x, y) == "BM") {
        for (int i = 0; i < 8; ++i) {
          const int nx = x + kAroundX[i], ny = y + kAroundY[i];
          if (!OnBoard(nx, ny)) continue;
          const std::string obj = rec.Objects(nx, ny);
          const std::string floor = rec.Terrain(nx, ny);
          if (obj == "WC" || (Empty(obj) && (floor == "CW" || floor == "WO"))) {
            TargetX = nx;
            TargetY = static_cast<int16_t>(ny);
            BreakCrate();
            hit(nx, ny) = true;
          }
          if (PlayerX == nx && PlayerY == ny) KillPlayer();
        }
        hit(x, y) = true;
        StartBombBlast(x, y);
      }
      const std::string obj = rec.Objects(x, y);
      if (rec.Terrain(x, y) == "BH" && (obj == "WC" || Empty(obj))) {
        hit(x, y) = true;
        StartBombHoleBlast(x, y);
        if (obj == "WC") {
          TargetX = x;
          TargetY = static_cast<int16_t>(y);
          BreakCrate();
        }
      }
    }
  }

  // The bombs are gone; a hero who stood too close has lost.
  for (int x = 1; x <= 16; ++x) {
    for (int y = 1; y <= 15; ++y) {
      if (rec.Objects(x, y) != "BM") continue;
      rec.Objects.Set(x, y, "");
      if (std::abs(PlayerX - x) < 2 && std::abs(PlayerY - y) < 2) {
        platform::MsgBox("Ouch! Too close to the bomb when it went off!");
        if (!IsLoaded()) return;
        ShowLose();
      }
    }
  }

  // Blown wooden floor turns to water; fired bomb holes are shallow holes.
  for (int x = 1; x <= 16; ++x) {
    for (int y = 1; y <= 15; ++y) {
      if (!hit(x, y)) continue;
      const std::string floor = rec.Terrain(x, y);
      if (floor == "CW" || floor == "WO") {
        rec.Terrain.Set(x, y, "WA");
        LevelHasWater = true;
        RedrawFloorCell(x, y);
      }
      if (rec.Terrain(x, y) == "BH") {
        rec.Terrain.Set(x, y, "SH");
        RedrawFloorCell(x, y);
      }
    }
  }
  core::PlaySoundEffect("\\sounds\\boom.wav");
}

}  // namespace play
