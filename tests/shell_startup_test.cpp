// The start of the program: one copy of the game per program folder, and
// what the start tells of the files it needs when one of them is bad.
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <map>
#include <sys/stat.h>

#include "core/shared_state.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/screens.h"
#include "shell/startup.h"
#include "shell/title.h"
#include "test_support.h"
#include "tests/child_process.h"
#include "tests/platform_game_run.h"

namespace {

void Put(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Everything in a program folder, hidden files included: each name with its
// kind, size and time, and the bytes of the small files (the game's own data
// files and saves).
std::map<QString, QString> Snapshot(const QString& dir) {
  std::map<QString, QString> entries;
  QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info(path);
    QString state = QString("%1 %2 %3")
                        .arg(info.isDir() ? "folder" : "file")
                        .arg(info.size())
                        .arg(info.lastModified().toMSecsSinceEpoch());
    if (info.isFile() && info.size() < (64 << 10)) {
      QFile file(path);
      if (file.open(QIODevice::ReadOnly)) state += " " + file.readAll().toHex();
    }
    entries[path.mid(dir.size())] = state;
  }
  return entries;
}

// The built game, started on `dir` as a player starts it, running until it is
// ended or the test ends.
class RunningGame {
 public:
  explicit RunningGame(const QString& dir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("ZL_REPORT_FIRST_PAINT", "1");
    game_.setProcessEnvironment(env);
    game_.setWorkingDirectory(dir);
    zltest::StartWithDefaultSignals(game_);
    game_.start(dir + "/zellora", {});
    if (!game_.waitForStarted(10000)) return;
    QElapsedTimer waited;
    waited.start();
    while (!painted_ && waited.elapsed() < 30000 && !game_.waitForFinished(20))
      painted_ = game_.readAllStandardOutput().contains("first paint");
  }
  ~RunningGame() { End(SIGTERM); }
  bool Painted() const { return painted_; }
  bool Running() const { return game_.state() == QProcess::Running; }
  void End(int sig) {
    if (!Running()) return;
    ::kill(static_cast<pid_t>(game_.processId()), sig);
    if (!game_.waitForFinished(5000)) game_.kill();
    game_.waitForFinished(5000);
  }

 private:
  QProcess game_;
  bool painted_ = false;
};

// A second copy of the game on the same folder, started while the first one
// is in the middle of a write, says that the game is already running and ends
// before it touches any file: the first copy's temporary file stays. A copy
// on another folder is a game of its own and runs.
TEST(OneCopyPerFolder, ASecondCopySaysTheGameIsRunningAndTouchesNothing) {
  QTemporaryDir dir, other;
  ASSERT_TRUE(dir.isValid() && other.isValid());
  zltest::CopyGameTo(dir.path());
  zltest::CopyGameTo(other.path());
  RunningGame first(dir.path());
  ASSERT_TRUE(first.Painted());
  // The first copy's write of the settings, half done.
  Put(dir.path() + "/" + QString::fromStdString(platform::TempFileName("zldata.dat")), "Sound Off\r\n");
  const auto before = Snapshot(dir.path());

  const zltest::GameStart second = zltest::StartGame(dir.path());
  EXPECT_FALSE(second.painted);
  EXPECT_NE(second.errors.find(std::string("Zellora: ") + shell::kAlreadyRunning), std::string::npos)
      << second.errors;
  EXPECT_EQ(Snapshot(dir.path()), before);
  EXPECT_TRUE(first.Running());

  const zltest::GameStart elsewhere = zltest::StartGame(other.path());
  EXPECT_TRUE(elsewhere.painted) << elsewhere.errors;
}

// The folder is free again as soon as the first copy has ended, whether it
// quit or was killed: the next start runs, and takes away what the killed
// copy's write left behind.
TEST(OneCopyPerFolder, TheFolderIsFreeOnceTheFirstCopyHasEndedHoweverItEnded) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  zltest::CopyGameTo(dir.path());
  for (int sig : {SIGTERM, SIGKILL}) {
    SCOPED_TRACE(sig);
    RunningGame first(dir.path());
    ASSERT_TRUE(first.Painted());
    const QString temp = dir.path() + "/" + QString::fromStdString(platform::TempFileName("times.dat"));
    Put(temp, "cut short");
    first.End(sig);
    const zltest::GameStart next = zltest::StartGame(dir.path());
    EXPECT_TRUE(next.painted) << next.errors;
    EXPECT_FALSE(QFileInfo::exists(temp));
  }
}

// --- The files the start needs ----------------------------------------------

class StartFilesTest : public zltest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PrepareFolder({"images", "sounds", "resource", "levels", "zldata.new", "saved games/dir.txt"});
  }
  void TearDown() override {
    shell::TheTitle().Unload();
    platform::Screen(platform::screen::kChooseLevel2).Unload();
    ScreenTest::TearDown();
  }
  std::string Quoted(const std::string& rel) const { return "\"" + Path(rel) + "\""; }
  void Pipe(const std::string& rel) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(Dir() + "/" + QString::fromStdString(rel)).constData(), 0600), 0);
  }
};

