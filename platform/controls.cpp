/*
 * Builds the screen's widgets with pixel geometry, a font from MakeFont and game colours, and
 * wires their Qt signals to game handlers. Every handler runs inside a HandlerScope, through
 * AsEvent or directly in the Label's mouse overrides, and always on a copy of its std::function,
 * so a handler that unloads its own screen does not destroy the callable it is running. Check
 * boxes and check-box lists get a style that draws plain ticks, password boxes a style that gives
 * their own character, and each menu of a menu bar hands the keyboard back when it closes.
 */
#include "platform/controls.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <memory>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>

#include "platform/dispatch.h"
#include "platform/keys.h"

namespace platform {
namespace {

// A handler run as one game event, on a copy so it may unload its screen.
template <typename F>
auto AsEvent(F f) {
  // The lambda holds f by value and calls a further copy, so the running callable stays alive even
  // if whatever holds this lambda goes away during the call; an empty function does nothing.
  return [f] {
    HandlerScope scope;
    auto copy = f;
    if (copy) copy();
  };
}

// The application's style, but with a password character of the box's own.
class PasswordCharStyle : public QProxyStyle {
 public:
  // Going through unsigned char makes a character above 127 a code from 128 to 255 instead of a
  // negative number.
  explicit PasswordCharStyle(char passwordChar) : passwordChar_(static_cast<unsigned char>(passwordChar)) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return passwordChar_;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

 private:
  int passwordChar_;
};

// The application's style, but check boxes (of check box controls and of a
// list's entries) are drawn as plain white boxes with a black frame and a
// black tick, so that they show, ticked or not, on whatever colour is behind.
class PlainCheckStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    // Only the two check indicators are drawn here; every other primitive goes to the base style
    // unchanged.
    if (element != PE_IndicatorItemViewItemCheck && element != PE_IndicatorCheckBox) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    const QRect r = option->rect;
    painter->save();
    painter->fillRect(r, Qt::black);
    // Black first, then white inset by 2 pixels on each side, leaves a 2-pixel black frame.
    painter->fillRect(r.adjusted(2, 2, -2, -2), Qt::white);
    // A partly checked box (NoChange) shows the same tick as a checked one.
    if (option->state & (State_On | State_NoChange)) {
      painter->setRenderHint(QPainter::Antialiasing, true);
      // The pen widens with the box: an 18-pixel box gets 3 pixels, and any box narrower than 12
      // pixels gets the minimum of 2.
      painter->setPen(QPen(Qt::black, std::max(2, r.width() / 6), Qt::SolidLine, Qt::RoundCap,
                           Qt::RoundJoin));
      painter->setBrush(Qt::NoBrush);
      // The tick's points are fractions of the box: for a 20-pixel box at the origin they are
      // (4.4, 10.4), (8.4, 14.8) and (15.6, 5.6).
      const QPolygonF tick{QPointF(r.left() + 0.22 * r.width(), r.top() + 0.52 * r.height()),
                           QPointF(r.left() + 0.42 * r.width(), r.top() + 0.74 * r.height()),
                           QPointF(r.left() + 0.78 * r.width(), r.top() + 0.28 * r.height())};
      painter->drawPolyline(tick);
    }
    painter->restore();
  }
};

void Place(QWidget* w, int x, int y, int width, int height) {
  w->setGeometry(x, y, width, height);
  // A child added to a window that is already shown stays hidden until it is shown itself.
  w->show();
}

}  // namespace

void Label::mousePressEvent(QMouseEvent* e) {
  HandlerScope scope;
  // Each handler is copied before it is called, so it may reset itself or unload the label while
  // running.
  auto down = onMouseDown;
  const QPoint p = e->position().toPoint();
  if (down) down(ButtonOf(e->button()), ShiftOf(e->modifiers()), p.x(), p.y());
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
  HandlerScope scope;
  auto click = onClick;
  // The click fires only when the button is let go inside the label, so pressing and dragging off
  // cancels it.
  if (click && rect().contains(e->position().toPoint())) click();
}

// Moves with no button held reach here only because MakeLabel turns on mouse tracking; the handler
// gets every held button, not just one.
void Label::mouseMoveEvent(QMouseEvent* e) {
  HandlerScope scope;
  auto move = onMouseMove;
  const QPoint p = e->position().toPoint();
  if (move) move(ButtonsOf(e->buttons()), ShiftOf(e->modifiers()), p.x(), p.y());
}

// Three palette roles are set so the one colour reaches label text, button captions and editable
// text alike.
void SetForeColor(QWidget* w, Color c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, QColor(ToQRgb(c)));
  pal.setColor(QPalette::ButtonText, QColor(ToQRgb(c)));
  pal.setColor(QPalette::Text, QColor(ToQRgb(c)));
  w->setPalette(pal);
}

void SetBackColor(QWidget* w, Color c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, QColor(ToQRgb(c)));
  pal.setColor(QPalette::Button, QColor(ToQRgb(c)));
  pal.setColor(QPalette::Base, QColor(ToQRgb(c)));
  w->setPalette(pal);
  // Without automatic filling the widget would not paint the Window colour behind itself.
  w->setAutoFillBackground(true);
}

Label* MakeLabel(QWidget* parent, int x, int y, int w, int h, const std::string& text,
                 const LabelStyle& style) {
  auto* label = new Label(parent);
  label->setFont(MakeFont(style.font));
  label->setText(ToQt(text));
  // Plain text, so a game string is never read as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(style.align);
  label->setWordWrap(style.wordWrap);
  label->setMouseTracking(true);
  SetForeColor(label, style.fore);
  // With no background colour the label is translucent and whatever lies behind it shows through.
  if (style.back)
    SetBackColor(label, *style.back);
  else
    label->setAttribute(Qt::WA_TranslucentBackground);
  Place(label, x, y, w, h);
  return label;
}

