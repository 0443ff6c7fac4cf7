// The records a cleared level leaves: the saved game (line 1 as the game
// holds it, names unique and sorted without regard to case) and the level's
// best time.
#include <QDir>
#include <QTemporaryDir>
#include <vector>

#include "core/shared_state.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "play/records.h"
#include "tests/child_process.h"
#include "tests/test_support.h"

namespace zltest {
namespace {

class RecordsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    core::SaveFilePath = Path("ann.sav");
    core::PlayerName = " ann ";
    core::LevelName = "2-03";
    core::TimesIndex = 2;
    core::SavePasswordLine = "pw";  // as "Continue" leaves it for a save whose line 1 is "pw"
  }
  bool Record(int seconds, bool visible = true) {
    return play::RecordClearedLevel(visible, sorted_, plain_, seconds);
  }
  std::string SaveBytes() { return platform::ReadFileBytes(core::SaveFilePath); }
  std::vector<std::string> Times() { return platform::ReadAllLines(Path("times.dat")); }
  void WriteTimes(std::vector<std::string> lines) {
    platform::WriteAllLines(Path("times.dat"), lines);
  }
  platform::StringList sorted_{true}, plain_{false};
};

TEST_F(RecordsTest, SavedGameTakesTheHeldLineOneAndSortsUniqueNames) {
  struct Case {
    const char* name;
    std::string held;  // line 1 as the game holds it since "New Game" or "Continue"
    std::vector<std::string> before;
    std::string after;
  };
  const Case cases[] = {
      {"only the password line", "pw", {"pw"}, "pw\r\n2-03\r\n"},
      {"an empty password stays empty", "", {""}, "\r\n2-03\r\n"},
      {"in order among others", "pw", {"pw", "1-02", "1-01"}, "pw\r\n1-01\r\n1-02\r\n2-03\r\n"},
      {"the case-insensitive order", "pw", {"pw", "b-01", "A-02", "3-01"},
       "pw\r\n2-03\r\n3-01\r\nA-02\r\nb-01\r\n"},
      {"a listed level in another case or with blanks", "pw", {"pw", " 2-03 ", "2-03x", "2-03"},
       "pw\r\n2-03\r\n2-03x\r\n"},
      {"names equal once trimmed collapse to the first", "pw", {"pw", "1-01 ", " 1-01"},
       "pw\r\n1-01 \r\n2-03\r\n"},
      {"names differing in case both stay", "pw", {"pw", "x-01", "X-01"},
       "pw\r\n2-03\r\nx-01\r\nX-01\r\n"},
      {"blank lines go", "pw", {"pw", "", "  ", "1-01"}, "pw\r\n1-01\r\n2-03\r\n"},
      // The file has lost its line 1, or it was changed since the game read
      // it: the one the game holds takes its place.
      {"an empty save: the password line held, no levels", "held", {}, "held\r\n2-03\r\n"},
      {"line 1 changed since", "held", {"other", "1-01"}, "held\r\n1-01\r\n2-03\r\n"},
      {"the password taken out since", "held", {"", "1-01"}, "held\r\n1-01\r\n2-03\r\n"},
      {"a password put in since", "", {"pw", "1-01"}, "\r\n1-01\r\n2-03\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::SavePasswordLine = c.held;
    platform::WriteAllLines(core::SaveFilePath, c.before);
    WriteTimes(std::vector<std::string>(1000));
    EXPECT_TRUE(Record(10));
    EXPECT_EQ(SaveBytes(), c.after);
  }
}

TEST_F(RecordsTest, BestTimeTakesOnlyAStrictlyBetterTime) {
  struct Case {
    const char* name;
    std::string slot;
    int seconds;
    std::string after;
  };
  const Case cases[] = {
      {"a new slot, however slow", "", 4000, "004000ann"},
      {"a blank slot", "   ", 83, "000083ann"},
      {"a faster time", "000090bob", 83, "000083ann"},
      {"an equal time", "000083bob", 83, "000083bob"},
      {"a slower time", "000050bob", 83, "000050bob"},
      {"a faster time of the same player", "000090ann", 83, "000083ann"},
      {"a slot that holds no number", "abcdefbob", 83, "000083ann"},
      {"a time too long for six digits", "", 1234567, "999999ann"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::WriteAllLines(core::SaveFilePath, {"pw"});
    std::vector<std::string> times(1000);
    times[1] = "000001zed";
    times[2] = c.slot;
    WriteTimes(times);
    EXPECT_TRUE(Record(c.seconds));
    times[2] = c.after;
    EXPECT_EQ(Times(), times);  // every other line unchanged, 1,000 lines
  }
}

TEST_F(RecordsTest, AShortTimesFileIsPaddedBeforeTheUpdate) {
  platform::WriteAllLines(core::SaveFilePath, {"pw"});
  for (int slot : {2, 1200}) {
    SCOPED_TRACE(slot);
    core::TimesIndex = slot;
    WriteTimes({"000001zed"});
    Record(7);
    const std::vector<std::string> lines = Times();
    ASSERT_EQ(lines.size(), static_cast<size_t>(std::max(1000, slot + 1)));
    EXPECT_EQ(lines[0], "000001zed");
    EXPECT_EQ(lines[static_cast<size_t>(slot)], "000007ann");
  }
}

TEST_F(RecordsTest, AnInvisibleScreenIsToldOnlyAfterBothFilesAreWritten) {
  platform::WriteAllLines(core::SaveFilePath, {"pw"});
  WriteTimes(std::vector<std::string>(1000));
  std::string seenSave, seenTimes;
  platform::SetMsgBoxResponder([&](const platform::MsgBoxCall&) {
    seenSave = SaveBytes();
    seenTimes = Times()[2];
    return platform::vbOK;
  });
  EXPECT_FALSE(Record(12, false));
  EXPECT_EQ(seenSave, "pw\r\n2-03\r\n");
  EXPECT_EQ(seenTimes, "000012ann");
  ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
  EXPECT_EQ(platform::MsgBoxLog()[0].text,
            "There has been an error. Don't worry-- your progress has been saved. Just keep "
            "clicking OK until this message goes away.");
  EXPECT_TRUE(platform::ProgramEnded());
}

// A save longer than any game can hold is read only up to its bound, and the
// names are checked against each other through a set, not one by one.
TEST_F(RecordsTest, AHugeSaveIsReadUpToItsBound) {
  std::vector<std::string> lines{"pw"};
  for (int i = 0; i < 10050; ++i) lines.push_back("z" + std::to_string(100000 + i));
  platform::WriteAllLines(core::SaveFilePath, lines);
  WriteTimes(std::vector<std::string>(1000));
  EXPECT_TRUE(Record(10));
  const std::vector<std::string> after = platform::ReadAllLines(core::SaveFilePath);
  ASSERT_EQ(after.size(), 1 + 10000 + 1u);
  EXPECT_EQ(after[1], "2-03");
  EXPECT_EQ(after.back(), "z109999");
}

// Each write that cannot reach a full disk leaves its file as it was and is
// named in a message; the game goes on.
TEST_F(RecordsTest, AFullDiskKeepsBothOldFilesAndSaysSo) {
  const std::vector<std::string> save{"pw", "1-01", "1-02", "1-03", "1-04", "1-05", "1-06", "1-07",
                                      "1-08", "1-09", "1-10", "1-11", "1-12", "1-13", "1-14"};
  platform::WriteAllLines(core::SaveFilePath, save);
  std::vector<std::string> times(1000);
  times[2] = "000050bob";
  WriteTimes(times);
  const std::string saveBefore = SaveBytes();
  // The disk takes 64 bytes of a file and no more: neither rewrite fits.
  const int code = RunInChild(
      [&] {
        if (!Record(12)) return 1;
        if (Boxes().size() != 2) return 2;
        if (Boxes()[0].find("times.dat") == std::string::npos) return 3;
        if (Boxes()[1].find("ann.sav") == std::string::npos) return 4;
        return 0;
      },
      64);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(SaveBytes(), saveBefore);
  EXPECT_EQ(Times(), times);
}

// The best time is written before the save, and a save that became a link
// is read and written through by nothing: the link itself is moved aside,
// and the clear starts the save afresh.
TEST_F(RecordsTest, ALinkedSaveIsNeverWrittenThrough) {
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.path() + "/ann.sav";
  platform::WriteAllLines(outside.toStdString(), {"pw"});
  QFile::link(outside, QString::fromStdString(core::SaveFilePath));
  core::SavePasswordLine = "held";
  WriteTimes(std::vector<std::string>(1000));
  EXPECT_TRUE(Record(12));
  EXPECT_EQ(Times()[2], "000012ann");
  EXPECT_EQ(platform::ReadFileBytes(outside.toStdString()), "pw\r\n") << "written through the link";
  EXPECT_TRUE(QFileInfo(Dir() + "/ann.sav.damaged").isSymLink());
  EXPECT_EQ(SaveBytes(), "held\r\n2-03\r\n");
}

// A damaged save is moved aside to a name nothing else holds: what stands at
// "ann.sav.damaged" already (an earlier damaged save) stays as it was.
TEST_F(RecordsTest, ADamagedSaveGoesToAFreeName) {
  WriteTimes(std::vector<std::string>(1000));
  platform::WriteAllLines(Path("ann.sav.damaged"), {"first"});
  platform::WriteAllLines(Path("ann.sav.damaged2"), {"second"});
  ASSERT_TRUE(QDir().mkdir(Dir() + "/ann.sav"));
  EXPECT_TRUE(Record(12));
  EXPECT_EQ(platform::ReadAllLines(Path("ann.sav.damaged")), std::vector<std::string>{"first"});
  EXPECT_EQ(platform::ReadAllLines(Path("ann.sav.damaged2")), std::vector<std::string>{"second"});
  EXPECT_TRUE(QFileInfo(Dir() + "/ann.sav.damaged3").isDir());
  EXPECT_EQ(SaveBytes(), "pw\r\n2-03\r\n");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].find("ann.sav.damaged3"), std::string::npos) << Boxes()[0];
}

