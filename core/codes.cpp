/*
 * Answers questions about the board's two-letter codes. Grass edges and crystals and zappers are
 * recognised, and objects are sorted into obstacle, pushable, push-refusing and beam-stopping
 * sets, each checked by a linear search of a fixed array. Each object code also maps to its
 * picture and mask files. The sets overlap: every pushable code is also in the refusing list.
 */
#include "core/codes.h"

#include <algorithm>
#include <array>

namespace core {

namespace terrain {
bool IsGrassEdge(std::string_view c) {
  // Accepts only "G1" to "G9" without "G5". Longer codes such as "G10" fail the size test.
  return c.size() == 2 && c[0] == 'G' && c[1] >= '1' && c[1] <= '9' && c[1] != '5';
}
}  // namespace terrain

namespace object {
bool IsCrystal(std::string_view c) {
  return c == RedCrystal || c == TealCrystal || c == YellowCrystal || c == PurpleCrystal;
}
bool IsZapper(std::string_view c) {
  return c == ZapperUp || c == ZapperDown || c == ZapperLeft || c == ZapperRight;
}

namespace {
template <size_t N>
bool OneOf(std::string_view code, const std::array<std::string_view, N>& codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}
}  // namespace

bool IsObstacle(std::string_view c) {
  static constexpr std::array<std::string_view, 5> kSolid{"BU", "CO", "SM", "TS", "BW"};
  // Any code starting with 'Z' counts, zapper or not. An empty code is never an obstacle.
  return OneOf(c, kSolid) || (!c.empty() && c[0] == 'Z');
}
bool IsPushable(std::string_view c) {
  static constexpr std::array<std::string_view, 9> kPushable{"WC", "BL", "RB", "SP", "BM",
                                                             "CR", "CT", "CY", "CP"};
  return OneOf(c, kPushable);
}
bool RefusesPush(std::string_view c) {
  static constexpr std::array<std::string_view, 23> kRefusing{
      "BU", "YB", "CO", "SM", "TS", "BW", "BT", "FB", "BB", "BL", "SP", "BM",
      "CR", "CT", "CY", "CP", "WC", "EX", "RB", "ZU", "ZD", "ZL", "ZR"};
  return OneOf(c, kRefusing);
}
bool StopsBeam(std::string_view c) {
  // "MO" stops a beam but appears in no other list here and has no picture.
  static constexpr std::array<std::string_view, 14> kStoppers{
      "BL", "BW", "SP", "RB", "BU", "CO", "MO", "SM", "TS", "CR", "CY", "CP", "CT", "BM"};
  return OneOf(c, kStoppers);
}
}  // namespace object

namespace {
// Each entry holds a code, a picture path, a mask path (empty when there is none) and a flag. The
// flag is true for the thirteen entries from "EX" to "ZR" and false for the ten from "WC" on.
constexpr ObjectPicture kPictures[] = {
    {"EX", "\\images\\e0.jpg", "\\images\\emask.jpg", true},
    {"BT", "\\images\\button.jpg", "", true},
    {"FB", "\\images\\flood button.jpg", "", true},
    {"BB", "\\images\\bombbutton.jpg", "", true},
    {"BW", "\\images\\brickwall.jpg", "", true},
    {"CO", "\\images\\column.jpg", "\\images\\columnmask.jpg", true},
    {"SM", "\\images\\stalagmites.jpg", "\\images\\stalagmitesmask.jpg", true},
    {"TS", "\\images\\treestump.jpg", "\\images\\treestumpmask.jpg", true},
    {"BU", "\\images\\bush.jpg", "\\images\\bushmask.jpg", true},
    {"ZU", "\\images\\zapper-up.jpg", "\\images\\zapper-up-m.jpg", true},
    {"ZD", "\\images\\zapper-down.jpg", "\\images\\zapper-down-m.jpg", true},
    {"ZL", "\\images\\zapper-left.jpg", "\\images\\zapper-left-m.jpg", true},
    {"ZR", "\\images\\zapper-right.jpg", "\\images\\zapper-right-m.jpg", true},
    {"WC", "\\images\\crate.jpg", "", false},
    {"BL", "\\images\\block.jpg", "", false},
    {"CR", "\\images\\crystal-r.jpg", "", false},
    {"CT", "\\images\\crystal-t.jpg", "", false},
    {"CY", "\\images\\crystal-y.jpg", "", false},
    {"CP", "\\images\\crystal-p.jpg", "", false},
    {"RB", "\\images\\boulder.jpg", "\\images\\boulderm.jpg", false},
    {"YB", "\\images\\bubble.jpg", "\\images\\bubblem.jpg", false},
    {"SP", "\\images\\spring.jpg", "\\images\\springmask.jpg", false},
    {"BM", "\\images\\bomb.jpg", "\\images\\bombmask.jpg", false},
};
}  // namespace

// Returns the first entry whose code matches. An empty or unlisted code gives nullptr, which
// callers must check.
const ObjectPicture* FindObjectPicture(std::string_view code) {
  for (const auto& p : kPictures)
    if (!p.code.empty() && p.code == code) return &p;
  return nullptr;
}

}  // namespace core
