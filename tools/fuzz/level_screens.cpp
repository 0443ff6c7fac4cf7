// Level files through the screens that show them: the level grid and its
// preview, the puzzle screen (a few steps and ticks of play) and the paddle
// screen, on the offscreen platform.
#include <QApplication>
#include <QTest>
#include <QWidget>

#include "choice/choose_level.h"
#include "choice/level_stats.h"
#include "core/shared_state.h"
#include "paddle/breakout_form.h"
#include "platform/clock.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/form.h"
#include "play/game_form.h"
#include "tools/fuzz/fuzz_support.h"

namespace {

// Sends five arrow keys, advancing the virtual clock by 120 after each one, and then by 2000 more
// so that timers can fire.
void Play(platform::Form& form) {
  static const Qt::Key keys[] = {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right};
  for (Qt::Key key : keys) {
    // A key can end the screen, and `keyClick` needs a live window, so the loop stops as soon as
    // either is gone.
    if (!form.IsLoaded() || !form.Window()) return;
    QTest::keyClick(form.Window(), key);
    platform::AdvanceClock(120);
  }
  platform::AdvanceClock(2000);
}

// Unloads each of the four forms that is still loaded. It then delivers the pending deferred
// deletes, so that no widget from one step survives into the next step or the next input.
void UnloadAll() {
  for (platform::Form* f : std::initializer_list<platform::Form*>{
           &choice::TheLevelStats(), &choice::TheChooseLevel2(), &play::TheGameForm(),
           &paddle::TheBreakoutForm()})
    if (f->IsLoaded()) f->Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zlfuzz::Prepare(true);
  platform::SetModalResponder([](platform::Form&) {});
  // The same bytes serve as an ordinary level and as the BB level that the paddle screen loads.
  zlfuzz::Put("levels/1-01.lev", data, size);
  zlfuzz::Put("levels/BB-01.lev", data, size);
  core::PlayerName = "ann";
  core::SaveFilePath = zlfuzz::Put("saved games/ann.sav", std::string("\r\n"));
  // 2000 empty lines give the best-times slot at `TimesIndex` something to hold.
  zlfuzz::Put("times.dat", std::string(2000, '\n'));
  core::CurrentTower = 0;
  core::SelectedLevel = 1;
  core::TimesIndex = 1;
  core::TowerName = "Tower One";
  core::GameWon = false;
  // The lambdas capture nothing, so each one converts to the plain function pointer `run`.
  struct Step {
    const char* level;
    void (*run)();
  };
  const Step steps[] = {
      {"1-01",
       [] {
         choice::TheChooseLevel2().Show();
         choice::TheLevelStats().ShowModal(&choice::TheChooseLevel2());
       }},
      {"1-01", [] { play::TheGameForm().Show(); Play(play::TheGameForm()); }},
      {"BB-01", [] { paddle::TheBreakoutForm().Show(); Play(paddle::TheBreakoutForm()); }},
  };
  for (const Step& step : steps) {
    core::LevelName = step.level;
    core::LevelPath = platform::AppPath(std::string("\\levels\\") + step.level + ".lev");
    core::LevelDone = false;
    // A fatal error ends only the current step. The unload and the reset of the ended flag still
    // run, so the next step starts from no loaded forms.
    try {
      step.run();
    } catch (const platform::FatalError&) {
    }
    UnloadAll();
    platform::ResetProgramEndedForTesting();
  }
  return 0;
}
