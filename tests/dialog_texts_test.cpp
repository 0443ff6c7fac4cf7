// Every fixed text the game shows in a message box or on a dialog, in one
// table. Each row brings its screen up the way a player does (the real
// screens, their real handlers) and reads what the player then sees: each
// message box as it was shown (text, title, buttons), and the captions of
// the controls on the windows it looks at. The expected texts are written
// out here, word for word, never taken from the game's own code.
#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ceremony/choose_pimkin.h"
#include "ceremony/congrats_form.h"
#include "ceremony/end_animation.h"
#include "ceremony/story_form.h"
#include "choice/choose_level.h"
#include "choice/choose_tower.h"
#include "choice/level_stats.h"
#include "core/audio.h"
#include "core/level_record.h"
#include "paddle/breakout_form.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/keys.h"
#include "play/game_form.h"
#include "shell/about_form.h"
#include "shell/change_password.h"
#include "shell/load_form.h"
#include "shell/manage_saves.h"
#include "shell/options_form.h"
#include "shell/password_form.h"
#include "shell/title.h"
#include "tests/test_support.h"

namespace zltest {
namespace {

using platform::MsgButtons;

// A message box as the player sees it.
struct Box {
  // The text is compared word for word with what the message box showed.
  std::string text;
  // Most boxes carry the game's own title. A row names the title only when it checks it or when it
  // differs, as the password alert does.
  std::string title = "Zellora";
  // Buttons default to a single OK. Only the quit and delete questions ask Yes or No.
  MsgButtons buttons = MsgButtons::OK;
};

// A window the row looks at: its title bar, and texts that stand on it.
struct Shown {
  // The title bar text is compared exactly, and an empty string means the window has no title.
  std::string caption;
  // Each text listed here must appear among the window's captions. Their order and any extra
  // captions are not checked.
  std::vector<std::string> texts;
};

// Declaring the fixture ahead lets Row hold a function that takes it before the class is defined.
class DialogTextsTest;

struct Row {
  const char* name;
  std::function<void(DialogTextsTest&)> bringUp;
  // The boxes a row lists must match the log exactly, in count and in order.
  std::vector<Box> boxes = {};      // every box shown, in order
  std::vector<Shown> windows = {};  // every window looked at, in order
};

// Printing only the name gives each parameterised run a readable label instead of a dump of the
// struct's bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// The buttons are turned into words so a mismatch reads plainly. Every value other than YesNo
// prints as "OK".
std::string ButtonsOf(MsgButtons buttons) {
  return buttons == MsgButtons::YesNo ? "Yes, No" : "OK";
}

// The texts of the controls that show on `window`: labels, buttons, check
// boxes and the captions of frames.
std::vector<std::string> TextsOn(QWidget* window) {
  std::vector<std::string> texts;
  // findChildren searches every level of nesting, so captions inside frames are collected as well.
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Controls hidden on the window are skipped, so only what the player can see is collected.
    if (!w->isVisibleTo(window)) continue;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
    else if (auto* frame = qobject_cast<QGroupBox*>(w)) text = frame->title();
    // Controls with no caption add nothing to the list.
    if (!text.isEmpty()) texts.push_back(platform::FromQt(text));
  }
  return texts;
}

// The title, and one of its five entries or an item of its Help menu.
void TitleEntry(int entry) {
  shell::TheTitle().Show();
  // The rows use title entry 0 to continue a saved game, 1 for a new game, 2 for the story and 3
  // for the game options.
  shell::TheTitle().btnButton_Click(entry);
}
void HelpItem(int item) {
  shell::TheTitle().Show();
  // The Help menu is the title bar's second menu. The rows use its item 0 for program help, 2 for
  // the home page and 3 for the About box.
  shell::TheTitle().Menus()->actions().at(1)->menu()->actions().at(item)->trigger();
}
void BrowserFails() {
  // Every attempt to open a browser then reports failure, which is what brings up the browser
  // error boxes.
  platform::SetBrowserForTesting([](const std::string&) { return false; });
}
// The saved-games screen in its "New Game" frame, with the boxes filled.
void NewGame(const std::string& name, const std::string& password,
             const std::string& confirm) {
  // Title entry 1 opens the saved-games screen in its New Game frame before the three boxes are
  // filled.
  TitleEntry(1);
  platform::SetText(shell::TheLoadForm().NameBox(), name);
  platform::SetText(shell::TheLoadForm().PasswordBox(), password);
  platform::SetText(shell::TheLoadForm().ConfirmBox(), confirm);
}
// The saved-games screen in its "Continue Saved Game" frame, Ann's save
// chosen and `password` typed.
void ContinueAnn(const std::string& password) {
  TitleEntry(0);
  QListWidget* list = shell::TheLoadForm().SaveList();
  // If "ann" is not listed, value(0) gives a null item and no save is chosen.
  list->setCurrentItem(list->findItems("ann", Qt::MatchExactly).value(0));
  platform::SetText(shell::TheLoadForm().ContinuePasswordBox(), password);
}

// The puzzle screen on a level of tower one; the arrow keys.
void Puzzle(const std::string& level) {
  // The level path is built the way the game writes it, with backslashes, through AppPath.
  core::LevelPath = platform::AppPath("\\levels\\" + level + ".lev");
  core::LevelName = level;
  // Clearing LevelDone makes the level start fresh rather than as already cleared.
  core::LevelDone = false;
  play::TheGameForm().Show();
}
void Right() {
  play::TheGameForm().OnKeyDown(platform::vbKeyRight, 0);
  play::TheGameForm().OnKeyUp(platform::vbKeyRight, 0);
  // The 1.5 s of clock time lets the step, and anything it sets off, finish before the row reads
  // the log.
  platform::AdvanceClock(1500);
}
void Paddle() {
  core::LevelPath = platform::AppPath("\\levels\\BB-01.lev");
  core::LevelName = "BB-01";
  core::LevelDone = false;
  paddle::TheBreakoutForm().Show();
}
// Ticks of 10 ms until `done` holds, for at most `limit` ticks.
void TicksUntil(const std::function<bool()>& done, int limit = 2000) {
  // The clock moves in 10 ms steps. The default limit of 2000 steps gives the game at most 20 s to
  // show what the row waits for.
  for (int n = 0; !done() && n < limit; ++n) platform::AdvanceClock(10);
}

class DialogTextsTest : public ScreenTest, public ::testing::WithParamInterface<Row> {
 public:
  using ScreenTest::Answer;

