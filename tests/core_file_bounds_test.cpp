// Every reader of the game's files checks a file's size before it reads it:
// a file far larger than any real one is refused at once, with a message
// naming it, without reading it into memory.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fstream>
#include <functional>

#include "core/level_record.h"
#include "core/saved_game.h"
#include "core/settings.h"
#include "core/towers.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "tests/child_process.h"

namespace {

// The address space the process uses now, in bytes.
rlim_t AddressSpaceNow() {
  std::ifstream statm("/proc/self/statm");
  unsigned long pages = 0;
  statm >> pages;
  return static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

TEST(FileBounds, AHugeFileIsRefusedBeforeItIsRead) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  platform::SetProgramFolder(dir.path().toStdString());
  struct Case {
    const char* file;
    std::function<void(const std::string&)> read;
  };
  const Case cases[] = {
      {"levels/1-11.lev", [](const std::string& p) { core::ReadLevelRecord(p); }},
      {"resource/towers.txt", [](const std::string&) { core::ReadTowerList(); }},
      {"zldata.dat", [](const std::string&) { core::ReadSettings(); }},
      {"saved games/ann.sav", [](const std::string& p) { core::ReadSavedGame(p); }},
      {"times.dat", [](const std::string& p) { platform::ReadAllLines(p); }},
      {"resource/story.txt", [](const std::string& p) { platform::ReadAllLines(p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QString path = dir.path() + "/" + c.file;
    QDir().mkpath(QFileInfo(path).path());
    // 3 GB of holes: no disk space, but reading it whole would need 3 GB.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(3ll << 30));
    file.close();
    const std::string game = platform::AppPath(c.file);
    // The child may use 512 MB more than it has.
    const int code = zltest::RunInChild(
        [&] {
          struct rlimit limit{AddressSpaceNow() + (512u << 20), RLIM_INFINITY};
          setrlimit(RLIMIT_AS, &limit);
          try {
            c.read(game);
          } catch (const platform::FatalError& e) {
            const std::string what = e.what();
            return what.find(game) != std::string::npos && what.find("damaged") != std::string::npos ? 0 : 2;
          }
          return 1;
        });
    EXPECT_EQ(code, 0);
    QFile::remove(path);
  }
  platform::SetProgramFolder("");
}

}  // namespace
