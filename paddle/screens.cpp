/*
 * Registers a lambda returning TheBreakoutForm() under the platform's breakout screen key.
 */
#include "paddle/screens.h"

#include "paddle/breakout_form.h"
#include "platform/screens.h"

namespace paddle {

void RegisterScreens() {
  platform::RegisterScreen(platform::screen::kBreakoutForm,
                           []() -> platform::Form& { return TheBreakoutForm(); });
}

}  // namespace paddle
