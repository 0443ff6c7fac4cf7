#pragma once
// The small pictures that belong to the screens themselves, drawn at run
// time: the mouse pointers (the wand of the title's entries and the tower
// buttons, the hand of the level buttons and the About box's link), the
// access prompt's key and padlock, and the window icon.
#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace shell {

QCursor WandPointer();    // a wand with a star at its tip
QCursor HandPointer();    // a pointing hand
QPixmap KeyIcon();        // 32 x 32
QPixmap PadlockIcon();    // 32 x 32
QIcon WindowIcon();       // a green round face

}  // namespace shell