  void SetUp() override {
    ScreenTest::SetUp();
    PrepareFolder({"images", "sounds", "resource", "zldata.new", "zl-help", "saved games/dir.txt"});
    // The options password is set to "tulip", which EnterOptions then types.
    Settings("tulip");
    std::vector<std::string> times(1000);
    // The fastest-time line for the first level is what the level preview shows as "Fastest Time:
    // 42 seconds" and "Played by Sam".
    times[0] = "000042Sam";
    platform::WriteAllLines(Path("times.dat"), times);
    platform::MakeDir(Path("levels"));
    // A button and the exit beside the hero; a bomb button by a bomb; a
    // paddle level with its button.
    WriteLevel("1-01", {{{2, 2}, "PL"}, {{3, 2}, "BT"}, {{4, 2}, "EX"}});
    WriteLevel("1-02", {{{2, 2}, "PL"}, {{3, 2}, "BB"}, {{4, 3}, "BM"}, {{16, 15}, "EX"}});
    WriteLevel("BB-01", {{{8, 3}, "PL"}, {{5, 5}, "BT"}, {{12, 12}, "EX"}});
    // Ann has cleared every level that counts, and has no password.
    platform::WriteAllLines(Path("saved games/ann.sav"), {"", "1-01", "1-02"});
    core::PlayerName = "ann";
    core::SaveFilePath = Path("saved games/ann.sav");
    core::TowerName = "Tower One: Enigma";
    // Modal dialogs are handled by name. A dialog with no registered action is shown, and the
    // responder leaves it untouched.
    platform::SetModalResponder([this](platform::Form& form) {
      const auto found = modal_.find(form.Name());
      if (found != modal_.end()) found->second(form);
    });
  }
  void TearDown() override {
    // Every window a row may have opened is unloaded, so the next row starts with none.
    for (platform::Form* f : std::initializer_list<platform::Form*>{
             &shell::ThePasswordForm(), &shell::TheChangePassword(), &shell::TheManageSaves(),
             &shell::TheAboutForm(), &choice::TheLevelStats(), &ceremony::ThefrmChoosePimkin(),
             &shell::TheOptionsForm(), &shell::TheLoadForm(), &play::TheGameForm(),
             &paddle::TheBreakoutForm(), &choice::TheChooseLevel2(), &choice::TheChooseTower(),
             &ceremony::TheCongratsForm(), &ceremony::TheStoryForm(),
             &ceremony::TheEndAnimation(), &shell::TheTitle()})
      if (f->IsLoaded()) f->Unload();
    core::StopMusic();
    ScreenTest::TearDown();
  }

