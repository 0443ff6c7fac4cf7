#pragma once
// The controls a screen lays out on its window, made in one place with the
// game's conventions: pixel geometry, a named font, &HBBGGRR colours, and
// handlers that run as game events (so a screen may unload itself from them).
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <functional>
#include <optional>
#include <string>

#include "platform/color.h"
#include "platform/font.h"

namespace platform {

// A label that can be clicked and knows when the mouse moves over it.
class Label : public QLabel {
 public:
  explicit Label(QWidget* parent) : QLabel(parent) {}
  std::function<void()> onClick;
  std::function<void(int button, int shift, int x, int y)> onMouseMove;
  std::function<void(int button, int shift, int x, int y)> onMouseDown;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
};

struct LabelStyle {
  FontSpec font;
  Color fore = kBlack;
  std::optional<Color> back;  // none: transparent
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
  bool wordWrap = true;
};

Label* MakeLabel(QWidget* parent, int x, int y, int w, int h, const std::string& text,
                 const LabelStyle& style = {});
void SetLabelText(QLabel* label, const std::string& text);
void SetForeColor(QWidget* w, Color c);
void SetBackColor(QWidget* w, Color c);

QPushButton* MakeButton(QWidget* parent, int x, int y, int w, int h, const std::string& caption,
                        std::function<void()> onClick, const FontSpec& font = {});
QCheckBox* MakeCheckBox(QWidget* parent, int x, int y, int w, int h, const std::string& caption,
                        bool checked, const FontSpec& font = {});
// A text box; passwordChar 0 shows the text.
QLineEdit* MakeTextBox(QWidget* parent, int x, int y, int w, int h, int maxLength = 0,
                       char passwordChar = 0, const FontSpec& font = {});
QListWidget* MakeListBox(QWidget* parent, int x, int y, int w, int h, bool checkBoxes = false,
                         const FontSpec& font = {});
QScrollBar* MakeHScroll(QWidget* parent, int x, int y, int w, int h, int min, int max, int value,
                        std::function<void()> onChange);
QGroupBox* MakeFrame(QWidget* parent, int x, int y, int w, int h, const std::string& caption,
                     const FontSpec& font = {});

QMenu* AddMenu(QWidget* menuBarOrMenu, const std::string& caption);
QAction* AddMenuItem(QMenu* menu, const std::string& caption, std::function<void()> onClick,
                     bool checkable = false);

// Text of controls as game strings.
std::string TextOf(const QLineEdit* box);
void SetText(QLineEdit* box, const std::string& text);

}  // namespace platform
