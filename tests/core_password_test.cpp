// Password hash lines from a file: only the game's own parameters are
// checked, so no line can make a check slow.
#include <gtest/gtest.h>

#include <QByteArray>
#include <string>

#include "core/password.h"

namespace {

std::string Hex(const std::string& bytes) { return QByteArray::fromStdString(bytes).toHex().toStdString(); }

// A hash line for `password` with the given parameters, correct in itself.
std::string Line(const std::string& password, int iterations, int saltBytes, int hashBytes) {
  const std::string salt(static_cast<size_t>(saltBytes), 's');
  return "$pbkdf2-sha256$" + std::to_string(iterations) + "$" + Hex(salt) + "$" +
         Hex(core::Pbkdf2Sha256(password, salt, iterations, hashBytes));
}

TEST(PasswordHash, OnlyTheGamesOwnParametersAreChecked) {
  struct Case {
    const char* name;
    std::string line;
    bool matches;
  };
  const Case cases[] = {
      {"the game's own line", Line("moon", 60000, 16, 16), true},
      {"a full SHA-256 block", Line("moon", 60000, 16, 32), true},
      {"fewer rounds", Line("moon", 2, 16, 16), false},
      {"rounds with a leading zero", "$pbkdf2-sha256$060000$" + Line("moon", 60000, 16, 16).substr(22), false},
      {"a longer salt", Line("moon", 60000, 32, 16), false},
      {"a longer hash", Line("moon", 60000, 16, 64), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(core::HashMatches(c.line, "moon"), c.matches);
  }
}

}  // namespace
