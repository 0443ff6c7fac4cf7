/*
 * Maps platform::screen::kTitle to the single Title instance, so other screens can hand over to it
 * by that key.
 */
#include "shell/screens.h"

#include "platform/screens.h"
#include "shell/title.h"

namespace shell {

void RegisterScreens() {
  platform::RegisterScreen(platform::screen::kTitle,
                           []() -> platform::Form& { return TheTitle(); });
}

}  // namespace shell
