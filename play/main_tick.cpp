// The play loop: every 10 ms the board is rebuilt from the background buffer,
// the trapdoors run, the items, the moving objects and the hero are drawn and
// moved, the effects are stepped, and the board is shown once.
#include <algorithm>
#include <array>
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

// Where the board may differ from the background (drawn on by the ticks
// since their restore), and what changed on it since it was last shown.
platform::Damage overdrawn, unshown;

// What each cell of the board shows over the background of its item: the
// item's code and how it is drawn, none, or unknown where the board may show
// anything else there (a restore, a sprite over it).
struct ItemLook {
  enum How : char { kNone, kMasked, kCopied, kUnknown };
  How how = kNone;
  char code[2] = {' ', ' '};
  bool None() const { return how == kNone; }
  bool operator==(const ItemLook&) const = default;
};
constexpr ItemLook kUnknownLook{ItemLook::kUnknown};
std::array<ItemLook, 16 * 15> itemShown;
// Where an item drawn on a cell may still be on the board in part.
std::array<bool, 16 * 15> itemLeft;

ItemLook& ItemShown(int x, int y) { return itemShown[static_cast<size_t>((y - 1) * 16 + x - 1)]; }
bool& ItemLeft(int x, int y) { return itemLeft[static_cast<size_t>((y - 1) * 16 + x - 1)]; }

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

// The hero's picture on the board as the walking hero is drawn.
QRect HeroRect(const GameForm& f) {
  return QRect(f.PlayerPixX, f.PlayerPixY, f.TileSize, Nearest(0.8 * f.TileSize));
}

// The hero as an earlier tick drew him, left on the board while he stands
// still: where and with which frame, in which attempt, and the blocks his
// drawing covers. Those blocks stay out of `overdrawn` while he is there.
struct HeroOnBoard {
  bool on = false;
  QRect rect;
  int frame = 0, frameWidth = 0;
  uint32_t attempt = 0;
  platform::Damage blocks;
};
HeroOnBoard hero;

// Whether the hero an earlier tick drew stays on the board this tick, neither
// restored nor drawn again. A whole redraw would draw him where and as he is
// (he takes no step, his frame is the same), the restore copies nothing back
// onto his picture, and nothing drawn under him this tick can fall on it: no
// item is drawn again in a cell he covers, no trapdoor is there, no moving
// object is on its way (it may pass under him, or its step may move him), no
// glint may land on him. What is drawn over him this tick is restored next
// tick, and he is drawn again then.
bool HeroStays(const GameForm& f, const std::vector<QRect>& rects) {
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
      if (ItemShown(x, y) != drawn) return false;
      const QRect cell(f.BoardLeft + T * (x - 1), f.BoardTop + T * (y - 1), T, T);
      if ((!drawn.None() || ItemLeft(x, y)) && AnyMeets(rects, cell)) return false;
      if (f.LevelHasTrapdoors && f.IsTrapdoor(x, y)) return false;
    }
  if (core::Effects[core::kWaterRipples] && f.LevelHasWater && f.GlintMayFallOn(r)) return false;
  return true;
}

// The glints earlier ticks set on the board and left there: per cell, while
// its glint's pixel is on the board with no restore over it since, and where.
struct GlintOnBoard {
  bool on = false;
  QPoint at;
};
std::array<GlintOnBoard, 16 * 15> glints;

GlintOnBoard& Glint(int x, int y) { return glints[static_cast<size_t>((y - 1) * 16 + x - 1)]; }

bool AnyContains(const std::vector<QRect>& rects, const QPoint& p) {
  for (const QRect& r : rects)
    if (r.contains(p)) return true;
  return false;
}

