/*
 * Ties three ceremony/ forms to their platform screen keys, each through a lambda that returns the
 * form from its accessor, so that code in other folders can show them by key through
 * platform::Screen.
 */
#include "ceremony/screens.h"

#include "ceremony/choose_pimkin.h"
#include "ceremony/congrats_form.h"
#include "ceremony/story_form.h"
#include "platform/screens.h"

namespace ceremony {

void RegisterScreens() {
  platform::RegisterScreen(platform::screen::kStoryForm,
                           []() -> platform::Form& { return TheStoryForm(); });
  platform::RegisterScreen(platform::screen::kCongratsForm,
                           []() -> platform::Form& { return TheCongratsForm(); });
  platform::RegisterScreen(platform::screen::kChoosePimkin,
                           []() -> platform::Form& { return ThefrmChoosePimkin(); });
}

}  // namespace ceremony
