/*
 * Searches a level breadth first over a rule model of the puzzle, and replays stored solutions
 * against the same model. Model turns the level's two code layers into small ids on a Board and
 * plays one key press at a time, reporting whether the hero came to rest, slid on, won, was lost,
 * or touched something the forbid list excludes. SearchLevel encodes each reached Board as its
 * differences from the start, keeps every key once in a StateStore, and expands states in the
 * order they were found, so the first win needs the fewest key presses. With keepGraph it goes on
 * to collect the move graph and counts the pushes that leave the winnable states.
 */
#include "tools/levelc/search.h"

#include "core/codes.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string_view>
#include <unordered_set>

namespace tools {

namespace {

// A wait at least this long holds an open spell of the trapdoors, whose
// beat is two seconds shut, two seconds opening, open and closing.
constexpr int kDoorsOpenWait = 2500;

// Directions 1 to 4 index kDx and kDy; index 0 is a zero offset, and y grows downward, so kUp
// steps to y - 1.
constexpr int kUp = 1, kRight = 2, kDown = 3, kLeft = 4;
constexpr int kDx[5] = {0, 0, 1, 0, -1};
constexpr int kDy[5] = {0, -1, 0, 1, 0};

// Every code either layer may hold, as a small number; anything else reads
// as kOther, an inert object.
constexpr std::string_view kCodes[] = {
    "  ", "WA", "G1", "G2", "G3", "G4", "G6", "G7", "G8", "G9", "GR", "GV", "GH", "ST",
    "SA", "IC", "P5", "WO", "CS", "CW", "TR", "SH", "FH", "SB", "BH", "RO", "P1", "P2",
    "P3", "P4", "P6", "P7", "P8", "P9", "CF", "PL", "EX", "BT", "FB", "BB", "BW", "CO",
    "SM", "TS", "BU", "ZU", "ZD", "ZL", "ZR", "WC", "BL", "CR", "CT", "CY", "CP", "RB",
    "YB", "SP", "BM", "MR", "PS", "HS", "FS", "MO", "??"};
constexpr std::size_t kCodeCount = sizeof kCodes / sizeof kCodes[0];

// A linear scan of kCodes, usable at compile time, so each constant below is its code's position
// in the table; a code not in the table gives 0xFF.
constexpr uint8_t Id(std::string_view code) {
  for (uint8_t i = 0; i < kCodeCount; ++i)
    if (kCodes[i] == code) return i;
  return 0xFF;
}

constexpr uint8_t kEmpty = Id("  "), kOther = Id("??");
constexpr uint8_t kWA = Id("WA"), kSA = Id("SA"), kIC = Id("IC"), kP5 = Id("P5"), kWO = Id("WO"),
                  kCS = Id("CS"), kCW = Id("CW"), kTR = Id("TR"), kSH = Id("SH"), kFH = Id("FH"),
                  kSB = Id("SB"), kBH = Id("BH"), kRO = Id("RO");
constexpr uint8_t kPL = Id("PL"), kEX = Id("EX"), kBT = Id("BT"), kFB = Id("FB"), kBB = Id("BB"),
                  kTS = Id("TS"), kZU = Id("ZU"), kZD = Id("ZD"), kZL = Id("ZL"), kZR = Id("ZR"),
                  kWC = Id("WC"), kBL = Id("BL"), kCR = Id("CR"), kCT = Id("CT"), kCY = Id("CY"),
                  kCP = Id("CP"), kRB = Id("RB"), kYB = Id("YB"), kSP = Id("SP"), kBM = Id("BM");

// Blank ("--" or empty) reads as kEmpty and any code outside kCodes as kOther, so every id stored
// on a Board is below kCodeCount.
uint8_t CodeId(const std::string& code) {
  if (code == "--" || code.empty()) return kEmpty;
  const uint8_t id = Id(code);
  return id == 0xFF ? kOther : id;
}

std::string_view CodeName(uint8_t id) { return id < kCodeCount ? kCodes[id] : "??"; }

bool IsCrystal(uint8_t c) { return c == kCR || c == kCT || c == kCY || c == kCP; }
// True for any floor whose code begins with P, the open pit P5 among them.
bool IsPitFloor(uint8_t t) { return CodeName(t)[0] == 'P'; }

// What each object code does, from the game's own tables.
struct Classes {
  // Each table is indexed by code id; the empty and kOther entries stay false, so an unknown
  // object neither blocks, moves, stops a beam nor stops a slide.
  std::array<bool, 256> obstacle{}, pushable{}, refuses{}, stopsBeam{}, stopsSlide{};
  Classes() {
    for (int i = 0; i < 256; ++i) {
      const std::string_view c = CodeName(static_cast<uint8_t>(i));
      if (c == "  " || c == "??") continue;
      obstacle[i] = core::object::IsObstacle(c);
      pushable[i] = core::object::IsPushable(c);
      refuses[i] = core::object::RefusesPush(c);
      stopsBeam[i] = core::object::StopsBeam(c);
    }
    // What a sliding or rolling object comes to rest against.
    for (std::string_view c : {"BL", "BM", "RB", "CO", "SM", "BW", "EX", "ZU", "ZD", "ZL", "ZR",
                               "BT", "FB", "BB", "SP", "CR", "CY", "CT", "CP", "BU", "TS", "YB"})
      stopsSlide[Id(c)] = true;
  }
};

const Classes& Class() {
  // Built once on first use; C++ initializes a function-local static once even when several
  // searches run on threads at the same time.
  static const Classes classes;
  return classes;
}

// The playable cells are columns 1 to 16 and rows 1 to 15; the constructor fills every other cell
// of the arrays with kEmpty.
bool OnBoard(int x, int y) { return x >= 1 && x <= 16 && y >= 1 && y <= 15; }

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

struct Board {
  uint8_t t[kGridColumns][kGridRows] = {};
  uint8_t o[kGridColumns][kGridRows] = {};
  int8_t hx = 1, hy = 1;
  // Flags that change later presses: bouncing makes the next press a springboard throw, bombsFired
  // keeps the bombs from firing twice, flooded keeps the flood from running twice.
  bool exitOpen = false, flooded = false, bombsFired = false, bouncing = false;
  // The bubbles still to pop before the remaining ones turn to TS; see Pop.
  int16_t bubbles = 0;
};

// Go: he moves on, sliding; Rest: he has stopped, a state to keep; Won and Lost end the play;
// Refused: the move would use something forbidden or open the doors under him, and the search
// drops it.
enum class Step { Go, Rest, Won, Lost, Refused };

// The rules, and what the win may not use.
class Model {
 public:
  explicit Model(const LevelSource& level, const std::vector<std::string>& forbid) {
    bool hero = false;
    bool bubbles = false;
    for (int x = 0; x < kGridColumns; ++x)
      for (int y = 0; y < kGridRows; ++y) {
        const bool cell = OnBoard(x, y);
        start_.t[x][y] = cell ? CodeId(level.terrain[x][y]) : kEmpty;
        start_.o[x][y] = cell ? CodeId(level.objects[x][y]) : kEmpty;
        const uint8_t o = start_.o[x][y];
        if (o == kPL && !hero) {  // the left-most, then top-most start
          hero = true;
          start_.hx = static_cast<int8_t>(x);
          start_.hy = static_cast<int8_t>(y);
        }
        // What the level needs at all: without zappers every beam scan is skipped, without
        // trapdoors only four actions are tried per state.
        if (o == kZU || o == kZD || o == kZL || o == kZR) zappers_ = true;
        if (o == kYB) bubbles = true;
        if (start_.t[x][y] == kTR) trapdoors_ = true;
        // trap_ keeps the door cells as they were at the start, because an open press turns their
        // floor into pit and back.
        trap_[x][y] = start_.t[x][y] == kTR;
      }
    if (bubbles) start_.bubbles = BubbleCount(level.option);
    // Lights can be forbidden only when the level's option, trimmed, is exactly Lights; elsewhere
    // forbidding it changes nothing.
    const bool lightsOut = Trim(level.option) == "Lights";
    for (const std::string& code : forbid) {
      if (code == "Lights") forbidDark_ = lightsOut;
      const uint8_t id = CodeId(code);
      // A code that is both a terrain and an object code is forbidden in both layers.
      if (IsTerrainCode(code)) forbidFloor_[id] = true;
      if (IsObjectCode(code)) forbidObject_[id] = true;
    }
    // A forbidden zapper's beam as the fixed obstacles alone stop it.
    for (int x = 1; x <= 16; ++x)
      for (int y = 1; y <= 15; ++y) {
        const uint8_t z = start_.o[x][y];
        if (!forbidObject_[z]) continue;
        int d = z == kZU ? kUp : z == kZD ? kDown : z == kZL ? kLeft : z == kZR ? kRight : 0;
        if (d == 0) continue;
        for (int i = x + kDx[d], j = y + kDy[d]; OnBoard(i, j); i += kDx[d], j += kDy[d]) {
          const uint8_t c = start_.o[i][j];
          // Pushable beam-stoppers do not end the shield, since they may be pushed out of the
          // beam; Arrive refuses every cell shielded_ marks.
          if (Class().stopsBeam[c] && !Class().pushable[c]) break;
          shielded_[i][j] = true;
        }
      }
  }

