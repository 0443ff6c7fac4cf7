#pragma once
// The two-letter codes of a level's two layers, by name, and what the board
// draws for each object.
#include <string_view>

namespace core {

namespace terrain {
inline constexpr std::string_view Water = "WA";
inline constexpr std::string_view Grass = "GR";
inline constexpr std::string_view GrassVertical = "GV";
inline constexpr std::string_view GrassHorizontal = "GH";
// Edge pieces of a grass patch, numbered by their place on a keypad.
inline constexpr std::string_view GrassEdge1 = "G1";
inline constexpr std::string_view GrassEdge2 = "G2";
inline constexpr std::string_view GrassEdge3 = "G3";
inline constexpr std::string_view GrassEdge4 = "G4";
inline constexpr std::string_view GrassEdge6 = "G6";
inline constexpr std::string_view GrassEdge7 = "G7";
inline constexpr std::string_view GrassEdge8 = "G8";
inline constexpr std::string_view GrassEdge9 = "G9";
inline constexpr std::string_view Stone = "ST";
inline constexpr std::string_view Sand = "SA";
inline constexpr std::string_view Ice = "IC";
inline constexpr std::string_view Pit = "P5";
inline constexpr std::string_view WoodFloor = "WO";
inline constexpr std::string_view CrackedStone = "CS";
inline constexpr std::string_view CrackedWood = "CW";
inline constexpr std::string_view Trapdoor = "TR";
inline constexpr std::string_view ShallowHole = "SH";
inline constexpr std::string_view FilledHole = "FH";
inline constexpr std::string_view Springboard = "SB";
inline constexpr std::string_view BombHole = "BH";
inline constexpr std::string_view Rock = "RO";
// Pit variants and "CF" are known to the level preview alone.
inline constexpr std::string_view LightCyanFloor = "CF";

bool IsGrassEdge(std::string_view code);
}  // namespace terrain

namespace object {
inline constexpr std::string_view HeroStart = "PL";
inline constexpr std::string_view Exit = "EX";
inline constexpr std::string_view ExitButton = "BT";
inline constexpr std::string_view FloodButton = "FB";
inline constexpr std::string_view BombButton = "BB";
inline constexpr std::string_view BrickWall = "BW";
inline constexpr std::string_view Column = "CO";
inline constexpr std::string_view Stalagmites = "SM";
inline constexpr std::string_view TreeStump = "TS";
inline constexpr std::string_view Bush = "BU";
inline constexpr std::string_view ZapperUp = "ZU";
inline constexpr std::string_view ZapperDown = "ZD";
inline constexpr std::string_view ZapperLeft = "ZL";
inline constexpr std::string_view ZapperRight = "ZR";
inline constexpr std::string_view WoodenCrate = "WC";
inline constexpr std::string_view Block = "BL";
inline constexpr std::string_view RedCrystal = "CR";
inline constexpr std::string_view TealCrystal = "CT";
inline constexpr std::string_view YellowCrystal = "CY";
inline constexpr std::string_view PurpleCrystal = "CP";
inline constexpr std::string_view Boulder = "RB";
inline constexpr std::string_view Bubble = "YB";
inline constexpr std::string_view Spring = "SP";
inline constexpr std::string_view Bomb = "BM";
inline constexpr std::string_view EmptyMarker = "--";
inline constexpr std::string_view MovingObjectMarker = "MO";

bool IsCrystal(std::string_view code);
bool IsZapper(std::string_view code);

// How the puzzle's objects meet the hero, each other and the beams.
bool IsObstacle(std::string_view code);   // the hero does not walk into it; a slide stops before it
bool IsPushable(std::string_view code);
bool RefusesPush(std::string_view code);  // nothing is pushed onto it
bool StopsBeam(std::string_view code);    // a zapper's beam ends at it
}  // namespace object

// How the level start draws an object: baked into the background once, or an
// item redrawn over it by every tick. Files are in the images folder.
struct ObjectPicture {
  std::string_view code;
  std::string_view picture;  // "\images\..."
  std::string_view mask;     // empty: drawn without a mask
  bool baked;
};

// The drawn objects, or null for a code that has no picture. The brick wall's
// picture is "brickwall.jpg" here; the level start draws "brickwalltop.jpg"
// where another wall stands below it.
const ObjectPicture* FindObjectPicture(std::string_view code);
inline constexpr std::string_view kBrickWallTopPicture = "\\images\\brickwalltop.jpg";

}  // namespace core
