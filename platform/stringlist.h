#pragma once
// A hidden list box: an in-memory list of strings, optionally kept sorted
// without regard to case (a new item goes after the items equal to it).
#include <string>
#include <vector>

namespace platform {

class StringList {
 public:
  explicit StringList(bool sorted = false) : sorted_(sorted) {}
  void AddItem(const std::string& item);
  void Clear() { items_.clear(); }
  int ListCount() const { return static_cast<int>(items_.size()); }
  // Out of range reads as empty text.
  const std::string& List(int index) const;
  void SetList(int index, const std::string& item);
  const std::vector<std::string>& Items() const { return items_; }

 private:
  bool sorted_;
  std::vector<std::string> items_;
};

// Compares two single-byte strings without regard to case: <0, 0 or >0.
int CompareNoCase(const std::string& a, const std::string& b);

}  // namespace platform
