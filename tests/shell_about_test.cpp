// The About box over the title: what it shows, where it stands, its link to
// the home page and the ways it closes, while the title goes on behind it.
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "shell/about_form.h"
#include "shell/title.h"
#include "test_support.h"

namespace {

using shell::TheAboutForm;
using shell::TheTitle;

class AboutTest : public zltest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PrepareFolder({"images", "sounds", "resource", "levels", "zldata.new", "zl-help"});
    QDir().mkpath(Dir() + "/saved games");
    platform::WriteAllLines(Path("zldata.dat"),
                            {"", "", "", "marigold", "4", "Sound", "YYYYYYY", "Music Off"});
  }
  // The box is unloaded before the title it was opened over, so each test starts with neither of
  // them loaded.
  void TearDown() override {
    TheAboutForm().Unload();
    TheTitle().Unload();
    ScreenTest::TearDown();
  }
  // The title's Help menu item "About"; `inBox` runs while the box is open.
  void OpenFromTheTitle(const std::function<void()>& inBox) {
    TheTitle().Show();
    // The second menu on the title's bar is taken as Help; if that entry has no submenu, the test
    // stops here.
    QMenu* help = TheTitle().Menus()->actions().at(1)->menu();
    ASSERT_NE(help, nullptr);
    int opened = 0;
    // This runs when a form is shown modally: it checks that the form is the About box, counts it,
    // then runs the test's checks while the box is still open.
    platform::SetModalResponder([&](platform::Form& shown) {
      ASSERT_EQ(&shown, &TheAboutForm());
      ++opened;
      inBox();
    });
    // The count checked below shows the responder ran during the trigger, before control came back
    // here.
    for (QAction* a : help->actions())
      if (a->text() == "About") a->trigger();
    EXPECT_EQ(opened, 1);
  }
  // The texts of the box's labels, top to bottom.
  static std::vector<std::string> Texts() {
    const QList<QLabel*> found = TheAboutForm().Window()->findChildren<QLabel*>();
    std::vector<QLabel*> labels(found.begin(), found.end());
    // findChildren gives no order on screen, so the labels are sorted by their top edge. Labels at
    // the same height keep no fixed order between them.
    std::sort(labels.begin(), labels.end(),
              [](QLabel* a, QLabel* b) { return a->geometry().top() < b->geometry().top(); });
    std::vector<std::string> texts;
    for (QLabel* l : labels)
      if (l->isVisible() && !l->text().isEmpty()) texts.push_back(l->text().toStdString());
    return texts;
  }
  static QPushButton* OkButton() {
    for (QPushButton* b : TheAboutForm().Window()->findChildren<QPushButton*>())
      if (b->text() == "OK") return b;
    return nullptr;
  }
};

TEST_F(AboutTest, OpensCentredOverTheTitleWhichGoesOnBehindItAndOkClosesIt) {
  struct Case { int width, height; };
  // At 1024 by 768, the frame's centre must lie within a pixel of (512, 384).
  for (const Case c : {Case{1024, 768}, Case{1600, 1200}}) {
    SCOPED_TRACE(c.width);
    platform::SetScreenSizeForTesting(c.width, c.height);
    OpenFromTheTitle([&] {
      QWidget* box = TheAboutForm().Window();
      EXPECT_TRUE(box->isVisible());
      EXPECT_EQ(box->windowTitle(), "About Zellora");
      const QRect frame = box->frameGeometry();
      EXPECT_NEAR(frame.center().x(), c.width / 2, 1);
      EXPECT_NEAR(frame.center().y(), c.height / 2, 1);
      // The name appears twice: the title line and its shadow label both count.
      EXPECT_EQ(Texts(), (std::vector<std::string>{"Zellora", "Zellora",
                                                   "For other great educational products, visit:",
                                                   core::kHomePageAddress, "Version 1.11"}));
      // The title's sparks go on behind the box.
      platform::PictureBox* back = TheTitle().Background();
      // Moving over a title button sets the sparks going. After the clock advances, the background
      // must have changed, so the title kept drawing behind the modal box.
      TheTitle().btnButton_MouseMove(1);
      const QImage before = back->Shown().copy();
      platform::AdvanceClock(100);
      EXPECT_NE(back->Shown(), before);
      QPushButton* ok = OkButton();
      ASSERT_NE(ok, nullptr);
      QTest::mouseClick(ok, Qt::LeftButton);
      EXPECT_FALSE(TheAboutForm().IsLoaded());
    });
    EXPECT_TRUE(TheTitle().IsVisible());
    // OK never reaches the browser; only the link does.
    EXPECT_TRUE(platform::BrowserLog().empty());
    TheTitle().Unload();
  }
}

TEST_F(AboutTest, TheLinkOpensTheHomePageAndSaysSoWhenNoBrowserStarts) {
  bool browserStarts = false;
  // browserStarts decides whether each browser call reports success, so one link can be tested
  // both failing and working.
  platform::SetBrowserForTesting([&](const std::string&) { return browserStarts; });
  OpenFromTheTitle([&] {
    platform::Label* link = TheAboutForm().Link();
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->font().underline());
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Unable to connect to web site."});
    EXPECT_TRUE(TheAboutForm().IsVisible()) << "the box stays open";
    browserStarts = true;
    QTest::mouseClick(link, Qt::LeftButton);
    // A browser that starts shows no second message.
    EXPECT_EQ(Boxes().size(), 1u);
    // The close box closes it too.
    TheAboutForm().OnCloseBox();
    EXPECT_FALSE(TheAboutForm().IsLoaded());
  });
  // Both clicks asked the browser for the home page, including the one that failed to start it.
  EXPECT_EQ(platform::BrowserLog(),
            std::vector<std::string>(2, core::kHomePageAddress));
  EXPECT_TRUE(TheTitle().IsVisible());
}

// Enter, on the keyboard or the keypad, presses "OK" as the box opens, to the
// widget that holds the keyboard then.
TEST_F(AboutTest, EnterPressesOkAsTheBoxOpens) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key);
    OpenFromTheTitle([&] {
      // Events are processed first, so that the window's activation and the keyboard focus have
      // settled before they are checked.
      QCoreApplication::processEvents();
      QWidget* box = TheAboutForm().Window();
      ASSERT_EQ(QApplication::activeWindow(), box);
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      ASSERT_EQ(focus->window(), box);
      // The key goes to the focused widget, not to the button, so the test shows that Enter
      // reaches OK from wherever the focus starts.
      QTest::keyClick(focus, key);
      EXPECT_FALSE(TheAboutForm().IsLoaded());
    });
    EXPECT_TRUE(TheTitle().IsVisible());
    EXPECT_TRUE(platform::BrowserLog().empty());
    // The title is unloaded each pass, so the next key opens it fresh.
    TheTitle().Unload();
  }
}

}  // namespace
