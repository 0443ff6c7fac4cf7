#pragma once
// A small level on the real puzzle screen, played on the virtual clock: the
// tests below lay out a few cells on a grass board, start it, press arrows
// and let the ticks run.
#include <QFile>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>

#include "core/level_record.h"
#include "core/shared_state.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/timer.h"
#include "play/game_form.h"
#include "tests/test_support.h"

namespace zltest {

class ObjectsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PrepareFolder({"images", "sounds", "zldata.new"});
    QFile::copy(Dir() + "/zldata.new", Dir() + "/zldata.dat");
    QDir().mkpath(Dir() + "/levels");
    NewLevel();
  }
  // Closes the screen and lays out a fresh grass board (every effect on).
  void NewLevel() {
    if (Form().IsLoaded()) Form().Unload();
    core::Effects.fill(true);
    level_ = core::LevelRecord();
    for (int x = 1; x <= 16; ++x)
      for (int y = 1; y <= 15; ++y) level_.Terrain.Set(x, y, "GR");
  }
  void TearDown() override {
    if (Form().IsLoaded()) Form().Unload();
    ScreenTest::TearDown();
  }

  static play::GameForm& Form() { return play::TheGameForm(); }
  static core::CodeGrid& Objects() { return core::LevelRec.Objects; }
  static core::CodeGrid& Terrain() { return core::LevelRec.Terrain; }

  // Lays out the level before it starts.
  void Floor(int x, int y, const std::string& code) { level_.Terrain.Set(x, y, code); }
  void Put(int x, int y, const std::string& code) { level_.Objects.Set(x, y, code); }
  void Option(const std::string& option) { level_.Option = option; }

  // Writes the level and opens the screen on it, with sound on and the hero
  // at speed 4. The hero starts at (2, 2) unless a "PL" was put elsewhere.
  void Start() {
    bool hero = false, exit = false;
    for (int x = 1; x <= 16; ++x)
      for (int y = 1; y <= 15; ++y) {
        hero = hero || level_.Objects(x, y) == "PL";
        exit = exit || level_.Objects(x, y) == "EX";
      }
    if (!hero) Put(2, 2, "PL");
    if (!exit) Put(16, 15, "EX");
    level_.Title = "Fixture";
    const std::string bytes = core::EncodeLevelRecord(level_);
    QFile f(Dir() + "/levels/fixture.lev");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    f.close();
    core::LevelPath = platform::AppPath("\\levels\\fixture.lev");
    core::LevelName = "fixture";
    core::LevelDone = false;
    Form().Show();
    ASSERT_TRUE(Form().IsLoaded());
    Form().mnuSpeed_Click(4);
    Form().mnuSoundON_Click();
    Form().Label2_Click();  // a fresh start with the menu's speed and sound
    platform::ClearAudioLog();
  }

  // One arrow press and release, then time for everything to come to rest.
  void Press(int keyCode, int settleMs = 1500) {
    Form().OnKeyDown(keyCode, 0);
    Form().OnKeyUp(keyCode, 0);
    platform::AdvanceClock(settleMs);
  }
  void Run(int ms) { platform::AdvanceClock(ms); }

  // The red lose box stands on the board.
  static bool LoseBoxShown() {
    const platform::Surface& board = Form().GameBox->Picture();
    return board.Pixel(board.Width() / 2, board.Height() * 2 / 5 + 5) == 0xFF;
  }

  // A crate on the hero's right at (3, 4), with ice along row 4 up to
  // column `iceTo`, and the flood button above it at (3, 3).
  void LayOutCrateBelowFloodButton(int iceTo = 16) {
    Put(2, 4, "PL");
    Put(3, 4, "WC");
    for (int x = 4; x <= iceTo; ++x) Floor(x, 4, "IC");
    Put(3, 3, "FB");
  }
  // After Start(): the hero pushes the crate onto the ice and steps up onto
  // the flood button; while the flood waits for the crate, `act` runs once,
  // as soon as he stands on the button. False when it never ran.
  bool DuringTheFloodWait(const std::function<void(play::GameForm&)>& act, int settleMs = 4000) {
    Press(platform::vbKeyRight, 150);
    if (!Form().MoverActive[1]) return false;
    bool acted = false;
    platform::Timer during(
        [&] {
          play::GameForm& f = Form();
          if (acted || !f.Flooded || f.MovingUp) return;
          acted = true;
          act(f);
        },
        30, true);
    Press(platform::vbKeyUp, settleMs);
    during.SetEnabled(false);
    return acted;
  }

  bool Heard(const std::string& wave) const {
    const auto& log = platform::AudioLog();
    return std::find(log.begin(), log.end(), "wave " + wave) != log.end();
  }
  int TimesHeard(const std::string& wave) const {
    const auto& log = platform::AudioLog();
    return static_cast<int>(std::count(log.begin(), log.end(), "wave " + wave));
  }

  core::LevelRecord level_;
};

inline constexpr int kL = platform::vbKeyLeft, kR = platform::vbKeyRight,
                     kU = platform::vbKeyUp, kD = platform::vbKeyDown;

}  // namespace zltest
