// Keys as the screens know them: every key has a code and types its
// character, and whatever the screen leaves alone reaches the focused box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/keys.h"

namespace {

// One key as the window system hands it over: its key, the text it types
// and the modifiers held.
struct TypedKey {
  Qt::Key key;
  QString text;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

TypedKey Typed(Qt::Key key, const char* utf8, Qt::KeyboardModifiers m = Qt::NoModifier) {
  return {key, QString::fromUtf8(utf8), m};
}

// The key the window system reports for a typed character: its upper-case
// form, as for the letters.
TypedKey Char(char32_t c, Qt::KeyboardModifiers m = Qt::NoModifier) {
  const QString text = QString::fromUcs4(&c, 1);
  return {static_cast<Qt::Key>(text.toUpper().toUcs4().value(0)), text, m};
}

void Send(QWidget* to, const TypedKey& k) {
  QTest::sendKeyEvent(QTest::Press, to, k.key, k.text, k.modifiers);
  QTest::sendKeyEvent(QTest::Release, to, k.key, k.text, k.modifiers);
}

// "a-b.c!" and friends, key by key as a US keyboard types them.
std::vector<TypedKey> Keys(const char* utf8) {
  std::vector<TypedKey> keys;
  for (const char32_t c : QString::fromUtf8(utf8).toUcs4()) {
    switch (c) {
      case '-': keys.push_back(Typed(Qt::Key_Minus, "-")); break;
      case '.': keys.push_back(Typed(Qt::Key_Period, ".")); break;
      case '!': keys.push_back(Typed(Qt::Key_Exclam, "!", Qt::ShiftModifier)); break;
      case '_': keys.push_back(Typed(Qt::Key_Underscore, "_", Qt::ShiftModifier)); break;
      case ' ': keys.push_back(Typed(Qt::Key_Space, " ")); break;
      default: keys.push_back(Char(c, QChar::isUpper(c) ? Qt::ShiftModifier : Qt::NoModifier));
    }
  }
  return keys;
}

class KeyProbe : public platform::Form {
 public:
  KeyProbe() : Form("KeyProbe", platform::WindowStyle::Dialog) {}
  QLineEdit* first = nullptr;
  QLineEdit* second = nullptr;
  std::vector<int> downs, presses;
  int keep = -1;  // a character the screen keeps from the boxes

 protected:
  void Form_Load() override {
    SetWindowSize(300, 200);
    first = platform::MakeTextBox(Client(), 10, 10, 200, 24);
    second = platform::MakeTextBox(Client(), 10, 50, 200, 24, 10, '*');
  }
  void Form_KeyDown(int& keyCode, int) override { downs.push_back(keyCode); }
  void Form_KeyPress(int& keyAscii) override {
    presses.push_back(keyAscii);
    if (keyAscii == keep) keyAscii = 0;
  }
};

class KeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetScreenSizeForTesting(1024, 768);
    probe_.Show();
    QApplication::setActiveWindow(probe_.Window());
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    probe_.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void Type(QLineEdit* box, const char* utf8) {
    box->setFocus();
    for (const TypedKey& k : Keys(utf8)) Send(box, k);
  }
  KeyProbe probe_;
};

TEST(PlatformKeys, EveryKeyHasACodeAndTypesItsCharacter) {
  struct Case {
    TypedKey key;
    int code, ascii;
  };
  const Case cases[] = {
      {Typed(Qt::Key_A, "a"), 'A', 'a'},
      {Typed(Qt::Key_A, "A", Qt::ShiftModifier), 'A', 'A'},
      {Typed(Qt::Key_7, "7"), '7', '7'},
      {Typed(Qt::Key_Exclam, "!", Qt::ShiftModifier), '1', '!'},
      {Typed(Qt::Key_Minus, "-"), 189, '-'},
      {Typed(Qt::Key_Period, "."), 190, '.'},
      {Typed(Qt::Key_Slash, "/"), 191, '/'},
      {Typed(Qt::Key_5, "5", Qt::KeypadModifier), platform::vbKeyNumpad0 + 5, '5'},
      {Typed(Qt::Key_Minus, "-", Qt::KeypadModifier), platform::vbKeySubtract, '-'},
      {Char(U'\u00fc'), platform::vbKeyOther, 0xFC},  // ü
      {Char(U'\u00e9'), platform::vbKeyOther, 0xE9},  // é
      {Char(U'\u0142'), platform::vbKeyOther, '?'},   // ł: not a single-byte character
      {Typed(Qt::Key_unknown, "\xe2\x82\xac"), platform::vbKeyOther, '?'},  // €
      {Typed(Qt::Key_Backtab, "", Qt::ShiftModifier), platform::vbKeyTab, 0},
      {Typed(Qt::Key_Tab, "\t"), platform::vbKeyTab, 9},
      {Typed(Qt::Key_Delete, "\x7f"), platform::vbKeyDelete, 0},
      {Typed(Qt::Key_Escape, "\x1b"), platform::vbKeyEscape, 27},
      {Typed(Qt::Key_Shift, "", Qt::ShiftModifier), platform::vbKeyShift, 0},
  };
  for (const Case& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key.key, c.key.modifiers, c.key.text);
    SCOPED_TRACE(c.key.text.toStdString() + " key " + std::to_string(c.key.key));
    EXPECT_EQ(platform::KeyCodeOf(event), c.code);
    EXPECT_EQ(platform::KeyAsciiOf(event), c.ascii);
  }
}

TEST_F(KeysTest, EveryTypedCharacterReachesTheFocusedBox) {
  Type(probe_.first, "a-b.c! x_y");
  EXPECT_EQ(probe_.first->text(), "a-b.c! x_y");
  Type(probe_.second, "a-b.c!");
  EXPECT_EQ(probe_.second->text(), "a-b.c!");
  probe_.first->clear();
  Type(probe_.first, "J\u00fcrg\u00e9n \u0142\u20ac");
  EXPECT_EQ(probe_.first->text(), QString::fromUtf8("J\u00fcrg\u00e9n \u0142\u20ac"));
  // The screen saw every one of them first, each with a code of its own.
  EXPECT_EQ(std::count(probe_.downs.begin(), probe_.downs.end(), 0), 0);
  EXPECT_EQ(probe_.presses.size(), 10u + 6u + 9u);
  EXPECT_EQ(probe_.presses.back(), '?');
}

TEST_F(KeysTest, TheScreenCanKeepAnyCharacterFromTheBox) {
  probe_.keep = '-';
  Type(probe_.first, "a-b");
  probe_.keep = 0xFC;
  Type(probe_.first, "\u00fcc");
  EXPECT_EQ(probe_.first->text(), "abc");
}

TEST_F(KeysTest, TabAndShiftTabMoveTheFocusBothWays) {
  probe_.first->setFocus();
  Send(probe_.first, Typed(Qt::Key_Tab, "\t"));
  EXPECT_EQ(QApplication::focusWidget(), probe_.second);
  // Shift+Tab as the window system reports it: a key of its own.
  Send(probe_.second, Typed(Qt::Key_Backtab, "", Qt::ShiftModifier));
  EXPECT_EQ(QApplication::focusWidget(), probe_.first);
  probe_.second->setFocus();
  Send(probe_.second, Typed(Qt::Key_Tab, "\t", Qt::ShiftModifier));
  EXPECT_EQ(QApplication::focusWidget(), probe_.first);
}

}  // namespace
