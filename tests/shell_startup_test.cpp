// The start of the program: one copy of the game per program folder.
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <map>

#include "shell/startup.h"
#include "test_support.h"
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
  Put(dir.path() + "/.zldata.dat.Ab12Cd", "Sound Off\r\n");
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
    Put(dir.path() + "/.times.dat.Ab12Cd", "cut short");
    first.End(sig);
    const zltest::GameStart next = zltest::StartGame(dir.path());
    EXPECT_TRUE(next.painted) << next.errors;
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/.times.dat.Ab12Cd"));
  }
}

}  // namespace