  const Board& Start() const { return start_; }

  // Whether anything may open the exit: a button or flood button on the
  // board that the win may use.
  bool ExitMayOpen() const {
    for (int x = 1; x <= 16; ++x)
      for (int y = 1; y <= 15; ++y) {
        const uint8_t o = start_.o[x][y];
        if ((o == kBT || o == kFB) && !forbidObject_[o]) return true;
      }
    return false;
  }

  // The doors open once: what stands on them falls. False when the hero
  // stands on one.
  bool LetDoorsOpen(Board& b) const {
    if (trap_[b.hx][b.hy]) return false;
    for (int x = 1; x <= 16; ++x)
      for (int y = 1; y <= 15; ++y)
        if (trap_[x][y]) b.o[x][y] = kEmpty;
    return true;
  }
  bool HasTrapdoors() const { return trapdoors_; }

  // One key press in direction d, the doors open or shut, until all is at
  // rest. pushed: whether the hero pushed anything.
  Step Press(Board& b, int d, bool doorsOpen, bool& pushed) const {
    pushed = false;
    // Once the exit is open, the press is played on the board and then compared with a copy: any
    // change to either layer, the bombs or the flood refuses it, while the hero may still move and
    // win.
    if (forbidDark_ && b.exitOpen) {
      // In the dark he may only walk: nothing on the board may change.
      const Board before = b;
      const Step s = PressLit(b, d, doorsOpen, pushed);
      if (std::memcmp(before.t, b.t, sizeof b.t) != 0 || std::memcmp(before.o, b.o, sizeof b.o) != 0 ||
          before.bombsFired != b.bombsFired || before.flooded != b.flooded)
        return Step::Refused;
      return s;
    }
    return PressLit(b, d, doorsOpen, pushed);
  }

