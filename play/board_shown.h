#pragma once
// What the board shows, as the play loop keeps track of it from one tick to
// the next so that each tick restores and shows only what changed. The
// screen owns it and starts it afresh at every load.
#include <QPoint>
#include <QRect>
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/surface.h"

namespace play {

// What a cell of the board shows over the background of its item: the
// item's code and how it is drawn, none, or unknown where the board may show
// anything else there (a restore, a sprite over it).
struct BoardItemLook {
  enum How : char { kNone, kMasked, kCopied, kUnknown };
  How how = kNone;
  char code[2] = {' ', ' '};
  bool None() const { return how == kNone; }
  bool operator==(const BoardItemLook&) const = default;
};

struct BoardShown {
  using ItemLook = BoardItemLook;
  static constexpr ItemLook kUnknownLook{ItemLook::kUnknown};

  // The hero as an earlier tick drew him, left on the board while he stands
  // still: where and with which frame, in which attempt, and the blocks his
  // drawing covers. Those blocks stay out of `overdrawn` while he is there.
  struct Hero {
    bool on = false;
    QRect rect;
    int frame = 0, frameWidth = 0;
    uint32_t attempt = 0;
    platform::Damage blocks;
  };

  // A glint an earlier tick set on the board and left there: while its pixel
  // is on the board with no restore over it since, and where.
  struct Glint {
    bool on = false;
    QPoint at;
  };

  // Where the board may differ from the background (drawn on by the ticks
  // since their restore), and what changed on it since it was last shown.
  platform::Damage overdrawn, unshown;
  std::array<ItemLook, 16 * 15> items{};
  // Where an item drawn on a cell may still be on the board in part.
  std::array<bool, 16 * 15> itemLeft{};
  Hero hero;
  std::array<Glint, 16 * 15> glints{};

  ItemLook& Item(int x, int y) { return items[Index(x, y)]; }
  bool& ItemLeft(int x, int y) { return itemLeft[Index(x, y)]; }
  Glint& GlintAt(int x, int y) { return glints[Index(x, y)]; }

  // Nothing known on a board of this size: no item, hero or glint drawn.
  void Reset(int width, int height) {
    *this = BoardShown();
    overdrawn.Reset(width, height);
    unshown.Reset(width, height);
  }

 private:
  static size_t Index(int x, int y) { return static_cast<size_t>((y - 1) * 16 + x - 1); }
};

}  // namespace play
