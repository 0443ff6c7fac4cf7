#pragma once
// Where Qt may load its plugins from.

namespace platform {

// Call before the application object is made: Qt then loads plugins only
// from its own installed plugin folder, never from the program folder (which
// players can write to) or from a folder named in the environment. Together
// with the qt.conf built into the executable (platform/qt.conf.in), which Qt
// reads before any qt.conf or qt6.conf in the program folder, nothing put
// beside the game changes which code it loads.
void UseInstalledPluginsOnly();

}  // namespace platform
