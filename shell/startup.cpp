#include "shell/startup.h"

#include <string>
#include <vector>

#include "core/best_times.h"
#include "core/saved_game.h"
#include "core/settings.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/signals.h"
#include "platform/single_copy.h"
#include "shell/title.h"

namespace shell {
namespace {

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Takes away the temporary files that writes cut short by a kill or a crash
// left beside the files they rewrite, and nothing of anyone else's. The game
// rewrites the best times and the settings beside the program, the saved
// games and their folder's marker file, each under the name it has on disk,
// and makes them under the name it gives them (a save's in lower case).
void RemoveWritesCutShort() {
  platform::RemoveStaleTempFiles(platform::ProgramFolder(),
                                 {"times.dat", "zldata.dat", NameOf(core::BestTimesPath()),
                                  NameOf(core::SettingsPath())});
  std::vector<std::string> saves = core::ListSaveFiles();
  saves.insert(saves.end(), {"?*.sav", "dir.txt"});
  platform::RemoveStaleTempFiles(core::SavesFolder(), saves);
}

}  // namespace

void StartProgram() {
  // A second copy on the same folder ends before it touches any file: it
  // would take away the temporary files of the first copy's writes, and the
  // two would undo each other's changes.
  if (!platform::TakeProgramFolder()) platform::Fatal(kAlreadyRunning);
  RemoveWritesCutShort();
  // A termination signal ends the game as the title's "Quit" does.
  platform::OnTerminationSignal([] { TheTitle().Command2_Click(); });
  TheTitle().Show();
}

}  // namespace shell
