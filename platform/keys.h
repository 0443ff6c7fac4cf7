#pragma once
// Key codes and shift states as the screens know them (the classic virtual
// key numbers), converted from Qt's in one place.
#include <QKeyEvent>

namespace platform {

inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyShift = 16;
inline constexpr int vbKeyControl = 17;
inline constexpr int vbKeyMenu = 18;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;
inline constexpr int vbKeyDelete = 46;
inline constexpr int vbKeyNumpad0 = 96;  // to vbKeyNumpad0 + 9
inline constexpr int vbKeyMultiply = 106;
inline constexpr int vbKeyAdd = 107;
inline constexpr int vbKeySubtract = 109;
inline constexpr int vbKeyDecimal = 110;
inline constexpr int vbKeyDivide = 111;
inline constexpr int vbKeyF1 = 112;
// Any key without a code of its own: an accented letter, a sign of another
// keyboard, a key the system does not name.
inline constexpr int vbKeyOther = 223;

inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;

// The key's code; never 0, which a screen's key handler gives back for a key
// it keeps from the controls.
int KeyCodeOf(const QKeyEvent& event);
// The character the key types, as the screens' KeyPress sees it: 0 for none,
// "?" for one that single-byte text cannot hold.
int KeyAsciiOf(const QKeyEvent& event);
int ShiftOf(Qt::KeyboardModifiers modifiers);
int ButtonOf(Qt::MouseButton button);
int ButtonsOf(Qt::MouseButtons buttons);

}  // namespace platform