  // With the doors open for this press, everything on the trapdoors falls first and their floor is
  // the pit P5 while he walks, so stepping onto one loses and an object pushed there vanishes (see
  // Push); afterwards the door cells still P5 become trapdoors again.
  Step PressLit(Board& b, int d, bool doorsOpen, bool& pushed) const {
    if (doorsOpen) {
      if (!LetDoorsOpen(b)) return Step::Refused;
      for (int x = 1; x <= 16; ++x)
        for (int y = 1; y <= 15; ++y)
          if (trap_[x][y]) b.t[x][y] = kP5;
    }
    const Step s = PressShut(b, d, pushed);
    if (doorsOpen)
      for (int x = 1; x <= 16; ++x)
        for (int y = 1; y <= 15; ++y)
          if (trap_[x][y] && b.t[x][y] == kP5) b.t[x][y] = kTR;
    return s;
  }

 private:
  // Reads the option with its spaces removed as a number, rounded to the nearest whole and clamped
  // to int16; text that is no number reads as 0. Example: " 1 2" reads as 12.
  static int16_t BubbleCount(const std::string& option) {
    std::string text;
    for (char c : option)
      if (c != ' ') text += c;
    const double v = std::strtod(text.c_str(), nullptr);
    const double r = std::nearbyint(v);
    return static_cast<int16_t>(std::clamp<double>(r, INT16_MIN, INT16_MAX));
  }

  // Door cells report TR even while an open press has made them pit, so forbidding TR covers them
  // either way.
  uint8_t FloorCode(const Board& b, int x, int y) const {
    return trap_[x][y] ? kTR : b.t[x][y];
  }

  Step PressShut(Board& b, int d, bool& pushed) const {
    // A bounce from an earlier press spends this press on a throw in the newly pressed direction.
    if (b.bouncing) {
      b.bouncing = false;
      return Launch(b, d);
    }
    // The key press runs the rules of his own cell first.
    bool sliding = false;
    // Any outcome of his own cell other than Go ends the press there; only Go lets the held step
    // begin.
    Step s = CellRules(b, d, sliding, false);
    if (s != Step::Go) return s == Step::Rest ? Step::Rest : s;
    return Walk(b, d, true, pushed);
  }

  // Looks outward from his cell, the cell itself included, in each of the four directions for a
  // zapper facing back at him; the first object that stops beams ends that look. Row and column 0
  // are scanned too.
  bool InBeam(const Board& b, int x, int y) const {
    if (!zappers_) return false;
    struct Scan {
      int dx, dy;
      uint8_t zapper;
    };
    const Scan scans[] = {{0, -1, kZD}, {0, 1, kZU}, {-1, 0, kZR}, {1, 0, kZL}};
    for (const Scan& s : scans)
      for (int i = x, j = y; i >= 0 && i <= 16 && j >= 0 && j <= 15; i += s.dx, j += s.dy) {
        const uint8_t c = b.o[i][j];
        if (c == s.zapper) return true;
        if (Class().stopsBeam[c]) break;
      }
    return false;
  }

  // The count falls by one per pop and stops at INT16_MIN; only the pop that brings it to exactly
  // zero turns every remaining YB into TS. Example: with 2 left, the first pop leaves 1 and the
  // second turns the rest.
  void Pop(Board& b, int x, int y) const {
    b.o[x][y] = kEmpty;
    if (b.bubbles > INT16_MIN) --b.bubbles;
    if (b.bubbles != 0) return;
    for (int i = 1; i <= 16; ++i)
      for (int j = 1; j <= 15; ++j)
        if (b.o[i][j] == kYB) b.o[i][j] = kTS;
  }

