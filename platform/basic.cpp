/*
 * Implements the game's text and number helpers over single-byte Latin-1 std::string: Qt
 * conversion, blank trimming, case mapping, lenient number reading, printing, rounding, clamped
 * substrings and a shared random source. LowerLatin1 serves both LCase and Val, which uses it to
 * read hex digits and exponent letters case-blind. Val first reduces its input to a string
 * from_chars can parse. Str and CStr both print doubles through PrintDouble. The random functions
 * share one lazily created generator, whose fixed flag lets tests pin a seed that Randomize then
 * leaves alone.
 */
#include "platform/basic.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>

#include "platform/random_engine.h"

namespace platform {

QString ToQt(std::string_view text) {
  // Each byte becomes the one character of the same code, U+0000..U+00FF, so any byte sequence
  // converts.
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQt(const QString& text) {
  // Characters beyond U+00FF have no Latin-1 byte, so only Latin-1 text comes back unchanged.
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// ---------------------------------------------------------------- trimming

std::string LTrim(std::string_view text) {
  // Only ' ' counts as a blank; empty or all-blank text gives an empty string.
  size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
  size_t last = text.find_last_not_of(' ');
  // last + 1 is the length up to the final non-blank: "ab  " gives last 1 and keeps 2 characters.
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) { return LTrim(RTrim(text)); }

// ---------------------------------------------------------------- case

namespace {

// These two signs sit inside the letter ranges but have no case partner, so the mappings below
// skip them.
constexpr unsigned char kTimes = 0xD7;   // ×
constexpr unsigned char kDivide = 0xF7;  // ÷

char LowerLatin1(char c) {
  auto u = static_cast<unsigned char>(c);
  // Both cases differ by 0x20 in ASCII and Latin-1: 'A' 0x41 becomes 0x61, 0xC0 becomes 0xE0.
  if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != kTimes)) return static_cast<char>(u + 0x20);
  return c;
}

char UpperLatin1(char c) {
  auto u = static_cast<unsigned char>(c);
  // The range stops at 0xFE, so 0xFF stays as it is.
  if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != kDivide)) return static_cast<char>(u - 0x20);
  return c;
}

}  // namespace

std::string LCase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), LowerLatin1);
  return out;
}

std::string UCase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), UpperLatin1);
  return out;
}

// ---------------------------------------------------------------- Val

namespace {

// Removed from anywhere in the text, so "1 2" reads as 12.
bool IsIgnoredInNumber(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// "&H..." / "&O...": the digits after the prefix, up to the first that does
// not belong to the base. Values that fit 16 bits read as a signed 16-bit
// number, those that fit 32 bits as a signed 32-bit one; more reads 0.
double ReadRadix(const std::string& s, size_t pos, int base) {
  uint64_t value = 0;
  for (; pos < s.size(); ++pos) {
    char c = LowerLatin1(s[pos]);
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    // A digit outside the base ends the number, so "&O78" reads only the 7.
    if (digit < 0 || digit >= base) break;
    value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    // Giving up once past 32 bits keeps the 64-bit accumulator from overflowing on long digit
    // runs.
    if (value > 0xFFFFFFFFull) return 0;
  }
  // &HFFFF is 65535, fits 16 bits and reads as -1; &H10000 reads 65536; &HFFFFFFFF reads as int32
  // -1.
  if (value <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(value));
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

}  // namespace

double Val(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (!IsIgnoredInNumber(c)) s.push_back(c);

  // Any letter after '&' other than H or O reads 0; a lone "&" misses this check and reads 0
  // below, as it has no digits.
  if (s.size() >= 2 && s[0] == '&') {
    char kind = LowerLatin1(s[1]);
    if (kind == 'h') return ReadRadix(s, 2, 16);
    if (kind == 'o') return ReadRadix(s, 2, 8);
    return 0;
  }

  // Build the longest prefix that forms a number, in the form from_chars
  // reads (no leading '+', exponent letter 'e').
  std::string number;
  size_t i = 0;
  // from_chars rejects a leading '+', so it is dropped while '-' is kept.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') number.push_back('-');
    ++i;
  }
  // Only the first '.' is taken; a second one ends the number, so "1.2.3" reads 1.2.
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      digits = true;
      number.push_back(c);
    } else if (c == '.' && !point) {
      point = true;
      number.push_back(c);
    } else {
      break;
    }
  }
  // A sign or point with no digit, such as "-.", reads 0.
  if (!digits) return 0;
  if (i < s.size()) {
    char e = LowerLatin1(s[i]);
    // 'D' is taken as an exponent letter and written as 'e': "1D3" becomes "1e3" and reads 1000.
    if (e == 'e' || e == 'd') {
      std::string exponent = "e";
      size_t j = i + 1;
      if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
      size_t start = j;
      while (j < s.size() && s[j] >= '0' && s[j] <= '9') exponent.push_back(s[j++]);
      // The exponent counts only when it has digits, so "5E" and "5E+" read 5.
      if (j > start) number += exponent;
    }
  }

  double value = 0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                   std::chars_format::general);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Too large reads as infinity, too small as zero, each with its sign.
    bool negative = number[0] == '-';
    size_t e = number.find('e');
    // "-1e-400" has '-' right after 'e' and reads -0.0; "1e400" reads +infinity.
    bool tiny = e != std::string::npos && e + 1 < number.size() && number[e + 1] == '-';
    double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -magnitude : magnitude;
  }
  if (ec != std::errc()) return 0;
  return value;
}