  // What the player reads on the window of `form` at this moment.
  void Look(platform::Form& form) {
    // If the form is not loaded, the assertion leaves Look without recording anything. The window
    // count check then fails.
    ASSERT_TRUE(form.IsLoaded()) << form.Name();
    looked_.push_back({platform::FromQt(form.Window()->windowTitle()), TextsOn(form.Window())});
  }
  // What to do when the dialog called `name` is shown modally.
  void When(const std::string& name, std::function<void(platform::Form&)> act) {
    // Registering a name again replaces its earlier action.
    modal_[name] = std::move(act);
  }
  void Settings(const std::string& password) {
    // The password is the fourth line of the settings file. The same lines are written for every
    // row that calls this.
    platform::WriteAllLines(Path("zldata.dat"),
                            {"", "", "", password, "4", "Sound", "YYYYYYY", "Music"});
  }

  // "Game Options" on the title with the right password: the options screen.
  void EnterOptions() {
    // The password prompt is answered with the right password, followed by its OK button.
    When("PasswordForm", [](platform::Form& f) {
      auto& prompt = static_cast<shell::PasswordForm&>(f);
      platform::SetText(prompt.EnterPassword(), "tulip");
      prompt.Command1_Click();
    });
    TitleEntry(3);
    // Rows that call this need the options screen open, so a refused password stops the row here.
    ASSERT_TRUE(shell::TheOptionsForm().IsLoaded());
  }
  const std::vector<Shown>& Looked() const { return looked_; }