// Each bad kind of settings or best-times file is named with what is wrong
// with it, and nothing is promised that then fails.
TEST_F(StartFilesTest, EachBadFileAtTheStartIsNamedWithWhatIsWrongWithIt) {
  const std::string settings = Quoted("zldata.dat"), shipped = Quoted("zldata.new");
  const std::string times = Quoted("times.dat");
  const std::string putBack = ". It is put back as the game shipped it, from \"zldata.new\".";
  struct Case {
    const char* name;
    std::function<void()> make;
    std::vector<std::string> told;
    std::string fatal;  // empty: the title opens
  };
  const Case cases[] = {
      {"the settings a folder that holds a file",
       [&] { Put(Dir() + "/zldata.dat/notes.txt", "x"); },
       {},
       "The settings file " + settings +
           " is a folder, not a file, and the game cannot take it away to put its shipped settings "
           "in its place. Move it elsewhere, then start the game again."},
      {"the settings an empty folder", [&] { QDir().mkpath(Dir() + "/zldata.dat"); },
       {"The settings file " + settings + " is a folder, not a file" + putBack}, ""},
      {"the settings a pipe", [&] { Pipe("zldata.dat"); },
       {"The settings file " + settings + " is a pipe, not a file" + putBack}, ""},
      {"no settings and no shipped copy", [&] { QFile::remove(Dir() + "/zldata.new"); }, {},
       "The settings file " + settings + " is missing, and it cannot be put in place: its shipped copy " +
           shipped + " is missing."},
      {"a short settings file and a short shipped copy",
       [&] {
         platform::WriteAllLines(Path("zldata.new"), {"a", "b", "c"});
         platform::WriteAllLines(Path("zldata.dat"), {"a", "b", "c"});
       },
       {},
       "The settings file " + settings +
           " is damaged: it holds fewer than eight lines, and it cannot be put in place: its shipped "
           "copy " + shipped + " is damaged: it holds fewer than eight lines."},
      {"the best times a pipe", [&] { Pipe("times.dat"); },
       {"The best-times file " + times + " is a pipe, not a file. A new, empty one takes its place."}, ""},
      {"the best times a folder that holds a file",
       [&] { Put(Dir() + "/times.dat/notes.txt", "x"); },
       {"The best-times file " + times +
        " is a folder, not a file, and the game cannot take it away to put a new one in its place. No "
        "best time is kept until it is moved elsewhere."},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(Dir() + "/zldata.dat").removeRecursively();
    QDir(Dir() + "/times.dat").removeRecursively();
    QFile::remove(Dir() + "/zldata.dat");
    QFile::remove(Dir() + "/times.dat");
    QFile::remove(Dir() + "/zldata.new");
    zltest::CopyFromBuilt("zldata.new", Dir());
    c.make();
    const size_t before = Boxes().size();
    std::string fatal;
    try {
      shell::TheTitle().Show();
    } catch (const platform::FatalError& e) {
      fatal = e.what();
    }
    EXPECT_EQ(std::vector<std::string>(Boxes().begin() + before, Boxes().end()), c.told);
    EXPECT_EQ(fatal, c.fatal);
    if (c.fatal.empty()) {
      EXPECT_TRUE(shell::TheTitle().IsLoaded());
      if (c.told.front().starts_with("The settings file")) {
        EXPECT_EQ(platform::ReadFileBytes(Path("zldata.dat")), platform::ReadFileBytes(Path("zldata.new")));
      }
    }
    shell::TheTitle().Unload();
  }
}

// The first start on a full disk: neither file is made, and neither message
// speaks of an old file left as it was.
TEST_F(StartFilesTest, TheFirstStartOnAFullDiskSaysTheFilesCouldNotBeMade) {
  const std::vector<std::string> told = {"The file " + Quoted("times.dat") +
                                         " could not be made: the disk is full."};
  const std::string fatal = "The settings file " + Quoted("zldata.dat") + " could not be made from " +
                            Quoted("zldata.new") + ": the disk is full.";
  const int code = zltest::RunInChild(
      [&] {
        std::string stopped;
        try {
          shell::TheTitle().Show();
        } catch (const platform::FatalError& e) {
          stopped = e.what();
        }
        for (const std::string& box : Boxes()) std::fprintf(stderr, "told: %s\n", box.c_str());
        std::fprintf(stderr, "fatal: %s\n", stopped.c_str());
        return Boxes() == told && stopped == fatal ? 0 : 1;
      },
      10);
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(QFileInfo::exists(Dir() + "/times.dat"));
  EXPECT_FALSE(QFileInfo::exists(Dir() + "/zldata.dat"));
}

// A tower list that names no background picture for the tower is named, not
// the pictures' folder.
TEST_F(StartFilesTest, ATowerListWithoutTheTowersPictureIsNamed) {
  platform::MakeDir(Path("saved games"));
  platform::CopyFile(Path("zldata.new"), Path("zldata.dat"));
  platform::WriteAllLines(Path("times.dat"), std::vector<std::string>(1000));
  core::SaveFilePath = Path("saved games/sam.sav");
  platform::WriteAllLines(core::SaveFilePath, {""});
  core::CurrentTower = 0;
  const std::string list = "The tower list " + Quoted("resource/towers.txt") + " ";
  struct Case {
    std::vector<std::string> lines;
    std::string fatal;
  };
  const Case cases[] = {
      {{}, list + "is empty: it names no tower."},
      {{"1", "Tower One: Enigma"},
       list + "ends before line 3, which names the background picture of tower 1."},
      {{"1", "Tower One: Enigma", " "},
       list + "leaves line 3, which names the background picture of tower 1, empty."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fatal);
    platform::WriteAllLines(Path("resource/towers.txt"), c.lines);
    platform::Form& grid = platform::Screen(platform::screen::kChooseLevel2);
    try {
      grid.Show();
      ADD_FAILURE() << "the grid opened";
    } catch (const platform::FatalError& e) {
      EXPECT_EQ(std::string(e.what()), c.fatal);
    }
    grid.Unload();
  }
}

}  // namespace