// A save that can neither be read nor moved (in a saves folder that became a
// link) is left as it is, and so is everything through the link; the player
// is told once that clears cannot be saved, and the game goes on.
TEST_F(RecordsTest, ASaveThatCannotBeMovedIsLeftAndToldOnce) {
  QTemporaryDir elsewhere;
  platform::WriteAllLines(elsewhere.path().toStdString() + "/ann.sav", {"pw", "1-01"});
  ASSERT_TRUE(QFile::link(elsewhere.path(), Dir() + "/saved games"));
  core::SaveFilePath = Path("saved games/ann.sav");
  WriteTimes(std::vector<std::string>(1000));
  EXPECT_TRUE(Record(12));
  EXPECT_TRUE(Record(11));
  EXPECT_EQ(Times()[2], "000011ann");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].find(core::SaveFilePath), std::string::npos) << Boxes()[0];
  EXPECT_NE(Boxes()[0].find("link"), std::string::npos) << Boxes()[0];
  EXPECT_TRUE(Boxes()[0].starts_with("The saved game \"" + core::SaveFilePath + "\" "))
      << Boxes()[0];
  EXPECT_TRUE(Boxes()[0].ends_with(". It has been left as it is, and the levels you clear cannot "
                                   "be saved until it is mended or removed."))
      << Boxes()[0];
  EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                             QDir::NoDotAndDotDot),
            QStringList{"ann.sav"});
  EXPECT_EQ(platform::ReadAllLines(elsewhere.path().toStdString() + "/ann.sav"),
            (std::vector<std::string>{"pw", "1-01"}));
}

