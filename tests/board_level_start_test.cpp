// Starting a level: what the start reads from the level file and the
// settings, what it bakes into the background and what it leaves as items,
// and the timers it hands over with.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "platform/basic.h"
#include "platform/fatal.h"
#include "platform/timer.h"

namespace {

using zltest::BoardTest;

// Each case puts one object code on row 2 of a stone level, then checks three things: whether the
// start baked it into the background, whether it was masked, and whether it shows on the item
// layer. The "MR" and "--" cases end up in none of them.
TEST_F(BoardTest, BakedObjectsAndItems) {
  core::LevelRecord rec = StoneLevel();
  struct Case {
    int x, y;
    const char* code;
    bool baked, masked, onItemLayer;
  } cases[] = {
      {2, 2, "BU", true, false, false},  {3, 2, "BT", true, false, false},
      {4, 2, "ZR", true, false, false},  {5, 2, "BW", true, false, false},
      {6, 2, "WC", false, false, true},  {7, 2, "CR", false, false, true},
      {8, 2, "RB", false, true, true},   {9, 2, "BM", false, true, true},
      {10, 2, "MR", false, false, false}, {11, 2, "--", false, false, false},
  };
  for (const Case& c : cases) rec.Objects.Set(c.x, c.y, c.code);
  UseLevel(rec);
  play::GameForm& f = Start();
  const int T = f.TileSize;
  for (const Case& c : cases) {
    EXPECT_EQ(f.ObjectBaked(c.x, c.y), c.baked) << c.code;
    EXPECT_EQ(f.ObjectMasked(c.x, c.y), c.masked) << c.code;
    // Cell x starts at pixel T*(x-1), so this samples the cell's centre. For (6, 2) with T = 38
    // that is (209, 57). Any colour other than the window colour there means an item was drawn.
    const bool drawn = f.ItemHold.Pixel(T * (c.x - 1) + T / 2, T * (c.y - 1) + T / 2) !=
                       play::kWindowColour;
    EXPECT_EQ(drawn, c.onItemLayer) << c.code;
  }
  // "MR" stays in the record even though nothing draws it.
  EXPECT_EQ(core::LevelRec.Objects(11, 2), "  ");  // "--" reads as empty
  EXPECT_EQ(core::LevelRec.Objects(10, 2), "MR");
  EXPECT_TRUE(f.LevelHasZappers);
  EXPECT_TRUE(f.LevelHasBombs);
  EXPECT_TRUE(f.LevelHasCrystals);
  EXPECT_EQ(f.ExitX, 16);
  EXPECT_EQ(f.ExitY, 15);
  // Only the red column of the crystal sheet is filled.
  EXPECT_NE(f.CrystalHold.Pixel(T / 2, T / 2), play::kWindowColour);
  EXPECT_EQ(f.CrystalHold.Pixel(T + T / 2, T / 2), play::kWindowColour);
}

// The three extra starts test the tie-break. Columns 3, 3 and 7 leave column 3; rows 9 and 4 leave
// row 4. So the hero lands on (3, 4), not on the first one set or the top-most one.
TEST_F(BoardTest, HeroStartsOnTheLeftMostThenTopMostStart) {
  core::LevelRecord rec = StoneLevel();
  rec.Objects.Set(1, 1, "");
  rec.Objects.Set(3, 9, "PL");
  rec.Objects.Set(3, 4, "PL");
  rec.Objects.Set(7, 2, "PL");
  UseLevel(rec);
  play::GameForm& f = Start();
  EXPECT_EQ(f.PlayerX, 3);
  EXPECT_EQ(f.PlayerY, 4);
  // Pixel position is (cell - 1) times the tile size, so column 3 gives 2T and row 4 gives 3T.
  EXPECT_EQ(f.PlayerPixX, 2 * f.TileSize);
  EXPECT_EQ(f.PlayerPixY, 3 * f.TileSize);
  EXPECT_EQ(core::LevelRec.Objects(3, 9), "PL");  // the others stay, with no effect
}

// With both codes removed, the hero falls back to (1, 1) and the exit column to 0.
TEST_F(BoardTest, LevelWithoutStartOrExitStaysOnTheGrids) {
  core::LevelRecord rec = StoneLevel();
  rec.Objects.Set(1, 1, "");
  rec.Objects.Set(16, 15, "");
  UseLevel(rec);
  play::GameForm& f = Start();
  EXPECT_EQ(f.PlayerX, 1);
  EXPECT_EQ(f.PlayerY, 1);
  EXPECT_EQ(f.ExitX, 0);  // column 0 is no cell: no one walks into it
}

// The option is a text field. Leading digits give the bubble count. "Lights" matches only at the
// start of the text for the count, but also after spaces for lights-out, and only with a capital
// L. The count labels appear only when a bubble (YB) is on the board.
TEST_F(BoardTest, OptionGivesBubblesOrLightsOut) {
  struct Case {
    const char* option;
    bool bubbles;
    bool lightsOut;
    const char* count;
  } cases[] = {
      {"12 to pop", true, false, "12"},
      {"Lights", true, true, "0"},  // a bubble level that says "Lights": 0 to pop
      {"  Lights", false, true, ""},
      {"lights", false, false, ""},
  };
  for (const Case& c : cases) {
    core::LevelRecord rec = StoneLevel();
    rec.Option = c.option;
    // Pads the option to 30 characters with spaces, as it would sit in a written level.
    rec.Option.resize(30, ' ');
    if (c.bubbles) rec.Objects.Set(5, 5, "YB");
    UseLevel(rec);
    play::GameForm& f = Start();
    EXPECT_EQ(f.LightsOut, c.lightsOut) << c.option;
    EXPECT_EQ(f.Label4->isVisibleTo(f.Window()), c.bubbles) << c.option;
    EXPECT_EQ(f.Label5->isVisibleTo(f.Window()), c.bubbles) << c.option;
    if (c.bubbles) {
      EXPECT_EQ(f.Label5->text().toStdString(), c.count) << c.option;
      EXPECT_EQ(f.Label4->text().toStdString(), "Bubbles Left to Pop:");
    }
    // Unloading between cases makes the next Start read the newly written file.
    f.Unload();
  }
}

// The record keeps "TR" while the background shows a pit. The sample at 3T + T/2 is the centre of
// cell (4, 4).
TEST_F(BoardTest, TrapdoorIsDrawnAsAPitAndKeepsItsCode) {
  core::LevelRecord rec = StoneLevel();
  rec.Terrain.Set(4, 4, "TR");
  UseLevel(rec);
  play::GameForm& f = Start();
  const int T = f.TileSize;
  EXPECT_TRUE(f.IsTrapdoor(4, 4));
  EXPECT_TRUE(f.LevelHasTrapdoors);
  EXPECT_TRUE(f.TrapDoorTimer->Enabled());
  EXPECT_EQ(core::LevelRec.Terrain(4, 4), "TR");
  // An isolated pit is black at its centre.
  EXPECT_EQ(f.ScreenHold1.Pixel(3 * T + T / 2, 3 * T + T / 2), platform::kBlack);
}

// A level with no trapdoors or win in progress starts with every play timer on except WinTimer and
// TrapDoorTimer. Its title goes to Label1 and the second count starts at 0.
TEST_F(BoardTest, StartHandsOverToThePlayTimers) {
  UseLevel(StoneLevel());
  play::GameForm& f = Start();
  EXPECT_TRUE(f.MainTimer->Enabled());
  EXPECT_TRUE(f.EventTimer->Enabled());
  EXPECT_TRUE(f.MotionTimer->Enabled());
  EXPECT_TRUE(f.AnimTimer->Enabled());
  EXPECT_TRUE(f.GameTimer->Enabled());
  EXPECT_FALSE(f.WinTimer->Enabled());
  EXPECT_FALSE(f.TrapDoorTimer->Enabled());
  EXPECT_EQ(f.Label1->text().toStdString(), "Test Level");
  EXPECT_EQ(f.LevelSeconds, 0);
}

// When LevelDone is already set, the start runs no play timers and leaves the board black.
TEST_F(BoardTest, ClearedLevelLoadsWithAnEmptyBoard) {
  UseLevel(StoneLevel());
  core::LevelDone = true;
  play::GameForm& f = Start();
  EXPECT_FALSE(f.MainTimer->Enabled());
  EXPECT_FALSE(f.MotionTimer->Enabled());
  EXPECT_EQ(f.GameBox->Picture().Pixel(10, 10), platform::kBlack);
}

TEST_F(BoardTest, SpeedAndSoundFromTheSettings) {
  struct Case {
    const char* line5;
    const char* shipped5;  // line 5 of zldata.new
    int speed;
    const char* line6;
    bool sound;
  } cases[] = {
      {"5", "4", 5, "Sound", true},
      {" 8 ", "4", 8, "sOUND", true},
      {"05", "6", 6, "Sound Off", false},  // names no item: the shipped speed
      {"", "6", 6, "", false},
      {"9", "x", 4, "Sound", true},       // nothing usable at all: 4
  };
  for (const Case& c : cases) {
    SetSettingsLine(5, c.line5);
    SetSettingsLine(6, c.line6);
    std::vector<std::string> shipped = platform::ReadAllLines(Path("zldata.new"));
    shipped.at(4) = c.shipped5;
    platform::WriteAllLines(Path("zldata.new"), shipped);
    UseLevel(StoneLevel());
    play::GameForm& f = Start();
    EXPECT_EQ(f.CheckedSpeed(), c.speed) << c.line5;
    EXPECT_EQ(f.PlayerSpeed, c.speed) << c.line5;
    // Exactly one speed item is checked, the one equal to the speed.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(f.mnuSpeed[i]->isChecked(), i == c.speed) << c.line5;
    EXPECT_EQ(core::SoundOn, c.sound) << c.line6;
    EXPECT_EQ(f.mnuSoundON->isChecked(), c.sound) << c.line6;
    EXPECT_EQ(f.mnuSoundOff->isChecked(), !c.sound) << c.line6;
    f.Unload();
  }
}

TEST_F(BoardTest, ShortSettingsFileStopsTheProgram) {
  platform::WriteAllLines(Path("zldata.dat"), {"a", "b", "c", "d", "4"});
  UseLevel(StoneLevel());
  EXPECT_THROW(Start(), platform::FatalError);
}

// Restart rebuilds from the file. Edits to the record are lost, the open exit and its frame reset,
// and no message box appears.
TEST_F(BoardTest, RestartReadsTheFileAgain) {
  UseLevel(StoneLevel());
  play::GameForm& f = Start();
  core::LevelRec.Objects.Set(5, 5, "WC");
  core::LevelRec.Objects.Set(1, 1, "");
  f.ExitOpen = true;
  f.ExitFrame = 3;
  f.Label2_Click();
  EXPECT_EQ(core::LevelRec.Objects(5, 5), "  ");
  EXPECT_EQ(core::LevelRec.Objects(1, 1), "PL");
  EXPECT_FALSE(f.ExitOpen);
  EXPECT_EQ(f.ExitFrame, 0);
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