  // Runs once: every RO floor cell not holding the exit or a flood button becomes water, or WO
  // where a WC crate stood, its object is cleared, and the exit opens.
  void Flood(Board& b) const {
    if (b.flooded) return;
    b.flooded = true;
    for (int x = 1; x <= 16; ++x)
      for (int y = 1; y <= 15; ++y) {
        if (b.t[x][y] != kRO || b.o[x][y] == kEX || b.o[x][y] == kFB) continue;
        b.t[x][y] = b.o[x][y] == kWC ? kWO : kWA;
        b.o[x][y] = kEmpty;
      }
    b.exitOpen = true;
  }

  // Whether the hero survives the blast.
  bool FireBombs(Board& b) const {
    static constexpr int kAx[8] = {-1, -1, -1, 1, 1, 1, 0, 0};
    static constexpr int kAy[8] = {0, 1, -1, 0, 1, -1, -1, 1};
    bool hit[kGridColumns][kGridRows] = {};
    bool alive = true;
    // First pass: around each bomb, WC crates and empty CW or WO floors are cleared and marked
    // hit, as is the bomb's own cell; separately every BH floor holding a crate or nothing is
    // cleared and marked hit.
    for (int x = 1; x <= 16; ++x)
      for (int y = 1; y <= 15; ++y) {
        if (b.o[x][y] == kBM) {
          for (int i = 0; i < 8; ++i) {
            const int nx = x + kAx[i], ny = y + kAy[i];
            if (!OnBoard(nx, ny)) continue;
            const uint8_t obj = b.o[nx][ny], floor = b.t[nx][ny];
            if (obj == kWC || (obj == kEmpty && (floor == kCW || floor == kWO))) {
              b.o[nx][ny] = kEmpty;
              hit[nx][ny] = true;
            }
            if (b.hx == nx && b.hy == ny) alive = false;
          }
          hit[x][y] = true;
        }
        const uint8_t obj = b.o[x][y];
        if (b.t[x][y] == kBH && (obj == kWC || obj == kEmpty)) {
          hit[x][y] = true;
          b.o[x][y] = kEmpty;
        }
      }
    // Second pass removes every bomb and kills him if he stands on one or in any of the eight
    // cells around it.
    for (int x = 1; x <= 16; ++x)
      for (int y = 1; y <= 15; ++y)
        if (b.o[x][y] == kBM) {
          b.o[x][y] = kEmpty;
          if (std::abs(b.hx - x) < 2 && std::abs(b.hy - y) < 2) alive = false;
        }
    // Third pass turns hit CW and WO floors into water and hit BH floors into SH.
    for (int x = 1; x <= 16; ++x)
      for (int y = 1; y <= 15; ++y) {
        if (!hit[x][y]) continue;
        if (b.t[x][y] == kCW || b.t[x][y] == kWO) b.t[x][y] = kWA;
        if (b.t[x][y] == kBH) b.t[x][y] = kSH;
      }
    return alive;
  }

  // The rules of the hero's cell as he arrives (or presses a key), up to
  // the open exit. Go: the step decision follows; Rest: he is thrown into a
  // bounce in place.
  Step CellRules(Board& b, int facing, bool& sliding, bool trail) const {
    // The triggers run before the losing checks and the exit check before the springboard, so a
    // cell's button, flood, bombs and bubble take effect first, and a springboard under the open
    // exit still wins. trail skips the beam check.
    const int x = b.hx, y = b.hy;
    bool launched = false;
    if (b.t[x][y] == kSB) launched = true;
    if (b.o[x][y] == kBT) b.exitOpen = true;
    if (b.o[x][y] == kFB) Flood(b);
    if (b.o[x][y] == kBB && !b.bombsFired) {
      b.bombsFired = true;
      if (!FireBombs(b)) return Step::Lost;
    }
    if (b.o[x][y] == kYB) Pop(b, x, y);
    if (b.t[x][y] == kP5 || b.t[x][y] == kWA) return Step::Lost;
    if (b.t[x][y] != kIC) sliding = false;
    if (!trail && InBeam(b, x, y)) return Step::Lost;
    if (b.o[x][y] == kEX && b.exitOpen) return Step::Won;
    if (launched) return Launch(b, facing);
    return Step::Go;
  }

  // A springboard throw the way he faces, and his landing.
  Step Launch(Board& b, int d) const {
    const int x = b.hx, y = b.hy;
    // He lands two cells ahead when that cell is empty or holds EX, BT, BB, FB or a bubble; else
    // one ahead on the same objects but not a bubble; else he bounces in place and the next press
    // throws again.
    const auto landsOn = [&](int i, int j, bool bubbleToo) {
      const uint8_t o = b.o[i][j];
      return o == kEmpty || o == kEX || o == kBT || o == kBB || o == kFB ||
             (bubbleToo && o == kYB);
    };
    int cells = 0;
    if (OnBoard(x + 2 * kDx[d], y + 2 * kDy[d]) && landsOn(x + 2 * kDx[d], y + 2 * kDy[d], true))
      cells = 2;
    else if (OnBoard(x + kDx[d], y + kDy[d]) && landsOn(x + kDx[d], y + kDy[d], false))
      cells = 1;
    if (cells == 0) {
      b.bouncing = true;
      return Step::Rest;
    }
    b.hx = static_cast<int8_t>(x + cells * kDx[d]);
    b.hy = static_cast<int8_t>(y + cells * kDy[d]);
    bool sliding = false;
    return Arrive(b, d, sliding, false);
  }

