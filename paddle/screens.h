#pragma once
// The screens of paddle/ that other folders hand over to (platform/screens.h).
namespace paddle {

// Registers the paddle screen.
void RegisterScreens();

}  // namespace paddle
