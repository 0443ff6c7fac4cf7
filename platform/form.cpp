#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/clock.h"
#include "platform/dispatch.h"
#include "platform/font.h"
#include "platform/key_repeat.h"
#include "platform/keys.h"
#include "platform/msgbox.h"

namespace platform {

// The top-level window of a loaded screen.
class FormWindow : public QWidget {
 public:
  FormWindow(Form* form, Qt::WindowFlags flags) : QWidget(nullptr, flags), form_(form) {}
  Form* form_;

 protected:
  void closeEvent(QCloseEvent* event) override {
    // The window goes only through its screen's own unload.
    event->ignore();
    if (form_) form_->OnCloseBox();
  }
  void changeEvent(QEvent* event) override {
    // A window is deactivated when another window of the program becomes the
    // active one; another program taking the focus leaves no window active.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && form_ &&
        QApplication::activeWindow())
      form_->OnDeactivate();
    QWidget::changeEvent(event);
  }
};

namespace {

QSize testScreenSize;
bool endRecords = false;
bool ended = false;
std::function<void(Form&)> modalResponder;

enum MouseKind { kDown, kMove, kUp, kClick };

// Whether the key event being handled is the keyboard's repeat of a held key.
bool keyAutoRepeat = false;
struct RepeatScope {
  explicit RepeatScope(bool repeat) : outer(std::exchange(keyAutoRepeat, repeat)) {}
  ~RepeatScope() { keyAutoRepeat = outer; }
  bool outer;
};

// The window system marks a repeat as such, but on a busy machine the
// release of a repeat may reach the program before its press and both then
// come unmarked. The pair still carries one time stamp, which no real
// release and press of a key share.
bool IsRepeat(const QKeyEvent& key) {
  static int released = 0;
  static quint64 releasedAt = 0;
  if (key.isAutoRepeat()) return true;
  if (key.type() == QEvent::KeyRelease) {
    released = key.key();
    releasedAt = key.timestamp();
    return false;
  }
  return releasedAt != 0 && key.key() == released && key.timestamp() == releasedAt;
}

// Sees every key before the controls do and gives it to the screen of the
// window it was typed in, then to the control itself.
class KeyRouter : public QObject {
 public:
  bool eventFilter(QObject* obj, QEvent* ev) override {
    if (ev->type() != QEvent::KeyPress && ev->type() != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(obj);
    if (!widget) return false;
    auto* window = dynamic_cast<FormWindow*>(widget->window());
    if (!window || !window->form_ || !window->form_->keyPreview) return false;
    Form* form = window->form_;
    auto* key = static_cast<QKeyEvent*>(ev);
    const RepeatScope repeat(IsRepeat(*key));
    const int code = KeyCodeOf(*key);
    const int shift = ShiftOf(key->modifiers());
    bool swallowed = false;
    if (ev->type() == QEvent::KeyPress) {
      swallowed = form->OnKeyDown(code, shift);
      const int ascii = KeyAsciiOf(*key);
      if (!swallowed && ascii && window->form_) swallowed = form->OnKeyPress(ascii);
    } else {
      swallowed = form->OnKeyUp(code, shift);
    }
    // The screen has seen the key; now its control gets it once, directly.
    if (!swallowed && window->form_ == form) obj->event(ev);
    return true;
  }
};

// Mouse events on a screen's own background.
class ClientMouse : public QObject {
 public:
  ClientMouse(Form* form, QObject* parent) : QObject(parent), form_(form) {}
  bool eventFilter(QObject*, QEvent* ev) override {
    int kind = -1;
    switch (ev->type()) {
      case QEvent::MouseButtonPress: kind = kDown; break;
      case QEvent::MouseMove: kind = kMove; break;
      case QEvent::MouseButtonRelease: kind = kUp; break;
      default: return false;
    }
    auto* m = static_cast<QMouseEvent*>(ev);
    const QPoint p = m->position().toPoint();
    const int button = kind == kMove ? ButtonsOf(m->buttons()) : ButtonOf(m->button());
    form_->OnMouse(kind, button, ShiftOf(m->modifiers()), p.x(), p.y());
    if (kind == kUp) form_->OnMouse(kClick, button, 0, p.x(), p.y());
    return false;
  }

