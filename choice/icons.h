#pragma once
// The small pictures the choice screens own, drawn when they are needed: the
// back arrow of the tower screen and the level grid, and the mouse pointers
// over the tower buttons and the level buttons.
#include <QCursor>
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
// The pointer over the tower buttons: a little magic wand with a star.
QCursor TowerPointer();
// The pointer over the level buttons: a pointing hand.
QCursor LevelPointer();

}  // namespace choice
