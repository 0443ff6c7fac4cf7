/*
 * Maps each terrain code to a 1-based floor slot and a picture path, and builds the floor strip by
 * stretching every slot's picture into its own square. FloorSlotOf and BuildFloorStrip read kSlots
 * in the same order, so a code's slot number is also its square's place in the strip, starting at
 * x = (slot - 1) * side.
 */
#include "board/floor_strip.h"

#include <array>
#include <string>

#include "platform/files.h"
#include "play/game_form.h"

namespace board {

namespace {

struct FloorSlot {
  std::string_view code;
  std::string_view picture;
};

// Slot n is element n - 1.
constexpr std::array<FloorSlot, 25> kSlots{{
    {"WA", "\\images\\water.jpg"},       {"G1", "\\images\\grass01.jpg"},
    {"G2", "\\images\\grass02.jpg"},     {"G3", "\\images\\grass03.jpg"},
    {"G4", "\\images\\grass04.jpg"},     {"GR", "\\images\\grass05.jpg"},
    {"G6", "\\images\\grass06.jpg"},     {"G7", "\\images\\grass07.jpg"},
    {"G8", "\\images\\grass08.jpg"},     {"G9", "\\images\\grass09.jpg"},
    {"GV", "\\images\\grass10.jpg"},     {"GH", "\\images\\grass11.jpg"},
    {"ST", "\\images\\stone.jpg"},       {"SA", "\\images\\sand.jpg"},
    {"IC", "\\images\\ice.jpg"},         {"P5", "\\images\\p5.jpg"},
    {"WO", "\\images\\wood.jpg"},        {"CS", "\\images\\stone.jpg"},
    {"CW", "\\images\\wood.jpg"},        {"TR", "\\images\\trapdoor.jpg"},
    {"SH", "\\images\\shallowhole.jpg"}, {"FH", "\\images\\filledhole.jpg"},
    {"SB", "\\images\\springboard.jpg"}, {"BH", "\\images\\bombhole.jpg"},
    {"RO", "\\images\\rock.jpg"},
}};

}  // namespace

// Linear search, first exact match wins: "WA" gives 1 and "RO" gives 25, while "g1" gives 0
// because case and spaces are not folded.
int FloorSlotOf(std::string_view code) {
  for (size_t i = 0; i < kSlots.size(); ++i)
    if (kSlots[i].code == code) return static_cast<int>(i) + 1;
  return 0;
}

std::string_view FloorPictureOf(int slot) {
  // Clamping gives every slot a picture: 0 or less draws water, and 26 to 30 draw the last entry,
  // the rock.
  if (slot < 1) slot = 1;
  if (slot > static_cast<int>(kSlots.size())) slot = static_cast<int>(kSlots.size());
  return kSlots[static_cast<size_t>(slot - 1)].picture;
}

}  // namespace board

namespace play {

// Each floor picture is stretched into its square slot, as high as the first
// picture: a picture of another size or shape still fills exactly its own
// slot. The tile canvas is one slot's size.
void GameForm::BuildFloorStrip() {
  int side = 0;
  for (int n = 1; n <= board::kFloorSlots; ++n) {
    StripPath = platform::AppPath(board::FloorPictureOf(n));
    LoadImage = platform::LoadPicture(StripPath);
    PicUfo[0] = LoadImage;
    // The first picture's height fixes the square's side; every later picture is scaled to it.
    // With side 40 the strip is 30 * 40 = 1200 by 40.
    if (n == 1) side = PicUfo[0].Height();
    // Only the first pass finds other dimensions, since side no longer changes after n = 1.
    if (FloorTileHold.Width() != board::kFloorSlots * side || FloorTileHold.Height() != side)
      FloorTileHold.Resize(board::kFloorSlots * side, side, kWindowColour);
    // Slot n lands at x = (n - 1) * side, so "G4", slot 5, with side 40 starts at x = 160.
    platform::StretchBlt(FloorTileHold, (n - 1) * side, 0, side, side, PicUfo[0], 0, 0,
                         PicUfo[0].Width(), PicUfo[0].Height(), platform::SRCCOPY);
  }
  // PicUfo[0] still holds the last loaded picture; it becomes a blank canvas one square in size.
  PicUfo[0] = platform::Surface(side, side, kWindowColour);
}

}  // namespace play
