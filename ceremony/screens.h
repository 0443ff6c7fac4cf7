#pragma once
// The screens of ceremony/ that other folders hand over to (platform/screens.h).
namespace ceremony {

// Registers the story, the tower-complete ceremony and the hero choice.
void RegisterScreens();

}  // namespace ceremony