// A kill in the middle of the second write: the best time, written first, is
// kept, and the save is whole (its old text).
TEST_F(RecordsTest, AKillDuringTheSecondWriteKeepsTheBestTime) {
  std::vector<std::string> save{"pw"};
  for (int i = 0; i < 400; ++i) save.push_back("x-" + std::to_string(1000 + i));
  platform::WriteAllLines(core::SaveFilePath, save);  // about 3,200 bytes
  WriteTimes(std::vector<std::string>(1000));          // about 2,000 bytes
  const std::string saveBefore = SaveBytes();
  const int code = RunInChild([&] { return Record(12) ? 0 : 1; }, 2500, true);
  EXPECT_EQ(code, 128 + SIGXFSZ) << "the record was not killed part-way";
  EXPECT_EQ(Times()[2], "000012ann");
  EXPECT_EQ(SaveBytes(), saveBefore);
}

// A best-times file that became a link during the run is read and written
// through by nothing: it is named in a message and put back, and the clear
// still reaches both files.
TEST_F(RecordsTest, ALinkedTimesFileIsPutBackAndTheClearIsKept) {
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.path() + "/times.dat";
  platform::WriteAllLines(outside.toStdString(), std::vector<std::string>(1000));
  QFile::link(outside, Dir() + "/times.dat");
  platform::WriteAllLines(core::SaveFilePath, {"pw"});
  EXPECT_TRUE(Record(12));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].find("times.dat"), std::string::npos) << Boxes()[0];
  EXPECT_FALSE(QFileInfo(Dir() + "/times.dat").isSymLink());
  std::vector<std::string> times(1000);
  times[2] = "000012ann";
  EXPECT_EQ(Times(), times);
  EXPECT_EQ(SaveBytes(), "pw\r\n2-03\r\n");
  EXPECT_EQ(platform::ReadAllLines(outside.toStdString()), std::vector<std::string>(1000));
}

}  // namespace
}  // namespace zltest
