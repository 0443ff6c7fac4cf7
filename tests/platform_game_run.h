#pragma once
// Starts the built game as a player does, on a program folder of the test's
// own, headless, and watches it start.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <csignal>
#include <string>

#include "tests/test_support.h"

namespace zltest {

// Copies the built game and what its title needs into `dir`.
inline void CopyGameTo(const QString& dir) {
  for (const char* rel : {"zellora", "images", "sounds", "resource", "levels", "zldata.new"})
    CopyFromBuilt(rel, dir);
  QFile(dir + "/zellora").setPermissions(QFileDevice::ExeOwner | QFileDevice::ReadOwner);
}

// The game starts as from a player's desktop, with the termination signals
// at their defaults, however the test program itself was started (a script's
// background job, say, starts with SIGINT ignored, and the game keeps a
// signal it was started with ignored).
inline void StartWithDefaultSignals(QProcess& game) {
  game.setChildProcessModifier([] {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &byDefault, nullptr);
  });
}

struct GameStart {
  bool painted = false;  // it showed its first picture
  bool ended = false;    // it ended on its own, before it was told to
  int exitCode = -1;
  std::string errors;    // what it wrote to standard error
};

// Starts `dir`/zellora with `extra` added to the environment and waits for its
// first paint, an error message of its own ("Zellora: ...") or its end, for
// at most `limitMs`; then ends it with SIGTERM.
inline GameStart StartGame(const QString& dir, const QProcessEnvironment& extra = {},
                           int limitMs = 30000) {
  QProcess game;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("SDL_AUDIODRIVER", "dummy");
  env.insert("ZL_REPORT_FIRST_PAINT", "1");
  for (const QString& key : extra.keys()) env.insert(key, extra.value(key));
  game.setProcessEnvironment(env);
  game.setWorkingDirectory(dir);
  StartWithDefaultSignals(game);
  game.start(dir + "/zellora", {});
  GameStart result;
  if (!game.waitForStarted(10000)) return result;
  QByteArray out, err;
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < limitMs) {
    result.ended = game.waitForFinished(20);
    out += game.readAllStandardOutput();
    err += game.readAllStandardError();
    if (result.ended || out.contains("first paint") || err.contains("Zellora: ")) break;
  }
  result.painted = out.contains("first paint");
  if (!result.ended) {
    ::kill(static_cast<pid_t>(game.processId()), SIGTERM);
    if (!game.waitForFinished(5000)) game.kill();
    game.waitForFinished(5000);
  }
  err += game.readAllStandardError();
  result.errors = err.toStdString();
  result.exitCode = game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1;
  return result;
}

}  // namespace zltest
