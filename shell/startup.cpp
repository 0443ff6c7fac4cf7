#include "shell/startup.h"

#include <string>
#include <vector>

#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/signals.h"
#include "platform/single_copy.h"
#include "shell/title.h"

namespace shell {
namespace {

// The files the game rewrites, by folder: the best times and the settings
// beside the program, the saved games and their folder's marker file.
struct Rewritten {
  const char* folder;
  std::vector<std::string> files;
};
const Rewritten kRewritten[] = {
    {"", {"times.dat", "zldata.dat"}},
    {"\\saved games\\", {"?*.sav", "dir.txt"}},
};

}  // namespace

void StartProgram() {
  // A second copy on the same folder ends before it touches any file: it
  // would take away the temporary files of the first copy's writes, and the
  // two would undo each other's changes.
  if (!platform::TakeProgramFolder()) platform::Fatal(kAlreadyRunning);
  // Writes cut short by a kill or a crash leave their temporary files behind
  // beside the files they rewrite; only those go, nothing of anyone else's.
  for (const Rewritten& r : kRewritten)
    platform::RemoveStaleTempFiles(platform::AppPath(r.folder), r.files);
  // A termination signal ends the game as the title's "Quit" does.
  platform::OnTerminationSignal([] { TheTitle().Command2_Click(); });
  TheTitle().Show();
}

}  // namespace shell
