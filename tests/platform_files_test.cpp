// The program folder and its files: path mapping, listing by wildcard, the
// text files with their CR LF lines, safe rewrites, and opening a document in
// the browser.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

#include "platform/basic.h"
#include "platform/browser.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "tests/child_process.h"

#include <sys/socket.h>
#include <sys/un.h>

namespace {

using namespace platform;

// Each test works in a fresh temporary program folder. root_ is the folder as ProgramFolder
// reports it, and the expected paths are built from it.
class PlatformFiles : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    SetProgramFolder(temp_.path().toStdString());
    root_ = ProgramFolder();
  }
  void TearDown() override {
    // Switching the forced write failure off keeps one test's failure from reaching the next test.
    SetWriteFailureForTesting(false);
    SetProgramFolder("");
  }

  // Writes raw bytes to a file below the program folder (created as needed).
  void Put(const QString& rel, const QByteArray& bytes) {
    QString path = temp_.path() + '/' + rel;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QStringList EntriesOf(const QString& rel) {
    // Hidden entries are listed too, because the game's temporary file names begin with a dot and
    // would otherwise go unseen.
    return QDir(temp_.path() + '/' + rel).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir temp_;
  std::string root_;
};

TEST_F(PlatformFiles, AppPathMapsAndTakesTheSpellingOnDisk) {
  Put("images/Bush.jpg", "x");
  Put("images/pkanimM.jpg", "x");
  QDir().mkpath(temp_.path() + "/saved games");
  struct Case {
    std::string rel, path;
  };
  // AppPath takes backslashes or slashes, with or without a leading one, and finds each part
  // regardless of case, returning the spelling on disk. A name that does not exist yet keeps its
  // own spelling under the disk spelling of its folder. A trailing separator survives, while
  // doubled separators and "." parts drop out. An empty path gives the folder itself.
  const Case cases[] = {
      {"\\images\\bush.jpg", "/images/Bush.jpg"},
      {"images\\BUSH.JPG", "/images/Bush.jpg"},
      {"/IMAGES/bush.jpg", "/images/Bush.jpg"},
      {"\\images\\pkanimm.jpg", "/images/pkanimM.jpg"},
      {"\\images\\pkanimM.jpg", "/images/pkanimM.jpg"},
      {"\\Images\\new.jpg", "/images/new.jpg"},
      {"\\saved games\\", "/saved games/"},
      {"\\SAVED GAMES\\tom.sav", "/saved games/tom.sav"},
      {"times.dat", "/times.dat"},
      {"\\levels\\\\.\\a-1.lev", "/levels/a-1.lev"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(AppPath(c.rel), root_ + c.path) << c.rel;
}

TEST_F(PlatformFiles, AppPathRefusesToLeaveTheFolder) {
  // Any ".." part is refused with a FatalError, whatever its position. The message repeats the
  // path as it was given.
  for (std::string rel : {"..\\times.dat", "\\images\\..\\..\\etc\\passwd", "a/../b", ".."}) {
    try {
      AppPath(rel);
      ADD_FAILURE() << "accepted " << rel;
    } catch (const FatalError& e) {
      EXPECT_NE(std::string(e.what()).find(rel), std::string::npos) << e.what();
    }
  }
}

// The program folder may hold characters the game's text cannot spell; files
// inside it still work.
TEST_F(PlatformFiles, ProgramFolderBeyondLatin1) {
  const QString exact = temp_.path() + QString::fromUtf8("/Zo\u00eb \u65e5\u672c");
  Put(QString::fromUtf8("Zo\u00eb \u65e5\u672c/levels/A-1.lev"), "record");
  SetProgramFolder(exact.toUtf8().toStdString());
  // ProgramFolder reports the folder in Latin-1: ë keeps its byte, and each character with no
  // Latin-1 spelling shows as '?'. The checks below show that the files still open through AppPath
  // regardless.
  EXPECT_EQ(ProgramFolder(), root_ + "/Zo\xEB ??");

  const std::string level = AppPath("\\levels\\a-1.lev");
  EXPECT_EQ(level, ProgramFolder() + "/levels/A-1.lev");
  EXPECT_EQ(ReadFileBytes(level), "record");
  EXPECT_EQ(ListFiles(AppPath("levels"), "*.lev"), std::vector<std::string>{"A-1.lev"});
  WriteAllLines(AppPath("times.dat"), {""});
  EXPECT_TRUE(QFile::exists(exact + "/times.dat"));
}

TEST_F(PlatformFiles, FileOperations) {
  Put("a.txt", "one");
  Put("b.txt", "two");
  const std::string a = AppPath("a.txt"), b = AppPath("b.txt"), c = AppPath("c.txt");
  EXPECT_TRUE(FileExists(a));
  // FileExists is false for a folder, and DirExists is false for a file.
  EXPECT_FALSE(FileExists(root_));
  EXPECT_TRUE(DirExists(root_));
  EXPECT_FALSE(DirExists(a));

  EXPECT_TRUE(MakeDir(AppPath("x\\y\\z")));
  EXPECT_TRUE(DirExists(AppPath("x\\y\\z")));

  // RenameInPlace takes a bare new name in the same folder and refuses to overwrite, leaving both
  // files as they were.
  EXPECT_FALSE(RenameInPlace(a, "b.txt")) << "renaming onto an existing file";
  EXPECT_EQ(ReadFileBytes(b), "two");
  EXPECT_TRUE(RenameInPlace(a, "c.txt"));
  EXPECT_FALSE(FileExists(a));

  EXPECT_TRUE(CopyFile(c, b)) << "copy overwrites";
  EXPECT_EQ(ReadFileBytes(b), "one");
  // A copy from a missing source fails without touching the target.
  EXPECT_FALSE(CopyFile(AppPath("missing.txt"), b));
  EXPECT_EQ(ReadFileBytes(b), "one");

  EXPECT_TRUE(RemoveFile(c));
  EXPECT_FALSE(RemoveFile(c));
  // RemoveFile is false both for a missing file and for a folder.
  EXPECT_FALSE(RemoveFile(AppPath("x"))) << "a folder is no file";
}

TEST_F(PlatformFiles, ListFilesByWildcard) {
  for (const char* name : {"A-2.lev", "a-10.lev", "b-1.lev", "B-1.LEV", ".hidden.lev", "readme.txt", "p-3.lev.bak"})
    Put(QString("levels/") + name, "x");
  Put(QString::fromUtf8("levels/\u00c9-1.lev"), "x");  // É, spelled in Latin-1 by the game
  Put(QString::fromUtf8("levels/\u65e5-1.lev"), "x");  // no Latin-1 spelling: left out
  QDir().mkpath(temp_.path() + "/levels/d-1.lev");     // a folder, not a file
  const std::string dir = AppPath("levels");
  struct Case {
    std::string pattern;
    std::vector<std::string> names;
  };
  // Matching ignores case, and Latin-1 letters are included, so "\xE9*" finds É. The pattern must
  // cover the whole name, so "*.lev" skips "p-3.lev.bak". Hidden files, folders and names with no
  // Latin-1 spelling never appear, even for "*". The list is sorted without regard to case, and a
  // tie falls back to byte order, so "B-1.LEV" comes before "b-1.lev".
  const Case cases[] = {
      {"*.lev", {"a-10.lev", "A-2.lev", "B-1.LEV", "b-1.lev", "\xC9-1.lev"}},
      {"a-*.lev", {"a-10.lev", "A-2.lev"}},
      {"?-1.LEV", {"B-1.LEV", "b-1.lev", "\xC9-1.lev"}},
      {"\xE9*", {"\xC9-1.lev"}},
      {"b*.lev", {"B-1.LEV", "b-1.lev"}},
      {"*", {"a-10.lev", "A-2.lev", "B-1.LEV", "b-1.lev", "p-3.lev.bak", "readme.txt", "\xC9-1.lev"}},
      {"*.lev*", {"a-10.lev", "A-2.lev", "B-1.LEV", "b-1.lev", "p-3.lev.bak", "\xC9-1.lev"}},
      {"x*", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ListFiles(dir, c.pattern), c.names) << c.pattern;
  // A missing folder lists nothing rather than failing.
  EXPECT_TRUE(ListFiles(AppPath("nowhere"), "*").empty());
}

TEST(PlatformWildcard, Matching) {
  struct Case {
    std::string pattern, name;
    bool match;
  };
  // * matches any run of characters, including none. ? matches exactly one character, and an empty
  // pattern does not match "a".
  const Case cases[] = {
      {"*", "", true},           {"?", "", false},         {"*.lev", "x.levy", false},
      {"a*b*c", "axxbyyc", true}, {"a*b", "ab", true},      {"a*b", "abx", false},
      {"*-*.lev", "T1-3.lev", true}, {"t1-*.lev", "T1-3.LEV", true}, {"??", "abc", false},
      {"***", "abc", true},      {"a?c", "abc", true},     {"", "a", false},
  };
  for (const Case& c : cases) EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

TEST_F(PlatformFiles, ReadAllLinesSplitsAtEveryLineEnd) {
  struct Case {
    QByteArray bytes;
    std::vector<std::string> lines;
  };
  // CR, LF and CR LF each end a line, but LF followed by CR is two ends. For "a\n\r", the LF ends
  // "a" and the CR ends an empty line. A final line needs no end, and no empty line follows the
  // last end. Tabs, spaces and high bytes come back untouched.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\nc\r\n", {"a", "b", "c"}},
      {"\r\n\r\n", {"", ""}},
      {"a\n\r", {"a", ""}},
      {"a\r\n\n", {"a", ""}},
      {" x \t\r\n\xE9\xFF", {" x \t", "\xE9\xFF"}},
  };
  for (const Case& c : cases) {
    Put("t.txt", c.bytes);
    EXPECT_EQ(ReadAllLines(AppPath("t.txt")), c.lines) << c.bytes.toStdString();
  }
}

TEST_F(PlatformFiles, MissingFilesStopTheProgramNamingThem) {
  QDir().mkpath(temp_.path() + "/folder");
  // A folder fails the same way a missing file does. Every reader throws except TryReadFileBytes,
  // which returns no value instead.
  for (const std::string& path : {AppPath("missing.txt"), AppPath("folder")}) {
    EXPECT_THROW(ReadAllLines(path), FatalError);
    EXPECT_THROW(ReadFileBytes(path), FatalError);
    try {
      TextReader reader(path);
      ADD_FAILURE() << "opened " << path;
    } catch (const FatalError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    EXPECT_FALSE(TryReadFileBytes(path).has_value());
  }
}

// What stands at a file's name is what the message says: a pipe or a folder
// is no missing file.
TEST_F(PlatformFiles, AFileThatCannotBeReadIsToldWhatIsWrongWithIt) {
  QTemporaryDir outside;
  Put("plain.txt", "x");
  Put("large.txt", QByteArray(100, 'x'));
  QDir().mkpath(temp_.path() + "/folder.txt");
  // A pipe made here would block a plain read. The test expects it to be named as a pipe, not
  // read.
  ASSERT_EQ(::mkfifo(QFile::encodeName(temp_.path() + "/pipe.txt").constData(), 0600), 0);
  QFile::link(temp_.path() + "/plain.txt", temp_.path() + "/linked.txt");
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray socketPath = QFile::encodeName(outside.path() + "/socket.txt");
  // sun_path is a fixed buffer, so the socket's path must fit in it before it is copied in. The
  // socket is bound in the other folder and then moved into the program folder.
  ASSERT_LT(socketPath.size(), static_cast<qsizetype>(sizeof(address.sun_path)));
  std::strcpy(address.sun_path, socketPath.constData());
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_TRUE(QFile::rename(outside.path() + "/socket.txt", temp_.path() + "/socket.txt"));
  struct Case {
    std::string rel, says;
  };
  // A path that runs through a file, like plain.txt/inside.txt, counts as missing. The 100-byte
  // file fails against a limit of 99, and the limit is quoted in the message.
  const Case cases[] = {
      {"missing.txt", "is missing"},
      {"plain.txt/inside.txt", "is missing"},
      {"folder.txt", "is a folder, not a file"},
      {"pipe.txt", "is a pipe, not a file"},
      {"socket.txt", "is a socket, not a file"},
      {"linked.txt", "is a link to another place, and the game reads no file through a link"},
      {"large.txt", "is damaged: it is larger than any such file of the game (99 bytes)"},
  };
  for (const Case& c : cases) {
    const std::string path = AppPath(c.rel);
    EXPECT_EQ(ReadProblem(path, 99), c.says) << c.rel;
    try {
      ReadAllLines(path, 99);
      ADD_FAILURE() << "read " << c.rel;
    } catch (const FatalError& e) {
      // Each FatalError is the ReadProblem text, wrapped as: The file "path" ... with a full stop
      // at the end.
      EXPECT_EQ(std::string(e.what()), "The file \"" + path + "\" " + c.says + ".");
    }
  }
  // Without a size limit, a plain file has no problem.
  EXPECT_EQ(ReadProblem(AppPath("plain.txt")), std::nullopt);
  ::close(sock);
}

// A rewrite that fails says what stood in the way, and says that the old file
// was kept only when there was one.
TEST_F(PlatformFiles, ARewriteThatFailsSaysWhatStoodInTheWay) {
  QTemporaryDir outside;
  Put("old.dat", "old\r\n");
  Put("folder.dat/inside", "x");
  Put("target.dat", "elsewhere\r\n");
  QFile::link(temp_.path() + "/target.dat", temp_.path() + "/linked.dat");
  QFile::link(outside.path(), temp_.path() + "/linked folder");
  struct Case {
    std::string rel;
    rlim_t fileLimit;
    std::string told;  // after the quoted file name
    bool kept;         // an old file stood there, and stays
  };
  // A file-size limit of 10 bytes makes the write of the longer line fail, and that failure is
  // reported as a full disk. The "made" and "written" wording, and the "kept" sentence, depend on
  // whether a file already stood at the name.
  const Case cases[] = {
      {"new.dat", 10, "could not be made: the disk is full.", false},
      {"old.dat", 10, "could not be written: the disk is full.", true},
      {"folder.dat", RLIM_INFINITY, "could not be made: a folder of that name stands in its place.", false},
      {"no folder/new.dat", RLIM_INFINITY, "could not be made: the folder it belongs in is missing.", false},
      {"linked.dat", RLIM_INFINITY,
       "could not be written: it is a link to another place, and the game writes no file through a "
       "link.",
       true},
      {"linked folder/new.dat", RLIM_INFINITY,
       "could not be made: the folder it belongs in is a link to another place, and the game writes "
       "no file through a link.",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rel);
    const std::string path = AppPath(c.rel);
    const std::string fatal = "The file \"" + path + "\" " + c.told;
    const std::string told = fatal + (c.kept ? " The file has been left as it was." : "");
    // Every case runs in a child process, so the file-size limit and the message responder stay
    // out of this process. The child's codes 1 to 4 name the step that went wrong, and 0 means
    // every check passed.
    const int code = zltest::RunInChild(
        [&] {
          std::vector<std::string> boxes;
          SetMsgBoxResponder([&](const MsgBoxCall& call) {
            boxes.push_back(call.text);
            return vbOK;
          });
          const bool written = WriteAllLinesOrTell(path, {"a line longer than the disk takes"});
          SetMsgBoxResponder(nullptr);
          for (const std::string& box : boxes) std::fprintf(stderr, "told: %s\n", box.c_str());
          if (written) return 1;
          // WriteAllLinesOrTell must show exactly one box, carrying the full text, and return
          // false.
          if (boxes != std::vector<std::string>{told}) return 2;
          try {
            WriteAllLines(path, {"a line longer than the disk takes"});
          } catch (const FatalError& e) {
            std::fprintf(stderr, "fatal: %s\n", e.what());
            // WriteAllLines throws the same text without the sentence about the old file.
            return e.what() == fatal ? 0 : 3;
          }
          return 4;
        },
        c.fileLimit);
    EXPECT_EQ(code, 0);
  }
  // Back in this process, no case changed the old file or the link's target, left new.dat behind,
  // or wrote through the linked folder.
  EXPECT_EQ(ReadFileBytes(AppPath("old.dat")), "old\r\n");
  EXPECT_EQ(ReadFileBytes(AppPath("target.dat")), "elsewhere\r\n");
  EXPECT_FALSE(NameTaken(AppPath("new.dat")));
  EXPECT_TRUE(QDir(outside.path()).isEmpty()) << "written through the linked folder";
}

// What a damaged file's reader clears away before it puts a new one in place.
TEST_F(PlatformFiles, FreeNameTakesAwayAllButAFolderThatHoldsFiles) {
  QTemporaryDir outside;
  Put("outside-target", "kept");
  Put("plain", "x");
  QDir().mkpath(temp_.path() + "/empty folder");
  Put("full folder/inside", "x");
  ASSERT_EQ(::mkfifo(QFile::encodeName(temp_.path() + "/pipe").constData(), 0600), 0);
  QFile::link(temp_.path() + "/outside-target", temp_.path() + "/link");
  struct Case {
    std::string rel;
    bool freed;
  };
  // FreeName removes a file, an empty folder, a pipe or a link itself, and reports success when
  // nothing stood there. Only a folder with contents makes it return false. The link's target
  // outside must survive.
  for (const Case& c : {Case{"plain", true}, Case{"empty folder", true}, Case{"pipe", true},
                        Case{"link", true}, Case{"nothing", true}, Case{"full folder", false}}) {
    EXPECT_EQ(FreeName(AppPath(c.rel)), c.freed) << c.rel;
    EXPECT_EQ(NameTaken(AppPath(c.rel)), !c.freed) << c.rel;
  }
  EXPECT_EQ(ReadFileBytes(AppPath("outside-target")), "kept");
  EXPECT_TRUE(FileExists(AppPath("full folder/inside")));
}

TEST_F(PlatformFiles, TextReaderStopsAtTheEnd) {
  Put("zldata.dat", "one\r\ntwo\r\n");
  const std::string path = AppPath("zldata.dat");
  TextReader reader(path);
  EXPECT_EQ(reader.ReadLine(), "one");
  EXPECT_FALSE(reader.AtEnd());
  // AtEnd turns true as soon as the last line has been read, not on a later failed read.
  EXPECT_EQ(reader.ReadLine(), "two");
  EXPECT_TRUE(reader.AtEnd());
  try {
    // A read past the end throws a FatalError that names the file and says that it ends before the
    // expected data.
    reader.ReadLine();
    ADD_FAILURE() << "read past the end";
  } catch (const FatalError& e) {
    std::string message = e.what();
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find("ends before"), std::string::npos) << message;
  }
}

TEST_F(PlatformFiles, WriteAllLinesEndsEveryLineWithCrLf) {
  const std::string path = AppPath("times.dat");
  // Every line gets CR LF, the last one included. An empty list gives an empty file, which reads
  // back as no lines at all.
  WriteAllLines(path, {"000042Tom", "", "\xE9t\xE9"});
  EXPECT_EQ(ReadFileBytes(path), "000042Tom\r\n\r\n\xE9t\xE9\r\n");
  WriteAllLines(path, {});
  EXPECT_EQ(ReadFileBytes(path), "");
  EXPECT_EQ(ReadAllLines(path), std::vector<std::string>{});
}

TEST_F(PlatformFiles, FailedRewriteLeavesTheOldFileWhole) {
  const std::string path = AppPath("saved games\\tom.sav");
  Put("saved games/tom.sav", "secret\r\nA-1\r\n");
  // While the write failure is forced, WriteAllLines throws and CopyFile returns false. Neither
  // may touch the old file or leave a temporary file in the folder.
  SetWriteFailureForTesting(true);
  try {
    WriteAllLines(path, {"secret", "A-1", "A-2", std::string(5000, 'x')});
    ADD_FAILURE() << "the failing write went through";
  } catch (const FatalError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
  Put("other.sav", "new");
  EXPECT_FALSE(CopyFile(AppPath("other.sav"), path));
  SetWriteFailureForTesting(false);

  EXPECT_EQ(ReadFileBytes(path), "secret\r\nA-1\r\n");
  EXPECT_EQ(EntriesOf("saved games"), QStringList{"tom.sav"}) << "a temporary file was left behind";
}

TEST_F(PlatformFiles, WriteIntoMissingFolderIsFatal) {
  EXPECT_THROW(WriteAllLines(AppPath("no such folder\\x.dat"), {"a"}), FatalError);
}

TEST_F(PlatformFiles, RecordBytesComeBackExactly) {
  // The 1249 bytes hold a NUL, a CR LF pair and 0xFF. ReadFileBytes must return every byte
  // unchanged and split nothing into lines.
  QByteArray record(1249, ' ');
  record[0] = '\0';
  record[30] = '\r';
  record[31] = '\n';
  record[1248] = '\xFF';
  Put("levels/A-1.lev", record);
  EXPECT_EQ(ReadFileBytes(AppPath("\\levels\\a-1.lev")), record.toStdString());
}

class PlatformBrowser : public PlatformFiles {
 protected:
  void SetUp() override {
    PlatformFiles::SetUp();
    ClearBrowserLog();
    // The browser is a lambda that returns browser_works_, so no real browser starts. BrowserLog
    // records each address that reaches it.
    SetBrowserForTesting([this](const std::string&) { return browser_works_; });
  }
  void TearDown() override {
    SetBrowserForTesting(nullptr);
    ClearBrowserLog();
    PlatformFiles::TearDown();
  }
  bool browser_works_ = true;
};

TEST_F(PlatformBrowser, OpensFilesAndWebAddressesOnly) {
  Put("zl-help/zlindex.htm", "<html></html>");
  Put("zl help/how to.htm", "<html></html>");
  struct Case {
    std::string target;
    int result;
    std::string address;  // "" when nothing reaches the browser
  };
  const Case cases[] = {
      {AppPath("\\zl-help\\zlindex.htm"), kOpenDone, "file://" + root_ + "/zl-help/zlindex.htm"},
      {AppPath("zl help\\how to.htm"), kOpenDone, "file://" + root_ + "/zl%20help/how%20to.htm"},
      {AppPath("\\zl-help\\missing.htm"), kOpenFailed, ""},
      {AppPath("zl-help"), kOpenFailed, ""},
      {"zl-help/zlindex.htm", kOpenFailed, ""},
      {"http://example.com/zellora", kOpenDone, "http://example.com/zellora"},
      {"HTTPS://example.com/a b", kOpenDone, "https://example.com/a%20b"},
      {"http://", kOpenFailed, ""},
      {"ftp://example.com/", kOpenFailed, ""},
      {"file://" + root_ + "/zl-help/zlindex.htm", kOpenFailed, ""},
      {"javascript:alert(1)", kOpenFailed, ""},
      {"mailto:someone@example.com", kOpenFailed, ""},
      {"", kOpenFailed, ""},
  };
  for (const Case& c : cases) {
    ClearBrowserLog();
    EXPECT_EQ(OpenDocument(c.target), c.result) << c.target;
    std::vector<std::string> expected;
    if (!c.address.empty()) expected.push_back(c.address);
    EXPECT_EQ(BrowserLog(), expected) << c.target;
  }
}

TEST_F(PlatformBrowser, ABrowserThatDoesNotStartIsFailure) {
  browser_works_ = false;
  EXPECT_EQ(OpenDocument("https://example.com/"), kOpenFailed);
  // The address did reach the browser, but a browser that reports failure makes the call fail.
  EXPECT_EQ(BrowserLog(), std::vector<std::string>{"https://example.com/"});
}

}  // namespace

TEST_F(PlatformFiles, AFullDiskFailsTheRewriteAndKeepsTheOldFile) {
  const std::string path = AppPath("saved games\\tom.sav");
  Put("saved games/tom.sav", "secret\r\nA-1\r\n");
  // The disk takes 100 bytes of a file and no more.
  const int code = zltest::RunInChild(
      [&] {
        try {
          WriteAllLines(path, {"secret", "A-1", std::string(4000, 'x')});
        } catch (const FatalError&) {
          // Returning 1 shows that the write reported its failure as a FatalError. Returning 0
          // would mean the write claimed success.
          return 1;
        }
        return 0;
      },
      100);
  EXPECT_EQ(code, 1) << "the write reported success";
  EXPECT_EQ(ReadFileBytes(path), "secret\r\nA-1\r\n");
  EXPECT_EQ(EntriesOf("saved games"), QStringList{"tom.sav"}) << "a temporary file was left behind";
}

// Swapping the folder of a file for a link to another place, over and over
// while the game writes into it: no write, and no temporary file, ever lands
// in the other place.
TEST_F(PlatformFiles, AFolderSwappedForALinkMidWriteSendsNothingOutside) {
  QTemporaryDir outside;
  ASSERT_TRUE(outside.isValid());
  QDir().mkpath(temp_.path() + "/saved games");
  const QByteArray real = QFile::encodeName(temp_.path() + "/saved games");
  const QByteArray aside = QFile::encodeName(temp_.path() + "/aside");
  const QByteArray link = QFile::encodeName(temp_.path() + "/link");
  ASSERT_EQ(::symlink(QFile::encodeName(outside.path()).constData(), link.constData()), 0);
  std::atomic<bool> stop{false};
  // The thread swaps "saved games" with a link to the outside folder and back, over and over, so
  // writes race against the swap.
  std::thread swapper([&] {
    while (!stop) {
      ::rename(real.constData(), aside.constData());
      ::rename(link.constData(), real.constData());
      ::rename(real.constData(), link.constData());
      ::rename(aside.constData(), real.constData());
    }
  });
  const auto outsideEntries = [&] {
    return QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  };
  const std::string path = root_ + "/saved games/tom.sav";
  int written = 0;
  // The loop stops early once anything appears outside. Writes that fail during a swap are
  // ignored, but at least one must succeed.
  for (int i = 0; i < 400 && outsideEntries().isEmpty(); ++i) {
    try {
      WriteAllLines(path, {"secret", std::to_string(i)});
      ++written;
    } catch (const FatalError&) {
    }
  }
  stop = true;
  swapper.join();
  EXPECT_EQ(outsideEntries(), QStringList{});
  EXPECT_GT(written, 0);
}

// The start takes away the temporary files of the game's own rewrites cut
// short, and nothing else: not a player's hidden file that merely looks like
// one (".times.dat.backup"), nor a name of the game's form for a file that is
// not one of the targets, in another letter case, or with another tail.
TEST_F(PlatformFiles, StaleTemporaryFilesAreRecognisedAndRemoved) {
  QTemporaryDir outside;
  const std::vector<std::string> beside = {"times.dat", "zldata.dat"};
  const std::vector<std::string> saves = {"\xc9va.SAV", "?*.sav", "dir.txt"};
  const std::string times = TempFileName("times.dat");
  // tail is the length of the tag that TempFileName appends after ".times.dat". It is used to
  // build a look-alike with the tag in capitals.
  const size_t tail = times.size() - std::string(".times.dat").size();
  struct Case {
    std::string name;  // game text
    bool removed;
  };
  // A name is removed only when it has exactly the game's temporary form for one of the targets,
  // with the target's own letter case. Two calls to TempFileName for the same file give two
  // different names, and both go.
  const Case programFolder[] = {
      {times, true},
      {TempFileName("zldata.dat"), true},
      {TempFileName("times.dat"), true},  // another one of the same file
      // A player's own files.
      {".times.dat.backup", false},
      {".zldata.dat.old123", false},
      {".TIMES.DAT.Ab12Cd", false},
      {".zldata.dat.ABCDEF", false},
      {".times.dat.Ab12Cd", false},
      {".notes.backup", false},
      {"times.dat.bak", false},
      // Near the game's own names, but none of them.
      {times.substr(0, times.size() - 1), false},            // a letter short
      {times + "7", false},                                  // a letter more
      {times.substr(0, times.size() - 1) + "_", false},      // no letter or digit
      {times.substr(1), false},                              // not hidden
      {".times.dat" + UCase(times.substr(times.size() - tail)), false},  // the tag in capitals
      {TempFileName("TIMES.DAT"), false},                    // a file the folder spells otherwise
      {TempFileName("times.dat.bak"), false},
      {TempFileName("ann.sav"), false},                      // a save is never written here
      {TempFileName(""), false},
      {"." + TempFileName("times.dat"), false},
  };
  // The targets here include the pattern "?*.sav", which covers "zo\xe9.sav" but not ".sav" or
  // "\xe9va.SAV". Matching against a target keeps letter case, since only the literal "\xc9va.SAV"
  // target takes that save.
  const Case savedGames[] = {
      {TempFileName("ann.sav"), true},
      {TempFileName("\xc9va.SAV"), true},  // a save spelled so on disk
      {TempFileName("zo\xe9.sav"), true},  // a new save, with a letter beyond ASCII
      {TempFileName("dir.txt"), true},
      {".ann.sav.backup", false},
      {".ann.sav.keepme", false},
      {".dir.txt.backup", false},
      {".ann.sav.Q1w2E3", false},
      {TempFileName("\xe9va.SAV"), false},
      {TempFileName("DIR.TXT"), false},
      {TempFileName(".sav"), false},
      {TempFileName("ann.txt"), false},
      {TempFileName("times.dat"), false},  // never written here
  };
  // The names are game text in Latin-1, so they are turned into file names through fromLatin1.
  const auto onDisk = [](const std::string& name) { return QString::fromLatin1(name); };
  for (const Case& c : programFolder) Put(onDisk(c.name), "x");
  for (const Case& c : savedGames) Put("saved games/" + onDisk(c.name), "x");
  // A folder, and a link, of the game's form: never taken away.
  const QString folder = onDisk(TempFileName("zldata.dat")), link = onDisk(TempFileName("times.dat"));
  Put(folder + "/inside", "kept");
  QFile::link(outside.path(), temp_.path() + "/" + link);

  // The three removed names are the two times.dat files and the zldata.dat file. The folder and
  // the link of the game's form stay.
  EXPECT_EQ(RemoveStaleTempFiles(root_, beside), 3);
  EXPECT_EQ(RemoveStaleTempFiles(AppPath("\\saved games\\"), saves), 4);
  for (const Case& c : programFolder)
    EXPECT_EQ(QFileInfo::exists(temp_.path() + "/" + onDisk(c.name)), !c.removed) << c.name;
  for (const Case& c : savedGames)
    EXPECT_EQ(QFileInfo::exists(temp_.path() + "/saved games/" + onDisk(c.name)), !c.removed) << c.name;
  EXPECT_TRUE(QFileInfo(temp_.path() + "/" + folder).isDir());
  EXPECT_TRUE(QFileInfo(temp_.path() + "/" + link).isSymLink());

  // A linked folder is left alone.
  const QString stale = onDisk(TempFileName("ann.sav"));
  QFile file(outside.path() + "/" + stale);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  QDir(temp_.path() + "/saved games").removeRecursively();
  QFile::link(outside.path(), temp_.path() + "/saved games");
  // Once "saved games" is a link, nothing is removed through it, and the file outside survives.
  EXPECT_EQ(RemoveStaleTempFiles(AppPath("\\saved games\\"), saves), 0);
  EXPECT_TRUE(QFile::exists(outside.path() + "/" + stale));
}

// A rewrite killed part-way, whether of lines or of a copy, leaves the old
// file whole and its own temporary file beside it; the start's removal takes
// exactly that file away.
TEST_F(PlatformFiles, WhatAKilledRewriteLeavesIsRemovedAtTheStart) {
  const std::string path = AppPath("saved games\\tom.sav");
  Put("saved games/tom.sav", "secret\r\nA-1\r\n");
  Put("big.txt", QByteArray(4000, 'x'));
  for (const bool copy : {false, true}) {
    SCOPED_TRACE(copy ? "copy" : "lines");
    // The disk takes 100 bytes of a file, and the write past them is killed.
    const int code = zltest::RunInChild(
        [&] {
          if (copy) CopyFile(AppPath("big.txt"), path);
          else WriteAllLines(path, {"secret", "A-1", std::string(4000, 'x')});
          return 0;
        },
        100, true);
    EXPECT_EQ(code, 128 + SIGXFSZ) << "the write was not killed part-way";
    EXPECT_EQ(ReadFileBytes(path), "secret\r\nA-1\r\n");
    // Exactly one temporary file must sit beside the untouched save. RemoveStaleTempFiles then
    // takes away just that one.
    ASSERT_EQ(EntriesOf("saved games").size(), 2) << "no temporary file was left behind";
    EXPECT_EQ(RemoveStaleTempFiles(AppPath("saved games"), {"tom.sav"}), 1);
    EXPECT_EQ(EntriesOf("saved games"), QStringList{"tom.sav"});
  }
}