  // The hero has come to a cell. Go: he slides on; Rest: he stops here.
  Step Arrive(Board& b, int d, bool& sliding, bool trail) const {
    const int x = b.hx, y = b.hy;
    // He may not stand on a forbidden floor, a forbidden object or a cell a forbidden zapper's
    // beam crosses; then his cell's rules decide, and Go becomes Rest unless a slide carries him
    // on.
    if (forbidFloor_[FloorCode(b, x, y)] || shielded_[x][y]) return Step::Refused;
    if (b.o[x][y] != kEmpty && forbidObject_[b.o[x][y]]) return Step::Refused;
    const Step s = CellRules(b, d, sliding, trail);
    if (s != Step::Go) return s;
    return sliding ? Step::Go : Step::Rest;
  }

  // The walk of one key press from where he stands: held for the first
  // step, then sliding while the ice carries him.
  Step Walk(Board& b, int d, bool held, bool& pushed) const {
    // Each round moves him one cell. Example: pressing right with ice one cell ahead and plain
    // floor after it, the held step onto the ice sets sliding and Arrive returns Go; the next
    // round carries him onto the plain floor, where the cell rules end the slide and Arrive
    // returns Rest.
    bool sliding = false;
    for (;;) {
      const int x = b.hx, y = b.hy;
      const int nx = x + kDx[d], ny = y + kDy[d];
      if (!(held || sliding)) return Step::Rest;
      if (!OnBoard(nx, ny)) return Step::Rest;  // the board's edge
      uint8_t next = b.o[nx][ny];
      // An obstacle stops him where he stands; a slide that ends against a forbidden obstacle is
      // refused, as the stop uses it.
      if (Class().obstacle[next]) return sliding && forbidObject_[next] ? Step::Refused : Step::Rest;
      if (next == kYB) {
        if (forbidObject_[kYB]) return Step::Refused;
        Pop(b, nx, ny);
      }
      // sliding is taken before this cell's floor is looked at: entering ice starts a slide, and
      // only Arrive's cell rules end one, on a floor that is not ice.
      bool slideOn = sliding || b.t[nx][ny] == kIC;
      next = b.o[nx][ny];
      bool trail = false;
      if (Class().pushable[next]) {
        slideOn = false;
        const int bx = nx + kDx[d], by = ny + kDy[d];
        // The push is refused when the cell beyond is off the board, holds an object that refuses
        // pushes, or is SA floor for anything but the boulder RB; a refused push against a
        // forbidden object while sliding refuses the move.
        const bool refused = !OnBoard(bx, by) || (b.t[bx][by] == kSA && next != kRB) ||
                             Class().refuses[b.o[bx][by]];
        if (refused) return sliding && forbidObject_[next] ? Step::Refused : Step::Rest;
        if (forbidObject_[next]) return Step::Refused;
        int distance = 0;
        if (!Push(b, nx, ny, d, distance)) return Step::Refused;
        pushed = true;
        // A push ends a slide where it stands: only the key's own step
        // follows the pushed object.
        if (!held) return Step::Rest;
        // A push that carried the object two or more cells lets him follow without the beam check
        // on arrival.
        trail = distance >= 2;
      }
      // The floor he leaves gives way when it is cracked.
      if (b.t[x][y] == kCW) b.t[x][y] = kWA;
      else if (b.t[x][y] == kCS) b.t[x][y] = kP5;
      b.hx = static_cast<int8_t>(nx);
      b.hy = static_cast<int8_t>(ny);
      held = false;
      sliding = slideOn;
      const Step s = Arrive(b, d, sliding, trail);
      if (s != Step::Go) return s;
    }
  }

