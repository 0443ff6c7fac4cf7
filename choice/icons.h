#pragma once
// The back arrow of the tower screen and the level grid, drawn when needed.
#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/controls.h"

namespace choice {

inline constexpr int kBackArrowSize = 32;

// A 32 x 32 arrow pointing left, on a transparent ground.
QImage BackArrowPicture();
// The back arrow as a clickable image at (8, 8) of `parent`.
platform::Label* MakeBackArrow(QWidget* parent, std::function<void()> onClick);

}  // namespace choice
