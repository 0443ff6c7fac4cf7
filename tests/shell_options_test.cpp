// The program options behind the access password, the password change and
// the saved-games manager.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>

#include "core/audio.h"
#include "core/password.h"
#include "core/settings.h"
#include "platform/controls.h"
#include "shell/change_password.h"
#include "shell/load_form.h"
#include "shell/manage_saves.h"
#include "shell/options_form.h"
#include "shell/password_form.h"
#include "shell/title.h"
#include "test_support.h"
#include "tests/child_process.h"

namespace {

using shell::TheOptionsForm;
using shell::TheTitle;

// Expected message, compared exactly, when a typed password holds characters the settings file
// cannot store; the last form test expects it both from the access prompt and from the password
// change.
constexpr char kPasswordRefused[] =
    "A password can only hold the letters, numbers and signs of a Western keyboard. Please type "
    "the password again.";

// Expected only when the stored password is a form of the default word in any letter case, plain
// or hashed; the first test checks that no other stored value brings it up.
constexpr char kAlert[] =
    "The default password for program options is MARIGOLD. If you plan to use this on a computer "
    "available to students, you should change the password to keep the files secure.";

// Each test starts in a prepared folder and writes its own zldata.dat, reading settings by
// position: index 3 is the password, 4 the speed, 5 the sound line, 6 the switch letters and 7 the
// music line.
class OptionsTest : public zltest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // "saved games/dir.txt" gives the saves manager a file that is not a save; it must still be
    // there after deleting.
    PrepareFolder({"images", "sounds", "resource", "zldata.new", "saved games/dir.txt"});
  }
  void TearDown() override {
    // Forms are unloaded even when a test stops early on a failed ASSERT, so no window or loaded
    // state carries into the next test.
    TheOptionsForm().Unload();
    shell::TheLoadForm().Unload();
    TheTitle().Unload();
    ScreenTest::TearDown();
  }
  // Writes through the platform writer, so files read back as bytes show its own line endings (see
  // the "keep\r\n" check near the end).
  void WriteSettings(const std::vector<std::string>& lines) {
    platform::WriteAllLines(Path("zldata.dat"), lines);
  }
  // Raw bytes, so a comparison also catches changed line endings or padding that a line-by-line
  // read would hide.
  std::string Settings() { return platform::ReadFileBytes(Path("zldata.dat")); }
  // Opens the access prompt from the title and types `password` into it.
  void EnterOptions(const std::string& password) {
    // Loop tests unload the title between cases, so it is shown again only when needed.
    if (!TheTitle().IsLoaded()) TheTitle().Show();
    // The responder runs when the modal prompt opens inside the button click; it fills the box and
    // presses OK, so the click returns only once the prompt is answered.
    platform::SetModalResponder([password](platform::Form& f) {
      auto& prompt = static_cast<shell::PasswordForm&>(f);
      platform::SetText(prompt.EnterPassword(), password);
      prompt.Command1_Click();
    });
    // Title button 3 opens the access prompt.
    TheTitle().btnButton_Click(3);
    // Cleared so that a later modal form is not handed to this responder and cast to the wrong
    // type.
    platform::SetModalResponder(nullptr);
  }
  // Opens the password change from the options screen and types into it.
  void ChangeTo(const std::string& old, const std::string& fresh, const std::string& confirm) {
    // Box 0 takes the old password, box 1 the new one and box 2 the confirmation.
    platform::SetModalResponder([=](platform::Form& f) {
      auto& change = static_cast<shell::ChangePassword&>(f);
      platform::SetText(change.Text1(0), old);
      platform::SetText(change.Text1(1), fresh);
      platform::SetText(change.Text1(2), confirm);
      change.Command1_Click();
    });
    // Command3 on the options screen opens the password change; Command1 is "Save and Close" and
    // Command2 the saves manager in the tests below.
    TheOptionsForm().Command3_Click();
    platform::SetModalResponder(nullptr);
  }
};

