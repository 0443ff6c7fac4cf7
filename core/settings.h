#pragma once
// The settings file, zldata.dat in the program folder: eight lines of
// CR LF text (lines after the eighth are kept as read).
//   1-3  reserved, written back unchanged
//   4    the options access password (plain as shipped, or a hash line once
//        it has been changed through the program)
//   5    the hero's default speed, "1" to "8"
//   6    "Sound" or "Sound Off"
//   7    seven effect switches, "Y" on and "-" off
//   8    "Music" or "Music Off"
// zldata.new is the shipped copy it is made from when missing.
#include <array>
#include <string>
#include <vector>

namespace core {

inline constexpr int kSettingsLines = 8;
inline constexpr int kPasswordLine = 4;
inline constexpr int kSpeedLine = 5;
inline constexpr int kSoundLine = 6;
inline constexpr int kEffectsLine = 7;
inline constexpr int kMusicLine = 8;

// The access password the game ships with (the alert names it).
inline constexpr char kDefaultOptionsPassword[] = "marigold";

// The maker's home page, opened from the Help menu and the About box.
inline constexpr char kHomePageAddress[] = "https://zellora.example.org/";

std::string SettingsPath();         // the settings file
std::string ShippedSettingsPath();  // its shipped copy

// The largest settings file the game reads; a real one is a few dozen bytes.
inline constexpr size_t kSettingsFileLimit = 64 << 10;

// Puts the shipped copy in place when the settings file is missing, and,
// with a message saying so, when it is damaged (too short, too large, a link,
// a folder or a pipe, unreadable). The copy stays, so a lost settings file
// can be restored from it again. When the shipped copy is missing or damaged
// too, when the damaged one cannot be taken away (a folder that holds files)
// or the copy cannot be written, the program stops with a message that names
// the file and the trouble.
void EnsureSettingsFile();

// Every line of the settings file; with fewer than eight lines the program
// stops with a message saying so.
std::vector<std::string> ReadSettings();
// Rewrites the settings file; when it cannot be written the player is told,
// the old file stays, and the result is false.
bool WriteSettings(const std::vector<std::string>& lines);

// What the title's start-up reads (lines 6, 7 and 8).
struct StartupSettings {
  bool sound = false;
  std::array<bool, 8> effects{};  // 1 to 7
  bool music = false;
};
StartupSettings ParseStartupSettings(const std::vector<std::string>& lines);

// The options password line: the new password as stored, and the three ways
// it is compared (hash lines and the plain line of an earlier copy alike).
std::string MakeOptionsPasswordLine(const std::string& password);
// The access prompt: letter case ignored, nothing trimmed.
bool OptionsPasswordAccepts(const std::string& line, const std::string& typed);
// The password change: exact.
bool OptionsPasswordEquals(const std::string& line, const std::string& typed);
// The default-password alert: the line reads as the shipped default.
bool IsDefaultOptionsPassword(const std::string& line);

}  // namespace core
