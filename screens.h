#pragma once
// Every screen of the game, registered for the hand-overs between folders
// (platform/screens.h). The program, the tests and the tools call this once
// at their start, before the first screen is shown.
namespace zellora {

void RegisterScreens();

}  // namespace zellora
