#pragma once
// Opens the first window of the program.
namespace shell {

// What a second copy of the game on the same program folder says before it
// ends.
inline constexpr char kAlreadyRunning[] =
    "Zellora is already running. Only one game can be open at a time, so this one will close now.";

void StartProgram();

}  // namespace shell
