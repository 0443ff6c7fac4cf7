#pragma once
// The small pictures that belong to the shell's screens, drawn at run time:
// the access prompt's key and padlock, and the window icon. The mouse
// pointers, which the tower and level screens share, are in
// platform/pointers.h.
#include <QIcon>
#include <QPixmap>

namespace shell {

QPixmap KeyIcon();        // 32 x 32
QPixmap PadlockIcon();    // 32 x 32
QIcon WindowIcon();       // a green round face

}  // namespace shell
