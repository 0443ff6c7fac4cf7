#pragma once
// Opens the first window of the program.
namespace shell {
void StartProgram();
}
