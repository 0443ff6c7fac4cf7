#include "shell/load_form.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

#include "core/audio.h"
#include "core/saved_game.h"
#include "core/shared_state.h"
#include "platform/basic.h"
#include "platform/controls.h"
#include "platform/dispatch.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/picturebox.h"
#include "platform/screens.h"
#include "shell/icons.h"
#include "shell/password_text.h"
#include "shell/title.h"

namespace shell {
namespace {

constexpr int kFrameWidth = 617;
constexpr int kFrameHeight = 481;
constexpr int kNameLength = 21;
constexpr platform::Color kYellow = 0x00FFFF;
constexpr platform::Color kGrey = 0x808080;

const platform::FontSpec kBoxFont{"Times New Roman", 20.25, true};
const platform::FontSpec kCaptionFont{"Times New Roman", 14.25, true, false, true};
const platform::FontSpec kPromptFont{"Times New Roman", 14.25, true, false, true};
const platform::FontSpec kNoteFont{"Times New Roman", 12, true};
const platform::FontSpec kListFont{"Times New Roman", 14.25, true};
const platform::FontSpec kSummaryFont{"Times New Roman", 18, true};

constexpr char kLettersOnly[] = "Only letters are allowed when typing your name!";

// Words no player name may hold, tested in this order.
constexpr const char* kBlockedWords[] = {"gay",  "shit",  "fuck", "pimp",  "bitch", "damn", "homo",
                                         "dick", "suck",  "pussy", "cunt", "penis", "bite"};

// The reserved save name that opens every tower.
constexpr char kUnlockAllName[] = "tamzel";

bool HoldsBlockedWord(const std::string& name) {
  const std::string lower = platform::LCase(name);
  for (const char* word : kBlockedWords)
    if (lower.find(word) != std::string::npos) return true;
  return false;
}

bool IsLetter(int ascii) {
  const std::string one(1, static_cast<char>(ascii));
  return platform::UCase(one) != platform::LCase(one);
}

QLineEdit* MakeEntryBox(QWidget* parent, int x, int y, int maxLength, char passwordChar) {
  QLineEdit* box = platform::MakeTextBox(parent, x, y, 505, 41, maxLength, passwordChar, kBoxFont);
  box->setAlignment(Qt::AlignCenter);
  platform::SetBackColor(box, platform::kBlack);
  platform::SetForeColor(box, platform::kWhite);
  return box;
}

QGroupBox* MakeGreyFrame(QWidget* parent, int x, int y, const std::string& caption) {
  QGroupBox* frame = platform::MakeFrame(parent, x, y, kFrameWidth, kFrameHeight, caption, kCaptionFont);
  platform::SetBackColor(frame, kGrey);
  // Only the caption is yellow; the buttons inside keep their own colours.
  QPalette pal = frame->palette();
  pal.setColor(QPalette::WindowText, QColor(platform::ToQRgb(kYellow)));
  frame->setPalette(pal);
  return frame;
}

platform::LabelStyle Yellow(const platform::FontSpec& font, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
  platform::LabelStyle s;
  s.font = font;
  s.fore = kYellow;
  s.align = align;
  return s;
}

}  // namespace

LoadForm::LoadForm() : Form("LoadForm", platform::WindowStyle::FullScreen) {}

LoadForm& TheLoadForm() {
  static LoadForm form;
  return form;
}

void LoadForm::Form_Load() {
  SetCaption("Load Game");
  Window()->setWindowIcon(WindowIcon());
  const int sw = ScaleWidth(), sh = ScaleHeight();
  back_ = new platform::PictureBox(Client(), 0, 0, sw, sh);
  back_->LoadStretched(platform::AppPath("\\images\\skyback.jpg"));

  levelTotal_ = core::CountLevelTotal();
  PrepareSavesFolder();

  const int fx = (sw - kFrameWidth) / 2, fy = (sh - kFrameHeight) / 2;
  MakeNewGameFrame(fx, fy);
  MakeContinueFrame(fx, fy);

  listedFiles_.clear();
  if (core::NewGameStarted) {
    continueFrame_->hide();
    text1_->setFocus();
  } else {
    newFrame_->hide();
    for (const std::string& file : core::ListSaveFiles()) {
      listedFiles_.push_back(file);
      const std::string shown = file.size() > 4 ? file.substr(0, file.size() - 4) : file;
      list1_->addItem(platform::ToQt(shown));
    }
    // No entry is current either, so that the list's focus picks none and
    // the first arrow key highlights the first entry.
    list1_->setCurrentIndex(QModelIndex());
    list1_->setFocus();
  }
}

void LoadForm::PrepareSavesFolder() {
  const std::string folder = core::SavesFolder();
  if (platform::DirExists(folder) && !platform::ListFiles(folder, "*").empty()) return;
  if (!platform::DirExists(folder)) platform::MakeDir(folder);
  platform::WriteAllLinesOrTell(folder + "/dir.txt", {"Saved Games Directory"});
}

void LoadForm::MakeNewGameFrame(int x, int y) {
  newFrame_ = MakeGreyFrame(Client(), x, y, "New Game");
  platform::MakeLabel(newFrame_, 32, 56, 321, 33, "Type in your first name:", Yellow(kPromptFont));
  text1_ = MakeEntryBox(newFrame_, 56, 88, kNameLength, 0);
  platform::LabelStyle note = Yellow(kNoteFont, Qt::AlignHCenter | Qt::AlignTop);
  note.fore = platform::kWhite;
  platform::MakeLabel(newFrame_, 8, 152, 593, 25,
                      "(Note: Leave password fields blank if you do not want your file password "
                      "protected...)",
                      note);
  platform::MakeLabel(newFrame_, 32, 192, 321, 33, "Type in a password for your save file:",
                      Yellow(kPromptFont));
  text2_ = MakeEntryBox(newFrame_, 56, 224, 0, '*');
  platform::MakeLabel(newFrame_, 32, 272, 321, 33, "Re-Type your Password to Confirm:",
                      Yellow(kPromptFont));
  text3_ = MakeEntryBox(newFrame_, 56, 304, 0, '*');
  platform::MakeButton(newFrame_, 40, 392, 209, 53, "Cancel", [this] { Cancel_Click(); }, kBoxFont);
  platform::MakeButton(newFrame_, 368, 392, 209, 53, "Play!", [this] { Command2_Click(); }, kBoxFont);
}

void LoadForm::MakeContinueFrame(int x, int y) {
  continueFrame_ = MakeGreyFrame(Client(), x, y, "Continue Saved Game");
  list1_ = platform::MakeListBox(continueFrame_, 32, 48, 225, 312, false, kListFont);
  platform::SetBackColor(list1_, platform::kBlack);
  platform::SetForeColor(list1_, kYellow);
  // Only a choice the player makes counts: the row Qt makes current when the
  // list takes the focus is not highlighted, so it is not chosen.
  QObject::connect(list1_, &QListWidget::itemSelectionChanged, [this] {
    platform::HandlerScope scope;
    List1_Click();
  });
  platform::MakeLabel(continueFrame_, 272, 48, 321, 73,
                      "Choose your saved game from the list on the left, then type in your "
                      "password in the box below...",
                      Yellow(platform::FontSpec{"Times New Roman", 14.25, true}, Qt::AlignHCenter | Qt::AlignTop));
  text4_ = platform::MakeTextBox(continueFrame_, 280, 128, 313, 41, 0, '*', kBoxFont);
  text4_->setAlignment(Qt::AlignCenter);
  platform::SetBackColor(text4_, platform::kBlack);
  platform::SetForeColor(text4_, platform::kWhite);
  platform::LabelStyle summary;
  summary.font = kSummaryFont;
  summary.fore = 0x0000FF;
  summary.back = 0xFFC0C0;
  summary.align = Qt::AlignHCenter | Qt::AlignTop;
  label6_ = platform::MakeLabel(continueFrame_, 280, 184, 313, 177, "", summary);
  label6_->hide();
  platform::MakeButton(continueFrame_, 40, 400, 209, 53, "Cancel", [this] { Cancel_Click(); }, kBoxFont);
  command4_ = platform::MakeButton(continueFrame_, 368, 400, 209, 53, "Play!",
                                   [this] { Command4_Click(); }, kBoxFont);
}

// The name box takes letters only; Enter there plays. Enter in the
// continue frame's password box plays too.
void LoadForm::Form_KeyPress(int& keyAscii) {
  QWidget* focus = Window() ? Window()->focusWidget() : nullptr;
  if (focus == text1_ && text1_) {
    if (keyAscii == 13) {
      keyAscii = 0;
      Command2_Click();
      return;
    }
    // Backspace edits and Tab moves on; neither is typed into the name.
    if (keyAscii == 8 || keyAscii == 9 || IsLetter(keyAscii)) return;
    keyAscii = 0;
    platform::MsgBox(kLettersOnly);
  } else if (focus == text4_ && text4_ && keyAscii == 13) {
    keyAscii = 0;
    Command4_Click();
  }
}

void LoadForm::Command2_Click() {
  if (RefusePasswordText({text2_, text3_})) {
    platform::SetText(text2_, "");
    platform::SetText(text3_, "");
    return;
  }
  const std::string password = platform::TextOf(text2_);
  if (platform::LCase(password) != platform::LCase(platform::TextOf(text3_))) {
    platform::MsgBox(
        "The password feild and the confirmation feild do not match. Please re-type your save "
        "file password carefully.");
    platform::SetText(text2_, "");
    platform::SetText(text3_, "");
    return;
  }
  const std::string name = platform::Trim(platform::TextOf(text1_));
  if (name.empty()) {
    platform::MsgBox("Type in a name for this game file...");
    return;
  }
  // The name becomes a file name only once it is letters only.
  const std::optional<std::string> path = core::SavePathForName(name);
  if (!path) {
    platform::MsgBox(kLettersOnly);
    return;
  }
  // Anything of that name counts, a link too, even one that leads nowhere.
  if (platform::NameTaken(*path)) {
    platform::MsgBox(
        "A saved game file with this name already exists. Please use a different name (first and "
        "last name together, for example...)");
    platform::SetText(text1_, "");
    return;
  }
  if (HoldsBlockedWord(name)) {
    platform::MsgBox("Please choose a different username...");
    platform::SetText(text1_, "");
    text1_->setFocus();
    return;
  }
  const std::string line1 = core::MakeSavePasswordLine(password);
  if (!platform::WriteAllLinesOrTell(*path, {line1})) return;
  core::SavePasswordLine = line1;
  // A new player's game has not been won, whatever an earlier player did.
  core::GameWon = false;
  core::PlaySoundEffect("magic");
  core::PlayerName = platform::TextOf(text1_);
  core::SaveFilePath = *path;
  platform::ShowScreen(platform::Screen(platform::screen::kStoryForm), *this);
}

int LoadForm::ChosenRow() const {
  if (!list1_) return -1;
  const QList<QListWidgetItem*> chosen = list1_->selectedItems();
  const int row = chosen.isEmpty() ? -1 : list1_->row(chosen.front());
  return row < static_cast<int>(listedFiles_.size()) ? row : -1;
}

std::optional<std::string> LoadForm::ReadableSave(int row) const {
  const std::string& file = listedFiles_[static_cast<size_t>(row)];
  const std::optional<std::string> path = core::ListedSavePath(file);
  const std::string named = core::SavesFolder() + "/" + file;
  // A listed file that is no plain file any more says what stands there now.
  const std::optional<std::string> problem =
      path ? core::SaveProblem(*path)
           : std::optional<std::string>(core::SaveProblem(named).value_or("is not a plain file"));
  if (!problem) return path;
  platform::MsgBox("The saved game \"" + named + "\" " + *problem + ". It cannot be continued.");
  return std::nullopt;
}

void LoadForm::List1_Click() {
  const int row = ChosenRow();
  if (row < 0) {
    // The choice was taken back: nothing is chosen, nothing is complete.
    label6_->hide();
    core::SaveGameComplete = false;
    return;
  }
  const std::optional<std::string> path = ReadableSave(row);
  if (!path) {
    label6_->hide();
    core::SaveGameComplete = false;
    return;
  }
  const core::SaveProgress p = core::CountProgress(core::ReadSavedGame(*path).levels);
  if (p.blanks < 2) {
    const core::ProgressText t = core::FormatProgress(p.done, levelTotal_);
    platform::SetLabelText(label6_, t.text);
    label6_->show();
    core::SaveGameComplete = t.complete;
  } else {
    // No summary for this save, and no hero choice either.
    label6_->hide();
    core::SaveGameComplete = false;
  }
  text4_->setFocus();
}

void LoadForm::Command4_Click() {
  const int row = ChosenRow();
  if (row < 0) {
    platform::MsgBox("Choose a game file from the list...");
    return;
  }
  // Continue opens exactly the file that was listed, and only one that reads.
  const std::string file = listedFiles_[row];
  const std::optional<std::string> path = ReadableSave(row);
  if (!path) return;
  if (RefusePasswordText({text4_})) return;
  const std::string line1 = core::ReadSavedGame(*path).password;
  if (!core::SavePasswordMatches(line1, platform::TextOf(text4_))) {
    platform::MsgBox("The password you entered does not match the password for this game file...");
    return;
  }
  // The plain password an earlier copy wrote is kept as its hash from now on;
  // the game holds line 1 to make the save afresh should it vanish.
  core::SavePasswordLine = core::UpgradeSavePasswordLine(*path);
  const std::string name = platform::Trim(file.size() > 4 ? file.substr(0, file.size() - 4) : file);
  if (platform::LCase(name) == kUnlockAllName) core::UnlockAll = true;
  core::PlayerName = name;
  core::SaveFilePath = *path;
  // The game won earlier in this run was another game than this one.
  core::GameWon = false;
  core::PlaySoundEffect("magic");
  // A complete save, or every tower open, lets the player pick a hero first.
  if (core::SaveGameComplete || core::UnlockAll)
    platform::Screen(platform::screen::kChoosePimkin).ShowModal(this);
  platform::ShowScreen(platform::Screen(platform::screen::kChooseTower), *this);
}

void LoadForm::Cancel_Click() { platform::ShowScreen(TheTitle(), *this); }

void LoadForm::Form_QueryUnload(bool& cancel, int unloadMode) {
  if (unloadMode != platform::vbFormControlMenu) return;
  cancel = true;
  platform::ShowScreen(TheTitle(), *this);
}

}  // namespace shell
