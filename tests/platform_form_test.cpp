// Screens: loading, unloading from inside their own handlers, the close box,
// modal windows, keys and timers.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/first_paint.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "tests/child_process.h"

namespace {

using platform::Form;
using platform::WindowStyle;

class Probe : public Form {
 public:
  explicit Probe(WindowStyle style = WindowStyle::FullScreen) : Form("Probe", style) {}
  int loads = 0, queries = 0, lastMode = -1, keys = 0, ticks = 0;
  bool cancelClose = false;
  int field = 0;  // a field of the screen: it outlives the window
  QPushButton* button = nullptr;
  QLineEdit* text = nullptr;
  std::function<void()> onButton;

 protected:
  void Form_Load() override {
    ++loads;
    button = platform::MakeButton(Client(), 10, 10, 80, 24, "Go", [this] {
      if (onButton) onButton();
      // Still inside the click after the screen has gone: the controls live
      // until the handler has returned.
      button->setText("done");
    });
    text = platform::MakeTextBox(Client(), 10, 40, 80, 24);
    NewTimer(10, true, [this] { ++ticks; });
  }
  void Form_QueryUnload(bool& cancel, int mode) override {
    ++queries;
    lastMode = mode;
    cancel = cancelClose;
  }
  void Form_KeyDown(int& keyCode, int) override {
    ++keys;
    if (keyCode == platform::vbKeyLeft) keyCode = 0;  // kept from the controls
  }
};

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::SetScreenSizeForTesting(1024, 768); }
  void TearDown() override {
    platform::SetModalResponder(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(FormTest, LoadingBuildsANewWindowAndUnloadingKeepsTheFields) {
  Probe p;
  p.Show();
  ASSERT_TRUE(p.IsLoaded());
  EXPECT_EQ(p.ScaleWidth(), 1024);
  EXPECT_EQ(p.ScaleHeight(), 768);
  QPointer<QWidget> first = p.Window();
  p.field = 42;
  EXPECT_TRUE(p.Unload());
  EXPECT_FALSE(p.IsLoaded());
  EXPECT_EQ(p.lastMode, platform::vbFormCode);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull()) << "the window and its controls are destroyed";
  p.Show();
  EXPECT_EQ(p.loads, 2);
  EXPECT_EQ(p.field, 42);
  EXPECT_NE(p.Window(), nullptr);
}

TEST_F(FormTest, AMenuBarTakesItsHeightFromTheInnerSize) {
  Probe p;
  p.Show();
  const int before = p.ScaleHeight();
  platform::AddMenu(p.Menus(), "Options");
  EXPECT_LT(p.ScaleHeight(), before);
  EXPECT_EQ(p.ScaleHeight() + p.Menus()->height(), 768);
}

TEST_F(FormTest, AScreenCanUnloadItselfFromItsOwnClickHandler) {
  Probe p, next;
  p.Show();
  p.onButton = [&] { platform::ShowScreen(next, p); };
  QPointer<QPushButton> button = p.button;
  QTest::mouseClick(p.button, Qt::LeftButton);
  EXPECT_FALSE(p.IsLoaded());
  EXPECT_TRUE(next.IsVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(button.isNull());
}

// Between the unload and the deletion of its window, input that still reaches
// an unloaded screen's controls runs none of its handlers (they would reach
// timers that are gone).
TEST_F(FormTest, AnUnloadedScreensControlsTakeNoMoreInput) {
  Probe p, next;
  p.Show();
  int clicks = 0;
  p.onButton = [&] {
    ++clicks;
    platform::ShowScreen(next, p);
  };
  QPointer<QPushButton> button = p.button;
  QTest::mouseClick(p.button, Qt::LeftButton);
  ASSERT_EQ(clicks, 1);
  ASSERT_FALSE(button.isNull());
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(FormTest, TheCloseBoxAsksTheScreenAndCanBeRefused) {
  Probe p;
  p.Show();
  p.cancelClose = true;
  QCloseEvent refused;
  QApplication::sendEvent(p.Window(), &refused);
  EXPECT_TRUE(p.IsLoaded());
  EXPECT_EQ(p.lastMode, platform::vbFormControlMenu);
  p.cancelClose = false;
  QCloseEvent accepted;
  QApplication::sendEvent(p.Window(), &accepted);
  EXPECT_FALSE(p.IsLoaded());
}

TEST_F(FormTest, UnloadingStopsTheScreensTimers) {
  Probe p;
  p.Show();
  platform::AdvanceClock(50);
  EXPECT_EQ(p.ticks, 5);
  p.Unload();
  platform::AdvanceClock(50);
  EXPECT_EQ(p.ticks, 5);
}

TEST_F(FormTest, AModalWindowCanUnloadItsOwnerWhileTheOwnersHandlerWaits) {
  Probe grid, preview(WindowStyle::Borderless), game;
  grid.Show();
  preview.SetWindowSize(300, 200);
  grid.onButton = [&] { preview.ShowModal(&grid); };
  platform::SetModalResponder([&](Form& shown) {
    ASSERT_EQ(&shown, &preview);
    EXPECT_EQ(preview.ScaleWidth(), 300);
    platform::AdvanceClock(30);  // the owner's timers tick behind the dialog
    platform::ShowScreen(game, grid);
    preview.Unload();
  });
  QTest::mouseClick(grid.button, Qt::LeftButton);
  EXPECT_FALSE(grid.IsLoaded());
  EXPECT_FALSE(preview.IsLoaded());
  EXPECT_TRUE(game.IsVisible());
  EXPECT_EQ(grid.ticks, 3);
}

// What one test leaves open goes before the next one starts: every screen's
// window with its timers and the menu open in it, without the screens' own
// unload steps.
TEST_F(FormTest, EveryScreenCanBeClosedAtOnceWithoutItsUnloadStep) {
  Probe full, dialog(WindowStyle::Dialog);
  full.Show();
  dialog.Show();
  QMenu* menu = platform::AddMenu(full.Menus(), "Options");
  platform::AddMenuItem(menu, "Fast", [] {});
  menu->popup(QPoint(10, 10));
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activePopupWidget(), menu);
  QPointer<QWidget> window = full.Window();

  platform::CloseEveryScreenForTesting();
  EXPECT_FALSE(full.IsLoaded());
  EXPECT_FALSE(dialog.IsLoaded());
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(full.queries + dialog.queries, 0) << "no unload step ran";
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  const int ticks = full.ticks;
  platform::AdvanceClock(100);
  EXPECT_EQ(full.ticks, ticks);
}

// Counts the paints of one window.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  bool eventFilter(QObject* obj, QEvent* ev) override {
    auto* widget = qobject_cast<QWidget*>(obj);
    if (ev->type() == QEvent::Paint && widget && widget->window() == window_) ++paints;
    return false;
  }
  int paints = 0;

 private:
  QWidget* window_;
};