 private:
  Form* form_;
};

void InstallKeyRouter() {
  static KeyRouter* router = nullptr;
  if (!router) {
    router = new KeyRouter();
    qApp->installEventFilter(router);
  }
}

// Every screen of the program; each lives for the whole run.
std::vector<Form*>& AllForms() {
  static std::vector<Form*> forms;
  return forms;
}

// As on the platform the game was made for, the program ends once its last
// window is gone and no screen is loaded any more.
void EndWhenNoScreenIsLoaded() {
  for (const Form* form : AllForms())
    if (form->IsLoaded()) return;
  EndProgram();
}

}  // namespace

Form::Form(std::string name, WindowStyle style) : name_(std::move(name)), style_(style) {
  AllForms().push_back(this);
}

Form::~Form() {
  auto& forms = AllForms();
  forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
  // Screens live until the program ends; by then the application (and with
  // it every window) may be gone already.
  if (window_ && QCoreApplication::instance()) {
    window_->form_ = nullptr;
    delete window_;
  }
}

QWidget* Form::Window() const { return window_; }

bool Form::IsVisible() const { return window_ && window_->isVisible(); }

// The menu bar's height is known only once it has menus, so the inner area
// is measured afresh whenever it is asked for.
int Form::ScaleWidth() const {
  const_cast<Form*>(this)->LayoutClient();
  return client_ ? client_->width() : 0;
}
int Form::ScaleHeight() const {
  const_cast<Form*>(this)->LayoutClient();
  return client_ ? client_->height() : 0;
}

void Form::Load() {
  Qt::WindowFlags flags = Qt::Window;
  if (style_ == WindowStyle::Dialog)
    flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
            Qt::MSWindowsFixedSizeDialogHint;
  else if (style_ == WindowStyle::Borderless)
    flags = Qt::Dialog | Qt::FramelessWindowHint;
  window_ = new FormWindow(this, flags);
  window_->setWindowTitle(ToQt(caption_));
  client_ = new QWidget(window_);
  client_->setAutoFillBackground(true);
  client_->setMouseTracking(true);
  client_->installEventFilter(new ClientMouse(this, client_));
  SetBackColor(backColor_);
  if (style_ == WindowStyle::FullScreen) {
    const QSize s = ScreenSize();
    window_->setGeometry(0, 0, s.width(), s.height());
  } else {
    SetWindowSize(width_, height_);
  }
  LayoutClient();
  InstallKeyRouter();
  HandlerScope scope;
  Form_Load();
}

void Form::LayoutClient() {
  if (!window_) return;
  const int top = menuBar_ && !menuBar_->actions().isEmpty() ? menuBar_->sizeHint().height() : 0;
  if (menuBar_) menuBar_->setGeometry(0, 0, window_->width(), top);
  client_->setGeometry(0, top, window_->width(), window_->height() - top);
}

QMenuBar* Form::Menus() {
  if (!window_) return nullptr;
  if (!menuBar_) {
    menuBar_ = new QMenuBar(window_);
    menuBar_->setNativeMenuBar(false);
    menuBar_->show();
    LayoutClient();
  }
  return menuBar_;
}

void Form::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (window_) window_->setWindowTitle(ToQt(caption));
}

void Form::SetBackColor(Color c) {
  backColor_ = c;
  if (!client_) return;
  QPalette pal = client_->palette();
  pal.setColor(QPalette::Window, QColor(ToQRgb(c)));
  client_->setPalette(pal);
}

void Form::SetWindowSize(int width, int height) {
  width_ = width;
  height_ = height;
  if (!window_ || style_ == WindowStyle::FullScreen) return;
  const QSize s = ScreenSize();
  window_->setGeometry((s.width() - width) / 2, (s.height() - height) / 2, width, height);
  window_->setFixedSize(width, height);
  LayoutClient();
}

Timer* Form::NewTimer(int intervalMs, bool enabled, std::function<void()> handler) {
  timers_.push_back(std::make_unique<Timer>(std::move(handler), intervalMs, enabled));
  return timers_.back().get();
}

void Form::Show() {
  if (!IsLoaded()) Load();
  if (!IsLoaded()) return;  // Form_Load handed over and unloaded it again
  LayoutClient();
  if (style_ == WindowStyle::FullScreen && !testScreenSize.isValid())
    window_->showFullScreen();
  else
    window_->show();
  window_->raise();
  window_->activateWindow();
}

void Form::ShowModal(Form* /*owner*/) {
  if (!IsLoaded()) Load();
  if (!IsLoaded()) return;
  window_->setWindowModality(Qt::ApplicationModal);
  window_->show();
  window_->raise();
  window_->activateWindow();
  if (modalResponder || UsingVirtualClock()) {
    if (modalResponder) modalResponder(*this);
    if (IsLoaded()) Unload();
    return;
  }
  QEventLoop loop;
  modalLoop_ = &loop;
  NestedTickDriver ticks;
  loop.exec();
  modalLoop_ = nullptr;
}

void Form::Hide() {
  // A box the screen left waiting would stay over a window that is gone.
  CloseMessageBoxesOver(window_);
  if (window_) window_->hide();
  if (modalLoop_) modalLoop_->quit();
}

