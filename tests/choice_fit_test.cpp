// What ships fits the level grid at the screen sizes the game is played at:
// every level's row of difficulty stars stays inside its button, and every
// level's number label stays on its one line above the title.
#include <QFontMetrics>

#include "choice/choose_level.h"
#include "core/shared_state.h"
#include "core/towers.h"
#include "platform/font.h"
#include "test_support.h"

namespace {

class ShippedGridFitTest : public zltest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Every shipped level, however many the towers hold by now.
    PrepareFolder({"images", "resource", "levels"});
    platform::MakeDir(Path("saved games"));
    platform::WriteAllLines(Path("times.dat"), std::vector<std::string>(1000));
    core::SaveFilePath = Path("saved games/sam.sav");
    platform::WriteAllLines(core::SaveFilePath, {""});
  }
  void TearDown() override {
    choice::TheChooseLevel2().Unload();
    ScreenTest::TearDown();
  }
};

TEST_F(ShippedGridFitTest, StarsAndLabelsFitTheirButtons) {
  const platform::FontSpec starFont{"Times New Roman", 10, true};
  const int towers = static_cast<int>(core::ReadTowerList().size()) / 3;
  ASSERT_GE(towers, 7);
  for (const QSize size : {QSize(800, 600), QSize(1024, 768)}) {
    platform::SetScreenSizeForTesting(size.width(), size.height());
    for (int t = 0; t < towers; ++t) {
      core::CurrentTower = t;
      choice::ChooseLevel2& grid = choice::TheChooseLevel2();
      grid.Show();
      ASSERT_TRUE(grid.IsLoaded());
      const int levels = std::min<int>(static_cast<int>(grid.Files().size()), choice::kGridButtons);
      for (int i = 0; i < levels; ++i) {
        SCOPED_TRACE(std::to_string(size.width()) + " " + grid.Files()[static_cast<size_t>(i)]);
        const int width = grid.LevelButton[i]->width();
        const int stars = choice::DifficultyStars(grid.DifficultyList.List(i));
        // "Difficulty: ", a star's width of gap, then the stars.
        const int row = platform::TextWidth(starFont, "Difficulty: ") + (stars + 1) * core::StarWidth;
        EXPECT_LE(row, width) << stars << " stars";
        const platform::Label* number = grid.lblLevelNumber[i];
        EXPECT_LE(QFontMetrics(number->font()).horizontalAdvance(number->text()), number->width())
            << number->text().toStdString();
      }
      grid.Unload();
    }
  }
}

}  // namespace
