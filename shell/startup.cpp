#include "shell/startup.h"

#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/signals.h"
#include "platform/single_copy.h"
#include "shell/title.h"

namespace shell {

void StartProgram() {
  // A second copy on the same folder ends before it touches any file: it
  // would take away the temporary files of the first copy's writes, and the
  // two would undo each other's changes.
  if (!platform::TakeProgramFolder()) platform::Fatal(kAlreadyRunning);
  // Writes cut short by a kill or a crash leave their temporary files behind
  // in the folders the game writes.
  for (const char* dir : {"", "\\saved games\\"}) platform::RemoveStaleTempFiles(platform::AppPath(dir));
  // A termination signal ends the game as the title's "Quit" does.
  platform::OnTerminationSignal([] { TheTitle().Command2_Click(); });
  TheTitle().Show();
}

}  // namespace shell