  // The push of the object at (px, py) in direction d, to its rest. False
  // when it would use something forbidden.
  bool Push(Board& b, int px, int py, int d, int& distance) const {
    // First the stop cell: a boulder RB, or anything whose first cell ahead is ice, slides;
    // anything else moves one cell.
    const int dx = kDx[d], dy = kDy[d];
    const uint8_t kind = b.o[px][py];
    const bool boulder = kind == kRB;
    const bool crystal = IsCrystal(kind);
    int cx = px + dx, cy = py + dy;
    const bool onIce = b.t[cx][cy] == kIC;
    if (boulder || onIce) {
      // WC, SP and BM stop before a crate; other sliders go on into it and crush it.
      const bool stoppedByCrate = kind == kWC || kind == kSP || kind == kBM;
      // Each round looks at the next cell's object and the current cell's floor: it stops before a
      // blocking object (refused if forbidden), beside a crystal of its own kind on either flank,
      // off the ice unless a boulder, on a pit or water, or, for a boulder, on SH.
      while (OnBoard(cx + dx, cy + dy)) {
        const uint8_t next = b.o[cx + dx][cy + dy];
        const uint8_t floor = b.t[cx][cy];
        if (Class().stopsSlide[next]) {
          if (forbidObject_[next]) return false;
          break;
        }
        if (next == kWC && stoppedByCrate) {
          if (forbidObject_[kWC]) return false;
          break;
        }
        if (crystal) {
          // The flanks lie across the motion: moving along y it checks x - 1 and x + 1, moving
          // along x it checks y - 1 and y + 1.
          const int sx = dy != 0 ? 1 : 0, sy = dx != 0 ? 1 : 0;
          bool beside = false;
          for (int side : {-1, 1}) {
            const int bx = cx + side * sx, by = cy + side * sy;
            if (OnBoard(bx, by) && b.o[bx][by] == kind) beside = true;
          }
          if (beside) break;
        }
        if (!boulder && floor != kIC) break;
        if (IsPitFloor(floor) || floor == kWA) break;
        if (boulder && floor == kSH) break;
        cx += dx;
        cy += dy;
      }
    }
    // Cell by cell to its stop cell.
    int x = px, y = py;
    b.o[px][py] = kEmpty;
    for (;;) {
      const int nx = x + dx, ny = y + dy;
      if (forbidFloor_[FloorCode(b, nx, ny)]) return false;
      // Its trail is left empty: a crate on the way was crushed (a boulder
      // crushes any, a crystal or block one it slides into from the ice).
      if (b.o[nx][ny] == kWC && forbidObject_[kWC]) return false;
      b.o[nx][ny] = kEmpty;
      // Each cell it leaves cracks as under the hero: CW to water, CS to pit. Example: pushed
      // right from (5,4) over ice at (6,4) and (7,4) onto plain floor at (8,4), it stops at (8,4)
      // with distance 3.
      if (b.t[x][y] == kCW) b.t[x][y] = kWA;
      else if (b.t[x][y] == kCS) b.t[x][y] = kP5;
      x = nx;
      y = ny;
      ++distance;
      if (x == cx && y == cy) break;
    }
    // Where it comes to rest: water swallows it, a WC crate turning into WO floor; a pit swallows
    // it; SH is filled by RB, SP or BM, each into its own floor; otherwise it stays there.
    const uint8_t floor = b.t[x][y];
    if (floor == kWA) {
      if (kind == kWC) b.t[x][y] = kWO;
      return true;
    }
    if (floor == kP5) return true;
    if (floor == kSH && (kind == kRB || kind == kSP || kind == kBM)) {
      b.t[x][y] = kind == kRB ? kFH : kind == kSP ? kSB : kBH;
      return true;
    }
    b.o[x][y] = kind;
    // A crystal landing next to crystals of its own kind removes them and itself; this match looks
    // at all four sides.
    if (crystal) {
      bool matched = false;
      const int around[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
      for (const auto& a : around) {
        const int i = x + a[0], j = y + a[1];
        if (OnBoard(i, j) && b.o[i][j] == kind) {
          matched = true;
          b.o[i][j] = kEmpty;
        }
      }
      if (matched) b.o[x][y] = kEmpty;
    }
    return true;
  }

  Board start_;
  bool zappers_ = false, trapdoors_ = false, forbidDark_ = false;
  // The door cells, the shielded cells and the forbid tables (indexed by code id) are fixed by the
  // constructor; presses read them and change only the Board.
  bool trap_[kGridColumns][kGridRows] = {};
  bool shielded_[kGridColumns][kGridRows] = {};
  std::array<bool, 256> forbidFloor_{}, forbidObject_{};
};

// A state as the cells that differ from the start, after the hero and flags.
void Encode(const Board& start, const Board& b, std::string& out) {
  out.clear();
  out += static_cast<char>(b.hx);
  out += static_cast<char>(b.hy);
  out += static_cast<char>(b.exitOpen | b.flooded << 1 | b.bombsFired << 2 | b.bouncing << 3);
  out += static_cast<char>(b.bubbles & 0xFF);
  out += static_cast<char>((b.bubbles >> 8) & 0xFF);
  for (int x = 1; x <= 16; ++x)
    for (int y = 1; y <= 15; ++y)
      if (b.t[x][y] != start.t[x][y] || b.o[x][y] != start.o[x][y]) {
        out += static_cast<char>(x * 16 + y);
        out += static_cast<char>(b.t[x][y]);
        out += static_cast<char>(b.o[x][y]);
      }
}

// Rebuilds a board from the start plus a key; it needs the same start that Encode used.
void Decode(const Board& start, std::string_view in, Board& b) {
  b = start;
  b.hx = static_cast<int8_t>(in[0]);
  b.hy = static_cast<int8_t>(in[1]);
  const int flags = static_cast<unsigned char>(in[2]);
  b.exitOpen = flags & 1;
  b.flooded = flags & 2;
  b.bombsFired = flags & 4;
  b.bouncing = flags & 8;
  b.bubbles = static_cast<int16_t>(static_cast<unsigned char>(in[3]) |
                                   static_cast<unsigned char>(in[4]) << 8);
  for (std::size_t i = 5; i + 3 <= in.size(); i += 3) {
    const int cell = static_cast<unsigned char>(in[i]);
    b.t[cell / 16][cell % 16] = static_cast<uint8_t>(in[i + 1]);
    b.o[cell / 16][cell % 16] = static_cast<uint8_t>(in[i + 2]);
  }
}

// The states reached, each stored once in one arena.
class StateStore {
 public:
  // The set holds indices only; hashing and equality read the bytes through Get, so each key lives
  // once in arena_. They keep this store's address, so a StateStore is used only where it was
  // made.
  StateStore() : set_(1024, Hash{this}, Equal{this}) {}
  // The index of the state, and whether it is new.
  std::pair<uint32_t, bool> Insert(const std::string& key) {
    // The lookup goes through the reserved index kProbe, which Get maps to probe_, so a key is
    // copied into the arena only when it is new.
    probe_ = key;
    const auto it = set_.find(kProbe);
    if (it != set_.end()) return {*it, false};
    // Indices are handed out in insertion order, which is the search's discovery order.
    const uint32_t index = static_cast<uint32_t>(offsets_.size());
    offsets_.push_back(arena_.size());
    arena_.insert(arena_.end(), key.begin(), key.end());
    set_.insert(index);
    return {index, true};
  }
  bool Contains(const std::string& key) {
    probe_ = key;
    return set_.count(kProbe) > 0;
  }
  std::string_view Get(uint32_t index) const {
    if (index == kProbe) return probe_;
    const std::size_t begin = offsets_[index];
    // A key ends where the next begins, the last one at the arena's end.
    const std::size_t end = index + 1 < offsets_.size() ? offsets_[index + 1] : arena_.size();
    return std::string_view(arena_.data() + begin, end - begin);
  }
  std::size_t Size() const { return offsets_.size(); }

