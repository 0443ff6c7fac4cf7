#pragma once
// One copy of the game at a time on a program folder. Two copies on one
// folder would undo each other's writes (each rewrites whole files from what
// it read earlier) and the start of one would take away the temporary files
// of the other's writes. The first copy holds a lock on the program folder
// itself for as long as it runs; the system lets it go when the process
// ends, however it ends, a kill included.
#include <string>

namespace platform {

// Takes the lock on ProgramFolder(). False when another process holds it:
// another copy of the game is running on this folder. Where the folder
// cannot be locked at all (a file system without locks), the game runs as it
// would without the lock. Taking it again in the same process is true.
bool TakeProgramFolder();

}  // namespace platform
