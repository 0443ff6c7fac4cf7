#include "shell/startup.h"

#include "platform/signals.h"
#include "shell/title.h"

namespace shell {

void StartProgram() {
  // A termination signal ends the game as the title's "Quit" does.
  platform::OnTerminationSignal([] { TheTitle().Command2_Click(); });
  TheTitle().Show();
}

}  // namespace shell
