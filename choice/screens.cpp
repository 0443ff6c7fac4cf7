/*
 * Registers one lambda per screen id with platform::RegisterScreen. Each lambda returns the
 * screen's form by reference through its accessor, so an accessor runs only when that screen is
 * asked for. TheLevelStats keeps a single static form.
 */
#include "choice/screens.h"

#include "choice/choose_level.h"
#include "choice/choose_tower.h"
#include "choice/level_stats.h"
#include "platform/screens.h"

namespace choice {

void RegisterScreens() {
  platform::RegisterScreen(platform::screen::kChooseTower,
                           []() -> platform::Form& { return TheChooseTower(); });
  platform::RegisterScreen(platform::screen::kChooseLevel2,
                           []() -> platform::Form& { return TheChooseLevel2(); });
  platform::RegisterScreen(platform::screen::kLevelStats,
                           []() -> platform::Form& { return TheLevelStats(); });
}

}  // namespace choice
