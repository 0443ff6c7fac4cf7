#include "play/records.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/shared_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/msgbox.h"

namespace play {

namespace {

// The best-times file always has this many lines.
constexpr int kTimeSlots = 1000;
// The largest time the six-digit field can hold.
constexpr int32_t kLongestTime = 999999;

// A slot holds a record when its first six characters are all digits.
bool HoldsRecord(const std::string& line) {
  if (platform::Trim(line).empty() || line.size() < 6) return false;
  return std::all_of(line.begin(), line.begin() + 6,
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

void UpdateSavedGame(platform::StringList& sorted) {
  const std::string& path = core::SaveFilePath;
  sorted.Clear();
  platform::TextReader reader(path);
  core::PasswordText = reader.ReadLine();
  const std::string level = platform::LCase(platform::Trim(core::LevelName));
  while (!reader.AtEnd()) {
    const std::string line = reader.ReadLine();
    const std::string trimmed = platform::Trim(line);
    bool seen = false;
    for (const std::string& item : sorted.Items())
      if (platform::Trim(item) == trimmed) seen = true;
    if (seen) continue;
    if (!trimmed.empty() && platform::LCase(trimmed) != level) sorted.AddItem(line);
  }
  sorted.AddItem(core::LevelName);

  std::vector<std::string> lines{core::PasswordText};
  for (const std::string& item : sorted.Items())
    if (!platform::Trim(item).empty()) lines.push_back(item);
  platform::WriteAllLines(path, lines);
}

void UpdateBestTimes(platform::StringList& plain, int32_t seconds) {
  const std::string path = platform::AppPath("\\times.dat");
  plain.Clear();
  for (const std::string& line : platform::ReadAllLines(path)) plain.AddItem(line);
  const int slot = core::TimesIndex;
  // A file cut short is brought back to its full length (or to the slot).
  while (plain.ListCount() < std::max(kTimeSlots, slot + 1)) plain.AddItem("");

  const std::string& old = plain.List(slot);
  if (!HoldsRecord(old) || seconds < platform::Val(old.substr(0, 6)))
    plain.SetList(slot, BestTimeLine(seconds, core::PlayerName));
  platform::WriteAllLines(path, plain.Items());
}

}  // namespace

std::string BestTimeLine(int32_t seconds, const std::string& player) {
  return platform::Format00000(std::min(seconds, kLongestTime)) + platform::Trim(player);
}

bool RecordClearedLevel(bool screenVisible, platform::StringList& sorted,
                        platform::StringList& plain, int32_t seconds) {
  UpdateSavedGame(sorted);
  UpdateBestTimes(plain, seconds);
  if (screenVisible) return true;
  platform::MsgBox(
      "There has been an error. Don't worry-- your progress has been saved. Just keep clicking "
      "OK until this message goes away.",
      platform::MsgButtons::OK);
  platform::EndProgram();
  return false;
}

}  // namespace play