// The first paint the game reports (what tools/startup times, and what the
// tests that start the game wait for) is a screen's: a message box that comes
// first, as the one a second copy of the game shows, is not one.
TEST_F(FormTest, TheReportedFirstPaintIsAScreensNotAMessageBoxs) {
  const int code = zltest::RunInChild([] {
    int out[2];
    if (pipe(out) != 0 || fcntl(out[0], F_SETFL, O_NONBLOCK) != 0) return 2;
    dup2(out[1], STDOUT_FILENO);
    setenv("ZL_REPORT_FIRST_PAINT", "1", 1);
    platform::ReportFirstPaintWhenAsked();
    const auto reported = [&] {
      std::fflush(stdout);
      char text[64] = {};
      return read(out[0], text, sizeof text - 1) > 0 && std::string(text).starts_with("first paint ");
    };
    QMessageBox box(QMessageBox::NoIcon, "Zellora", "Zellora is already running.");
    PaintCount boxPaints(&box);
    box.show();
    box.repaint();
    QCoreApplication::processEvents();
    if (boxPaints.paints == 0) return 3;
    if (reported()) return 4;
    Probe screen(WindowStyle::Dialog);
    screen.Show();
    screen.Window()->repaint();
    QCoreApplication::processEvents();
    return reported() ? 0 : 5;
  });
  EXPECT_EQ(code, 0) << "2: no pipe, 3: the box never painted, 4: the box's paint was reported, "
                        "5: the screen's paint was not";
}

TEST_F(FormTest, TheScreenSeesKeysBeforeItsControlsAndCanKeepThemFromThem) {
  Probe p;
  p.Show();
  p.text->setFocus();
  QTest::keyClick(p.text, Qt::Key_A);
  EXPECT_EQ(p.keys, 1);
  EXPECT_EQ(platform::TextOf(p.text), "a");
  QTest::keyClick(p.text, Qt::Key_Left);
  EXPECT_EQ(p.keys, 2);
  QTest::keyClick(p.Window(), Qt::Key_Up);
  EXPECT_EQ(p.keys, 3) << "a key sent to the window reaches the screen once";
}

}  // namespace