TEST_F(OptionsTest, AccessPromptRightWrongAndDefaultPassword) {
  struct Case {
    std::string stored, typed;
    bool alert, opens;
  };
  // The prompt ignores letter case for plain and hashed lines ("Tulip" takes "tulip"), but not a
  // trailing space; an empty stored line takes an empty entry.
  const Case cases[] = {
      {"MariGold", "MARIGOLD", true, true},
      {"Tulip", "tulip", false, true},
      {"Tulip", "tulip ", false, false},
      {"Tulip", "rose", false, false},
      {"", "", false, true},
      {core::MakeOptionsPasswordLine("Tulip"), "TULIP", false, true},
      {core::MakeOptionsPasswordLine("Tulip"), "rose", false, false},
      {core::MakeOptionsPasswordLine("Marigold"), "marigold", true, true},
  };
  for (const Case& c : cases) {
    WriteSettings({"r1", "r2", "r3", c.stored, "4", "Sound", "YYYYYYY", "Music"});
    // Boxes() keeps every message of the test, so only those after this count belong to the
    // current case.
    const size_t before = Boxes().size();
    EnterOptions(c.typed);
    std::vector<std::string> boxes(Boxes().begin() + before, Boxes().end());
    std::vector<std::string> want;
    // When both messages are expected, the alert comes first.
    if (c.alert) want.push_back(kAlert);
    if (!c.opens) want.push_back("Incorrect Password.");
    EXPECT_EQ(boxes, want) << c.stored << " / " << c.typed;
    EXPECT_EQ(TheOptionsForm().IsLoaded(), c.opens);
    // A right password swaps the title for the options; a wrong one leaves the title up.
    EXPECT_EQ(TheTitle().IsLoaded(), !c.opens);
    // The right password stops the title tune; a wrong one leaves it playing.
    EXPECT_EQ(core::MusicPlaying, !c.opens);
    // Resets forms and music so each case starts with the title unloaded and no tune playing.
    TheOptionsForm().Unload();
    TheTitle().Unload();
    core::StopMusic();
  }
}

// "Save and Close" rewrites only lines five to eight; the padded, empty and non-ASCII lines and
// the extra lines nine and ten must come back unchanged.
TEST_F(OptionsTest, SaveAndCloseWritesLinesFiveToEightOnly) {
  // The literal is split so the hex escape ends before the "3" and does not absorb it.
  const std::vector<std::string> lines = {" r1 ", "", "r\xe9" "3", "secret", "2.5", " Sound ",
                                          "yY-Y", "Music", "nine", " ten "};
  WriteSettings(lines);
  EnterOptions("secret");
  ASSERT_TRUE(TheOptionsForm().IsLoaded());
  // A speed line of "2.5" shows as 2 on the scroll bar.
  EXPECT_EQ(TheOptionsForm().SpeedScroll()->value(), 2);
  // Only a sound line that is exactly "Sound" ticks the box.
  EXPECT_FALSE(TheOptionsForm().Effect(4)->isChecked());  // " Sound " is not "Sound"
  // A switch counts as on only for an upper-case "Y".
  EXPECT_FALSE(TheOptionsForm().Effect(0)->isChecked());  // lower-case y
  EXPECT_TRUE(TheOptionsForm().Effect(1)->isChecked());
  EXPECT_TRUE(TheOptionsForm().Effect(5)->isChecked());
  TheOptionsForm().Effect(8)->setChecked(true);   // Bubble Pops, switch 7
  TheOptionsForm().SpeedScroll()->setValue(8);
  TheOptionsForm().Command1_Click();
  // The switch line is written at full length: "yY-Y" plus switch 7 gives "-Y-Y--Y". The unticked
  // sound box writes "Sound Off", and speed 8 writes "8".
  const std::vector<std::string> want = {" r1 ", "", "r\xe9" "3", "secret", "8", "Sound Off",
                                         "-Y-Y--Y", "Music", "nine", " ten "};
  EXPECT_EQ(platform::ReadAllLines(Path("zldata.dat")), want);
  EXPECT_TRUE(TheTitle().IsLoaded());
  EXPECT_FALSE(TheOptionsForm().IsLoaded());
}

