#pragma once
// A small level board for the level checks' cases, laid from the top-left
// corner; the rest of the board is water with no objects. Rows are codes
// separated by blanks; ".." is an empty object cell.
#include <string>
#include <vector>

#include "tools/levelc/level_source.h"

namespace zltest {

inline tools::LevelSource SmallBoard(const std::vector<std::string>& terrain,
                                     const std::vector<std::string>& objects,
                                     const std::string& option = "") {
  tools::LevelSource level;
  for (int x = 1; x <= 16; ++x)
    for (int y = 1; y <= 15; ++y) level.terrain[x][y] = "WA";
  auto lay = [](const std::vector<std::string>& rows, tools::CodeGrid& grid, bool isObjects) {
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; 3 * c < rows[r].size(); ++c) {
        const std::string code = rows[r].substr(3 * c, 2);
        grid[c + 1][r + 1] = isObjects && code == ".." ? "  " : code;
      }
  };
  lay(terrain, level.terrain, false);
  lay(objects, level.objects, true);
  level.option = option;
  return level;
}

}  // namespace zltest
