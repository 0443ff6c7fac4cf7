#pragma once
// The paddle screen on a small level of its own, played on the virtual
// clock: a player's saved game and the best-times file are in place, so a
// cleared level can be recorded and the level grid can come back.
#include <QFile>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ceremony/congrats_form.h"
#include "choice/choose_level.h"
#include "core/level_record.h"
#include "core/shared_state.h"
#include "paddle/breakout_form.h"
#include "platform/audio.h"
#include "platform/basic.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "shell/title.h"
#include "tests/test_support.h"

namespace zltest {

class PaddleTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PrepareFolder({"images", "sounds", "resource", "zldata.new"});
    platform::CopyFile(Path("zldata.new"), Path("zldata.dat"));
    platform::MakeDir(Path("levels"));
    platform::MakeDir(Path("saved games"));
    core::PlayerName = "ann";
    core::SaveFilePath = Path("saved games/ann.sav");
    platform::WriteAllLines(core::SaveFilePath, {"secret"});
    core::SavePasswordLine = "secret";  // as "Continue" leaves it for this save
    platform::WriteAllLines(Path("times.dat"), std::vector<std::string>(1000));
    core::TimesIndex = 251;
    core::SoundOn = true;
    level_ = core::LevelRecord();
    level_.Title = "  Test Bounce  ";
  }
  void TearDown() override {
    for (platform::Form* f : {static_cast<platform::Form*>(&Form()),
                              static_cast<platform::Form*>(&choice::TheChooseLevel2()),
                              static_cast<platform::Form*>(&shell::TheTitle()),
                              static_cast<platform::Form*>(&ceremony::TheCongratsForm())})
      if (f->IsLoaded()) f->Unload();
    ScreenTest::TearDown();
  }

  static paddle::BreakoutForm& Form() { return paddle::TheBreakoutForm(); }
  static std::string Cell(int x, int y) { return core::LevelRec.Objects(x, y); }

  void Put(int x, int y, const std::string& code) { level_.Objects.Set(x, y, code); }

  // Writes the level as BB-09 and opens the screen on it; the instructions
  // box is answered at once. The hero starts at (8, 3) unless a "PL" was put.
  void Start() {
    if (Form().IsLoaded()) Form().Unload();
    bool hero = false;
    for (int x = 1; x <= 16; ++x)
      for (int y = 1; y <= 15; ++y) hero = hero || level_.Objects(x, y) == "PL";
    if (!hero) Put(8, 3, "PL");
    const std::string bytes = core::EncodeLevelRecord(level_);
    QFile f(QString::fromStdString(Path("levels/BB-09.lev")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    f.close();
    core::LevelPath = platform::AppPath("\\levels\\BB-09.lev");
    core::LevelName = "BB-09";
    core::LevelDone = false;
    Form().Show();
    ASSERT_TRUE(Form().IsLoaded());
    platform::ClearAudioLog();
  }

  // The first object cell that the hero's square covers ("" when none):
  // the square the corners of a collision pass span, against every cell that
  // still holds an object other than the exit.
  static std::string ObjectUnderHero() {
    const paddle::BreakoutForm& f = Form();
    const double T = f.TileSize;
    const int left = static_cast<int>(std::ceil(f.PlayerPixX));
    const int right = static_cast<int>(std::ceil(f.PlayerPixX + T)) - 1;
    const int top = f.PlayerPixY, bottom = static_cast<int>(std::ceil(f.PlayerPixY + T)) - 1;
    const int x0 = std::max(1, static_cast<int>(std::floor((left - f.BoardLeft) / T)) + 1);
    const int x1 = std::min(16, static_cast<int>(std::floor((right - f.BoardLeft) / T)) + 1);
    const int y0 = std::max(1, static_cast<int>(std::floor((top - f.BoardTop) / T)) + 1);
    const int y1 = std::min(15, static_cast<int>(std::floor((bottom - f.BoardTop) / T)) + 1);
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y) {
        const std::string code = platform::Trim(Cell(x, y));
        if (!code.empty() && code != "EX")
          return code + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    return "";
  }
  // Sets the hero with his top-left corner at the cell's corner plus
  // (dx, dy) pixels, flying at (sx, sy).
  void Fly(int x, int y, double dx, double dy, double sx, double sy) {
    paddle::BreakoutForm& f = Form();
    const double T = f.TileSize;
    f.PlayerPixX = f.BoardLeft + T * (x - 1) + dx;
    f.PlayerPixY = static_cast<int16_t>(platform::RoundHalfEven(f.BoardTop + T * (y - 1) + dy));
    f.SpeedX = sx;
    f.SpeedY = sy;
    f.WasFalling = sy > 0;
  }
  // Just under the cell (x, 5), rising into it with his top-left corner a
  // quarter of a tile inside its column.
  void RiseInto(int x) {
    paddle::BreakoutForm& f = Form();
    const double T = f.TileSize;
    f.PlayerPixX = f.BoardLeft + T * (x - 1) + 0.25 * T;
    f.PlayerPixY = static_cast<int16_t>(platform::RoundHalfEven(f.BoardTop + 5.5 * T));
    f.SpeedX = 0;
    f.SpeedY = -3;
    f.WasFalling = false;
  }
  // The paddle centred under the window x (a mouse move over the form). The
  // toolkit drops a move to where the pointer already is, so it comes from
  // one pixel higher.
  void MouseTo(int x) {
    const int y = Form().ScaleHeight() / 2;
    QTest::mouseMove(Form().Window(), QPoint(x, y - 1));
    QTest::mouseMove(Form().Window(), QPoint(x, y));
  }
  void Run(int ms) { platform::AdvanceClock(ms); }
  // Ticks of 10 ms until `done` holds (at most `limit`); the number run.
  template <typename F>
  int TicksUntil(F done, int limit = 2000) {
    int n = 0;
    while (!done() && n < limit) {
      platform::AdvanceClock(10);
      ++n;
    }
    return n;
  }

  bool Heard(const std::string& wave) const { return TimesHeard(wave) > 0; }
  int TimesHeard(const std::string& wave) const {
    const auto& log = platform::AudioLog();
    return static_cast<int>(std::count(log.begin(), log.end(), "wave " + wave));
  }

  core::LevelRecord level_;
};

}  // namespace zltest
