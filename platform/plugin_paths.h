#pragma once
// Where Qt may load its plugins from.

namespace platform {

// Call before the application object is made: Qt then loads plugins only
// from its own installed plugin folder, never from the program folder (which
// players can write to) or from a folder named in the environment.
void UseInstalledPluginsOnly();

}  // namespace platform
