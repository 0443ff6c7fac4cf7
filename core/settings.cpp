#include "core/settings.h"

#include <optional>

#include "core/password.h"
#include "platform/basic.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/msgbox.h"

namespace core {
namespace {
// The two forms of the options password a hash line holds.
constexpr size_t kLowerForm = 0;
// The indices follow the order in which MakeOptionsPasswordLine hands the forms to
// HashPasswordForms: the lower-cased form first, then the form as typed.
constexpr size_t kExactForm = 1;
}  // namespace

std::string SettingsPath() { return platform::AppPath("\\zldata.dat"); }
std::string ShippedSettingsPath() { return platform::AppPath("\\zldata.new"); }

namespace {

// What is wrong with the settings file, or nothing when it reads whole.
std::optional<std::string> SettingsProblem(const std::string& path) {
  if (auto problem = platform::ReadProblem(path, kSettingsFileLimit)) return problem;
  // Only a file that reads within the limit gets here, so the line count never sees a file that is
  // too large or unreadable.
  if (platform::ReadAllLines(path, kSettingsFileLimit).size() < static_cast<size_t>(kSettingsLines))
    return "is damaged: it holds fewer than eight lines";
  return std::nullopt;
}

}  // namespace

void EnsureSettingsFile() {
  const std::string settings = SettingsPath();
  const bool taken = platform::NameTaken(settings);
  // A missing file has no damage text, so the messages below say "is missing" instead.
  const std::optional<std::string> damage = taken ? SettingsProblem(settings) : std::nullopt;
  if (taken && !damage) return;
  // The shipped copy is looked at before anything is changed or promised.
  const std::string shipped = ShippedSettingsPath();
  if (const auto problem = SettingsProblem(shipped))
    platform::Fatal("The settings file \"" + settings + "\" " + (damage ? *damage : "is missing") +
                    ", and it cannot be put in place: its shipped copy \"" + shipped + "\" " + *problem + ".");
  if (damage) {
    // A link is taken away, never written through; so is an empty folder.
    if (!platform::FreeName(settings))
      platform::Fatal("The settings file \"" + settings + "\" " + *damage +
                      ", and the game cannot take it away to put its shipped settings in its place. "
                      "Move it elsewhere, then start the game again.");
    platform::MsgBox("The settings file \"" + settings + "\" " + *damage +
                     ". It is put back as the game shipped it, from \"zldata.new\".");
  }
  std::string why;
  if (!platform::CopyFile(shipped, settings, &why))
    platform::Fatal("The settings file \"" + settings + "\" could not be made from \"" + shipped +
                    "\": " + why + ".");
}

std::vector<std::string> ReadSettings() {
  const std::string path = SettingsPath();
  std::vector<std::string> lines = platform::ReadAllLines(path, kSettingsFileLimit);
  // Lines past the eighth are returned too, so WriteSettings can put them back as they were read.
  if (static_cast<int>(lines.size()) < kSettingsLines)
    platform::Fatal("The settings file \"" + path + "\" holds " + std::to_string(lines.size()) +
                    " lines, but it needs all eight. Restore it from \"zldata.new\".");
  return lines;
}

bool WriteSettings(const std::vector<std::string>& lines) {
  return platform::WriteAllLinesOrTell(SettingsPath(), lines);
}

StartupSettings ParseStartupSettings(const std::vector<std::string>& lines) {
  StartupSettings s;
  s.sound = platform::Trim(lines.at(kSoundLine - 1)) == "Sound";
  const std::string effects = platform::Trim(lines.at(kEffectsLine - 1));
  // Index 0 stays unused, and only an upper-case Y turns a switch on. With "YY-Y", switches 1, 2
  // and 4 are on, and 5 to 7 stay off because the text is too short.
  for (int i = 1; i <= 7; ++i) s.effects[i] = static_cast<int>(effects.size()) >= i && effects[i - 1] == 'Y';
  s.music = platform::Trim(lines.at(kMusicLine - 1)) == "Music";
  return s;
}

std::string MakeOptionsPasswordLine(const std::string& password) {
  return HashPasswordForms({platform::LCase(password), password});
}

bool OptionsPasswordAccepts(const std::string& line, const std::string& typed) {
  // Letter case is ignored either way: a hash line is matched on its lower-case form, and a plain
  // line is compared with both sides lower-cased.
  if (IsPasswordHash(line)) return HashMatches(line, platform::LCase(typed), kLowerForm);
  return ConstantTimeEquals(platform::LCase(line), platform::LCase(typed));
}

bool OptionsPasswordEquals(const std::string& line, const std::string& typed) {
  if (IsPasswordHash(line)) return HashMatches(line, typed, kExactForm);
  return ConstantTimeEquals(line, typed);
}

bool IsDefaultOptionsPassword(const std::string& line) {
  // This goes through the case-blind check, so the shipped default typed in any letter case
  // counts.
  return OptionsPasswordAccepts(line, kDefaultOptionsPassword);
}

}  // namespace core
