#pragma once
// Passwords at rest: a salted, slow hash (PBKDF2 with HMAC-SHA-256) written
// as one short Latin-1 line,
//   $pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>[$<hash hex>...]
// so that a stored line can be told apart from the plain line an earlier
// copy of the game wrote. One line may hold several hashes under one salt,
// one for each form of the password its readers compare (for the options
// password: lower-cased and exactly as typed). Every comparison runs in
// constant time.
#include <string>
#include <string_view>
#include <vector>

namespace core {

// True when `line` is a hash line of this format.
bool IsPasswordHash(std::string_view line);

// A new hash line with a fresh random salt, one hash per form, in order.
std::string HashPasswordForms(const std::vector<std::string>& forms);

// Whether `candidate` is form `index` of the password hashed in `line`.
// A line that is not a well-formed hash line, or has no such form, never
// matches.
bool HashMatches(std::string_view line, std::string_view candidate, size_t index = 0);

// Equality of two strings in time that depends only on their lengths.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

// PBKDF2-HMAC-SHA-256 (exposed for its known-answer test).
std::string Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations,
                         int length);

}  // namespace core
