// The level file's record: offsets, padding, cell access and refusals.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/level_record.h"
#include "core/shared_state.h"
#include "platform/fatal.h"
#include "platform/files.h"

namespace {

// The record's layout is shown by the cell positions. Cells are 2 bytes, rows are 17 cells wide
// and grids are 16 rows deep, so each grid takes 544 bytes. Terrain runs from byte 161 to 705 and
// objects from 705 to the end at 1249.
TEST(LevelRecordTest, CellsLieAtTheirByteOffsets) {
  core::LevelRecord r;
  r.Objects.Set(3, 2, "BU");
  r.Terrain.Set(16, 15, "WA");
  r.Title = "Ice Cream";
  const std::string bytes = core::EncodeLevelRecord(r);
  ASSERT_EQ(bytes.size(), 1249u);
  // Object cell (3, 2) is cell index 2 × 17 + 3 = 37. It therefore lies at byte 705 + 74 = 779.
  EXPECT_EQ(bytes.substr(779, 2), "BU");
  // Terrain cell (16, 15) is the last terrain cell, index 271. Its bytes end at byte 705, where
  // the objects grid begins.
  EXPECT_EQ(bytes.substr(161 + 2 * (15 * 17 + 16), 2), "WA");
  // The title takes the first 30 bytes, and a shorter title is filled out with blanks.
  EXPECT_EQ(bytes.substr(0, 30), "Ice Cream" + std::string(21, ' '));
  const core::LevelRecord back = core::ParseLevelRecord(bytes);
  EXPECT_EQ(back.Objects(3, 2), "BU");
  // Parsing keeps the padding, so callers comparing a field must allow for trailing blanks.
  EXPECT_EQ(back.Title, "Ice Cream" + std::string(21, ' ')) << "fields come back blank-padded";
}

TEST(LevelRecordTest, CodesArePaddedOrCutToTwoCharacters) {
  core::CodeGrid g;
  struct Case { const char* written; const char* read; };
  // A code is always two characters long: empty becomes two blanks, one letter gains a blank, and
  // a third character is dropped.
  for (const Case c : {Case{"", "  "}, Case{"W", "W "}, Case{"WAX", "WA"}, Case{"--", "--"}}) {
    g.Set(1, 1, c.written);
    EXPECT_EQ(g(1, 1), c.read) << '"' << c.written << '"';
  }
  // Columns run from 0 to 16 and rows from 0 to 15. Reading outside them gives the empty code and
  // does not fail.
  EXPECT_EQ(g(17, 0), "  ") << "outside the grid reads as empty";
  EXPECT_EQ(g(0, 16), "  ");
}

class LevelFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Pointing the program folder at the temporary directory makes every game path resolve inside
    // it.
    platform::SetProgramFolder(dir_.path().toStdString());
    QDir(dir_.path()).mkdir("levels");
  }
  // This writes raw bytes under levels/ and returns the full path for the reader.
  std::string Write(const std::string& name, const std::string& bytes) {
    const QString path = dir_.path() + "/levels/" + QString::fromStdString(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path.toStdString();
  }
  QTemporaryDir dir_;
};

TEST_F(LevelFileTest, AFileOfTheRightSizeIsReadIntoTheSharedRecord) {
  core::LevelRecord r;
  r.Option = "  Lights";
  r.Difficulty = "7";
  r.Objects.Set(5, 5, "PL");
  core::ReadLevelRecord(Write("1-01.lev", core::EncodeLevelRecord(r)));
  EXPECT_EQ(core::LevelRec.Objects(5, 5), "PL");
  EXPECT_EQ(core::LevelRec.Difficulty, "7");
  // Only the first eight characters are compared, because the field comes back padded to its
  // width.
  EXPECT_EQ(core::LevelRec.Option.substr(0, 8), "  Lights");
}

TEST_F(LevelFileTest, AFileOfAnyOtherSizeOrNoFileStopsTheProgramNamingIt) {
  const std::string whole = core::EncodeLevelRecord(core::LevelRecord());
  // One byte short, one byte over and an empty file must all be refused. Only the exact record
  // size is accepted.
  for (const size_t size : {size_t{1248}, size_t{1250}, size_t{0}}) {
    std::string bytes = whole;
    // Resizing either cuts the record or pads it with blanks, so the content stays record-like and
    // only the length is wrong.
    bytes.resize(size, ' ');
    const std::string path = Write("bad.lev", bytes);
    try {
      core::ReadLevelRecord(path);
      ADD_FAILURE() << size << " bytes were accepted";
    } catch (const platform::FatalError& e) {
      // The fatal message must name the file, so the player can tell which level is at fault.
      EXPECT_NE(std::string(e.what()).find("bad.lev"), std::string::npos) << e.what();
    }
  }
  // A missing file is refused in the same way as a file of the wrong size.
  EXPECT_THROW(core::ReadLevelRecord(dir_.path().toStdString() + "/levels/none.lev"),
               platform::FatalError);
}

}  // namespace
