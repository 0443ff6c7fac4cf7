#pragma once
// A puzzle screen on a fresh program folder: the shipped pictures and
// settings, and small levels written into levels/ for each test.
#include <QFile>

#include "core/level_record.h"
#include "core/shared_state.h"
#include "platform/files.h"
#include "play/game_form.h"
#include "test_support.h"

namespace zltest {

class BoardTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PrepareFolder({"images", "zldata.new"});
    QFile::copy(Dir() + "/zldata.new", Dir() + "/zldata.dat");
    platform::MakeDir(Path("levels"));
  }
  void TearDown() override {
    if (Form().IsLoaded()) Form().Unload();
    ScreenTest::TearDown();
  }

  static play::GameForm& Form() { return play::TheGameForm(); }

  // A level of plain stone with the hero at (1, 1) and the exit at (16, 15).
  static core::LevelRecord StoneLevel() {
    core::LevelRecord rec;
    rec.Title = "Test Level";
    for (int x = 0; x <= 16; ++x)
      for (int y = 0; y <= 15; ++y) rec.Terrain.Set(x, y, "ST");
    rec.Objects.Set(1, 1, "PL");
    rec.Objects.Set(16, 15, "EX");
    return rec;
  }
  // Writes the level and makes it the chosen one.
  void UseLevel(const core::LevelRecord& rec, const std::string& name = "t-01.lev") {
    const std::string path = Path("levels/" + name);
    const std::string bytes = core::EncodeLevelRecord(rec);
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    f.close();
    core::LevelPath = path;
  }
  // Replaces line n (1-based) of the settings file.
  void SetSettingsLine(int n, const std::string& text) {
    std::vector<std::string> lines = platform::ReadAllLines(Path("zldata.dat"));
    lines.at(static_cast<size_t>(n - 1)) = text;
    platform::WriteAllLines(Path("zldata.dat"), lines);
  }
  // Loads the screen, which starts the chosen level.
  play::GameForm& Start() {
    Form().Show();
    return Form();
  }
};

}  // namespace zltest
