#pragma once
// The screens of play/ that other folders hand over to (platform/screens.h).
namespace play {

// Registers the puzzle screen.
void RegisterScreens();

}  // namespace play
