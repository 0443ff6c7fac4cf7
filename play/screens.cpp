/*
 * Registers the puzzle screen with the platform: its screen key maps to a callback returning
 * TheGameForm().
 */
#include "play/screens.h"

#include "platform/screens.h"
#include "play/game_form.h"

namespace play {

void RegisterScreens() {
  platform::RegisterScreen(platform::screen::kGameForm,
                           []() -> platform::Form& { return TheGameForm(); });
}

}  // namespace play