// "Save and Close" on a full disk, and over a settings file that is a link:
// the old file stays, a message names it, and the options stay open.
TEST_F(OptionsTest, SaveAndCloseThatCannotWriteKeepsTheOldFileAndSaysSo) {
  // The link target lives in a temporary folder outside the test folder, so it can be checked
  // apart from Dir().
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.path() + "/outside.dat";
  const std::vector<std::string> lines = {"", "", "", "pw", "3", "Sound", "YYYYYYY", "Music"};
  struct Case {
    const char* name;
    // Handed to RunInChild. The first case uses 10 and the second no limit, so only the link stops
    // its write.
    rlim_t fileLimit;
    bool link;
  };
  for (const Case& c : {Case{"a full disk", 10, false}, Case{"a link", RLIM_INFINITY, true}}) {
    SCOPED_TRACE(c.name);
    WriteSettings(lines);
    EnterOptions("pw");
    ASSERT_TRUE(TheOptionsForm().IsLoaded());
    // The link replaces the file after the options have read it, so only the write meets it.
    if (c.link) {  // put in place while the options are open
      platform::WriteAllLines(outside.toStdString(), lines);
      QFile::remove(Dir() + "/zldata.dat");
      QFile::link(outside, Dir() + "/zldata.dat");
    }
    // Taken from the file a write would reach: the link target in the link case.
    const std::string before = platform::ReadFileBytes(c.link ? outside.toStdString() : Path("zldata.dat"));
    // Unticking a switch makes a save change the file, so matching bytes afterwards prove nothing
    // was written.
    TheOptionsForm().Effect(0)->setChecked(false);
    // The click runs in a child process that gets the file limit. Each return code names the
    // failed check: 1 is not exactly one new message, 2 is a message without the file name, 3 is
    // the options having closed.
    const int code = zltest::RunInChild(
        [&] {
          const size_t boxes = Boxes().size();
          TheOptionsForm().Command1_Click();
          if (Boxes().size() != boxes + 1) return 1;
          if (Boxes().back().find("zldata.dat") == std::string::npos) return 2;
          return TheOptionsForm().IsLoaded() ? 0 : 3;
        },
        c.fileLimit);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(platform::ReadFileBytes(c.link ? outside.toStdString() : Path("zldata.dat")), before);
    TheOptionsForm().Unload();
    // Removing the file or link lets the next round's WriteSettings make a plain file instead of
    // writing through the link.
    QFile::remove(Dir() + "/zldata.dat");
  }
}

// " 1x" reads as a speed of 1. Saved with the scroll untouched, it is written back as read, not as
// "1".
TEST_F(OptionsTest, SpeedLineOfOneStaysAsRead) {
  WriteSettings({"", "", "", "pw", " 1x", "Sound", "YYYYYYY", "Music"});
  EnterOptions("pw");
  TheOptionsForm().Command1_Click();
  EXPECT_EQ(platform::ReadAllLines(Path("zldata.dat"))[4], " 1x");
}

// The close box keeps none of the options; a password change is already in
// the file, from the moment the dialog says it is done.
TEST_F(OptionsTest, TheCloseBoxKeepsNoOptionButTheChangedPassword) {
  WriteSettings({"", "", "", "pw", "3", "Sound", "YYYYYYY", "Music"});
  EnterOptions("pw");
  // This switch change must be gone after the close box; line seven is checked for it below.
  TheOptionsForm().Effect(0)->setChecked(false);
  std::string lineWhenDone;
  platform::SetModalResponder([&](platform::Form& f) {
    auto& change = static_cast<shell::ChangePassword&>(f);
    // Real key clicks into each focused box: the old password once, then the new one twice.
    for (int i = 0; i < 3; ++i) {
      change.Text1(i)->setFocus();
      QTest::keyClicks(change.Text1(i), i == 0 ? "pw" : "Tulip");
    }
    // The first visible button labelled "OK" is clicked by mouse; the dialog can show a second
    // "OK" once the change succeeds.
    QPushButton* ok = nullptr;
    for (QPushButton* b : f.Window()->findChildren<QPushButton*>())
      if (!ok && b->isVisible() && b->text() == "OK") ok = b;
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    // The file is read the moment success shows, proving the new password is written before the
    // dialog is closed.
    if (change.Success()->isVisible()) lineWhenDone = platform::ReadAllLines(Path("zldata.dat"))[3];
  });
  TheOptionsForm().Command3_Click();
  platform::SetModalResponder(nullptr);
  EXPECT_TRUE(core::OptionsPasswordEquals(lineWhenDone, "Tulip")) << lineWhenDone;
  // Closing the window stands for the close box; it must return to the title without saving the
  // options.
  TheOptionsForm().Window()->close();
  EXPECT_FALSE(TheOptionsForm().IsLoaded());
  EXPECT_TRUE(TheTitle().IsLoaded());
  const std::vector<std::string> after = platform::ReadAllLines(Path("zldata.dat"));
  EXPECT_EQ(after[3], lineWhenDone);
  // The unticked switch was dropped, though the password change stayed.
  EXPECT_EQ(after[6], "YYYYYYY");
  // The next visit takes the new password, not the old one.
  TheTitle().Unload();
  // The old password is refused now, and the new one opens the options in another letter case.
  EnterOptions("pw");
  EXPECT_FALSE(TheOptionsForm().IsLoaded());
  EnterOptions("tulip");
  EXPECT_TRUE(TheOptionsForm().IsLoaded());
}