void SetLabelText(QLabel* label, const std::string& text) { label->setText(ToQt(text)); }

QPushButton* MakeButton(QWidget* parent, int x, int y, int w, int h, const std::string& caption,
                        std::function<void()> onClick, const FontSpec& font) {
  auto* button = new QPushButton(ToQt(caption), parent);
  button->setFont(MakeFont(font));
  // Keeps the button from becoming a dialog's default when it takes focus, so Enter does not press
  // it.
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, AsEvent(std::move(onClick)));
  Place(button, x, y, w, h);
  return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, int x, int y, int w, int h, const std::string& caption,
                        bool checked, const FontSpec& font) {
  auto* box = new QCheckBox(ToQt(caption), parent);
  box->setFont(MakeFont(font));
  auto* style = new PlainCheckStyle();
  // The style is parented to the widget so it is deleted with it; setStyle does not take
  // ownership.
  style->setParent(box);
  box->setStyle(style);
  box->setChecked(checked);
  Place(box, x, y, w, h);
  return box;
}

QLineEdit* MakeTextBox(QWidget* parent, int x, int y, int w, int h, int maxLength,
                       char passwordChar, const FontSpec& font) {
  auto* box = new QLineEdit(parent);
  box->setFont(MakeFont(font));
  // Zero or a negative length keeps Qt's default maximum.
  if (maxLength > 0) box->setMaxLength(maxLength);
  if (passwordChar) {
    // The box shows its own password character, not the style's dot.
    auto* style = new PasswordCharStyle(passwordChar);
    style->setParent(box);
    box->setStyle(style);
    box->setEchoMode(QLineEdit::Password);
  }
  Place(box, x, y, w, h);
  return box;
}

QListWidget* MakeListBox(QWidget* parent, int x, int y, int w, int h, bool checkBoxes,
                         const FontSpec& font) {
  auto* list = new QListWidget(parent);
  list->setFont(MakeFont(font));
  // A dynamic property records whether entries carry check boxes, so it can be read back from the
  // widget by name.
  list->setProperty("zlCheckBoxes", checkBoxes);
  if (checkBoxes) {
    auto* style = new PlainCheckStyle();
    style->setParent(list);
    list->setStyle(style);
  }
  Place(list, x, y, w, h);
  return list;
}

QScrollBar* MakeHScroll(QWidget* parent, int x, int y, int w, int h, int min, int max, int value,
                        std::function<void()> onChange) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setRange(min, max);
  bar->setValue(value);
  // A page step of 1 makes a click in the trough move by one, like an arrow.
  bar->setPageStep(1);
  // Connected after the value is set, so the starting value does not fire the handler.
  QObject::connect(bar, &QScrollBar::valueChanged, AsEvent(std::move(onChange)));
  Place(bar, x, y, w, h);
  return bar;
}

QGroupBox* MakeFrame(QWidget* parent, int x, int y, int w, int h, const std::string& caption,
                     const FontSpec& font) {
  auto* frame = new QGroupBox(ToQt(caption), parent);
  frame->setFont(MakeFont(font));
  Place(frame, x, y, w, h);
  return frame;
}

namespace {

// A menu of the bar that closes, however it closes, gives the keyboard back
// to where it was before the menu opened: Esc would otherwise leave the bar
// holding it, and the screen's arrows would open the menu again.
void GiveKeysBackWhenClosed(QMenuBar* bar, QMenu* menu) {
  // Both lambdas share one slot; the QPointer becomes null if the remembered widget is destroyed
  // while the menu is open.
  auto before = std::make_shared<QPointer<QWidget>>();
  QObject::connect(menu, &QMenu::aboutToShow, bar, [bar, before] {
    QWidget* focus = QApplication::focusWidget();
    *before = focus != bar ? focus : nullptr;
  });
  QObject::connect(menu, &QMenu::aboutToHide, bar, [bar, before] {
    // The bar takes the keyboard only after the menu has gone.
    QMetaObject::invokeMethod(
        bar,
        [bar, before] {
          // Nothing is done unless the bar still holds the keyboard and no other popup, such as
          // the next menu of the bar, is open.
          if (bar->window()->focusWidget() != bar || QApplication::activePopupWidget()) return;
          QWidget* back = *before;
          // Focus returns only to a widget still alive in the same window; otherwise the bar
          // simply gives up the keyboard.
          if (back && back->window() == bar->window())
            back->setFocus(Qt::OtherFocusReason);
          else
            bar->clearFocus();
        },
        Qt::QueuedConnection);
  });
}

}  // namespace

QMenu* AddMenu(QWidget* parent, const std::string& caption) {
  // A menu bar parent gets a top-level menu with focus handling, a menu parent gets a submenu, and
  // any other parent gets nullptr.
  if (auto* bar = qobject_cast<QMenuBar*>(parent)) {
    QMenu* menu = bar->addMenu(ToQt(caption));
    GiveKeysBackWhenClosed(bar, menu);
    return menu;
  }
  if (auto* menu = qobject_cast<QMenu*>(parent)) return menu->addMenu(ToQt(caption));
  return nullptr;
}

QAction* AddMenuItem(QMenu* menu, const std::string& caption, std::function<void()> onClick,
                     bool checkable) {
  QAction* action = menu->addAction(ToQt(caption));
  action->setCheckable(checkable);
  QObject::connect(action, &QAction::triggered, AsEvent(std::move(onClick)));
  return action;
}

std::string TextOf(const QLineEdit* box) { return FromQt(box->text()); }

void SetText(QLineEdit* box, const std::string& text) { box->setText(ToQt(text)); }

}  // namespace platform
