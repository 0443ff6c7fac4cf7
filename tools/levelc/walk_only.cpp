#include "tools/levelc/walk_only.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <string_view>

namespace tools {

namespace {

constexpr int kUp = 1, kRight = 2, kDown = 3, kLeft = 4;
constexpr int kDx[5] = {0, 0, 1, 0, -1};
constexpr int kDy[5] = {0, -1, 0, 1, 0};

bool In(const std::string& code, std::initializer_list<std::string_view> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool OnBoard(int x, int y) { return x >= 1 && x <= 16 && y >= 1 && y <= 15; }

bool IsObstacle(const std::string& c) {
  return In(c, {"BU", "CO", "SM", "TS", "BW"}) || c[0] == 'Z';
}
bool IsPushable(const std::string& c) {
  return In(c, {"WC", "BL", "RB", "SP", "BM", "CR", "CT", "CY", "CP"});
}
bool RefusesPush(const std::string& c) {
  return In(c, {"BU", "YB", "CO", "SM", "TS", "BW", "BT", "FB", "BB", "BL", "SP", "BM",
                "CR", "CT", "CY", "CP", "WC", "EX", "RB", "ZU", "ZD", "ZL", "ZR"});
}
bool StopsBeam(const std::string& c) {
  return In(c, {"BL", "BW", "SP", "RB", "BU", "CO", "MO", "SM", "TS", "CR", "CY", "CP", "CT",
                "BM"});
}
bool IsEmpty(const std::string& c) { return c == "  " || c == "--" || c == "PL"; }

bool IsWalkFloor(const std::string& t) {
  return In(t, {"G1", "G2", "G3", "G4", "G6", "G7", "G8", "G9", "GR", "GV", "GH", "ST", "WO",
                "RO", "SH", "FH", "BH", "IC"});
}

// The board as the walk sees it: before the flood, or after it.
struct Board {
  CodeGrid terrain;
  CodeGrid objects;
  std::array<std::array<bool, kGridRows>, kGridColumns> beam{};  // a zapper kills here

  void MarkBeams() {
    for (int x = 1; x <= 16; ++x)
      for (int y = 1; y <= 15; ++y) beam[x][y] = Zapped(x, y);
  }
  // Each scan runs outward from the cell, row 0 and column 0 included, and
  // ends at the first object that stops a beam.
  bool Zapped(int x, int y) const {
    struct Scan {
      int dx, dy;
      const char* zapper;  // the zapper that fires along this scan
    };
    static constexpr Scan kScans[] = {{0, -1, "ZD"}, {0, 1, "ZU"}, {-1, 0, "ZR"}, {1, 0, "ZL"}};
    for (const Scan& scan : kScans)
      for (int i = x, j = y; i >= 0 && i <= 16 && j >= 0 && j <= 15; i += scan.dx, j += scan.dy) {
        if (objects[i][j] == scan.zapper) return true;
        if (StopsBeam(objects[i][j])) break;
      }
    return false;
  }
};

// The exit shut, opened by the exit button, or opened by the flood.
enum Phase { kShut = 0, kOpen = 1, kFlooded = 2 };

struct State {
  int x, y, phase;
  auto operator<=>(const State&) const = default;
};

// Where one key press takes the hero: `moved` false when he stays put or the
// press leaves the walk (a push, a bubble, a floor or object the walk avoids,
// a beam); `won` when he is taken out by the open exit.
struct Outcome {
  bool moved = false;
  bool won = false;
  State to{};
};

Outcome Press(const std::array<Board, 3>& boards, State s, int d) {
  Outcome out;
  int x = s.x, y = s.y, phase = s.phase;
  for (;;) {
    const Board& b = boards[phase];
    const int nx = x + kDx[d], ny = y + kDy[d];
    if (!OnBoard(nx, ny)) break;  // the board's edge stops him
    const std::string& next = b.objects[nx][ny];
    if (IsObstacle(next)) break;
    if (IsPushable(next)) {
      const int bx = nx + kDx[d], by = ny + kDy[d];
      const bool refused = !OnBoard(bx, by) ||
                           (b.terrain[bx][by] == "SA" && next != "RB") ||
                           RefusesPush(b.objects[bx][by]);
      if (!refused) return Outcome{};  // that would be a push
      break;
    }
    if (!IsEmpty(next) && !In(next, {"BT", "FB", "EX"})) return Outcome{};
    if (!IsWalkFloor(b.terrain[nx][ny])) return Outcome{};
    x = nx;
    y = ny;
    if (next == "BT" && phase == kShut) phase = kOpen;
    if (next == "FB") phase = kFlooded;
    const Board& now = boards[phase];
    if (now.beam[x][y]) return Outcome{};
    if (next == "EX" && phase != kShut) {
      out.won = true;
      break;
    }
    if (now.terrain[x][y] != "IC") break;  // a slide ends one cell past the ice
  }
  out.to = State{x, y, phase};
  out.moved = out.won || out.to != s;
  return out;
}

}  // namespace

WalkOnlyWin FindWalkOnlyWin(const LevelSource& level) {
  std::array<Board, 3> boards;
  boards[kShut].terrain = level.terrain;
  boards[kShut].objects = level.objects;
  boards[kShut].MarkBeams();
  boards[kOpen] = boards[kShut];
  Board& flooded = boards[kFlooded];
  flooded = boards[kShut];
  for (int x = 1; x <= 16; ++x)
    for (int y = 1; y <= 15; ++y) {
      if (flooded.terrain[x][y] != "RO" || In(flooded.objects[x][y], {"EX", "FB"})) continue;
      flooded.terrain[x][y] = flooded.objects[x][y] == "WC" ? "WO" : "WA";
      flooded.objects[x][y] = "  ";
    }
  flooded.MarkBeams();

  WalkOnlyWin result;
  State start{0, 0, kShut};
  for (int x = 1; x <= 16; ++x)
    for (int y = 1; y <= 15; ++y)
      if (level.objects[x][y] == "PL") start = State{x, y, kShut};
  if (start.x == 0) return result;

  struct Visit {
    State from;
    int dir;
  };
  std::map<State, Visit> cameFrom{{start, Visit{start, 0}}};  // every state reached, and how
  std::deque<State> queue{start};
  auto routeTo = [&](State s, int lastDir) {
    std::vector<SolutionStep> route;
    route.push_back(SolutionStep{SolutionStep::Kind::Key, lastDir, 0});
    while (s != start) {
      const Visit& v = cameFrom.at(s);
      route.push_back(SolutionStep{SolutionStep::Kind::Key, v.dir, 0});
      s = v.from;
    }
    std::reverse(route.begin(), route.end());
    return route;
  };
  while (!queue.empty()) {
    const State s = queue.front();
    queue.pop_front();
    for (int d : {kUp, kDown, kRight, kLeft}) {
      const Outcome o = Press(boards, s, d);
      if (!o.moved) continue;
      if (o.won) {
        result.found = true;
        result.route = routeTo(s, d);
        return result;
      }
      if (!cameFrom.emplace(o.to, Visit{s, d}).second) continue;
      queue.push_back(o.to);
    }
  }
  return result;
}

std::string FormatRoute(const std::vector<SolutionStep>& route) {
  static constexpr char kLetters[5] = {'?', 'U', 'R', 'D', 'L'};
  std::string text;
  for (size_t i = 0; i < route.size();) {
    size_t j = i;
    while (j < route.size() && route[j].direction == route[i].direction) ++j;
    if (!text.empty()) text += ' ';
    text += kLetters[route[i].direction];
    if (j - i > 1) text += std::to_string(j - i);
    i = j;
  }
  return text;
}

}  // namespace tools