// A password change that cannot be written (a full disk) says so, shows no
// success, and leaves the old password in the file and on the screen.
TEST_F(OptionsTest, APasswordChangeThatCannotBeWrittenSaysSo) {
  WriteSettings({"", "", "", "pw", "3", "Sound", "YYYYYYY", "Music"});
  // Raw bytes, compared after the child's failed write.
  const std::string before = Settings();
  EnterOptions("pw");
  // A file limit of 10 for the child makes the password write fail.
  const int code = zltest::RunInChild(
      [&] {
        // The defaults make a responder that never ran fail with code 1.
        bool success = true, open = false;
        platform::SetModalResponder([&](platform::Form& f) {
          auto& change = static_cast<shell::ChangePassword&>(f);
          platform::SetText(change.Text1(0), "pw");
          platform::SetText(change.Text1(1), "Tulip");
          platform::SetText(change.Text1(2), "Tulip");
          change.Command1_Click();
          success = change.Success()->isVisible();
          open = change.IsLoaded();
        });
        TheOptionsForm().Command3_Click();
        if (success || !open) return 1;
        // The child's message list starts empty here, since "pw" raises no default-password alert,
        // so exactly one message must name the file.
        if (Boxes().size() != 1 || Boxes()[0].find("zldata.dat") == std::string::npos) return 2;
        // "Save and Close" then keeps the old password too.
        if (TheOptionsForm().Data().List(core::kPasswordLine - 1) != "pw") return 3;
        return 0;
      },
      10);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Settings(), before);
}

TEST_F(OptionsTest, PasswordChangeIsStoredHashedAndTheNextOneNeedsItExactly) {
  WriteSettings({"a", "b", "c", "marigold", "4", "Sound", "YYYYYYY", "Music"});
  // "marigold" is a form of the default word, so the alert is raised here; counting after it
  // leaves only the change's messages.
  EnterOptions("marigold");
  const size_t before = Boxes().size();
  // The old password must match exactly in the change, unlike at the prompt, and the confirmation
  // must match too; each of these three attempts gives the same message.
  ChangeTo("MARIGOLD", "Tulip", "Tulip");  // the old one in another letter case
  ChangeTo("marigold", "Tulip", "tulip");  // confirmation differs
  ChangeTo("marigold", "", "");            // an empty box
  EXPECT_EQ(std::vector<std::string>(Boxes().begin() + before, Boxes().end()),
            std::vector<std::string>(
                3, "One or more fields contains incorrect information. Please try again."));
  // A correct change adds no message.
  ChangeTo("marigold", "Tulip", "Tulip");
  EXPECT_EQ(Boxes().size(), before + 3);
  TheOptionsForm().Command1_Click();
  const std::string line4 = platform::ReadAllLines(Path("zldata.dat"))[3];
  // The stored line is a hash and holds no plain copy of the new password.
  EXPECT_TRUE(core::IsPasswordHash(line4)) << line4;
  EXPECT_EQ(line4.find("Tulip"), std::string::npos);

  // The next visit: the prompt takes any letter case, the change wants it exact.
  TheTitle().Unload();
  EnterOptions("tULIP");
  ASSERT_TRUE(TheOptionsForm().IsLoaded());
  // The hashed "Tulip" is not the default word, so no alert appears.
  EXPECT_EQ(Boxes().size(), before + 3);  // no default-password alert now
  // A wrong letter case in the old password adds one message; the exact "Tulip" then succeeds
  // without one.
  ChangeTo("tulip", "Rose", "Rose");
  EXPECT_EQ(Boxes().size(), before + 4);
  ChangeTo("Tulip", "Rose", "Rose");
  EXPECT_EQ(Boxes().size(), before + 4);
  TheOptionsForm().Command1_Click();
  const std::string rose = platform::ReadAllLines(Path("zldata.dat"))[3];
  // Equals needs the exact letters, while Accepts, used at the prompt, ignores case.
  EXPECT_TRUE(core::OptionsPasswordEquals(rose, "Rose"));
  EXPECT_FALSE(core::OptionsPasswordEquals(rose, "rose"));
  EXPECT_TRUE(core::OptionsPasswordAccepts(rose, "ROSE"));
}

