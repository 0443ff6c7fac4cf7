/*
 * Derives the cell side from the inner height, then centres the board in the width left of the
 * side panel, with the frame half a tile further out.
 */
#include "board/layout.h"

#include "platform/basic.h"

namespace board {

BoardGeometry LayOutBoard(int innerWidth, int innerHeight) {
  BoardGeometry g;
  // Height 900 gives 56.25, truncated plus one is 57; the other branch rounds 600 / 16 = 37.5 to
  // even, giving 38.
  if (innerWidth > 800)
    g.tileSize = static_cast<int>(platform::Int(innerHeight / 16.0)) + 1;
  else
    g.tileSize = static_cast<int>(platform::RoundHalfEven(innerHeight / 16.0));
  const int panelLeft = innerWidth - kPanelWidth;
  g.boardTop = static_cast<int>(platform::RoundHalfEven((innerHeight - 15.0 * g.tileSize) / 2.0));
  g.boardLeft = static_cast<int>(platform::RoundHalfEven((panelLeft - 16.0 * g.tileSize) / 2.0));
  g.frameTop = static_cast<int>(platform::RoundHalfEven(g.boardTop - g.tileSize / 2.0));
  g.frameLeft = static_cast<int>(platform::RoundHalfEven(g.boardLeft - g.tileSize / 2.0));
  return g;
}

}  // namespace board
