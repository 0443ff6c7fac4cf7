// The hand-written texts that ship in the program folder: the tower list,
// the two stories, the shipped settings and the saves folder's marker.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string DataPath(const std::string& relative) {
  return std::string(ZL_SOURCE_DIR) + "/data/" + relative;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Splits a file into its lines, insisting that every line ends in CR LF and
// holds nothing but printable single-byte characters.
std::vector<std::string> CrLfLines(const std::string& relative) {
  const std::string text = ReadAll(DataPath(relative));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << relative << ": last line has no CR LF";
      break;
    }
    std::string line = text.substr(start, end - start);
    for (unsigned char c : line) {
      EXPECT_TRUE((c >= 0x20 && c < 0x7F) || c >= 0xA0)
          << relative << ": byte " << int(c) << " in line " << lines.size() + 1;
    }
    lines.push_back(std::move(line));
    start = end + 2;
  }
  return lines;
}

TEST(ShippedTexts, TowerListNamesEveryTowerAndItsPicture) {
  struct Tower { const char* prefix; const char* name; const char* background; };
  const Tower expected[] = {
      {"1", "Tower One: Enigma", "tower1.jpg"},
      {"2", "Tower Two: Conundrum", "tower2.jpg"},
      {"3", "Tower Three: Perplexing", "tower3.jpg"},
      {"4", "Tower Four: Chaos", "tower4.jpg"},
      {"5", "Tower Five: Tribulation", "tower5.jpg"},
      {"BB", "Ball Bastion", "towerbb.jpg"},
      {"P1", "Topsy-Turvy", "towerp.jpg"},
  };
  const std::vector<std::string> lines = CrLfLines("resource/towers.txt");
  ASSERT_EQ(lines.size(), std::size(expected) * 3);
  for (std::size_t t = 0; t < std::size(expected); ++t) {
    EXPECT_EQ(lines[3 * t], expected[t].prefix);
    EXPECT_EQ(lines[3 * t + 1], expected[t].name);
    EXPECT_EQ(lines[3 * t + 2], expected[t].background);
  }
  // A tower counts the cleared names that begin with its prefix, so no
  // prefix may be the beginning of another one.
  for (std::size_t a = 0; a < lines.size(); a += 3) {
    for (std::size_t b = 0; b < lines.size(); b += 3) {
      if (a != b) {
        EXPECT_NE(lines[b].rfind(lines[a], 0), 0u) << lines[a] << " begins " << lines[b];
      }
    }
  }
}

TEST(ShippedTexts, SettingsCopyHoldsItsEightLines) {
  const std::vector<std::string> lines = CrLfLines("zldata.new");
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[3], "marigold");
  EXPECT_EQ(lines[4], "4");
  EXPECT_EQ(lines[5], "Sound");
  EXPECT_EQ(lines[6], "YYYYYYY");
  EXPECT_EQ(lines[7], "Music");
}

TEST(ShippedTexts, SavesFolderMarker) {
  EXPECT_EQ(CrLfLines("saved games/dir.txt"),
            std::vector<std::string>{"Saved Games Directory"});
}

// Each page is drawn in a label 480 twips narrower than the screen and 2,775
// twips high, in 20.25-point bold italic serif; on an 800 x 600 screen that
// is 768 x 185 pixels. A page must leave at least a line of room.
TEST(ShippedTexts, EveryStoryPageFitsItsLabelOnTheSmallestScreen) {
  struct Story { const char* file; std::size_t pages; };
  const Story stories[] = {{"resource/story.txt", 16}, {"resource/endgame.txt", 5}};
  QFont font("Liberation Serif");
  font.setPixelSize(27);
  font.setBold(true);
  font.setItalic(true);
  const QFontMetrics metrics(font);
  const int labelWidth = 768, labelHeight = 185;
  for (const Story& story : stories) {
    const std::vector<std::string> pages = CrLfLines(story.file);
    EXPECT_EQ(pages.size(), story.pages) << story.file;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const QRect used = metrics.boundingRect(
          QRect(0, 0, labelWidth, 100000), Qt::TextWordWrap | Qt::AlignLeft,
          QString::fromLatin1(pages[i].c_str()));
      EXPECT_FALSE(pages[i].empty()) << story.file << " page " << i + 1;
      EXPECT_LE(used.height() + metrics.lineSpacing(), labelHeight)
          << story.file << " page " << i + 1;
    }
  }
}

}  // namespace
