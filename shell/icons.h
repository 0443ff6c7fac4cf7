#pragma once
// The small pictures that belong to the screens themselves, drawn at run
// time: the title's mouse pointer, the access prompt's key and padlock, the
// pointer over the About box's link, and the window icon.
#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace shell {

QCursor TitlePointer();   // a wand with a star at its tip
QCursor LinkPointer();    // a pointing hand
QPixmap KeyIcon();        // 32 x 32
QPixmap PadlockIcon();    // 32 x 32
QIcon WindowIcon();       // a green round face

}  // namespace shell
