#pragma once
// Shared fixture for tests that run screens: a fresh program folder (with the
// shipped files copied in on request), a fixed random seed, a known screen
// size and scripted message boxes. The rest (the virtual clock, the shared
// state, no screen left open) every test gets from tests/test_main.cpp.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "platform/audio.h"
#include "platform/basic.h"
#include "platform/browser.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/msgbox.h"

namespace zltest {

// The program folder the build assembled.
inline std::string BuiltProgramDir() { return ZL_BUILT_PROGRAM_DIR; }

// Copies a file or a whole folder of the built program folder into `to`.
inline void CopyFromBuilt(const QString& rel, const QString& to) {
  const QString from = QString::fromStdString(BuiltProgramDir()) + "/" + rel;
  if (QFileInfo(from).isDir()) {
    QDir().mkpath(to + "/" + rel);
    for (const QString& name : QDir(from).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
      CopyFromBuilt(rel + "/" + name, to);
  } else {
    QDir().mkpath(QFileInfo(to + "/" + rel).path());
    QFile::remove(to + "/" + rel);
    QFile::copy(from, to + "/" + rel);
  }
}

class ScreenTest : public ::testing::Test {
 protected:
  // `shipped`: folders and files of the built program folder to copy in,
  // e.g. {"images", "sounds", "resource", "zldata.new"}. Take only the
  // marker of "saved games" ("saved games/dir.txt"): the built folder may
  // hold the saves of someone who played the build.
  void PrepareFolder(const std::vector<QString>& shipped) {
    for (const QString& rel : shipped) CopyFromBuilt(rel, Dir());
  }
  // Leaves the first `count` levels of every tower in the fixture's levels
  // folder, so that a test's idea of a complete tower does not change when
  // more levels ship.
  void KeepFirstLevelsOfEachTower(int count) {
    QDir levels(Dir() + "/levels");
    for (const QString& name : levels.entryList({"*.lev"}, QDir::Files)) {
      const int dash = name.lastIndexOf('-');
      if (dash >= 0 && name.mid(dash + 1, 2).toInt() > count) levels.remove(name);
    }
  }
  // The shipped game with the first five levels of each tower, settings as
  // the title's first start leaves them and no saved game yet.
  void PrepareGameFolder() {
    PrepareFolder({"images", "sounds", "resource", "levels", "zldata.new", "saved games/dir.txt"});
    KeepFirstLevelsOfEachTower(5);
    platform::CopyFile(Path("zldata.new"), Path("zldata.dat"));
  }
  QString Dir() const { return dir_.path(); }
  std::string Path(const std::string& rel) const { return Dir().toStdString() + "/" + rel; }

  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    platform::SetProgramFolder(Dir().toStdString());
    platform::SetScreenSizeForTesting(1024, 768);
    platform::FixRandomSeed(12345);
    platform::SetMsgBoxResponder([this](const platform::MsgBoxCall& call) {
      answers_.push_back(call.text);
      if (!scripted_.empty()) {
        const int a = scripted_.front();
        scripted_.erase(scripted_.begin());
        return a;
      }
      return call.buttons == platform::MsgButtons::YesNo ? platform::vbYes : platform::vbOK;
    });
  }
  void TearDown() override {
    platform::SetMsgBoxResponder(nullptr);
    platform::SetModalResponder(nullptr);
    platform::SetBrowserForTesting(nullptr);
    platform::ReleaseRandomSeed();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Answers for the next Yes/No or OK boxes, in order (vbYes, vbNo, vbOK).
  void Answer(std::vector<int> answers) { scripted_ = std::move(answers); }
  // The texts of every box shown, in order.
  const std::vector<std::string>& Boxes() const { return answers_; }

 private:
  QTemporaryDir dir_;
  std::vector<int> scripted_;
  std::vector<std::string> answers_;
};

}  // namespace zltest
