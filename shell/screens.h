#pragma once
// The screens of shell/ that other folders hand over to (platform/screens.h).
namespace shell {

// Registers the title screen.
void RegisterScreens();

}  // namespace shell
