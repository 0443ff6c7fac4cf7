#pragma once
// Small helpers for text, numbers and random draws that behave the way the
// game's screens expect: blank trimming, Latin-1 case changes, the lenient
// number reading, number printing, rounding, substrings and the one shared
// random generator.
//
// Game text is std::string holding single-byte Latin-1 characters. ToQt and
// FromQt are the one place where it crosses over to Qt's strings.
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

QString ToQt(std::string_view text);
std::string FromQt(const QString& text);

// Remove blanks (' ') from both ends, the left end or the right end. Tabs and
// other white space stay.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

// Latin-1 aware case change: A..Z and À..Þ (except ×) map to a..z and à..þ
// (except ÷); every other byte stays.
std::string LCase(std::string_view text);
std::string UCase(std::string_view text);

// The lenient number reading. Blanks, tabs and line feeds anywhere are
// ignored; reading stops at the first character that cannot continue the
// number (optional sign, digits, one decimal point, an exponent E or D with
// optional sign and digits). "&H" reads hexadecimal and "&O" octal digits
// (up to four digits' worth of value as a 16-bit signed number, larger as a
// 32-bit one, so "&HFFFF" is -1). Text that is no number reads 0.
double Val(std::string_view text);

// Number printing. Str puts a blank before a non-negative number and drops the
// zero before the decimal point (" 5", "-5", " .5"); CStr has no leading
// blank and keeps that zero ("5", "0.5"). Whole numbers print without
// decimals; others with up to 15 significant digits; very large or very small
// magnitudes print as "1E+15", "1E-05".
std::string Str(double value);
std::string Str(long long value);
std::string CStr(double value);
std::string CStr(long long value);

// To a whole number: nearest with a half to the even neighbour (2.5 -> 2,
// 3.5 -> 4), and floor. Values beyond the range of long long
// are clamped to it; NaN gives 0.
long long RoundHalfEven(double value);
long long Int(double value);

// The pattern "00000#": at least six digits with leading zeros; a negative
// number gets a leading '-' before its six digits ("-000042").
std::string Format00000(long long value);

// Substrings counted in characters, 1-based for Mid. They never fail: a
// count below 0 counts as 0, a start before 1 loses the characters before
// position 1, anything past the end is simply not there. len < 0 in Mid
// means "to the end".
std::string Left(std::string_view text, long long n);
std::string Mid(std::string_view text, long long start1, long long len = -1);
std::string Right(std::string_view text, long long n);

// The one shared random generator. Rnd gives a uniform number in [0, 1).
// Randomize reseeds it from the clock. FixRandomSeed seeds it for tests and
// turns Randomize into a no-op until ReleaseRandomSeed.
double Rnd();
void Randomize();
void FixRandomSeed(uint32_t seed);
void ReleaseRandomSeed();

}  // namespace platform
