#pragma once
// The best-times file, times.dat in the program folder: one CR LF line per
// level slot (50 to a tower), each blank or six digits of seconds followed by
// the name of the player who set the time.
#include <string>
#include <vector>

namespace core {

inline constexpr int kBestTimesLines = 1000;

std::string BestTimesPath();

// Makes sure there is a best-times file to read. A missing one is made with
// 1,000 empty lines; a damaged one (a link, a folder, a pipe, too large to
// be the game's, unreadable) is put back the same way, after a message naming
// it and the trouble. False when no file could be put in place (the player
// has been told why).
bool EnsureBestTimesFile();

// Every line of the best-times file, put back first when it is missing or
// damaged. Never stops the program: when no file can be read, the result is
// 1,000 empty lines.
std::vector<std::string> ReadBestTimes();

}  // namespace core
