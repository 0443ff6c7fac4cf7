#include "shell/startup.h"

#include "platform/files.h"
#include "platform/signals.h"
#include "shell/title.h"

namespace shell {

void StartProgram() {
  // Writes cut short by a kill or a crash leave their temporary files behind
  // in the folders the game writes.
  for (const char* dir : {"", "\\saved games\\"}) platform::RemoveStaleTempFiles(platform::AppPath(dir));
  // A termination signal ends the game as the title's "Quit" does.
  platform::OnTerminationSignal([] { TheTitle().Command2_Click(); });
  TheTitle().Show();
}

}  // namespace shell