// Which glints earlier ticks set stay on the board this tick, not restored:
// those the restore does not reach, in a cell where no item or trapdoor is
// drawn, not on the hero an earlier tick drew, while no moving object is on
// its way. The others go into the restore.
// Whether any went into it.
bool KeepGlints(const GameForm& f, platform::Damage& restore, const std::vector<QRect>& rects) {
  bool marked = false;
  bool calm = !GameForm::WholeBoardEachTick;
  for (int k = 1; k <= f.MoverSlots; ++k)
    if (f.MoverActive[k]) calm = false;
  const int T = f.TileSize;
  for (int x = 1; x <= 16; ++x)
    for (int y = 1; y <= 15; ++y) {
      GlintOnBoard& g = Glint(x, y);
      if (!g.on) continue;
      if (!QRect(f.BoardLeft, f.BoardTop, 16 * T, 15 * T).contains(g.at)) {
        g.on = false;  // set on a board of another size
        continue;
      }
      const int cx = (g.at.x() - f.BoardLeft) / T + 1, cy = (g.at.y() - f.BoardTop) / T + 1;
      g.on = calm && !AnyContains(rects, g.at) && ItemDrawn(f, cx, cy).None() &&
             !ItemLeft(cx, cy) && !(f.LevelHasTrapdoors && f.IsTrapdoor(cx, cy)) &&
             !(hero.on && hero.rect.contains(g.at));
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
void DrawGlints(GameForm& f, platform::Surface& board) {
  std::vector<QPoint> uncovered;
  for (int x = 1; x <= 16; ++x)
    for (int y = 1; y <= 15; ++y) {
      GlintOnBoard& g = Glint(x, y);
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
      GlintOnBoard& g = Glint(x, y);
      const QPoint p = f.RipplePixel(x, y);
      if (g.on && std::find(uncovered.begin(), uncovered.end(), p) == uncovered.end()) continue;
      board.SetPixel(p.x(), p.y(), platform::kWhite);
      g.on = inside.contains(p);
      g.at = p;
    }
}

// Where the board may differ from the background this tick: where the last
// ticks drew, where other handlers drew on the board since, and where the
// background itself changed.
platform::Damage RestoreNeeded(platform::Surface& board, platform::Surface& back, int left,
                               int top) {
  if (!overdrawn.Fits(board.Width(), board.Height())) overdrawn.Reset(board.Width(), board.Height());
  platform::Damage restore = overdrawn;
  restore.Merge(board.TakeDamage());
  restore.Merge(back.TakeDamage(), left, top);
  return restore;
}

// The restore itself: the background copied back over `rects` (those of
// `restore`), and every cell a copy reaches marked as showing anything (a
// glint's few pixels are copied back as the box around them, which may reach
// into a cell none of them is in).
void RestoreBackground(GameForm& f, const platform::Damage& restore,
                       const std::vector<QRect>& rects) {
  platform::Surface& board = f.GameBox->Picture();
  std::vector<QRect> areas;
  for (const QRect& r : rects) {
    const QRect area = r & QRect(f.BoardLeft, f.BoardTop, f.BoardWidth, f.BoardHeight);
    if (area.isEmpty()) continue;
    areas.push_back(area);
    const GameForm::CellSpan under = f.CellsUnder(area);
    for (int x = under.x1; x <= under.x2; ++x)
      for (int y = under.y1; y <= under.y2; ++y) ItemShown(x, y) = kUnknownLook;
  }
  board.CopyAreas(f.ScreenHold1, f.BoardLeft, f.BoardTop, areas);
  board.ForgetDamage();  // the restore itself leaves the board as the background
  overdrawn.Clear();
  if (!unshown.Fits(board.Width(), board.Height())) unshown.Reset(board.Width(), board.Height());
  unshown.Merge(restore);
}

// What the tick drew on the board since the last call: restored next tick,
// and shown this one.
platform::Damage TakeDrawn(platform::Surface& board) {
  const platform::Damage drawn = board.TakeDamage();
  overdrawn.Merge(drawn);
  unshown.Merge(drawn);
  return drawn;
}

void Present(platform::PictureBox& box) {
  TakeDrawn(box.Picture());
  if (GameForm::WholeBoardEachTick)
    box.Refresh();
  else
    box.Refresh(unshown.Rects());
  unshown.Clear();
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
  const int T = TileSize;
  platform::Surface& board = GameBox->Picture();
  core::LevelRecord& rec = core::LevelRec;

  // 1. The background, only where the board may differ from it: where the
  // last ticks drew, where other handlers drew on the board since, and where
  // the background itself changed. The hero standing still, and the glints
  // that stay where they are, are left as they are.
  if (WholeBoardEachTick) {
    board.ForgetDamage();
    overdrawn.Reset(board.Width(), board.Height());
    overdrawn.MarkAll();
  }

  // A cell whose item changed since it was drawn (its code, how it is drawn,
  // or its picture) is restored whole, and drawn again.
  {
    platform::Damage pictures = ItemHold.TakeDamage();
    pictures.Merge(MaskHold.TakeDamage());
    if (!overdrawn.Fits(board.Width(), board.Height()))
      overdrawn.Reset(board.Width(), board.Height());
    for (int x = 1; x <= 16; ++x)
      for (int y = 1; y <= 15; ++y) {
        ItemLook& shown = ItemShown(x, y);
        if (shown != ItemDrawn(*this, x, y) || pictures.Touches(T * (x - 1), T * (y - 1), T, T)) {
          overdrawn.Mark(BoardLeft + T * (x - 1), BoardTop + T * (y - 1), T, T);
          shown = kUnknownLook;
          ItemLeft(x, y) = false;
        }
      }
  }
  platform::Damage restore = RestoreNeeded(board, ScreenHold1, BoardLeft, BoardTop);
  std::vector<QRect> rects = restore.Rects();
  if (KeepGlints(*this, restore, rects)) rects = restore.Rects();
  const bool heroStays = HeroStays(*this, rects);
  if (hero.on && !heroStays) {
    restore.Merge(hero.blocks);
    rects = restore.Rects();
    hero.on = false;
  }
  for (GlintOnBoard& g : glints)
    if (g.on && AnyContains(rects, g.at)) g.on = false;  // the restore reaches it after all
  RestoreBackground(*this, restore, rects);

  // 2. The trapdoors, all in one shared state and width.
  if (LevelHasTrapdoors) {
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
  const platform::Damage doors = TakeDrawn(board);
  for (int x = 1; x <= 16; ++x) {
    for (int y = 1; y <= 15; ++y) {
      const int sx = T * (x - 1), sy = T * (y - 1);
      const int bx = BoardLeft + sx, by = BoardTop + sy;
      ItemLook& shown = ItemShown(x, y);
      const bool door = doors.Touches(bx, by, T, T);
      const ItemLook drawn = ItemDrawn(*this, x, y);
      if (shown == drawn && !door) continue;
      // What is left of an earlier item goes first (one restored in part, one
      // gone in this very tick through an open trapdoor), unless a trapdoor
      // was drawn on the cell just now.
      if (ItemLeft(x, y) && !door) {
        platform::BitBlt(board, bx, by, T, T, ScreenHold1, sx, sy, platform::SRCCOPY);
        ItemLeft(x, y) = false;
      }
      shown = drawn;
      if (drawn.None()) continue;
      ItemLeft(x, y) = true;
      const std::string c = rec.Objects(x, y);
      if (c[0] == 'C') {
        const int column = CrystalColumn(c);
        if (core::Effects[core::kCrystalSparkles] && column >= 0)
          platform::BitBlt(ItemHold, sx, sy, T, T, CrystalHold, column * T, GlintPhase * T,
                           platform::SRCCOPY);
        shown = kUnknownLook;  // it glints on: drawn again every tick
        platform::BitBlt(board, bx, by, T, T, ItemHold, sx, sy, platform::SRCCOPY);
      } else if (ObjectMasked(x, y)) {
        platform::BitBlt(board, bx, by, T, T, MaskHold, sx, sy, platform::SRCAND);
        platform::BitBlt(board, bx, by, T, T, ItemHold, sx, sy, platform::SRCPAINT);
      } else {
        platform::BitBlt(board, bx, by, T, T, ItemHold, sx, sy, platform::SRCCOPY);
      }
    }
  }

  unshown.Merge(board.TakeDamage());

  // 4. The moving objects: each reaches its next cell on that cell's corner.
  for (int k = 1; k <= MoverSlots; ++k) {
    if (!MoverActive[k]) continue;
    const int speed = MoverSpeed[k];
    switch (MoverDir[k]) {
      case kUp: {
        MoverPixY[k] = static_cast<int16_t>(MoverPixY[k] - speed);
        const int corner = BoardTop + T * (MoverY[k] - 2);
        if (MoverPixY[k] <= corner) {
          MoverPixY[k] = static_cast<int16_t>(corner);
          StepObject(k);
        }
        break;
      }
      case kDown: {
        MoverPixY[k] = static_cast<int16_t>(MoverPixY[k] + speed);
        const int corner = BoardTop + T * MoverY[k];
        if (MoverPixY[k] >= corner) {
          MoverPixY[k] = static_cast<int16_t>(corner);
          StepObject(k);
        }
        break;
      }
      case kLeft: {
        MoverPixX[k] = static_cast<int16_t>(MoverPixX[k] - speed);
        const int corner = BoardLeft + T * (MoverX[k] - 2);
        if (MoverPixX[k] <= corner) {
          MoverPixX[k] = static_cast<int16_t>(corner);
          StepObject(k);
        }
        break;
      }
      case kRight: {
        MoverPixX[k] = static_cast<int16_t>(MoverPixX[k] + speed);
        const int corner = BoardLeft + T * MoverX[k];
        if (MoverPixX[k] >= corner) {
          MoverPixX[k] = static_cast<int16_t>(corner);
          StepObject(k);
        }
        break;
      }
      default:
        break;
    }
    if (!IsLoaded()) return;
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

  // 5. Ripples on the water. What the tick drew before them is restored next
  // tick; the glints only where they move.
  {
    TakeDrawn(board);
    StepWaterRipples();
    DrawGlints(*this, board);
    unshown.Merge(board.TakeDamage());
  }

  // 6. The walking hero.
  const int heroHeight = Nearest(0.8 * T);
  if (!PlayerLost && !Shrinking && !Zapping && !Jumping) {
    StepPlayer();
    // The flood's wait inside the arrival may have let the screen close, or
    // the attempt end under its lose box: this tick then draws no more.
    if (!IsLoaded() || !MainTimer->Enabled()) return;
    if (!heroStays) {
      // He is drawn apart from the rest of the tick: what was drawn before
      // him is restored next tick, his own blocks only once he changes.
      TakeDrawn(board);
      // A tick that ran inside this one (the flood's wait) may have left him
      // drawn: that drawing is restored next tick.
      if (hero.on) overdrawn.Merge(hero.blocks);
      DrawHero(*this, board, PlayerPixX, PlayerPixY, T, heroHeight);
      hero.blocks = board.TakeDamage();
      unshown.Merge(hero.blocks);
      hero.on = true;
      hero.rect = HeroRect(*this);
      hero.frame = WalkFrame;
      hero.frameWidth = PlayerFrameWidth;
      hero.attempt = AttemptSerial;
    }
  }

  // 7. The shrinking hero, centred on his square.
  if (Shrinking) {
    const int s = ShrinkSize;
    const double d = (T - s) / 2.0;
    DrawHero(*this, board, Nearest(PlayerPixX + d), Nearest(PlayerPixY + d), s, s);
  }

  // 8. The zap: its marks go into the background and stay until the restart.
  if (Zapping) {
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

  // 9. The springboard flight: the hero grows, then shrinks back as he lands.
  if (Jumping) {
    DrawHero(*this, board, PlayerPixX + T - JumpSize, PlayerPixY + T - JumpSize, JumpSize,
             Nearest(0.8 * JumpSize));
    PlayerPixX = static_cast<int16_t>(Nearest(PlayerPixX + JumpDX));
    PlayerPixY = static_cast<int16_t>(Nearest(PlayerPixY + JumpDY));
    const double half = JumpLength / 2.0;
    const double g = T / half;
    if (JumpLeft > half)
      JumpSize = static_cast<int16_t>(Nearest(JumpSize + g));
    else
      JumpSize = static_cast<int16_t>(Nearest(JumpSize - g));
    --JumpLeft;
    if (JumpLeft <= 0) {
      PlayerX = JumpToX;
      PlayerY = JumpToY;
      PlayerPixX = static_cast<int16_t>(BoardLeft + T * (PlayerX - 1));
      PlayerPixY = static_cast<int16_t>(BoardTop + T * (PlayerY - 1));
      Jumping = false;
      CheckMove();
      if (!IsLoaded() || !MainTimer->Enabled()) return;
    }
  }

  // 10. The effect pools. A drowned hero's splash ending in the lose screen
  // ends the tick there, with nothing presented.
  const bool running = MainTimer->Enabled();
  StepEffectPools();
  if (!IsLoaded() || (running && !MainTimer->Enabled() && PlayerLost)) return;

  // 11. Show what this tick drew, and what it restored.
  Present(*GameBox);
}

}  // namespace play
