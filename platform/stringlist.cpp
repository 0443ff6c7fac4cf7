/*
 * Compares byte strings without regard to case and keeps StringList's items, either in insertion
 * order or, when sorted, in CompareNoCase order.
 */
#include "platform/stringlist.h"

#include <algorithm>

namespace platform {
namespace {
unsigned char Fold(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  // Bytes 0xC0 to 0xDE, except 0xD7, also fold to the byte 32 above them, as 'B' (66) folds to 'b'
  // (98).
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  return c;
}
}  // namespace

int CompareNoCase(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int d = Fold(static_cast<unsigned char>(a[i])) - Fold(static_cast<unsigned char>(b[i]));
    if (d != 0) return d;
  }
  // Over a shared prefix the shorter string comes first: "ab" against "ABC" gives -1.
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

void StringList::AddItem(const std::string& item) {
  if (!sorted_) {
    items_.push_back(item);
    return;
  }
  // upper_bound places the new item after every item equal to it, so equal items stay in the order
  // they were added.
  auto at = std::upper_bound(items_.begin(), items_.end(), item,
                             [](const std::string& a, const std::string& b) {
                               return CompareNoCase(a, b) < 0;
                             });
  items_.insert(at, item);
}

const std::string& StringList::List(int index) const {
  static const std::string empty;
  // Returns a reference to a static empty string when the index is out of range, so the caller
  // never gets a dangling reference.
  return index >= 0 && index < ListCount() ? items_[static_cast<size_t>(index)] : empty;
}

void StringList::SetList(int index, const std::string& item) {
  // An index out of range changes nothing.
  if (index >= 0 && index < ListCount()) items_[static_cast<size_t>(index)] = item;
}

}  // namespace platform