 private:
  void WriteLevel(const std::string& name,
                  const std::vector<std::pair<std::pair<int, int>, std::string>>& objects) {
    core::LevelRecord level;
    level.Title = "Fixture " + name;
    // Every cell from column 1 to 16 and row 1 to 15 is laid with grass before the row's objects
    // go on top.
    for (int x = 1; x <= 16; ++x)
      for (int y = 1; y <= 15; ++y) level.Terrain.Set(x, y, "GR");
    for (const auto& [cell, code] : objects) level.Objects.Set(cell.first, cell.second, code);
    const std::string bytes = core::EncodeLevelRecord(level);
    QFile f(QString::fromStdString(Path("levels/" + name + ".lev")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  std::map<std::string, std::function<void(platform::Form&)>> modal_;
  std::vector<Shown> looked_;
};

constexpr char kQuit[] = "Are you sure you want to quit?";
constexpr char kLettersOnly[] = "Only letters are allowed when typing your name!";
constexpr char kPaddleInstructions[] =
    "In this game, use the mouse to move the paddle at the bottom back and forth to bounce Pimkin "
    "up. Pimkin will need to first hit the button, then the exit to win the level. Press <OK> "
    "when you are ready to begin.";

const std::vector<Row>& Rows() {
  using T = DialogTextsTest;
  // The table is built once and kept, because the parameter generator reads it from this
  // reference.
  static const std::vector<Row> rows = {
      // The puzzle screen.
      {"RestartOnARemixTower",
       [](T&) {
         core::RemixMode = true;
         core::RemixVariant = 1;
         Puzzle("1-01");
         // Label2 is clicked until some message box appears, or at most 20 times.
         for (int i = 0; i < 20 && platform::MsgBoxLog().empty(); ++i)
           play::TheGameForm().Label2_Click();
       },
       {{"Level Remixed!"}}},
      // Written "went off", mending the slip of the first wording.
      {"HeroBesideABomb",
       [](T&) {
         // One step right puts the hero on the bomb button at (3, 2), which is diagonally next to
         // the bomb at (4, 3).
         Puzzle("1-02");
         Right();
       },
       {{"Ouch! Too close to the bomb when it went off!"}}},
      {"QuitThePuzzle",
       [](T& t) {
         Puzzle("1-01");
         // Answering No keeps the puzzle running, so the quit question is the only box this row
         // shows.
         t.Answer({platform::vbNo});
         play::TheGameForm().Label3_Click();
       },
       {{kQuit, "Zellora", MsgButtons::YesNo}}},
      {"ClearedWhileThePlayWindowIsHidden",
       [](T&) {
         // The first step lands on the button. The window is then hidden, and the second step
         // reaches the exit while no play window is shown.
         Puzzle("1-01");
         Right();
         play::TheGameForm().Hide();
         Right();
       },
       {{"There has been an error. Don't worry-- your progress has been saved. Just keep "
         "clicking OK until this message goes away."}}},

      // The paddle screen.
      {"PaddleLevelStarts", [](T&) { Paddle(); }, {{kPaddleInstructions}}},
      {"QuitThePaddleGame",
       [](T& t) {
         // The answers are queued before the paddle screen opens, because its instructions box
         // appears as soon as it is shown. OK answers the instructions and No answers the quit
         // question.
         t.Answer({platform::vbOK, platform::vbNo});
         Paddle();
         paddle::TheBreakoutForm().Label3_Click();
       },
       {{kPaddleInstructions}, {kQuit, "Zellora", MsgButtons::YesNo}}},
      {"PaddleMissed",
       [](T&) {
         Paddle();
         QWidget* window = paddle::TheBreakoutForm().Window();
         // Moving to x 0 puts the paddle at the far left. The game then runs until a second box,
         // the loss, appears.
         const int y = paddle::TheBreakoutForm().ScaleHeight() / 2;
         QTest::mouseMove(window, QPoint(0, y - 1));  // the paddle far to the left
         QTest::mouseMove(window, QPoint(0, y));
         TicksUntil([] { return platform::MsgBoxLog().size() > 1; });
       },
       {{kPaddleInstructions}, {"You Lose"}}},

      // The level preview.
      {"LevelPreview",
       [](T& t) {
         // Inside the modal level preview, the row records what it shows and then leaves it
         // through its Label2 handler.
         t.When("LevelStats", [&t](platform::Form& f) {
           t.Look(f);
           choice::TheLevelStats().Label2_Click();
         });
         choice::TheChooseLevel2().Show();
         choice::TheChooseLevel2().LevelButton_Click(0);
       },
       {},
       {{"",
         {"Level 1", "\"Fixture 1-01\"", "Fastest Time: 42 seconds\nPlayed by Sam", "Cancel",
          "Play >>>"}}}},

      // The title's Help menu and the About box.
      {"ProgramHelpWithoutABrowser",
       [](T&) {
         BrowserFails();
         HelpItem(0);
       },
       {{"Unable to open default web browser."}}},
      {"HomePageWithoutABrowser",
       [](T&) {
         BrowserFails();
         HelpItem(2);
       },
       {{"Unable to open default web browser."}}},
      {"AboutBoxAndItsLinkWithoutABrowser",
       [](T& t) {
         BrowserFails();
         // The About box is recorded first. Clicking its link then fails, because the browser
         // always fails, which gives the box this row expects.
         t.When("AboutForm", [&t](platform::Form& f) {
           t.Look(f);
           shell::TheAboutForm().Label2_Click();
         });
         HelpItem(3);
       },
       {{"Unable to connect to web site."}},
       {{"About Zellora",
         {"Zellora", "For other great educational products, visit:", "OK", "Version 1.11"}}}},

      // The access password and the options.
      {"AccessPrompt",
       [](T& t) {
         t.When("PasswordForm", [&t](platform::Form& f) {
           t.Look(f);
           // The prompt is left through its second button without typing a password, so no box
           // follows.
           shell::ThePasswordForm().Command2_Click();
         });
         TitleEntry(3);
       },
       {},
       {{"Management Password",
         {"Please enter the password to access Program Options", "OK", "Cancel"}}}},
      {"AccessPromptWithTheDefaultPassword",
       [](T& t) {
         // With this stored password, the prompt first raises the alert that this row checks.
         t.Settings("marigold");
         t.When("PasswordForm", [](platform::Form&) { shell::ThePasswordForm().Command2_Click(); });
         TitleEntry(3);
       },
       {{"The default password for program options is MARIGOLD. If you plan to use this on a "
         "computer available to students, you should change the password to keep the files "
         "secure.",
         "Password Alert"}}},
      {"AccessPromptWithAWrongPassword",
       [](T& t) {
         t.When("PasswordForm", [](platform::Form&) {
           platform::SetText(shell::ThePasswordForm().EnterPassword(), "rose");
           shell::ThePasswordForm().Command1_Click();
         });
         TitleEntry(3);
       },
       {{"Incorrect Password."}}},
      {"OptionsScreen",
       [](T& t) {
         t.EnterOptions();
         t.Look(shell::TheOptionsForm());
       },
       {},
       {{"Game Options",
         {"Sound Options", "Play Sound Effects", "Play Music", "Default Speed", "Slower",
          "Faster", "Graphics and Effects",
          "(Note: Disabling some or all special animation effects may improve game performance "
          "on slower computers...)",
          "Crate Explosions", "Splash Effects", "Water Ripples", "Menu Animations",
          "Crystal Sparkles", "End-Level Animation", "Bubble Pops", "Manage Saved Games",
          "Change Program Options Password", "Save and Close"}}}},
      {"PasswordChangeMadeAndDone",
       [](T& t) {
         t.EnterOptions();
         // The dialog is recorded before and after OK. The expected windows show its captions
         // changing to the success note.
         t.When("ChangePassword", [&t](platform::Form& f) {
           auto& change = static_cast<shell::ChangePassword&>(f);
           t.Look(f);
           platform::SetText(change.Text1(0), "tulip");
           platform::SetText(change.Text1(1), "rose");
           platform::SetText(change.Text1(2), "rose");
           change.Command1_Click();
           t.Look(f);
         });
         shell::TheOptionsForm().Command3_Click();
       },
       {},
       {{"Change Program Options Access Password",
         {"Old Password:", "New Password:", "Confirm New Password:", "Cancel", "OK"}},
        {"Change Program Options Access Password", {"Password Change Successful!", "OK"}}}},
      {"PasswordChangeWithAWrongOldPassword",
       [](T& t) {
         t.EnterOptions();
         t.When("ChangePassword", [](platform::Form& f) {
           auto& change = static_cast<shell::ChangePassword&>(f);
           // The stored password is "tulip". The row expects the same word in capitals to be
           // refused.
           platform::SetText(change.Text1(0), "TULIP");
           platform::SetText(change.Text1(1), "rose");
           platform::SetText(change.Text1(2), "rose");
           change.Command1_Click();
         });
         shell::TheOptionsForm().Command3_Click();
       },
       {{"One or more fields contains incorrect information. Please try again."}}},
      {"SavedGamesManager",
       [](T& t) {
         t.EnterOptions();
         // OK answers the nothing-selected box. No then declines the deletion, so Ann's save
         // stays.
         t.Answer({platform::vbOK, platform::vbNo});
         t.When("ManageSaves", [&t](platform::Form& f) {
           t.Look(f);
           shell::TheManageSaves().Command3_Click();  // nothing ticked
           shell::TheManageSaves().Command1_Click();
           // After the first handler is clicked, the second delete attempt asks for confirmation
           // instead of complaining.
           shell::TheManageSaves().Command3_Click();
         });
         shell::TheOptionsForm().Command2_Click();
       },
       {{"You must select one or more files to delete..."},
        {"Are you sure you want to delete the selected files?", "Zellora", MsgButtons::YesNo}},
       {{"Manage Saved Games", {"Select All", "Unselect All", "Delete Checked Saves", "Exit"}}}},

      // The saved-games screen: a new game.
      {"NewGameFrame",
       [](T& t) {
         TitleEntry(1);
         t.Look(shell::TheLoadForm());
       },
       {},
       {{"Load Game",
         {"New Game", "Type in your first name:",
          "(Note: Leave password fields blank if you do not want your file password "
          "protected...)",
          "Type in a password for your save file:", "Re-Type your Password to Confirm:",
          "Cancel", "Play!"}}}},
      {"NonLetterTypedInTheName",
       [](T&) {
         TitleEntry(1);
         shell::TheLoadForm().NameBox()->setFocus();
         // Typing key by key triggers the letters-only check on the digit.
         QTest::keyClicks(shell::TheLoadForm().NameBox(), "Jo2");
       },
       {{kLettersOnly}}},
      {"NonLetterPastedInTheName",
       [](T&) {
         NewGame("Jo2", "", "");
         // Setting the whole name at once skips the typing check, so the same message must come
         // from the Play! button instead.
         shell::TheLoadForm().Command2_Click();
       },
       {{kLettersOnly}}},
      {"PasswordAndConfirmationDiffer",
       [](T&) {
         NewGame("Jo", "apple", "pear");
         shell::TheLoadForm().Command2_Click();
       },
       {{"The password feild and the confirmation feild do not match. Please re-type your save "
         "file password carefully."}}},
      {"NoNameTyped",
       [](T&) {
         // A name of only blanks counts as no name.
         NewGame("  ", "", "");
         shell::TheLoadForm().Command2_Click();
       },
       {{"Type in a name for this game file..."}}},
      {"NameOfAnExistingSave",
       [](T&) {
         // Names are matched to saves regardless of case, so "Ann" collides with ann.sav.
         NewGame("Ann", "", "");
         shell::TheLoadForm().Command2_Click();
       },
       {{"A saved game file with this name already exists. Please use a different name (first "
         "and last name together, for example...)"}}},
      {"NameHoldingABlockedWord",
       [](T&) {
         NewGame("Dickens", "", "");
         shell::TheLoadForm().Command2_Click();
       },
       {{"Please choose a different username..."}}},

      // The saved-games screen: continuing a game. The note says "on the
      // left", where the list stands.
      {"ContinueFrameWithACompleteSaveChosen",
       [](T& t) {
         // An empty password matches Ann's save, which has none.
         ContinueAnn("");
         t.Look(shell::TheLoadForm());
       },
       {},
       {{"Load Game",
         {"Continue Saved Game",
          "Choose your saved game from the list on the left, then type in your password in the "
          "box below...",
          "Game Progress: 100%\n(2 out of 2 completed.)\n(Bonus Arcade Unlocked!)", "Cancel",
          "Play!"}}}},
      {"ContinueWithNoSaveChosen",
       [](T&) {
         TitleEntry(0);
         shell::TheLoadForm().Command4_Click();
       },
       {{"Choose a game file from the list..."}}},
      {"ContinueWithAWrongPassword",
       [](T&) {
         ContinueAnn("pear");
         shell::TheLoadForm().Command4_Click();
       },
       {{"The password you entered does not match the password for this game file..."}}},
      {"HeroChoiceAfterACompleteSave",
       [](T& t) {
         t.When("frmChoosePimkin", [&t](platform::Form& f) {
           t.Look(f);
           ceremony::ThefrmChoosePimkin().Command1_Click(0);
         });
         ContinueAnn("");
         shell::TheLoadForm().Command4_Click();
       },
       {},
       {{"Choose Your Pimkin!",
         {"Congratulations! Since you have freed Pimkin and all of his brothers and sisters, you "
          "can choose any of them to retry the tower levels! Which Pimkin would you like to take "
          "this time?",
          "Pimkin", "Ernie", "Gertrude", "Phil", "Julius", "Cappy"}}}},

      // The story and the ceremonies.
      {"StoryFromTheTitle",
       [](T& t) {
         TitleEntry(2);
         t.Look(ceremony::TheStoryForm());
       },
       {},
       {{"The Story...", {"Continue>"}}}},
      {"TowerOneConquered",
       [](T& t) {
         ceremony::TheCongratsForm().Show();
         t.Look(ceremony::TheCongratsForm());
         ceremony::TheCongratsForm().Command1_Click();
       },
       {{"Unbelievable! Little Pimkin has conquered \"Tower One: Enigma\"! As Pimkin steps on "
         "the exit, he finds himself instantly whisked away to the next tower! As he enters "
         "\"Tower Two: Conundrum\" he shakes with the fear of the new puzzles and perils he is "
         "sure to find here! He thinks of his brothers and sisters and their freedom, then steps "
         "boldly forward into the new tower..."}},
       {{"Congratulations!", {"Continue"}}}},
      {"TowerFiveConquered",
       [](T&) {
         core::TowerName = "Tower Five: Tribulation";
         ceremony::TheCongratsForm().Show();
         ceremony::TheCongratsForm().Command1_Click();
       },
       {{"INCREDIBLE!!!! YOU HAVE BEATEN THE FIVE TOWERS! Now return to the wizard and free the "
         "rest of your family!"}}},
      // The bonus games are named as the tower list names them.
      {"CreditsEnd",
       [](T& t) {
         // The first Continue comes before the credits have run. After 31 s of clock time the
         // second Continue gives the single box this row expects.
         ceremony::TheEndAnimation().Show();
         t.Look(ceremony::TheEndAnimation());
         ceremony::TheEndAnimation().Command1_Click();
         platform::AdvanceClock(31000);
         ceremony::TheEndAnimation().Command1_Click();
       },
       {{"You have conquered all of the levels in Zellora! Now you can go back and see if you "
         "can beat your record times on each level! You have also unlocked some surprise BONUS "
         "GAMES, including Topsy-Turvy, a tower of remixed levels! Enjoy!"}},
       {{"The End?", {"Continue"}}}},
  };
  return rows;
}

TEST_P(DialogTextsTest, ShowsItsTexts) {
  const Row& row = GetParam();
  row.bringUp(*this);

  const std::vector<platform::MsgBoxCall>& log = platform::MsgBoxLog();
  // EXPECT rather than ASSERT lets the loop below still report each unexpected box by its text.
  EXPECT_EQ(log.size(), row.boxes.size()) << "boxes shown";
  for (size_t i = 0; i < log.size(); ++i) {
    SCOPED_TRACE("box " + std::to_string(i + 1));
    if (i >= row.boxes.size()) {
      ADD_FAILURE() << "unexpected box: " << log[i].text;
      continue;
    }
    EXPECT_EQ(log[i].text, row.boxes[i].text);
    EXPECT_EQ(log[i].title, row.boxes[i].title);
    EXPECT_EQ(ButtonsOf(log[i].buttons), ButtonsOf(row.boxes[i].buttons));
  }

  // ASSERT is used here because the loop below indexes both lists by the same position.
  ASSERT_EQ(Looked().size(), row.windows.size()) << "windows looked at";
  for (size_t i = 0; i < row.windows.size(); ++i) {
    SCOPED_TRACE("window " + std::to_string(i + 1));
    const Shown& seen = Looked()[i];
    EXPECT_EQ(seen.caption, row.windows[i].caption);
    std::string all;
    // All the captions the window showed are gathered once, so a failure lists them next to the
    // missing one.
    for (const std::string& text : seen.texts) all += "\n  [" + text + "]";
    for (const std::string& want : row.windows[i].texts)
      EXPECT_NE(std::find(seen.texts.begin(), seen.texts.end(), want), seen.texts.end())
          << "not shown: [" << want << "]; shown:" << all;
  }
}

// Each run is named after its row, so the names must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(EveryBoxAndDialog, DialogTextsTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zltest