// ---------------------------------------------------------------- printing

namespace {

std::string PrintDouble(double value) {
  if (value == 0) return "0";  // also -0
  char buffer[64];
  // General format with precision 15 drops trailing zeros and switches to an exponent at large or
  // small magnitudes: 1e15 prints "1e+15", 0.00001 prints "1e-05", before 'e' is upper-cased
  // below.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string out(buffer, result.ptr);
  for (char& c : out)
    if (c == 'e') c = 'E';
  return out;
}

}  // namespace

std::string CStr(double value) { return PrintDouble(value); }
std::string CStr(long long value) { return std::to_string(value); }

std::string Str(double value) {
  std::string out = PrintDouble(value);
  bool negative = out[0] == '-';
  size_t digits = negative ? 1 : 0;
  // Only a leading "0." loses its zero: "-0.5" becomes "-.5", "0.25" becomes ".25"; "10.5" stays,
  // and "0" does not match.
  if (out.compare(digits, 2, "0.") == 0) out.erase(digits, 1);
  // PrintDouble never returns an empty string, so out[0] above is valid; 0 and -0 both print " 0".
  return negative ? out : " " + out;
}

std::string Str(long long value) {
  std::string out = std::to_string(value);
  // Zero counts as non-negative and prints " 0".
  return value < 0 ? out : " " + out;
}

// ---------------------------------------------------------------- rounding

namespace {

long long ClampToLong(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  constexpr double kLimit = 9223372036854775808.0;
  if (value >= kLimit) return std::numeric_limits<long long>::max();
  // -2^63 is long long's minimum and fits, so only values below it clamp.
  if (value < -kLimit) return std::numeric_limits<long long>::min();
  return static_cast<long long>(value);
}

}  // namespace

long long RoundHalfEven(double value) {
  double nearest = std::round(value);  // halves away from zero
  // Only exact halves are redone: half the value is rounded, then doubled. 2.5 gives round(1.25) =
  // 1, so 2; 3.5 gives round(1.75) = 2, so 4; -2.5 gives -2.
  if (std::fabs(value - std::trunc(value)) == 0.5) nearest = 2.0 * std::round(value / 2.0);
  return ClampToLong(nearest);
}

// Floor, not truncation: Int(-1.5) is -2.
long long Int(double value) { return ClampToLong(std::floor(value)); }

std::string Format00000(long long value) {
  // Built on the magnitude as unsigned so that the most negative value works.
  unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                           : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  // Pads to six digits: 42 becomes "000042"; longer numbers stay as they are.
  if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

// ---------------------------------------------------------------- substrings

std::string Left(std::string_view text, long long n) {
  if (n <= 0) return {};
  // n beyond the length returns the whole text.
  return std::string(text.substr(0, static_cast<size_t>(std::min<long long>(n, text.size()))));
}

std::string Right(std::string_view text, long long n) {
  if (n <= 0) return {};
  // count is capped at the length, so Right("abc", 5) starts at 0 and returns "abc".
  size_t count = static_cast<size_t>(std::min<long long>(n, text.size()));
  return std::string(text.substr(text.size() - count));
}

std::string Mid(std::string_view text, long long start1, long long len) {
  long long size = static_cast<long long>(text.size());
  // len == 0 needs its own check, since a negative len means "to the end".
  if (start1 > size || len == 0) return {};
  start1 = std::max(start1, -size);  // further left changes nothing, and cannot overflow
  // Positions start1 .. last (1-based, inclusive), then cut to 1 .. size.
  long long last = len < 0 ? size : start1 - 1 + std::min(len, size - start1 + 1);
  long long first = std::max(start1, 1LL);
  last = std::min(last, size);
  // Happens when the whole range lies before position 1, as in Mid("abcdef", -5, 3).
  if (first > last) return {};
  return std::string(text.substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1)));
}

// ---------------------------------------------------------------- random

namespace {

struct SharedRandom {
  // Built with seed 5489 and used as is until Randomize or FixRandomSeed reseeds it.
  RandomEngine generator{5489u};
  bool fixed = false;
  uint32_t reseeds = 0;
};

SharedRandom& Random() {
  static SharedRandom random;
  return random;
}

}  // namespace

double Rnd() {
  RandomEngine& g = Random().generator;
  // 53 random bits: 27 from one draw, 26 from the next.
  uint64_t high = g() >> 5;
  uint64_t low = g() >> 6;
  // high * 2^26 + low is a 53-bit integer; dividing by 2^53 keeps the result below 1, at most
  // (2^53 - 1) / 2^53.
  return (static_cast<double>(high) * 67108864.0 + static_cast<double>(low)) / 9007199254740992.0;
}

void Randomize() {
  SharedRandom& r = Random();
  // Under a fixed seed screens may still call Randomize without disturbing the sequence a test
  // expects.
  if (r.fixed) return;
  auto ticks = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // The counter keeps two reseeds within one clock tick apart.
  std::seed_seq seed{static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32), ++r.reseeds};
  r.generator.Seed(seed);
}

void FixRandomSeed(uint32_t seed) {
  Random().generator.Seed(seed);
  Random().fixed = true;
}

// Only the flag clears: draws continue from the fixed seed's sequence until the next Randomize.
void ReleaseRandomSeed() { Random().fixed = false; }

}  // namespace platform