TEST_F(OptionsTest, EnterActsAsOkOnlyInThePasswordBox) {
  WriteSettings({"", "", "", "pw", "3", "Sound", "YYYYYYY", "Music"});
  TheTitle().Show();
  bool stayedOpen = false;
  platform::SetModalResponder([&](platform::Form& f) {
    auto& prompt = static_cast<shell::PasswordForm&>(f);
    platform::SetText(prompt.EnterPassword(), "pw");
    // Return pressed on each button in turn, with the focus on it, must neither close the prompt
    // nor bring up a message.
    for (QPushButton* button : prompt.Window()->findChildren<QPushButton*>()) {
      button->setFocus();
      QTest::keyClick(button, Qt::Key_Return);
    }
    stayedOpen = prompt.IsLoaded();
    // Only Return inside the password box counts as OK.
    prompt.EnterPassword()->setFocus();
    QTest::keyClick(prompt.EnterPassword(), Qt::Key_Return);
  });
  TheTitle().btnButton_Click(3);
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(TheOptionsForm().IsLoaded());  // Enter in the box was OK
}

// Enter presses the password change's default button, typed where the
// keyboard is as the player goes through the boxes: "OK" (which answers a
// wrong old password and keeps the dialog), then the second "OK"; with the
// focus on "Cancel", Enter presses "Cancel".
TEST_F(OptionsTest, EnterPressesThePasswordChangesDefaultButton) {
  WriteSettings({"", "", "", "pw", "3", "Sound", "YYYYYYY", "Music"});
  EnterOptions("pw");
  ASSERT_TRUE(TheOptionsForm().IsLoaded());
  // These helpers act on whatever holds the focus, the way a player's keystrokes would.
  const auto focus = [] { return QApplication::focusWidget(); };
  const auto key = [&](Qt::Key k) { QTest::keyClick(focus(), k); };
  const auto type = [&](const char* text) { QTest::keyClicks(focus(), text); };
  // Both the main Return key and the keypad Enter are tried.
  for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(enter);
    // Each round resets the file, since the round before stored "Rose".
    WriteSettings({"", "", "", "pw", "3", "Sound", "YYYYYYY", "Music"});
    const size_t before = Boxes().size();
    bool opened = false;
    platform::SetModalResponder([&](platform::Form& f) {
      auto& change = static_cast<shell::ChangePassword&>(f);
      // Pending events are handled first, so the dialog's activation and starting focus settle
      // before they are checked.
      QCoreApplication::processEvents();
      ASSERT_EQ(QApplication::activeWindow(), change.Window());
      ASSERT_EQ(focus(), change.Text1(0));  // where the dialog opens
      opened = true;
      // A wrong old password "px" makes the first Enter raise one message while the dialog stays
      // open without success.
      type("px");
      key(Qt::Key_Tab);
      type("Rose");
      key(Qt::Key_Tab);
      type("Rose");
      key(enter);
      EXPECT_EQ(Boxes().size(), before + 1);
      ASSERT_TRUE(change.IsLoaded());
      EXPECT_FALSE(change.Success()->isVisible());
      // Two back-tabs return to the old-password box, where the returning focus selects "px" so
      // typing replaces it.
      key(Qt::Key_Backtab);
      key(Qt::Key_Backtab);
      ASSERT_EQ(focus(), change.Text1(0));
      type("pw");  // over "px", which the focus coming back selects
      // The first Enter with right data shows success and keeps the dialog; the next Enter presses
      // the second "OK" and closes it.
      key(enter);
      ASSERT_TRUE(change.IsLoaded());
      EXPECT_TRUE(change.Success()->isVisible());
      key(enter);
      EXPECT_FALSE(change.IsLoaded());
    });
    TheOptionsForm().Command3_Click();
    EXPECT_TRUE(opened);
    // Only the wrong-password message was added in the whole round.
    EXPECT_EQ(Boxes().size(), before + 1);
    EXPECT_TRUE(core::OptionsPasswordEquals(platform::ReadAllLines(Path("zldata.dat"))[3], "Rose"));
  }
  // "Cancel" in the focus: Enter presses it, not "OK".
  WriteSettings({"", "", "", "pw", "3", "Sound", "YYYYYYY", "Music"});
  const std::string settings = Settings();
  const size_t before = Boxes().size();
  platform::SetModalResponder([&](platform::Form& f) {
    auto& change = static_cast<shell::ChangePassword&>(f);
    QCoreApplication::processEvents();
    type("pw");
    // Three tabs from the first box reach "Cancel".
    for (int i = 0; i < 3; ++i) key(Qt::Key_Tab);
    ASSERT_EQ(focus()->property("text").toString(), "Cancel");
    key(Qt::Key_Return);
    EXPECT_FALSE(change.IsLoaded());
  });
  TheOptionsForm().Command3_Click();
  // Cancel adds no message and leaves the file as it was.
  EXPECT_EQ(Boxes().size(), before);
  EXPECT_EQ(Settings(), settings);
}

