#pragma once
// Screens. A screen is one object for the whole run: its fields keep their
// values while it is closed. Making it visible loads it: a new top-level
// window with its controls, timers and buffers, then Form_Load. Unloading
// destroys the window and everything in it (once no handler is running any
// more), while the fields stay.
//
//   class Title : public platform::Form {
//    public:
//     Title() : Form("Title", platform::WindowStyle::FullScreen) {}
//    protected:
//     void Form_Load() override {
//       lbl_ = platform::MakeLabel(Client(), 10, 10, 200, 20, "Hello");
//       tick_ = NewTimer(50, true, [this] { Timer2_Timer(); });
//     }
//    private:
//     QLabel* lbl_ = nullptr;          // belongs to the window
//     platform::Timer* tick_ = nullptr;  // belongs to the window
//     int sparks_ = 0;                 // a field: lives for the whole run
//   };
#include <QMenuBar>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/timer.h"

class QEventLoop;
class QPushButton;

namespace platform {

enum class WindowStyle {
  FullScreen,  // fills the screen
  Dialog,      // a fixed-size window with a title bar, centred on the screen
  Borderless,  // a fixed-size window without a frame, centred on the screen
};

// Why a window is being unloaded, as Form_QueryUnload learns it.
inline constexpr int vbFormControlMenu = 0;  // the player's close box
inline constexpr int vbFormCode = 1;         // the program's own Unload

class FormWindow;

class Form {
 public:
  Form(std::string name, WindowStyle style);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }

  // Loads the screen when needed and shows it.
  void Show();
  // Loads the screen and shows it as a modal dialog over `owner`; returns
  // when it has been hidden or unloaded. Timers tick meanwhile.
  void ShowModal(Form* owner = nullptr);
  void Hide();
  // The program's own unload: Form_QueryUnload (vbFormCode), Form_Unload,
  // then the window goes. Returns false when the screen cancelled it.
  bool Unload();

  bool IsLoaded() const { return window_ != nullptr; }
  bool IsVisible() const;

  // The window (null while unloaded), and the area below its menu bar in
  // which controls live and which ScaleWidth/ScaleHeight measure.
  QWidget* Window() const;
  QWidget* Client() const { return client_; }
  QMenuBar* Menus();  // the window's menu bar, made on first use
  int ScaleWidth() const;
  int ScaleHeight() const;

  void SetCaption(const std::string& caption);
  void SetBackColor(Color c);
  // The outer size of a dialog or borderless window, in pixels.
  void SetWindowSize(int width, int height);

  // A timer that belongs to this load of the window.
  Timer* NewTimer(int intervalMs, bool enabled, std::function<void()> handler);

  // Whether the form sees keys before its controls do (on by default).
  bool keyPreview = true;

  // The dialog's default button: Enter presses it, unless the focus is on
  // another button, which Enter then presses itself. Keys the screen's own
  // Form_KeyPress keeps come first. Null: Enter presses nothing of itself.
  void SetDefaultButton(QPushButton* button);

  // Called by the window.
  void OnCloseBox();
  bool OnKeyDown(int keyCode, int shift);  // true: swallowed
  bool OnKeyUp(int keyCode, int shift);
  bool OnKeyPress(int keyAscii);
  void OnMouse(int kind, int button, int shift, int x, int y);
  void OnDeactivate();

 protected:
  virtual void Form_Load() {}
  virtual void Form_QueryUnload(bool& /*cancel*/, int /*unloadMode*/) {}
  virtual void Form_Unload() {}
  // Set keyCode (or keyAscii) to 0 to keep the key from the controls.
  virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
  virtual void Form_KeyUp(int& /*keyCode*/, int /*shift*/) {}
  virtual void Form_KeyPress(int& /*keyAscii*/) {}
  virtual void Form_MouseDown(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}
  virtual void Form_MouseMove(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}
  virtual void Form_MouseUp(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}
  virtual void Form_Click() {}
  virtual void Form_Deactivate() {}

 private:
  void Load();
  void Destroy();
  void LayoutClient();
  friend void CloseEveryScreenForTesting();

  std::string name_;
  WindowStyle style_;
  FormWindow* window_ = nullptr;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  int width_ = 400, height_ = 300;
  std::string caption_;
  Color backColor_ = 0xC0C0C0 & 0xFFFFFF;
  std::vector<std::unique_ptr<Timer>> timers_;
  QEventLoop* modalLoop_ = nullptr;
  QPointer<QPushButton> defaultButton_;
  bool unloading_ = false;
};

// Whether `window` is a screen's own window (not a message box, a menu or
// another window that Qt makes).
bool IsScreenWindow(const QWidget* window);

// The hand-over between full-screen windows: show the next screen (which
// loads it afresh), then unload this one.
void ShowScreen(Form& next, Form& current);

// The size full-screen windows take: the primary screen's, unless a test has
// set another (an empty size goes back to the primary screen's).
QSize ScreenSize();
void SetScreenSizeForTesting(int width, int height);

// Ends the program at once from any handler: no unload step runs and nothing
// is saved. Tests record it instead (see ProgramEnded).
void EndProgram();
bool ProgramEnded();
void SetEndProgramRecordsForTesting(bool record);
void ResetProgramEndedForTesting();

// For tests: answers every modal window instead of a nested event loop.
// After the responder returns, a window it left open is unloaded.
void SetModalResponder(std::function<void(Form&)> responder);

// For tests: every screen's window goes at once, as at the program's end (no
// unload step runs, nothing is saved), with its timers and the menus and
// boxes still open over it.
void CloseEveryScreenForTesting();

}  // namespace platform
