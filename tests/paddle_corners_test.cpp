// Which cells the flying hero strikes: the corners he probes lie inside his
// own square, at every window size, so a hero rising straight up his column
// strikes the cell above him and not the cells beside it.
#include "tests/paddle_fixture.h"

namespace zltest {
namespace {

using PaddleCornersTest = PaddleTest;

TEST_F(PaddleCornersTest, RisingStraightUpAColumnStrikesOnlyTheCellAbove) {
  struct Case {
    int width, height;
  } cases[] = {{1024, 768}, {800, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    platform::SetScreenSizeForTesting(c.width, c.height);
    level_ = core::LevelRecord();
    Put(7, 5, "WC");
    Put(8, 5, "CR");
    Put(9, 5, "WC");
    Start();
    paddle::BreakoutForm& f = Form();
    // His square exactly on column 8, just under row 5, rising.
    Fly(8, 6, 0, 0, 0, -3);
    Run(100);
    EXPECT_EQ(Cell(8, 5), "  ");  // the crystal, struck and collected
    EXPECT_GT(f.SpeedY, 0);       // and he goes back down
    EXPECT_EQ(Cell(7, 5), "WC");
    EXPECT_EQ(Cell(9, 5), "WC");
    EXPECT_FALSE(Heard("crumble.wav"));
    f.Unload();
  }
}

}  // namespace
}  // namespace zltest
