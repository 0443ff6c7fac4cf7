// What ends the cleared celebration with a click: the window around the
// board and the board itself do; the side panel, its title included, does
// not.
#include <QTest>

#include "tests/play_fixture.h"

namespace zltest {
namespace {

using CelebrationTest = PlayTest;

TEST_F(CelebrationTest, OnlyClicksOnTheWindowOrTheBoardEndIt) {
  struct Case {
    const char* what;
    std::function<QWidget*(play::GameForm&)> widget;
    std::function<QPoint(QWidget*)> where;
    bool ends;
  } cases[] = {
      {"the side panel between its labels", [](play::GameForm& f) { return f.Frame1; },
       [](QWidget*) { return QPoint(60, 350); }, false},
      {"the level's title in the panel",
       [](play::GameForm& f) { return static_cast<QWidget*>(f.Label1); },
       [](QWidget* w) { return w->rect().center(); }, false},
      {"the window below the board", [](play::GameForm& f) { return f.Client(); },
       [](QWidget* w) { return QPoint(5, w->height() - 5); }, true},
      {"the board", [](play::GameForm& f) { return static_cast<QWidget*>(f.GameBox); },
       [](QWidget* w) { return w->rect().center(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewLevel();
    platform::WriteAllLines(core::SaveFilePath, {"secret"});
    Put(3, 2, "BT");
    Put(4, 2, "EX");
    Start();
    Press(kR);
    Press(kR, 1000);
    ASSERT_TRUE(Form().WinTimer->Enabled());

    QWidget* w = c.widget(Form());
    QTest::mouseClick(w, Qt::LeftButton, {}, c.where(w));
    // Ended, the board is wiped away and the screen left; the level was
    // recorded as the banner came, whether or not the click ends it.
    ASSERT_EQ(Form().IsLoaded(), !c.ends);
    EXPECT_EQ(SaveBytes(), "secret\r\nfixture\r\n");
    if (c.ends) {
      choice::TheChooseLevel2().Unload();
    } else {
      EXPECT_TRUE(Form().WinTimer->Enabled());
    }
  }
}

}  // namespace
}  // namespace zltest