// Every password box shows a star for each character typed.
TEST_F(OptionsTest, PasswordBoxesShowStars) {
  WriteSettings({"", "", "", "pw", "3", "Sound", "YYYYYYY", "Music"});
  std::vector<std::string> shown;
  auto typeInto = [&shown](QLineEdit* box) {
    // setText followed by displayText shows what the box draws, not what it holds.
    box->setText("abc");
    shown.push_back(box->displayText().toStdString());
  };
  TheTitle().Show();
  platform::SetModalResponder([&](platform::Form& f) {
    typeInto(static_cast<shell::PasswordForm&>(f).EnterPassword());
    // The real password is then set so that the options open and the change dialog can be reached.
    platform::SetText(static_cast<shell::PasswordForm&>(f).EnterPassword(), "pw");
    static_cast<shell::PasswordForm&>(f).Command1_Click();
  });
  TheTitle().btnButton_Click(3);
  platform::SetModalResponder([&](platform::Form& f) {
    for (int i = 0; i < 3; ++i) typeInto(static_cast<shell::ChangePassword&>(f).Text1(i));
  });
  TheOptionsForm().Command3_Click();
  TheOptionsForm().Unload();
  platform::MakeDir(Path("levels"));
  for (bool newGame : {true, false}) {
    // The flag picks which boxes the load form offers: password and confirmation for a new game,
    // one box to continue.
    core::NewGameStarted = newGame;
    shell::TheLoadForm().Show();
    typeInto(newGame ? shell::TheLoadForm().PasswordBox() : shell::TheLoadForm().ContinuePasswordBox());
    if (newGame) typeInto(shell::TheLoadForm().ConfirmBox());
    shell::TheLoadForm().Unload();
  }
  // Seven boxes in all: one at the prompt, three in the change, two for a new game and one to
  // continue.
  EXPECT_EQ(shown, std::vector<std::string>(7, "***"));
}

