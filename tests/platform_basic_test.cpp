// Text, number and random helpers: the behaviour every screen relies on when
// it trims a line, reads a number leniently, prints one back or rounds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>

#include "platform/basic.h"
#include "platform/random_engine.h"

namespace {

using namespace platform;

// Trim, LTrim and RTrim strip spaces only. A tab is kept even at the edge, so "\t a \t" comes back
// whole from all three, and " \ta\t " loses just its outer spaces.
TEST(PlatformBasic, TrimRemovesBlanksOnly) {
  struct Case {
    std::string in, both, left, right;
  };
  const Case cases[] = {
      {"", "", "", ""},
      {"   ", "", "", ""},
      {"  a b  ", "a b", "a b  ", "  a b"},
      {"\t a \t", "\t a \t", "\t a \t", "\t a \t"},
      {" \ta\t ", "\ta\t", "\ta\t ", " \ta\t"},
      {"x", "x", "x", "x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Trim(c.in), c.both) << '"' << c.in << '"';
    EXPECT_EQ(LTrim(c.in), c.left) << '"' << c.in << '"';
    EXPECT_EQ(RTrim(c.in), c.right) << '"' << c.in << '"';
  }
}

// The strings are single Latin-1 bytes, not UTF-8. The cases check that the accented capitals 0xC0
// to 0xDE pair with 0xE0 to 0xFE, that 0xD7 and 0xF7 are skipped inside those ranges, and that
// bytes outside them are left alone.
TEST(PlatformBasic, CaseChangeKnowsLatin1) {
  struct Case {
    std::string in, lower, upper;
  };
  const Case cases[] = {
      {"Sound Off", "sound off", "SOUND OFF"},
      {"a1-Z_", "a1-z_", "A1-Z_"},
      // À Þ × | à þ ÷ : the multiplication and division signs have no case.
      {"\xC0\xDE\xD7", "\xE0\xFE\xD7", "\xC0\xDE\xD7"},
      {"\xE0\xFE\xF7", "\xE0\xFE\xF7", "\xC0\xDE\xF7"},
      // ß and ÿ have no single-byte upper case; other bytes stay as they are.
      {"\xDF\xFF\xBF\x80", "\xDF\xFF\xBF\x80", "\xDF\xFF\xBF\x80"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LCase(c.in), c.lower) << c.in;
    EXPECT_EQ(UCase(c.in), c.upper) << c.in;
  }
}

TEST(PlatformBasic, ValReadsLeniently) {
  struct Case {
    std::string in;
    double value;
  };
  // Val skips blanks and line breaks anywhere, so " 1 2 3 " reads as 123. It stops at the first
  // character that cannot continue the number and gives 0 when nothing was read. It takes one
  // sign, D as well as E for the exponent, and drops an exponent with no digits ("1e+" reads as
  // 1). &H and &O values of at most four hex or six octal digits are read as signed 16-bit: &HFFFF
  // is -1, while &H10000 stays 65536.
  const Case cases[] = {
      {"", 0},
      {"Lights", 0},
      {"Level Directions", 0},
      {"12", 12},
      {" 1 2 3 ", 123},
      {"\t4\n2", 42},
      {"3 bubbles", 3},
      {"12abc", 12},
      {"5-3", 5},
      {"1,5", 1},
      {"-5", -5},
      {"+5", 5},
      {" - 7", -7},
      {"--5", 0},
      {"+-5", 0},
      {".5", 0.5},
      {"-.25", -0.25},
      {"1.5.3", 1.5},
      {"2.", 2},
      {".", 0},
      {"1e3", 1000},
      {"1E+3", 1000},
      {"2.5D-1", 0.25},
      {"4d2", 400},
      {"1e", 1},
      {"1e+", 1},
      {"1e+x5", 1},
      {"e5", 0},
      {"007", 7},
      {"000042Pimkin", 42},
      {"&H1F", 31},
      {"&hff", 255},
      {"&H7FFF", 32767},
      {"&HFFFF", -1},
      {"&H8000", -32768},
      {"&H10000", 65536},
      {"&HFFFFFFFF", -1},
      {"&H1G", 1},
      {"&O17", 15},
      {"&o177777", -1},
      {"&O8", 0},
      {"&", 0},
      {"&X1", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.in), c.value) << '"' << c.in << '"';
}

// Overflow gives an infinity with the number's sign, and underflow gives 0. No error is raised for
// either.
TEST(PlatformBasic, ValOutOfRangeKeepsItsSign) {
  EXPECT_TRUE(std::isinf(Val("1e999")) && Val("1e999") > 0);
  EXPECT_TRUE(std::isinf(Val("-1e999")) && Val("-1e999") < 0);
  EXPECT_EQ(Val("1e-999"), 0);
}

// Str leads a non-negative number with a space where CStr does not, and Str drops the zero before
// the point. Both give at most 15 significant digits, so 0.1 + 0.2 prints as .3. Both switch to E
// notation at 16 digits (1e15) or at 1e-5, and negative zero prints as 0.
TEST(PlatformBasic, PrintingNumbers) {
  struct Case {
    double value;
    std::string str, cstr;
  };
  const Case cases[] = {
      {0, " 0", "0"},
      {-0.0, " 0", "0"},
      {5, " 5", "5"},
      {-5, "-5", "-5"},
      {0.5, " .5", "0.5"},
      {-0.5, "-.5", "-0.5"},
      {2.25, " 2.25", "2.25"},
      {0.1 + 0.2, " .3", "0.3"},
      {1.0 / 3.0, " .333333333333333", "0.333333333333333"},
      {123456789012345, " 123456789012345", "123456789012345"},
      {1e15, " 1E+15", "1E+15"},
      {-2.5e20, "-2.5E+20", "-2.5E+20"},
      {0.0001, " .0001", "0.0001"},
      {1e-5, " 1E-05", "1E-05"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Str(c.value), c.str) << c.value;
    EXPECT_EQ(CStr(c.value), c.cstr) << c.value;
  }
  // The whole-number overloads must print exactly as the same value does when it is passed as a
  // double.
  const long long whole[] = {0, 7, -7, 1234567890123LL};
  for (long long n : whole) {
    EXPECT_EQ(Str(n), Str(static_cast<double>(n)));
    EXPECT_EQ(CStr(n), CStr(static_cast<double>(n)));
  }
}

// The speed line of the settings ticks a menu item only when the line is its
// own number printed again; that is the round trip the screens use.
TEST(PlatformBasic, PrintedAgainMatchesOnlyPlainNumbers) {
  struct Case {
    std::string line;
    bool plain;
  };
  const Case cases[] = {{"5", true}, {"05", false}, {"5.0", false}, {"", false}, {"x", false}, {"-3", true}};
  // A line passes only if reading it and printing it again gives the line back. For "05", Val
  // gives 5, CStr gives "5", and "5" differs from "05". For "", Val gives 0, which prints as "0",
  // so the empty line fails too.
  for (const Case& c : cases) EXPECT_EQ(Trim(CStr(Val(c.line))) == c.line, c.plain) << c.line;
}

TEST(PlatformBasic, WholeNumbers) {
  struct Case {
    double value;
    long long even, floor;
  };
  // RoundHalfEven sends halves to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2). Int floors,
  // so -0.5 becomes -1. The last case, 2^52 + 1, is a whole double and must come back unchanged.
  const Case cases[] = {
      {0.5, 0, 0},     {1.5, 2, 1},     {2.5, 2, 2},      {3.5, 4, 3},
      {-0.5, 0, -1},   {-2.5, -2, -3},  {-3.5, -4, -4},   {2.4999, 2, 2},
      {2.5001, 3, 2},  {-2.7, -3, -3},  {17.5, 18, 17},   {35.5, 36, 35},
      {4503599627370497.0, 4503599627370497LL, 4503599627370497LL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.even) << c.value;
    EXPECT_EQ(Int(c.value), c.floor) << c.value;
  }
  // Values beyond long long are clamped to its limits rather than wrapping, and NaN rounds to 0.
  constexpr long long kMax = std::numeric_limits<long long>::max();
  constexpr long long kMin = std::numeric_limits<long long>::min();
  EXPECT_EQ(RoundHalfEven(1e300), kMax);
  EXPECT_EQ(Int(-1e300), kMin);
  EXPECT_EQ(Int(std::numeric_limits<double>::infinity()), kMax);
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
}

TEST(PlatformBasic, SixDigitPattern) {
  struct Case {
    long long value;
    std::string text;
  };
  // Zeros pad the digits to six, with the minus sign placed before the padding. Longer numbers are
  // never cut, and the most negative long long prints without overflow.
  const Case cases[] = {
      {0, "000000"},        {42, "000042"},     {999999, "999999"},
      {1000000, "1000000"}, {-42, "-000042"},   {std::numeric_limits<long long>::min(), "-9223372036854775808"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format00000(c.value), c.text) << c.value;
}

TEST(PlatformBasic, SubstringsNeverFail) {
  const std::string s = "Pimkin";
  struct Case {
    std::string got, want;
  };
  // Mid counts from 1. A start at or below 1 still covers the positions before 1 against the
  // length, so Mid(s, -5, 7) spans positions -5 to 1 and yields "P". Extreme starts and lengths
  // must not overflow, and out-of-range counts give "" or the whole string.
  const Case cases[] = {
      {Left(s, 3), "Pim"},       {Left(s, 0), ""},          {Left(s, -2), ""},
      {Left(s, 99), "Pimkin"},   {Right(s, 3), "kin"},      {Right(s, 0), ""},
      {Right(s, -1), ""},        {Right(s, 99), "Pimkin"},  {Mid(s, 1), "Pimkin"},
      {Mid(s, 4), "kin"},        {Mid(s, 2, 3), "imk"},     {Mid(s, 6, 5), "n"},
      {Mid(s, 7), ""},           {Mid(s, 99, 2), ""},       {Mid(s, 2, 0), ""},
      {Mid(s, 0, 2), "P"},       {Mid(s, -5, 7), "P"},      {Mid(s, -5), "Pimkin"},
      {Mid(s, 3, std::numeric_limits<long long>::max()), "mkin"},
      {Mid(s, std::numeric_limits<long long>::min(), 3), ""},
      {Mid("", 1, 1), ""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

class PlatformRandom : public testing::Test {
 protected:
  // Releasing the seed after each test keeps a fixed seed from carrying into later tests.
  void TearDown() override { ReleaseRandomSeed(); }
};

TEST_F(PlatformRandom, FixedSeedRepeatsAndIgnoresRandomize) {
  FixRandomSeed(1234);
  std::vector<double> first;
  for (int i = 0; i < 20; ++i) first.push_back(Rnd());
  FixRandomSeed(1234);
  // The sequence after this Randomize must still equal the first run, draw for draw.
  Randomize();  // a no-op while the seed is fixed
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Rnd(), first[i]) << i;
}

TEST_F(PlatformRandom, RandomizeReseedsOnceReleased) {
  FixRandomSeed(99);
  ReleaseRandomSeed();
  // Each Randomize reseeds, even two in the same clock tick, so a and b differ.
  Randomize();
  double a = Rnd();
  Randomize();  // even within the same clock tick
  double b = Rnd();
  FixRandomSeed(99);
  EXPECT_NE(a, b);
}

// Fixed seeds (the tests', the paddle levels') and saved replays rely on the
// generator giving the standard Mersenne Twister sequence, across many
// refills of its block, for both ways of seeding it.
TEST(PlatformRandomEngine, GivesTheStandardMersenneTwisterSequence) {
  // Five thousand draws pass through several refills of the 624-word state, and the seeds include
  // both 0 and the largest 32-bit value.
  for (uint32_t seed : {0u, 1u, 5489u, 12345u, 0xFFFFFFFFu}) {
    std::mt19937 standard(seed);
    RandomEngine ours(seed);
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(ours(), standard()) << "seed " << seed << ", draw " << i;
  }
  // Seeding through a seed sequence must also match the standard generator, even for an empty list
  // of words.
  for (const std::vector<uint32_t>& words :
       {std::vector<uint32_t>{}, {0u}, {7u, 0u, 3u}, {0xDEADBEEFu, 0x12345678u, 41u}}) {
    std::seed_seq a(words.begin(), words.end()), b(words.begin(), words.end());
    std::mt19937 standard(a);
    RandomEngine ours;
    ours.Seed(b);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours(), standard()) << words.size() << " words, draw " << i;
  }
  RandomEngine reseeded(99);
  // The 700 draws run past the first 624-word block, so Seed must throw away the partly used
  // block.
  for (int i = 0; i < 700; ++i) reseeded();
  reseeded.Seed(3);  // a new seed starts a fresh block
  std::mt19937 standard(3);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(reseeded(), standard());
}

TEST_F(PlatformRandom, UniformInUnitIntervalWithFullPrecision) {
  FixRandomSeed(7);
  std::set<long long> faces;
  bool below_32_bits = false;
  for (int i = 0; i < 5000; ++i) {
    double r = Rnd();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    // Int(r * 3 + 1) is how a screen rolls 1 to 3. All three faces must turn up and nothing else.
    faces.insert(Int(r * 3 + 1));
    // Scaling by 2^32 leaves a fraction only when a draw carries more than 32 random bits.
    double scaled = std::ldexp(r, 32);
    if (scaled != std::floor(scaled)) below_32_bits = true;
  }
  EXPECT_EQ(faces, (std::set<long long>{1, 2, 3}));
  EXPECT_TRUE(below_32_bits) << "draws carry only 32 bits";
}

}  // namespace
