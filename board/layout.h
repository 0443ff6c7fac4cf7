#pragma once
// Where the puzzle screen puts its board: the side of a cell and the board's
// place, from the window's inner size.
namespace board {

inline constexpr int kPanelWidth = 129;  // the side panel at the right edge

struct BoardGeometry {
  int tileSize = 0;
  int boardTop = 0;
  int boardLeft = 0;
  // The gold frame's top-left corner: half a tile out from the board.
  int frameTop = 0;
  int frameLeft = 0;
};

// The board is 16 x 15 cells, centred vertically and in the space left of
// the side panel. Wider windows than 800 take one pixel more per cell.
BoardGeometry LayOutBoard(int innerWidth, int innerHeight);

}  // namespace board
