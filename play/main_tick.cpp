// The play loop: every 10 ms the board is rebuilt from the background buffer,
// the trapdoors run, the items, the moving objects and the hero are drawn and
// moved, the effects are stepped, and the board is shown once.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "platform/basic.h"
#include "platform/picturebox.h"
#include "platform/surface.h"
#include "play/game_form.h"

namespace play {

namespace {

using platform::RoundHalfEven;
using ItemLook = BoardShown::ItemLook;

int Nearest(double v) { return static_cast<int>(RoundHalfEven(v)); }

// The hero's current frame, drawn through his mask into (x, y, w, h).
void DrawHero(GameForm& f, platform::Surface& board, int x, int y, int w, int h) {
  const platform::Surface& mask = f.PlayerPic[0];
  const platform::Surface& strip = f.PlayerPic[1];
  const int sx = f.PlayerFrameWidth * f.WalkFrame;
  platform::StretchBlt(board, x, y, w, h, mask, sx, 0, f.PlayerFrameWidth, strip.Height(),
                       platform::SRCAND);
  platform::StretchBlt(board, x, y, w, h, strip, sx, 0, f.PlayerFrameWidth, strip.Height(),
                       platform::SRCPAINT);
}

// The crystal sheet's column of a glinting crystal, or -1.
int CrystalColumn(const std::string& code) {
  if (code == "CR") return 0;
  if (code == "CT") return 1;
  if (code == "CY") return 2;
  if (code == "CP") return 3;
  return -1;
}

// How the item of cell (x, y) is drawn this tick, if at all.
ItemLook ItemDrawn(const GameForm& f, int x, int y) {
  const std::string_view c = core::LevelRec.Objects.View(x, y);
  if (c == "  " || c == "MO" || c == "PL" || f.ObjectBaked(x, y)) return {};
  return {f.ObjectMasked(x, y) ? ItemLook::kMasked : ItemLook::kCopied, {c[0], c[1]}};
}

// Whether any of `rects` meets `area`.
bool AnyMeets(const std::vector<QRect>& rects, const QRect& area) {
  for (const QRect& r : rects)
    if (r.intersects(area)) return true;
  return false;
}

bool AnyContains(const std::vector<QRect>& rects, const QPoint& p) {
  for (const QRect& r : rects)
    if (r.contains(p)) return true;
  return false;
}

// The hero's picture on the board as the walking hero is drawn.
QRect HeroRect(const GameForm& f) {
  return QRect(f.PlayerPixX, f.PlayerPixY, f.TileSize, Nearest(0.8 * f.TileSize));
}

// Whether the hero an earlier tick drew stays on the board this tick, neither
// restored nor drawn again. A whole redraw would draw him where and as he is
// (he takes no step, his frame is the same), the restore copies nothing back
// onto his picture, and nothing drawn under him this tick can fall on it: no
// item is drawn again in a cell he covers, no trapdoor is there, no moving
// object is on its way (it may pass under him, or its step may move him), no
// glint may land on him. What is drawn over him this tick is restored next
// tick, and he is drawn again then.
bool HeroStays(const GameForm& f, BoardShown& shown, const std::vector<QRect>& rects) {
  const BoardShown::Hero& hero = shown.hero;
  if (!hero.on || GameForm::WholeBoardEachTick || hero.attempt != f.AttemptSerial) return false;
  if (f.PlayerLost || f.Shrinking || f.Zapping || f.Jumping) return false;
  if (f.MovingUp || f.MovingDown || f.MovingLeft || f.MovingRight) return false;
  const QRect& r = hero.rect;
  if (HeroRect(f) != r || f.WalkFrame != hero.frame || f.PlayerFrameWidth != hero.frameWidth)
    return false;
  if (AnyMeets(rects, r)) return false;
  for (int k = 1; k <= f.MoverSlots; ++k)
    if (f.MoverActive[k]) return false;
  if (f.LevelHasTrapdoors && f.IsTrapdoor(f.PlayerX, f.PlayerY)) return false;
  const int T = f.TileSize;
  const GameForm::CellSpan under = f.CellsUnder(r);
  for (int x = under.x1; x <= under.x2; ++x)
    for (int y = under.y1; y <= under.y2; ++y) {
      // An item drawn again in a cell he covers: it changed, or the restore
      // reaches its cell.
      const ItemLook drawn = ItemDrawn(f, x, y);
      if (shown.Item(x, y) != drawn) return false;
      const QRect cell(f.BoardLeft + T * (x - 1), f.BoardTop + T * (y - 1), T, T);
      if ((!drawn.None() || shown.ItemLeft(x, y)) && AnyMeets(rects, cell)) return false;
      if (f.LevelHasTrapdoors && f.IsTrapdoor(x, y)) return false;
    }
  if (core::Effects[core::kWaterRipples] && f.LevelHasWater && f.GlintMayFallOn(r)) return false;
  return true;
}

// Which glints earlier ticks set stay on the board this tick, not restored:
// those the restore does not reach, in a cell where no item or trapdoor is
// drawn, not on the hero an earlier tick drew, while no moving object is on
// its way. The others go into the restore.
// Whether any went into it.
bool KeepGlints(const GameForm& f, BoardShown& shown, platform::Damage& restore,
                const std::vector<QRect>& rects) {
  bool marked = false;
  bool calm = !GameForm::WholeBoardEachTick;
  for (int k = 1; k <= f.MoverSlots; ++k)
    if (f.MoverActive[k]) calm = false;
  const int T = f.TileSize;
  for (int x = 1; x <= 16; ++x)
    for (int y = 1; y <= 15; ++y) {
      BoardShown::Glint& g = shown.GlintAt(x, y);
      if (!g.on) continue;
      const int cx = (g.at.x() - f.BoardLeft) / T + 1, cy = (g.at.y() - f.BoardTop) / T + 1;
      g.on = calm && !AnyContains(rects, g.at) && ItemDrawn(f, cx, cy).None() &&
             !shown.ItemLeft(cx, cy) && !(f.LevelHasTrapdoors && f.IsTrapdoor(cx, cy)) &&
             !(shown.hero.on && shown.hero.rect.contains(g.at));
      if (!g.on) {
        restore.MarkPixel(g.at.x(), g.at.y());
        marked = true;
      }
    }
  return marked;
}

// Step 5's glints. A glint that stays where the board shows it is left as it
// is. One that moves on or goes out leaves the background behind (nothing
// else is drawn on its pixel this tick before it), and then every other
// glint is set.
void DrawGlints(GameForm& f, BoardShown& shown, platform::Surface& board) {
  std::vector<QPoint> uncovered;
  for (int x = 1; x <= 16; ++x)
    for (int y = 1; y <= 15; ++y) {
      BoardShown::Glint& g = shown.GlintAt(x, y);
      if (!g.on || (f.RippleLit(x, y) && f.RipplePixel(x, y) == g.at)) continue;
      board.SetPixel(g.at.x(), g.at.y(),
                     f.ScreenHold1.Pixel(g.at.x() - f.BoardLeft, g.at.y() - f.BoardTop));
      uncovered.push_back(g.at);
      g.on = false;
    }
  const QRect inside(0, 0, board.Width(), board.Height());
  for (int x = 1; x <= 16; ++x)
    for (int y = 1; y <= 15; ++y) {
      if (!f.RippleLit(x, y)) continue;
      BoardShown::Glint& g = shown.GlintAt(x, y);
      const QPoint p = f.RipplePixel(x, y);
      if (g.on && std::find(uncovered.begin(), uncovered.end(), p) == uncovered.end()) continue;
      board.SetPixel(p.x(), p.y(), platform::kWhite);
      g.on = inside.contains(p);
      g.at = p;
    }
}

// The restore itself: the background copied back over `rects` (those of
// `restore`), and every cell a copy reaches marked as showing anything (a
// glint's few pixels are copied back as the box around them, which may reach
// into a cell none of them is in).
void RestoreBackground(GameForm& f, BoardShown& shown, const platform::Damage& restore,
                       const std::vector<QRect>& rects) {
  platform::Surface& board = f.GameBox->Picture();
  std::vector<QRect> areas;
  for (const QRect& r : rects) {
    const QRect area = r & QRect(f.BoardLeft, f.BoardTop, f.BoardWidth, f.BoardHeight);
    if (area.isEmpty()) continue;
    areas.push_back(area);
    const GameForm::CellSpan under = f.CellsUnder(area);
    for (int x = under.x1; x <= under.x2; ++x)
      for (int y = under.y1; y <= under.y2; ++y) shown.Item(x, y) = BoardShown::kUnknownLook;
  }
  board.CopyAreas(f.ScreenHold1, f.BoardLeft, f.BoardTop, areas);
  board.ForgetDamage();  // the restore itself leaves the board as the background
  shown.overdrawn.Clear();
  shown.unshown.Merge(restore);
}

// What the tick drew on the board since the last call: restored next tick,
// and shown this one.
platform::Damage TakeDrawn(BoardShown& shown, platform::Surface& board) {
  const platform::Damage drawn = board.TakeDamage();
  shown.overdrawn.Merge(drawn);
  shown.unshown.Merge(drawn);
  return drawn;
}

}  // namespace

GameForm::CellSpan GameForm::CellsUnder(const QRect& area) const {
  const int T = TileSize;
  return {std::max(1, (area.left() - BoardLeft) / T + 1),
          std::min(16, (area.right() - BoardLeft) / T + 1),
          std::max(1, (area.top() - BoardTop) / T + 1),
          std::min(15, (area.bottom() - BoardTop) / T + 1)};
}

void GameForm::MainTimer_Timer() {
  if (!IsLoaded()) return;
  const bool heroStays = RestoreChangedBoard();  // 1
  if (LevelHasTrapdoors) RunTrapdoors();         // 2
  DrawItems();                                   // 3
  if (!MoveObjects()) return;                    // 4
  DrawWaterRipples();                            // 5
  // 6. The flood's wait inside his arrival may have let the screen close, or
  // the attempt end under its lose box: this tick then draws no more.
  if (!PlayerLost && !Shrinking && !Zapping && !Jumping && !WalkHero(heroStays)) return;
  if (Shrinking) DrawShrinkingHero();        // 7
  if (Zapping) DrawZap();                    // 8
  if (Jumping && !FlySpringboard()) return;  // 9

  // 10. The effect pools. A drowned hero's splash ending in the lose screen
  // ends the tick there, with nothing presented.
  const bool running = MainTimer->Enabled();
  StepEffectPools();
  if (!IsLoaded() || (running && !MainTimer->Enabled() && PlayerLost)) return;

  PresentBoard();  // 11
}

// 1. The background, only where the board may differ from it: where the
// last ticks drew, where other handlers drew on the board since, and where
// the background itself changed. The hero standing still, and the glints
// that stay where they are, are left as they are. Whether the hero stays.
bool GameForm::RestoreChangedBoard() {
  const int T = TileSize;
  platform::Surface& board = GameBox->Picture();
  BoardShown& shown = Shown;
  if (WholeBoardEachTick) {
    board.ForgetDamage();
    shown.overdrawn.MarkAll();
  }

  // A cell whose item changed since it was drawn (its code, how it is drawn,
  // or its picture) is restored whole, and drawn again.
  platform::Damage pictures = ItemHold.TakeDamage();
  pictures.Merge(MaskHold.TakeDamage());
  for (int x = 1; x <= 16; ++x)
    for (int y = 1; y <= 15; ++y) {
      ItemLook& item = shown.Item(x, y);
      if (item != ItemDrawn(*this, x, y) || pictures.Touches(T * (x - 1), T * (y - 1), T, T)) {
        shown.overdrawn.Mark(BoardLeft + T * (x - 1), BoardTop + T * (y - 1), T, T);
        item = BoardShown::kUnknownLook;
        shown.ItemLeft(x, y) = false;
      }
    }

  platform::Damage restore = shown.overdrawn;
  restore.Merge(board.TakeDamage());
  restore.Merge(ScreenHold1.TakeDamage(), BoardLeft, BoardTop);
  std::vector<QRect> rects = restore.Rects();
  if (KeepGlints(*this, shown, restore, rects)) rects = restore.Rects();
  const bool heroStays = HeroStays(*this, shown, rects);
  if (shown.hero.on && !heroStays) {
    restore.Merge(shown.hero.blocks);
    rects = restore.Rects();
    shown.hero.on = false;
  }
  for (BoardShown::Glint& g : shown.glints)
    if (g.on && AnyContains(rects, g.at)) g.on = false;  // the restore reaches it after all
  RestoreBackground(*this, shown, restore, rects);
  return heroStays;
}

// 2. The trapdoors, all in one shared state and width, stepped once for
// every trapdoor cell.
void GameForm::RunTrapdoors() {
  const int T = TileSize;
  platform::Surface& board = GameBox->Picture();
  core::LevelRecord& rec = core::LevelRec;
  for (int x = 1; x <= 16; ++x) {
    for (int y = 1; y <= 15; ++y) {
      if (!IsTrapdoor(x, y)) continue;
      const int left = BoardLeft + T * (x - 1), top = BoardTop + T * (y - 1);
      bool drawDoor = true;
      switch (TrapState) {
        case 1:
          TrapSize = static_cast<int16_t>(T);
          break;
        case 2:
          --TrapSize;
          if (TrapSize >= 1) {
            rec.Terrain.Set(x, y, "TR");
          } else {
            TrapSize = 0;
            TrapState = 3;
            rec.Terrain.Set(x, y, "P5");
          }
          break;
        case 3:
          drawDoor = false;
          rec.Objects.Set(x, y, "");
          // A hero on an open door falls; the tick goes on and shows him
          // shrinking over the pit.
          if (x == PlayerX && y == PlayerY && std::abs(PlayerPixX - left) < T / 2.0 &&
              std::abs(PlayerPixY - top) < T / 2.0)
            KillPlayer();
          break;
        case 4:
          ++TrapSize;
          if (TrapSize > T - 1) {
            TrapSize = static_cast<int16_t>(T);
            TrapState = 1;
            rec.Terrain.Set(x, y, "TR");
          }
          break;
        default:
          drawDoor = false;
          break;
      }
      if (drawDoor && TrapSize > 0)
        platform::StretchBlt(board, left, top, TrapSize, T, PicUfo[3], 0, 0, PicUfo[3].Width(),
                             PicUfo[3].Height(), platform::SRCCOPY);
    }
  }
}

// 3. The items, over the background, where the board does not show them
// already. What the trapdoors drew is restored next tick; the items stay
// on the board until their cell is restored or they change.
void GameForm::DrawItems() {
  const int T = TileSize;
  platform::Surface& board = GameBox->Picture();
  BoardShown& shown = Shown;
  const platform::Damage doors = TakeDrawn(shown, board);
  for (int x = 1; x <= 16; ++x) {
    for (int y = 1; y <= 15; ++y) {
      const int sx = T * (x - 1), sy = T * (y - 1);
      const int bx = BoardLeft + sx, by = BoardTop + sy;
      ItemLook& item = shown.Item(x, y);
      const bool door = doors.Touches(bx, by, T, T);
      const ItemLook drawn = ItemDrawn(*this, x, y);
      if (item == drawn && !door) continue;
      // What is left of an earlier item goes first (one restored in part, one
      // gone in this very tick through an open trapdoor), unless a trapdoor
      // was drawn on the cell just now.
      if (shown.ItemLeft(x, y) && !door) {
        platform::BitBlt(board, bx, by, T, T, ScreenHold1, sx, sy, platform::SRCCOPY);
        shown.ItemLeft(x, y) = false;
      }
      item = drawn;
      if (drawn.None()) continue;
      shown.ItemLeft(x, y) = true;
      const std::string c = core::LevelRec.Objects(x, y);
      if (c[0] == 'C') {
        const int column = CrystalColumn(c);
        if (core::Effects[core::kCrystalSparkles] && column >= 0)
          platform::BitBlt(ItemHold, sx, sy, T, T, CrystalHold, column * T, GlintPhase * T,
                           platform::SRCCOPY);
        item = BoardShown::kUnknownLook;  // it glints on: drawn again every tick
        platform::BitBlt(board, bx, by, T, T, ItemHold, sx, sy, platform::SRCCOPY);
      } else if (ObjectMasked(x, y)) {
        platform::BitBlt(board, bx, by, T, T, MaskHold, sx, sy, platform::SRCAND);
        platform::BitBlt(board, bx, by, T, T, ItemHold, sx, sy, platform::SRCPAINT);
      } else {
        platform::BitBlt(board, bx, by, T, T, ItemHold, sx, sy, platform::SRCCOPY);
      }
    }
  }
  shown.unshown.Merge(board.TakeDamage());
}

// 4. The moving objects, each moved on and drawn. False when a step let the
// screen close.
bool GameForm::MoveObjects() {
  const int T = TileSize;
  platform::Surface& board = GameBox->Picture();
  for (int k = 1; k <= MoverSlots; ++k) {
    if (!MoverActive[k]) continue;
    AdvanceMover(k);
    if (!IsLoaded()) return false;
    // Drawn in any case, also when its step has just ended its motion.
    const int srcX = T * (k - 1);
    if (MoverMasked[k]) {
      platform::BitBlt(board, MoverPixX[k], MoverPixY[k], T, T, MovObjMask, srcX, 0,
                       platform::SRCAND);
      platform::BitBlt(board, MoverPixX[k], MoverPixY[k], T, T, MovObjHold, srcX, 0,
                       platform::SRCPAINT);
    } else {
      platform::BitBlt(board, MoverPixX[k], MoverPixY[k], T, T, MovObjHold, srcX, 0,
                       platform::SRCCOPY);
    }
  }
  return true;
}

// Moving object k goes on by its speed. At or past its next cell's corner it
// is put exactly on that corner, and StepObject decides the rest.
void GameForm::AdvanceMover(int k) {
  const int dir = MoverDir[k];
  if (dir != kUp && dir != kDown && dir != kLeft && dir != kRight) return;
  const bool vertical = dir == kUp || dir == kDown;
  const bool back = dir == kUp || dir == kLeft;  // towards the board's top or left
  int16_t& pix = vertical ? MoverPixY[k] : MoverPixX[k];
  const int cell = vertical ? MoverY[k] : MoverX[k];
  const int origin = vertical ? BoardTop : BoardLeft;
  pix = static_cast<int16_t>(back ? pix - MoverSpeed[k] : pix + MoverSpeed[k]);
  const int corner = origin + TileSize * (back ? cell - 2 : cell);
  if (back ? pix <= corner : pix >= corner) {
    pix = static_cast<int16_t>(corner);
    StepObject(k);
  }
}

// 5. Ripples on the water. What the tick drew before them is restored next
// tick; the glints only where they move.
void GameForm::DrawWaterRipples() {
  platform::Surface& board = GameBox->Picture();
  TakeDrawn(Shown, board);
  StepWaterRipples();
  DrawGlints(*this, Shown, board);
  Shown.unshown.Merge(board.TakeDamage());
}

// 6. The walking hero: his step, then his picture, unless the one an earlier
// tick drew stays. False when the tick must draw no more.
bool GameForm::WalkHero(bool heroStays) {
  StepPlayer();
  if (!IsLoaded() || !MainTimer->Enabled()) return false;
  if (heroStays) return true;
  platform::Surface& board = GameBox->Picture();
  BoardShown::Hero& hero = Shown.hero;
  // He is drawn apart from the rest of the tick: what was drawn before him
  // is restored next tick, his own blocks only once he changes.
  TakeDrawn(Shown, board);
  // A tick that ran inside this one (the flood's wait) may have left him
  // drawn: that drawing is restored next tick.
  if (hero.on) Shown.overdrawn.Merge(hero.blocks);
  DrawHero(*this, board, PlayerPixX, PlayerPixY, TileSize, Nearest(0.8 * TileSize));
  hero.blocks = board.TakeDamage();
  Shown.unshown.Merge(hero.blocks);
  hero.on = true;
  hero.rect = HeroRect(*this);
  hero.frame = WalkFrame;
  hero.frameWidth = PlayerFrameWidth;
  hero.attempt = AttemptSerial;
  return true;
}

// 7. The shrinking hero, centred on his square.
void GameForm::DrawShrinkingHero() {
  const int s = ShrinkSize;
  const double d = (TileSize - s) / 2.0;
  DrawHero(*this, GameBox->Picture(), Nearest(PlayerPixX + d), Nearest(PlayerPixY + d), s, s);
}

// 8. The zap: its marks go into the background and stay until the restart.
void GameForm::DrawZap() {
  const int T = TileSize;
  const double cx = PlayerPixX - BoardLeft + T / 2.0;
  const double cy = PlayerPixY - BoardTop + T / 2.0;
  const int z = ZapSize;
  const int ox = ZapX - BoardLeft, oy = ZapY - BoardTop;
  constexpr int kPen = 1;
  ScreenHold1.Line(ox, oy, Nearest(cx + z), Nearest(cy), platform::kWhite, kPen);
  ScreenHold1.Line(ox, oy, Nearest(cx - z), Nearest(cy), platform::kWhite, kPen);
  ScreenHold1.Line(ox, oy, Nearest(cx), Nearest(cy + z), platform::kWhite, kPen);
  ScreenHold1.Line(ox, oy, Nearest(cx), Nearest(cy - z), platform::kWhite, kPen);
  ScreenHold1.Circle(Nearest(cx), Nearest(cy), z, static_cast<platform::Color>(ZapColour) & 0xFFFFFF,
                     kPen);
  DrawZapSparks();
}

// 9. The springboard flight: the hero grows, then shrinks back as he lands,
// and the arrival rules run for his landing cell. False when the tick must
// draw no more.
bool GameForm::FlySpringboard() {
  const int T = TileSize;
  DrawHero(*this, GameBox->Picture(), PlayerPixX + T - JumpSize, PlayerPixY + T - JumpSize,
           JumpSize, Nearest(0.8 * JumpSize));
  PlayerPixX = static_cast<int16_t>(Nearest(PlayerPixX + JumpDX));
  PlayerPixY = static_cast<int16_t>(Nearest(PlayerPixY + JumpDY));
  const double half = JumpLength / 2.0;
  const double g = T / half;
  if (JumpLeft > half)
    JumpSize = static_cast<int16_t>(Nearest(JumpSize + g));
  else
    JumpSize = static_cast<int16_t>(Nearest(JumpSize - g));
  --JumpLeft;
  if (JumpLeft > 0) return true;
  PlayerX = JumpToX;
  PlayerY = JumpToY;
  PlayerPixX = static_cast<int16_t>(BoardLeft + T * (PlayerX - 1));
  PlayerPixY = static_cast<int16_t>(BoardTop + T * (PlayerY - 1));
  Jumping = false;
  CheckMove();
  return IsLoaded() && MainTimer->Enabled();
}

// 11. Show what this tick drew, and what it restored.
void GameForm::PresentBoard() {
  TakeDrawn(Shown, GameBox->Picture());
  if (WholeBoardEachTick)
    GameBox->Refresh();
  else
    GameBox->Refresh(Shown.unshown.Rects());
  Shown.unshown.Clear();
}

}  // namespace play
