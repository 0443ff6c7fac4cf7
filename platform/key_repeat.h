#pragma once
// Whether the key a screen is handling now, in Form_KeyDown or Form_KeyUp, is
// the keyboard's own repeat of a key held down rather than a fresh press.

namespace platform {

bool KeyAutoRepeat();

}  // namespace platform
