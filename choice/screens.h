#pragma once
// The screens of choice/ that other folders hand over to (platform/screens.h).
namespace choice {

// Registers the tower screen and the level grid.
void RegisterScreens();

}  // namespace choice
