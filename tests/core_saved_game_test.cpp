// What a saved game may hold. A save is lines of text: a file that holds
// bytes no save holds (a NUL, another control character) was written over
// with something else, and every reader of saves calls it damaged alike.
// Anything the game or an earlier copy of it could have written still reads.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <random>

#include "core/password.h"
#include "core/saved_game.h"
#include "platform/fatal.h"
#include "platform/files.h"

namespace {

std::string RandomBytes(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
  return bytes;
}

TEST(SavedGameText, BytesNoSaveHoldsMakeASaveDamagedForEveryReader) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  platform::SetProgramFolder(dir.path().toStdString());
  platform::MakeDir(dir.path().toStdString() + "/saved games");
  const std::string path = core::SavesFolder() + "/ann.sav";
  const std::string hash = core::MakeSavePasswordLine("moon");
  struct Case {
    const char* name;
    std::string bytes;
    bool damaged;
  };
  const Case cases[] = {
      // What the game writes, and what an earlier copy or a text editor leaves.
      {"an empty file", "", false},
      {"no password, no level", "\r\n", false},
      {"a hashed password and levels", hash + "\r\n1-01\r\n2-03\r\n", false},
      {"an earlier copy's plain password", " Moon \r\n1-01\r\n", false},
      {"a Western password, Latin-1 and Windows' own signs", "caf\xe9 don\x92t \x80\xff\r\n", false},
      {"levels that no longer ship", "\r\nOld Tower-03\r\n9-99\r\n", false},
      {"blank lines and blanks", "\r\n\r\n   \r\n1-01\r\n", false},
      {"lone LF and lone CR endings, no last ending", "pw\n1-01\r1-02", false},
      {"a tab typed in an editor", "pw\r\n1-01\t\r\n", false},
      {"a DEL that an old text box typed for Ctrl+Backspace", "pw\x7f\r\n1-01\r\n", false},
      {"an editor's byte-order mark", "\xef\xbb\xbfpw\r\n1-01\r\n", false},
      // What no save holds.
      {"3,000 random bytes", RandomBytes(3000, 7), true},
      {"a file of NULs", std::string(512, '\0'), true},
      {"a NUL inside a level name", std::string("\r\n1-0\0" "1\r\n", 7), true},
      {"an escape in line 1", "pw\x1b[0m\r\n1-01\r\n", true},
      {"a control character after many sound lines", hash + "\r\n1-01\r\n1-02\r\n\x01\r\n", true},
      {"a form feed", "\r\n1-01\x0c\r\n", true},
      {"a JPEG picture", std::string("\xff\xd8\xff\xe0\0\x10JFIF\0\x01", 12), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::RemoveFile(path);
    {
      QFile file(QString::fromStdString(path));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_EQ(file.write(c.bytes.data(), static_cast<qint64>(c.bytes.size())),
                static_cast<qint64>(c.bytes.size()));
    }
    const std::optional<std::string> problem = core::SaveProblem(path);
    core::SavedGameLines lines;
    const std::optional<std::string> tried = core::TryReadSavedGame(path, &lines);
    std::optional<std::string> fatal;
    try {
      core::ReadSavedGame(path);
    } catch (const platform::FatalError& e) {
      fatal = e.what();
    }
    EXPECT_EQ(problem.has_value(), c.damaged) << problem.value_or("");
    EXPECT_EQ(tried, problem);
    EXPECT_EQ(fatal.has_value(), c.damaged) << fatal.value_or("");
    if (c.damaged && problem) {
      EXPECT_EQ(*problem, "is damaged: it holds bytes that no saved game holds");
      EXPECT_EQ(fatal.value_or(""), "The file \"" + path + "\" " + *problem + ".");
    }
  }
  platform::SetProgramFolder("");
}

}  // namespace