// The password change closes when another window of the game becomes the
// active one, not when another program takes the focus.
TEST_F(OptionsTest, ThePasswordChangeStaysWhileAnotherProgramHasTheFocus) {
  WriteSettings({"", "", "", "pw", "3", "Sound", "YYYYYYY", "Music"});
  EnterOptions("pw");
  bool afterOtherProgram = false, afterOwnWindow = true;
  platform::SetModalResponder([&](platform::Form& f) {
    // The window system's own activations are handled before the test sets its own.
    QCoreApplication::processEvents();  // the window system's own activations first
    QApplication::setActiveWindow(f.Window());
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.IsLoaded());
    // No active window of the application stands for another program having the focus.
    QApplication::setActiveWindow(nullptr);  // another program is active now
    QCoreApplication::processEvents();
    afterOtherProgram = f.IsLoaded();
    QApplication::setActiveWindow(f.Window());  // back to the game
    // A second top-level window of the same application becoming active closes the change dialog.
    QWidget other;  // another window of the game
    other.show();
    QApplication::setActiveWindow(&other);
    QCoreApplication::processEvents();
    afterOwnWindow = f.IsLoaded();
  });
  TheOptionsForm().Command3_Click();
  EXPECT_TRUE(afterOtherProgram);
  EXPECT_FALSE(afterOwnWindow);
}

TEST_F(OptionsTest, AnEmptyAccessPasswordCanBeReplaced) {
  // The stored password line is empty, so an empty entry opens the options.
  WriteSettings({"", "", "", "", "3", "Sound", "YYYYYYY", "Music"});
  EnterOptions("");
  ASSERT_TRUE(TheOptionsForm().IsLoaded());
  // An empty new password is refused even though the old one is empty; this gives the only
  // message.
  ChangeTo("", "", "");  // still no new password: a fault
  ChangeTo("", "Rose", "Rose");
  EXPECT_EQ(Boxes(), std::vector<std::string>{
                         "One or more fields contains incorrect information. Please try again."});
  TheOptionsForm().Command1_Click();
  EXPECT_TRUE(core::OptionsPasswordEquals(platform::ReadAllLines(Path("zldata.dat"))[3], "Rose"));
}

// Two different passwords outside what the files can hold would both be
// kept as question marks: they are refused instead.
TEST_F(OptionsTest, PasswordsTheFilesCannotHoldAreRefused) {
  // Two different strings whose characters the files cannot hold.
  const QString dom = QString::fromUtf8("\xd0\xb4\xd0\xbe\xd0\xbc");
  const QString eshche = QString::fromUtf8("\xd0\xb5\xd1\x89\xd1\x91");
  // An earlier copy kept "дом" as "???".
  WriteSettings({"", "", "", core::MakeOptionsPasswordLine("???"), "3", "Sound", "YYYYYYY", "Music"});
  TheTitle().Show();
  platform::SetModalResponder([&](platform::Form& f) {
    auto& prompt = static_cast<shell::PasswordForm&>(f);
    prompt.EnterPassword()->setText(eshche);
    prompt.Command1_Click();
  });
  TheTitle().btnButton_Click(3);
  EXPECT_EQ(Boxes(), std::vector<std::string>{kPasswordRefused});
  EXPECT_FALSE(TheOptionsForm().IsLoaded());

  // Typing the question marks themselves still opens the options.
  EnterOptions("???");
  ASSERT_TRUE(TheOptionsForm().IsLoaded());
  bool stillOpen = false;
  platform::SetModalResponder([&](platform::Form& f) {
    auto& change = static_cast<shell::ChangePassword&>(f);
    change.Text1(0)->setText("???");
    change.Text1(1)->setText(dom);
    change.Text1(2)->setText(dom);
    change.Command1_Click();
    stillOpen = f.IsLoaded() && !change.Success()->isVisible();
  });
  TheOptionsForm().Command3_Click();
  EXPECT_TRUE(stillOpen);
  // The change refuses its new password too, for a second refusal message.
  EXPECT_EQ(Boxes(), std::vector<std::string>(2, kPasswordRefused));
}

