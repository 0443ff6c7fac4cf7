// The records a cleared level leaves: the saved game (line 1 kept, names
// unique and sorted without regard to case) and the level's best time.
#include <QDir>
#include <QTemporaryDir>
#include <vector>

#include "core/shared_state.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "play/records.h"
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

TEST_F(RecordsTest, SavedGameKeepsLineOneAndSortsUniqueNames) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    std::string after;
  };
  const Case cases[] = {
      {"only the password line", {"pw"}, "pw\r\n2-03\r\n"},
      {"an empty password stays empty", {""}, "\r\n2-03\r\n"},
      {"in order among others", {"pw", "1-02", "1-01"}, "pw\r\n1-01\r\n1-02\r\n2-03\r\n"},
      {"the case-insensitive order", {"pw", "b-01", "A-02", "3-01"},
       "pw\r\n2-03\r\n3-01\r\nA-02\r\nb-01\r\n"},
      {"a listed level in another case or with blanks", {"pw", " 2-03 ", "2-03x", "2-03"},
       "pw\r\n2-03\r\n2-03x\r\n"},
      {"names equal once trimmed collapse to the first", {"pw", "1-01 ", " 1-01"},
       "pw\r\n1-01 \r\n2-03\r\n"},
      {"names differing in case both stay", {"pw", "x-01", "X-01"}, "pw\r\n2-03\r\nx-01\r\nX-01\r\n"},
      {"blank lines go", {"pw", "", "  ", "1-01"}, "pw\r\n1-01\r\n2-03\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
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

}  // namespace
}  // namespace zltest
