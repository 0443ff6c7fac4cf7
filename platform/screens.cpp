/*
 * Maps screen names to the functions that return each screen; RegisterScreen fills the map and
 * Screen reads it.
 */
#include "platform/screens.h"

#include <map>
#include <string>

#include "platform/fatal.h"

namespace platform {

namespace {

std::map<std::string, Form& (*)(), std::less<>>& Registry() {
  // std::less<> lets find take a string_view without building a string first.
  static std::map<std::string, Form& (*)(), std::less<>> screens;
  return screens;
}

}  // namespace

void RegisterScreen(std::string_view name, Form& (*get)()) {
  // Registering a name a second time replaces the first function.
  Registry()[std::string(name)] = get;
}

Form& Screen(std::string_view name) {
  const auto it = Registry().find(name);
  if (it == Registry().end()) Fatal("No screen called " + std::string(name) + " has been registered.");
  return it->second();
}

}  // namespace platform
