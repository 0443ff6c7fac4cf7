#include "shell/startup.h"

#include "shell/title.h"

namespace shell {

void StartProgram() { TheTitle().Show(); }

}  // namespace shell
