// The screen's Options menu: speed and sound change at once, for this visit
// only, and the settings file stays as it was; once the menu has closed, the
// arrows go to the hero alone.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "tests/objects_fixture.h"

namespace zltest {
namespace {

using GameMenuTest = ObjectsTest;

TEST_F(GameMenuTest, SpeedAndSoundChangeAtOnceWithoutTouchingTheSettings) {
  Put(3, 2, "WC");
  Start();
  const auto settings = platform::ReadAllLines(Path("zldata.dat"));
  Form().mnuSpeed[7]->trigger();
  EXPECT_EQ(Form().PlayerSpeed, 7);
  EXPECT_TRUE(Form().mnuSpeed[7]->isChecked());
  EXPECT_FALSE(Form().mnuSpeed[4]->isChecked());
  Form().mnuSoundOff->trigger();
  EXPECT_FALSE(core::SoundOn);
  EXPECT_TRUE(Form().mnuSoundOff->isChecked());
  EXPECT_FALSE(Form().mnuSoundON->isChecked());

  Form().OnKeyDown(kR, 0);
  Form().OnKeyUp(kR, 0);
  EXPECT_EQ(Form().MoverSpeed[1], 8);
  Run(1000);
  EXPECT_FALSE(Heard("slide.wav"));

  // A restart keeps both; the settings file never changes.
  Form().Label2_Click();
  EXPECT_EQ(Form().PlayerSpeed, 7);
  EXPECT_FALSE(core::SoundOn);
  EXPECT_EQ(platform::ReadAllLines(Path("zldata.dat")), settings);
  Form().mnuSoundON->trigger();
  EXPECT_TRUE(core::SoundOn);
}

// A key pressed and released as the window system sends it: to the widget
// that holds the keyboard in the screen's window.
void Tap(Qt::Key key) {
  QWidget* window = play::TheGameForm().Window();
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    QCoreApplication::processEvents();
  }
}

TEST_F(GameMenuTest, AfterTheMenuClosesTheArrowsMoveTheHeroOnly) {
  // Keys to the open menu, each to the popup that is open when it comes.
  const auto keys = [](std::initializer_list<Qt::Key> list) {
    for (Qt::Key key : list) {
      if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, key);
      QCoreApplication::processEvents();
    }
  };
  struct Case {
    const char* what;
    std::function<void()> close;
    int speed;  // the hero's speed afterwards
  } cases[] = {
      {"Esc", [&] { keys({Qt::Key_Escape}); }, 4},
      {"Esc in its submenu, then in the menu", [&] {
         keys({Qt::Key_Down, Qt::Key_Right, Qt::Key_Escape, Qt::Key_Escape});
       }, 4},
      {"a speed chosen with the keys", [&] {
         keys({Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return});
       }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewLevel();
    Start();
    QMenuBar* bar = Form().Menus();
    QAction* options = bar->actions().at(0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(options).center());
    QCoreApplication::processEvents();
    ASSERT_NE(qobject_cast<QMenu*>(QApplication::activePopupWidget()), nullptr);
    c.close();
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Form().CheckedSpeed(), c.speed);
    QTest::mouseClick(Form().Label2, Qt::LeftButton);  // "Restart"
    QCoreApplication::processEvents();

    Tap(Qt::Key_Down);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    Run(1500);
    EXPECT_EQ(Form().PlayerY, 3);
    Tap(Qt::Key_Up);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    Run(1500);
    EXPECT_EQ(Form().PlayerY, 2);
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
}

}  // namespace
}  // namespace zltest