TEST_F(OptionsTest, ManagerDeletesExactlyTheTickedSaves) {
  // Three saves and one text file; only the .sav files are listed.
  for (const char* f : {"amy.sav", "Bob.sav", "cat.sav", "notes.txt"})
    platform::WriteAllLines(Path(std::string("saved games/") + f), {""});
  // Neither a link to a file elsewhere nor a folder is a save to delete.
  platform::WriteAllLines(Path("elsewhere.txt"), {"keep"});
  // A link and a folder named like saves must be neither listed nor deleted, and the link's target
  // must keep its contents.
  ASSERT_TRUE(QFile::link(Dir() + "/elsewhere.txt", Dir() + "/saved games/link.sav"));
  QDir().mkpath(Dir() + "/saved games/box.sav");
  WriteSettings({"", "", "", "pw", "3", "Sound", "YYYYYYY", "Music"});
  EnterOptions("pw");
  std::vector<std::string> listed, after;
  platform::SetModalResponder([&](platform::Form& f) {
    auto& manager = static_cast<shell::ManageSaves&>(f);
    QListWidget* list = manager.List1();
    // The expected order puts "Bob" between "amy" and "cat", not first as plain byte order would.
    for (int i = 0; i < list->count(); ++i) listed.push_back(platform::FromQt(list->item(i)->text()));
    // Deleting with nothing ticked gives the "must select" message; Command1 then ticks every
    // save, as the result with amy unticked shows.
    manager.Command3_Click();  // nothing ticked
    manager.Command1_Click();
    list->item(0)->setCheckState(Qt::Unchecked);  // keep amy
    // The first confirmation gets a queued "No", so nothing is deleted; the second is answered
    // Yes.
    Answer({platform::vbNo});
    manager.Command3_Click();
    manager.Command3_Click();  // Yes
    for (int i = 0; i < list->count(); ++i) after.push_back(platform::FromQt(list->item(i)->text()));
  });
  TheOptionsForm().Command2_Click();
  platform::SetModalResponder(nullptr);
  EXPECT_EQ(listed, (std::vector<std::string>{"amy.sav", "Bob.sav", "cat.sav"}));
  EXPECT_EQ(after, std::vector<std::string>{"amy.sav"});
  EXPECT_EQ(platform::ListFiles(Path("saved games"), "*"),
            (std::vector<std::string>{"amy.sav", "dir.txt", "link.sav", "notes.txt"}));
  EXPECT_EQ(platform::ReadFileBytes(Path("elsewhere.txt")), "keep\r\n");
  EXPECT_TRUE(QDir(Dir() + "/saved games/box.sav").exists());
  // The last three messages are the empty-selection warning and the two confirmations.
  const std::vector<std::string> asked(Boxes().end() - 3, Boxes().end());
  EXPECT_EQ(asked, (std::vector<std::string>{"You must select one or more files to delete...",
                                             "Are you sure you want to delete the selected files?",
                                             "Are you sure you want to delete the selected files?"}));
}

TEST(PasswordHash, DerivesTheKnownKeyAndTellsHashesFromPlainLines) {
  // Two iterations and a 32-byte key, checked against a fixed expected key.
  const std::string key = core::Pbkdf2Sha256("password", "salt", 2, 32);
  EXPECT_EQ(QByteArray::fromStdString(key).toHex().toStdString(),
            "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
  const std::string a = core::HashPasswordForms({"moon"});
  // Each call draws a fresh salt, so hashing the same word twice gives different lines.
  EXPECT_NE(a, core::HashPasswordForms({"moon"}));  // a fresh salt each time
  EXPECT_TRUE(core::HashMatches(a, "moon"));
  EXPECT_FALSE(core::HashMatches(a, "Moon"));
  // The hash holds one form only, so asking for a second one fails.
  EXPECT_FALSE(core::HashMatches(a, "moon", 1));  // no second form
  // An empty line, a plain word and lines that only start like a hash or are malformed are not
  // hashes.
  for (const char* plain : {"", "moon", "$pbkdf2-sha256$", "$pbkdf2-sha256$10$zz$00"})
    EXPECT_FALSE(core::IsPasswordHash(plain)) << plain;
}

}  // namespace
