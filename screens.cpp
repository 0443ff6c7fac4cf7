/*
 * Calls each of the five folders' screen registrations in turn, so that every hand-over key exists
 * before a screen needs it.
 */
#include "screens.h"

#include "ceremony/screens.h"
#include "choice/screens.h"
#include "paddle/screens.h"
#include "play/screens.h"
#include "shell/screens.h"

namespace zellora {

void RegisterScreens() {
  play::RegisterScreens();
  paddle::RegisterScreens();
  choice::RegisterScreens();
  shell::RegisterScreens();
  ceremony::RegisterScreens();
}

}  // namespace zellora