 private:
  static constexpr uint32_t kProbe = 0xFFFFFFFFu;
  struct Hash {
    const StateStore* store;
    std::size_t operator()(uint32_t i) const { return std::hash<std::string_view>()(store->Get(i)); }
  };
  struct Equal {
    const StateStore* store;
    bool operator()(uint32_t a, uint32_t b) const { return store->Get(a) == store->Get(b); }
  };
  std::vector<char> arena_;
  std::vector<std::size_t> offsets_;
  std::string probe_;
  std::unordered_set<uint32_t, Hash, Equal> set_;
};

}  // namespace

SearchResult SearchLevel(const LevelSource& level, const SearchOptions& options) {
  const Model model(level, options.forbid);
  const Board& start = model.Start();
  SearchResult result;
  StateStore store;
  struct Visit {
    uint32_t from;
    uint8_t action;  // direction, plus 4 when the doors were let open first
  };
  std::vector<Visit> visits;
  struct Edge {
    uint32_t from, to;
    bool push;
  };
  std::vector<Edge> edges;
  std::vector<uint32_t> winners;  // keepGraph: states with a winning key

  std::string key;
  Encode(start, start, key);
  store.Insert(key);
  // visits[i] records how state i was first reached; the start's entry is never followed, as the
  // route walk stops at index 0.
  visits.push_back({0, 0});
  // With trapdoors each direction is also tried with the doors opened first, as actions 5 to 8.
  const int actions = model.HasTrapdoors() ? 8 : 4;
  bool found = false;
  uint32_t winFrom = 0;
  uint8_t winAction = 0;
  bool bounded = false;
  Board here, b;
  // With no usable button or flood button no win can exist, so the search returns with one state
  // counted.
  if (!model.ExitMayOpen()) {
    result.states = 1;
    return result;
  }
  // Breadth first: states are expanded in index order, so the first win found takes the fewest key
  // presses. Without keepGraph the search stops at that win; with it, every reachable state up to
  // the bound is expanded.
  for (uint32_t next = 0; next < store.Size() && !(found && !options.keepGraph); ++next) {
    Decode(start, store.Get(next), here);
    bool wins = false;
    for (int a = 1; a <= actions; ++a) {
      b = here;
      bool pushed = false;
      const Step s = model.Press(b, (a - 1) % 4 + 1, a > 4, pushed);
      // A winning press is not stored as a state; the state it starts from is recorded as a winner
      // instead.
      if (s == Step::Won) {
        if (!found) {
          found = true;
          winFrom = next;
          winAction = static_cast<uint8_t>(a);
        }
        wins = true;
        if (!options.keepGraph) break;
        continue;
      }
      // Lost and Refused outcomes are dropped.
      if (s != Step::Rest && s != Step::Go) continue;
      Encode(start, b, key);
      // At the bound only states already known are still accepted; the first new one ends the
      // search, which is unfinished unless a win was found.
      if (store.Size() >= options.bound && !store.Contains(key)) {
        bounded = true;
        break;
      }
      const auto [index, fresh] = store.Insert(key);
      if (fresh) visits.push_back({next, static_cast<uint8_t>(a)});
      // Every move between two different states is kept, pushes marked, for the winnable walk
      // below.
      if (options.keepGraph && index != next) edges.push_back({next, index, pushed});
    }
    if (wins) winners.push_back(next);
    if (bounded) break;
  }
  result.states = store.Size();
  if (found) {
    result.outcome = SearchResult::Outcome::Win;
    std::vector<uint8_t> actionsTaken{winAction};
    // Follows first-reach parents back to the start, then reverses; a door action becomes a wait
    // of kDoorsOpenWait before its key. Example: actions 6 then 1 format as W2500 R U.
    for (uint32_t s = winFrom; s != 0; s = visits[s].from) actionsTaken.push_back(visits[s].action);
    std::reverse(actionsTaken.begin(), actionsTaken.end());
    for (uint8_t a : actionsTaken) {
      if (a > 4) result.route.push_back({SolutionStep::Kind::Wait, 0, kDoorsOpenWait});
      result.route.push_back({SolutionStep::Kind::Key, (a - 1) % 4 + 1, 0});
    }
  } else {
    result.outcome = bounded ? SearchResult::Outcome::Unfinished : SearchResult::Outcome::NoWin;
  }
  // A reverse breadth-first walk from the winners marks each state that can still reach a win;
  // each push edge from a marked state to an unmarked one counts, once per edge.
  if (options.keepGraph && found) {
    // The states from which a win can still be reached, walking the moves back.
    std::vector<std::vector<uint32_t>> back(store.Size());
    for (const Edge& e : edges) back[e.to].push_back(e.from);
    std::vector<bool> winnable(store.Size(), false);
    std::deque<uint32_t> queue;
    for (uint32_t w : winners) {
      winnable[w] = true;
      queue.push_back(w);
    }
    while (!queue.empty()) {
      const uint32_t s = queue.front();
      queue.pop_front();
      for (uint32_t f : back[s])
        if (!winnable[f]) {
          winnable[f] = true;
          queue.push_back(f);
        }
    }
    for (const Edge& e : edges)
      if (e.push && winnable[e.from] && !winnable[e.to]) ++result.losingPushes;
  }
  return result;
}

// Replays the steps on a model with nothing forbidden, so no press is refused; a wait of at least
// kDoorsOpenWait drops what stands on the trapdoors before the next key, and shorter waits change
// nothing. The win must come on the last step exactly.
bool ModelPlays(const LevelSource& level, const std::vector<SolutionStep>& steps,
                std::string& fault) {
  const Model model(level, {});
  Board b = model.Start();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    bool pushed = false;
    if (steps[i].kind == SolutionStep::Kind::Wait) {
      // A wait as long as the doors' beat holds an open spell.
      if (steps[i].ms >= kDoorsOpenWait && !model.LetDoorsOpen(b)) {
        fault = "the hero fell through a trapdoor at step " + std::to_string(i + 1);
        return false;
      }
      continue;
    }
    const Step s = model.Press(b, steps[i].direction, false, pushed);
    const std::string at = " at step " + std::to_string(i + 1);
    if (s == Step::Won) {
      if (i + 1 == steps.size()) return true;
      fault = "won" + at + " with " + std::to_string(steps.size() - i - 1) + " step(s) left";
      return false;
    }
    if (s == Step::Lost) {
      fault = "the hero was lost" + at;
      return false;
    }
  }
  fault = "the level was not won";
  return false;
}

// Runs of one direction print as its letter and count, at most 99 per run; waits print as W and
// their milliseconds. Example: R R R U prints R3 U, and 100 presses of R print R99 R.
std::string FormatSteps(const std::vector<SolutionStep>& steps) {
  static constexpr char kLetters[5] = {'?', 'U', 'R', 'D', 'L'};
  std::string text;
  for (std::size_t i = 0; i < steps.size();) {
    if (!text.empty()) text += ' ';
    if (steps[i].kind == SolutionStep::Kind::Wait) {
      text += "W" + std::to_string(steps[i].ms);
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < steps.size() && steps[j].kind == SolutionStep::Kind::Key &&
           steps[j].direction == steps[i].direction && j - i < 99)
      ++j;
    text += kLetters[steps[i].direction];
    if (j - i > 1) text += std::to_string(j - i);
    i = j;
  }
  return text;
}

// Waits are not counted.
int KeyCount(const std::vector<SolutionStep>& steps) {
  return static_cast<int>(std::count_if(steps.begin(), steps.end(), [](const SolutionStep& s) {
    return s.kind == SolutionStep::Kind::Key;
  }));
}

}  // namespace tools
