#pragma once
// The puzzle screen on a small level, with a player's saved game and the
// best-times file in place, so that a cleared level can be recorded and the
// screens after it can load.
#include <QFile>
#include <string>
#include <vector>

#include "ceremony/congrats_form.h"
#include "ceremony/end_animation.h"
#include "ceremony/story_form.h"
#include "choice/choose_level.h"
#include "choice/choose_tower.h"
#include "platform/files.h"
#include "shell/title.h"
#include "tests/objects_fixture.h"

namespace zltest {

class PlayTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    PrepareFolder({"resource"});
    platform::MakeDir(Path("saved games"));
    core::PlayerName = "ann";
    core::SaveFilePath = Path("saved games/ann.sav");
    platform::WriteAllLines(core::SaveFilePath, {"secret"});
    core::SavePasswordLine = "secret";  // as "Continue" leaves it for this save
    platform::WriteAllLines(Path("times.dat"), std::vector<std::string>(1000));
    core::TowerName = "Tower One: Enigma";
    core::TimesIndex = 3;
  }
  void TearDown() override {
    for (platform::Form* f : OtherScreens())
      if (f->IsLoaded()) f->Unload();
    ObjectsTest::TearDown();
  }
  static std::vector<platform::Form*> OtherScreens() {
    return {&choice::TheChooseLevel2(), &choice::TheChooseTower(), &shell::TheTitle(),
            &ceremony::TheCongratsForm(), &ceremony::TheStoryForm(), &ceremony::TheEndAnimation()};
  }

  std::string Bytes(const std::string& rel) const { return platform::ReadFileBytes(Path(rel)); }
  std::string SaveBytes() const { return platform::ReadFileBytes(core::SaveFilePath); }

  // Ticks of 10 ms until `done` holds (at most `limit`); the number run.
  template <typename F>
  int TicksUntil(F done, int limit = 1000) {
    int n = 0;
    while (!done() && n < limit) {
      platform::AdvanceClock(10);
      ++n;
    }
    return n;
  }
};

}  // namespace zltest
