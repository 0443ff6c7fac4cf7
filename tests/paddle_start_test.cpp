// The paddle screen's layout and level start: the board's place and cell
// size, the instructions box before anything moves, the object pass,
// "Restart" and "Quit", and the paddle following the mouse.
#include <QApplication>

#include "choice/level_stats.h"
#include "tests/paddle_fixture.h"

namespace zltest {
namespace {

using PaddleStartTest = PaddleTest;

TEST_F(PaddleStartTest, LayoutFollowsTheWindowSize) {
  struct Case {
    int w, h;
    double tile, top;
    int left;
    double paddleWidth;
    int paddleStart, paddleLeft;
  } cases[] = {
      {1024, 740, 47, 17.5, 72, 204.8, 205, 346},    // wider than 800: a whole pixel more
      {800, 568, 35.5, 17.75, 52, 160, 160, 256},    // 800 wide: the fraction stays
      {1024, 768, 49, 16.5, 56, 204.8, 205, 346},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    platform::SetScreenSizeForTesting(c.w, c.h);
    Start();
    EXPECT_DOUBLE_EQ(Form().TileSize, c.tile);
    EXPECT_DOUBLE_EQ(Form().BoardTop, c.top);
    EXPECT_EQ(Form().BoardLeft, c.left);
    EXPECT_DOUBLE_EQ(Form().PaddleWidth, c.paddleWidth);
    EXPECT_EQ(Form().PaddleStartWidth, c.paddleStart);
    EXPECT_EQ(Form().PaddleLeft, c.paddleLeft);
    EXPECT_EQ(Form().Frame1->x(), c.w - 129);
    Form().Unload();
  }
}

TEST_F(PaddleStartTest, NothingMovesUntilTheInstructionsAreClosed) {
  Put(5, 9, "PL");
  level_.Title = "  Bounce Test  ";
  bool sawBox = false;
  platform::SetMsgBoxResponder([&](const platform::MsgBoxCall& call) {
    sawBox = true;
    EXPECT_EQ(call.title, "Zellora");
    EXPECT_NE(call.text.find("Pimkin will need to first hit the button, then the exit"),
              std::string::npos);
    EXPECT_TRUE(Form().Window()->isVisible());
    const int16_t y = Form().PlayerPixY;
    platform::AdvanceClock(2500);  // the box stays open a while
    EXPECT_EQ(Form().PlayerPixY, y);
    EXPECT_FALSE(Form().MainTimer->Enabled());
    EXPECT_FALSE(Form().MotionTimer->Enabled());
    EXPECT_EQ(Form().LevelSeconds, 2);  // the clock runs from the load
    return platform::vbOK;
  });
  Start();
  ASSERT_TRUE(sawBox);
  EXPECT_TRUE(Form().MainTimer->Enabled());
  EXPECT_TRUE(Form().MotionTimer->Enabled());
  EXPECT_EQ(Form().Label1->text(), "Bounce Test");
  const double T = Form().TileSize;
  EXPECT_DOUBLE_EQ(Form().PlayerPixX, Form().BoardLeft + 4 * T);
  const int16_t y = Form().PlayerPixY;
  Run(100);
  EXPECT_EQ(Form().PlayerPixY, y + 30);  // falling 3 pixels a tick
  EXPECT_EQ(Cell(5, 9), "  ");           // the start cell is free
}

TEST_F(PaddleStartTest, ObjectPassBakesTheFixedObjectsAndEmptiesMarkers) {
  Put(2, 5, "BW");
  Put(2, 6, "BW");
  Put(3, 3, "--");
  Put(4, 4, "BM");
  Put(5, 4, "CO");
  Put(6, 4, "CR");
  Put(9, 2, "EX");
  Put(12, 2, "ZL");
  Start();
  paddle::BreakoutForm& f = Form();
  struct Case {
    int x, y;
    std::string code;
    bool baked, masked;
  } cases[] = {
      {2, 5, "BW", true, false}, {9, 2, "EX", true, false},  {12, 2, "ZL", true, false},
      {4, 4, "BM", false, true}, {6, 4, "CR", false, false}, {5, 4, "CO", false, false},
      {3, 3, "  ", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Cell(c.x, c.y), c.code);
    EXPECT_EQ(f.ObjectBaked(c.x, c.y), c.baked);
    EXPECT_EQ(f.ObjectMasked(c.x, c.y), c.masked);
  }
  EXPECT_TRUE(f.LevelHasBombs);
  EXPECT_EQ(f.ExitX, 9);
  EXPECT_EQ(f.ExitY, 2);
  // A code without a picture on this screen keeps the item layer's blank.
  const int T = static_cast<int>(f.TileSize);
  EXPECT_EQ(f.ItemHold.Pixel(4 * T + T / 2, 3 * T + T / 2), paddle::kWindowColour);
  EXPECT_NE(f.ItemHold.Pixel(5 * T + T / 2, 3 * T + T / 2), paddle::kWindowColour);
}

TEST_F(PaddleStartTest, TheMouseSteersThePaddleWithinTheBoard) {
  Start();
  paddle::BreakoutForm& f = Form();
  const double T = f.TileSize, W = f.PaddleWidth;
  const int left = f.BoardLeft;
  const int rightEnd = static_cast<int>(platform::RoundHalfEven(left + 16 * T - W));
  struct Case {
    int mouseX, paddleLeft;
  } cases[] = {
      {0, left},
      {static_cast<int>(left + W / 2) - 1, left},
      {400, static_cast<int>(platform::RoundHalfEven(400 - W / 2))},
      {left + static_cast<int>(16 * T), rightEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mouseX);
    MouseTo(c.mouseX);
    EXPECT_EQ(f.PaddleLeft, c.paddleLeft);
  }
}

TEST_F(PaddleStartTest, RestartBringsBackTheLevelAndTheFullPaddle) {
  Put(6, 8, "BM");
  Put(5, 8, "WC");
  Start();
  paddle::BreakoutForm& f = Form();
  f.MayCollect = true;
  Fly(6, 10, 0, 0, 0, -3);
  TicksUntil([&] { return f.PaddleShrunk; }, 200);
  ASSERT_TRUE(f.PaddleShrunk);
  EXPECT_EQ(Cell(5, 8), "  ");
  Run(3000);
  f.Label2_Click();
  EXPECT_EQ(Cell(6, 8), "BM");
  EXPECT_EQ(Cell(5, 8), "WC");
  EXPECT_FALSE(f.PaddleShrunk);
  EXPECT_DOUBLE_EQ(f.PaddleWidth, 1024 / 5.0);
  EXPECT_EQ(f.LevelSeconds, 0);
  EXPECT_DOUBLE_EQ(f.SpeedY, 3);
  EXPECT_TRUE(f.MayCollect);  // carried over from the last attempt
  EXPECT_EQ(std::count(Boxes().begin(), Boxes().end(), Boxes().front()), 2);  // instructions again
}

TEST_F(PaddleStartTest, QuitAsksFirst) {
  Start();
  Answer({platform::vbNo});
  Form().Label3_Click();
  EXPECT_TRUE(Form().IsLoaded());
  EXPECT_TRUE(Form().MainTimer->Enabled());
  EXPECT_EQ(Boxes().back(), "Are you sure you want to quit?");

  Form().Label3_Click();  // answered Yes
  EXPECT_FALSE(Form().IsLoaded());
  EXPECT_TRUE(shell::TheTitle().IsLoaded());
}

TEST_F(PaddleStartTest, ALoadWithTheLevelDoneStartsNothing) {
  Start();
  Form().Unload();
  const size_t boxes = Boxes().size();
  core::LevelDone = true;
  Form().Show();
  EXPECT_TRUE(Form().IsLoaded());
  EXPECT_EQ(Boxes().size(), boxes);
  EXPECT_FALSE(Form().MainTimer->Enabled());
}

// "Play >>>" on the preview starts the level while the preview's own click
// is still running: the instructions must come over the paddle screen with
// the preview gone, not over a preview still mapped behind it.
TEST_F(PaddleStartTest, InstructionsFromThePreviewComeWithThePreviewGone) {
  Start();
  Form().Unload();
  core::SelectedLevel = -1;  // no level grid behind it to lend its captions
  choice::LevelStats& preview = choice::TheLevelStats();
  preview.Show();  // as the level grid opens it, without waiting on it
  ASSERT_TRUE(preview.IsLoaded());
  bool sawBox = false;
  platform::SetMsgBoxResponder([&](const platform::MsgBoxCall& call) {
    if (call.text.find("Press <OK> when you are ready") == std::string::npos) return platform::vbOK;
    sawBox = true;
    EXPECT_TRUE(Form().Window()->isVisible());
    EXPECT_FALSE(preview.IsLoaded());
    EXPECT_EQ(QApplication::activeWindow(), Form().Window());  // the box's owner
    return platform::vbOK;
  });
  preview.Label1_Click();
  ASSERT_TRUE(sawBox);
  EXPECT_FALSE(preview.IsLoaded());
  EXPECT_TRUE(Form().IsLoaded());
  EXPECT_TRUE(Form().MainTimer->Enabled());
}

}  // namespace
}  // namespace zltest
