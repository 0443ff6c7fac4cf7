#pragma once
// The mouse pointers that come with the screens, drawn at run time: the wand
// of the title's entries and the tower buttons, and the hand of the level
// buttons and the About box's link.
#include <QCursor>

namespace platform {

QCursor WandPointer();  // a wand with a star at its tip
QCursor HandPointer();  // a pointing hand

}  // namespace platform
