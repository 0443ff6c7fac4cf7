#pragma once
// The mouse pointers that come with the screens, drawn at run time: the wand
// of the title's entries and the tower buttons, and the hand of the level
// buttons and the About box's link.
#include <QCursor>
#include <QPixmap>

namespace platform {

QCursor WandPointer();  // a wand with a star at its tip
QCursor HandPointer();  // a pointing hand

// A transparent square to draw a screen's icon or pointer on.
QPixmap BlankIcon(int size);

}  // namespace platform
