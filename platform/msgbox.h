#pragma once
// Message boxes: OK or Yes/No, no icon, modal, titled "Zellora" unless the
// caller names another title. Timers go on ticking while a box is open.
//
// A box opens over the game's active window and belongs to it: when that
// window is hidden or unloaded while the box still waits, the box goes with
// it, answered as its Esc key would answer it (No, or OK).
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace platform {

inline constexpr int vbOK = 1;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

enum class MsgButtons { OK, YesNo };

struct MsgBoxCall {
  std::string text;
  std::string title;
  MsgButtons buttons;
};

inline const char kProgramTitle[] = "Zellora";

// Shows the box and returns vbOK, vbYes or vbNo.
int MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK,
           const std::string& title = kProgramTitle);

// Closes every box still open over `window`, and every box over those, as
// their Esc key would. The waiting callers get vbNo or vbOK.
void CloseMessageBoxesOver(QWidget* window);

// The system beep.
void Beep();

// For tests: a scripted responder answers every box instead of a window
// (it may advance the virtual clock meanwhile), and every box shown is logged
// (for tests only: platform/call_logs.h).
void SetMsgBoxResponder(std::function<int(const MsgBoxCall&)> responder);
const std::vector<MsgBoxCall>& MsgBoxLog();
void ClearMsgBoxLog();

}  // namespace platform
