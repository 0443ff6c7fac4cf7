/*
 * Stores and checks passwords as hash lines. HashPasswordForms draws a random salt and appends one
 * PBKDF2 hash per form. HashMatches takes a line apart with Split and accepts it only when
 * IsPasswordHash holds and the line carries the game's own iteration count, salt length and hash
 * lengths. It then rehashes the candidate under the stored salt and compares the result with
 * ConstantTimeEquals. Pbkdf2Sha256 drives an Hmac whose padded keys are built once per call and
 * reused for every iteration.
 */
#include "core/password.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include "platform/basic.h"

namespace core {
namespace {

constexpr char kMarker[] = "$pbkdf2-sha256$";
constexpr int kIterations = 60000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 16;
constexpr int kFullHashBytes = 32;
constexpr int kBlock = 64;

QByteArray Sha256(const QByteArray& data) {
  return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

// HMAC-SHA-256 with the key pads prepared once.
class Hmac {
 public:
  // A key longer than the 64-byte SHA-256 block is hashed first, and every key is then zero-padded
  // to 64 bytes before the inner and outer pads are made from it.
  explicit Hmac(QByteArray key) {
    if (key.size() > kBlock) key = Sha256(key);
    key = key.leftJustified(kBlock, '\0');
    inner_ = key;
    outer_ = key;
    for (int i = 0; i < kBlock; ++i) {
      inner_[i] = static_cast<char>(inner_[i] ^ 0x36);
      outer_[i] = static_cast<char>(outer_[i] ^ 0x5c);
    }
  }
  QByteArray operator()(const QByteArray& message) const {
    return Sha256(outer_ + Sha256(inner_ + message));
  }

 private:
  QByteArray inner_, outer_;
};

QByteArray Bytes(std::string_view s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

// Splits at every '$' and keeps empty parts: "$a$b" gives "", "a" and "b". A trailing '$' gives an
// empty last part, which IsHex then rejects.
std::vector<std::string> Split(std::string_view line) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = line.find('$', start);
    parts.emplace_back(line.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

bool IsHex(const std::string& s) {
  // Only lower-case hex digits are accepted, which is what toHex writes.
  if (s.empty() || s.size() % 2) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

std::string Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations,
                         int length) {
  const Hmac prf(Bytes(password));
  QByteArray out;
  // Each 32-byte block i hashes the salt followed by i as four big-endian bytes, so block 1
  // appends 00 00 00 01. It then XORs together the outputs of all iterations. A length of 16 or 32
  // needs block 1 alone, and any extra bytes are cut off at the end.
  for (quint32 block = 1; out.size() < length; ++block) {
    QByteArray first = Bytes(salt);
    for (int shift = 24; shift >= 0; shift -= 8) first.append(static_cast<char>((block >> shift) & 0xFF));
    QByteArray u = prf(first);
    QByteArray t = u;
    for (int i = 1; i < iterations; ++i) {
      u = prf(u);
      for (int k = 0; k < t.size(); ++k) t[k] = static_cast<char>(t[k] ^ u[k]);
    }
    out += t;
  }
  return out.left(length).toStdString();
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  // A length mismatch already decides the result, yet the loop still runs over the shorter length,
  // so the time spent does not hint at where the strings differ.
  unsigned diff = a.size() == b.size() ? 0u : 1u;
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i)
    diff |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
  return diff == 0;
}

bool IsPasswordHash(std::string_view line) {
  if (line.substr(0, sizeof kMarker - 1) != kMarker) return false;
  const auto parts = Split(line);
  // "", "pbkdf2-sha256", iterations, salt, hash...
  if (parts.size() < 5) return false;
  if (parts[2].empty() || parts[2].size() > 7) return false;
  for (char c : parts[2])
    if (c < '0' || c > '9') return false;
  for (size_t i = 3; i < parts.size(); ++i)
    if (!IsHex(parts[i])) return false;
  return true;
}

namespace {

// Only a line with the game's own parameters is checked at all, so that no
// line in a file can make a check slow: its iteration count, its salt length
// and its hash length (a hash of a full SHA-256 block, or the half of it the
// game writes; both cost one block).
bool HasOwnParameters(const std::vector<std::string>& parts) {
  if (parts[2] != std::to_string(kIterations)) return false;
  if (parts[3].size() != 2 * kSaltBytes) return false;
  for (size_t i = 4; i < parts.size(); ++i)
    if (parts[i].size() != 2 * kHashBytes && parts[i].size() != 2 * kFullHashBytes) return false;
  return true;
}

}  // namespace

std::string HashPasswordForms(const std::vector<std::string>& forms) {
  QByteArray salt(kSaltBytes, '\0');
  for (int i = 0; i < kSaltBytes; ++i)
    salt[i] = static_cast<char>(QRandomGenerator::system()->bounded(256));
  const std::string saltText = salt.toStdString();
  // The line starts with the marker, the count 60000 and the 16-byte salt as 32 hex digits; each
  // form then adds 32 hex digits for its 16-byte hash.
  std::string line = kMarker + std::to_string(kIterations) + "$" + salt.toHex().toStdString();
  for (const std::string& form : forms) {
    const std::string hash = Pbkdf2Sha256(form, saltText, kIterations, kHashBytes);
    line += "$" + QByteArray::fromStdString(hash).toHex().toStdString();
  }
  return line;
}

bool HashMatches(std::string_view line, std::string_view candidate, size_t index) {
  if (!IsPasswordHash(line)) return false;
  const auto parts = Split(line);
  // Form index sits at parts[4 + index]: a line with one hash splits into five parts, so index 0
  // passes and index 1 fails. The iteration count used below is the game's own, which
  // HasOwnParameters has just checked the line holds.
  if (3 + 1 + index >= parts.size() || !HasOwnParameters(parts)) return false;
  const int iterations = kIterations;
  const std::string salt = QByteArray::fromHex(QByteArray::fromStdString(parts[3])).toStdString();
  const std::string want = QByteArray::fromHex(QByteArray::fromStdString(parts[4 + index])).toStdString();
  // The candidate is hashed to the stored hash's own length, 16 or 32 bytes, so either size
  // compares byte for byte.
  const std::string got = Pbkdf2Sha256(candidate, salt, iterations, static_cast<int>(want.size()));
  return ConstantTimeEquals(got, want);
}

}  // namespace core
