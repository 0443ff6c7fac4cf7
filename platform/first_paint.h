#pragma once
// The first picture of a window. Work that the player need not wait for
// (reading the soundfont, opening the audio device) can wait until a window
// has shown its first picture.
#include <functional>

class QWidget;

namespace platform {

// Runs `then` once, from the event loop, right after `window` (or any control
// in it) has painted for the first time; also when the window goes before it
// ever painted, or has not painted within a second.
void AfterFirstPaint(QWidget* window, std::function<void()> then);

// When the environment variable ZL_REPORT_FIRST_PAINT is set, the first paint
// of a screen writes one line to standard output:
//   first paint <nanoseconds on the monotonic clock>
// (tools/startup measures the time from start to that line). A message box
// is no screen: a start that only tells of a trouble reports no paint.
void ReportFirstPaintWhenAsked();

}  // namespace platform
