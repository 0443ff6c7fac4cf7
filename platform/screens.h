#pragma once
// The hand-over seam between subsystems. A screen that hands over to a screen
// of another folder asks for it here by name instead of including its header,
// so that every folder builds only on the folders below it (see
// cmake/ZlLibrary.cmake). Each subsystem registers the screens it owns in its
// RegisterScreens(), and the program registers every subsystem at its start.
//
//   platform::ShowScreen(platform::Screen(platform::screen::kTitle), *this);
#include <string_view>

#include "platform/form.h"

namespace platform {

namespace screen {
// The screens that are asked for across folders, by their class names.
inline constexpr std::string_view kTitle = "Title";                      // shell/
inline constexpr std::string_view kChooseTower = "ChooseTower";          // choice/
inline constexpr std::string_view kChooseLevel2 = "ChooseLevel2";        // choice/
inline constexpr std::string_view kLevelStats = "LevelStats";            // choice/
inline constexpr std::string_view kGameForm = "GameForm";                // play/, board/
inline constexpr std::string_view kBreakoutForm = "BreakoutForm";        // paddle/
inline constexpr std::string_view kStoryForm = "StoryForm";              // ceremony/
inline constexpr std::string_view kCongratsForm = "CongratsForm";        // ceremony/
inline constexpr std::string_view kChoosePimkin = "frmChoosePimkin";     // ceremony/
inline constexpr std::string_view kAll[] = {kTitle,     kChooseTower,  kChooseLevel2, kLevelStats,
                                            kGameForm,  kBreakoutForm, kStoryForm,
                                            kCongratsForm, kChoosePimkin};
}  // namespace screen

// Makes `get` the way to the screen called `name` (the screen's own Name()).
void RegisterScreen(std::string_view name, Form& (*get)());

// The screen called `name`. A name that no subsystem registered is a fault
// of the program's start and stops it with a fatal error.
Form& Screen(std::string_view name);

}  // namespace platform