bool Form::Unload() {
  if (!IsLoaded() || unloading_) return true;
  HandlerScope scope;
  bool cancel = false;
  Form_QueryUnload(cancel, vbFormCode);
  if (cancel || !IsLoaded()) return !IsLoaded();
  Form_Unload();
  Destroy();
  return true;
}

void Form::OnCloseBox() {
  if (!IsLoaded() || unloading_) return;
  HandlerScope scope;
  bool cancel = false;
  Form_QueryUnload(cancel, vbFormControlMenu);
  if (cancel || !IsLoaded()) return;
  Form_Unload();
  Destroy();
}

void Form::Destroy() {
  if (!window_) return;
  unloading_ = true;
  // The boxes still waiting over the window go with it, answered as by Esc:
  // disabled and hidden with it, they would hold every other window.
  CloseMessageBoxesOver(window_);
  for (auto& t : timers_) t->SetEnabled(false);
  window_->form_ = nullptr;
  // Until it is deleted, the window takes no more input: its controls'
  // handlers would reach the timers that go first.
  window_->setEnabled(false);
  window_->hide();
  if (modalLoop_) modalLoop_->quit();
  // The window and its timers go once no handler is running any more; a
  // control whose own event is still on the stack then goes with the next
  // turn of the event loop.
  auto timers = std::make_shared<std::vector<std::unique_ptr<Timer>>>(std::move(timers_));
  timers_.clear();
  QPointer<QWidget> window(window_);
  DeferDestroy([window, timers] {
    timers->clear();
    if (window) window->deleteLater();
    // Checked once the handler that unloaded this screen has returned, so
    // that a hand-over that unloads first and shows next does not end it.
    EndWhenNoScreenIsLoaded();
  });
  window_ = nullptr;
  client_ = nullptr;
  menuBar_ = nullptr;
  unloading_ = false;
}

bool Form::OnKeyDown(int keyCode, int shift) {
  HandlerScope scope;
  Form_KeyDown(keyCode, shift);
  return keyCode == 0;
}

bool Form::OnKeyUp(int keyCode, int shift) {
  HandlerScope scope;
  Form_KeyUp(keyCode, shift);
  return keyCode == 0;
}

bool KeyAutoRepeat() { return keyAutoRepeat; }

bool Form::OnKeyPress(int keyAscii) {
  HandlerScope scope;
  Form_KeyPress(keyAscii);
  if (keyAscii == vbKeyReturn && window_ && defaultButton_) {
    const auto pressable = [](QPushButton* b) { return b && b->isVisible() && b->isEnabled(); };
    QPushButton* focused = qobject_cast<QPushButton*>(window_->focusWidget());
    QPushButton* pressed = pressable(focused) ? focused : defaultButton_.data();
    if (pressable(pressed)) {
      pressed->click();
      return true;
    }
  }
  return keyAscii == 0;
}

void Form::SetDefaultButton(QPushButton* button) {
  if (defaultButton_) defaultButton_->setDefault(false);
  defaultButton_ = button;
  if (button) button->setDefault(true);  // drawn as the default
}

void Form::OnMouse(int kind, int button, int shift, int x, int y) {
  HandlerScope scope;
  switch (kind) {
    case kDown: Form_MouseDown(button, shift, x, y); break;
    case kMove: Form_MouseMove(button, shift, x, y); break;
    case kUp: Form_MouseUp(button, shift, x, y); break;
    default: Form_Click(); break;
  }
}

void Form::OnDeactivate() {
  HandlerScope scope;
  Form_Deactivate();
}

bool IsScreenWindow(const QWidget* window) { return dynamic_cast<const FormWindow*>(window) != nullptr; }

void ShowScreen(Form& next, Form& current) {
  next.Show();
  if (&next != &current) current.Unload();
}

QSize ScreenSize() {
  if (testScreenSize.isValid()) return testScreenSize;
  if (QScreen* screen = QGuiApplication::primaryScreen()) return screen->geometry().size();
  return QSize(1024, 768);
}

void SetScreenSizeForTesting(int width, int height) {
  testScreenSize = width > 0 && height > 0 ? QSize(width, height) : QSize();
}

void EndProgram() {
  if (endRecords) {
    ended = true;
    return;
  }
  std::fflush(nullptr);
  std::_Exit(0);
}

bool ProgramEnded() { return ended; }
void SetEndProgramRecordsForTesting(bool record) { endRecords = record; }
void ResetProgramEndedForTesting() { ended = false; }

void SetModalResponder(std::function<void(Form&)> responder) {
  modalResponder = std::move(responder);
}

void CloseEveryScreenForTesting() {
  for (Form* form : AllForms()) form->Destroy();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace platform
