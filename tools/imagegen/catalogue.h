#pragma once
// Every picture the generator makes, in one list.
#include "tools/imagegen/art.h"

namespace imagegen {

Pictures AllPictures();

// The contact sheet: every picture drawn as the board draws it (masked ones
// through their masks onto grass), with its name, for looking at.
QImage ContactSheet(const Pictures& pictures);

}  // namespace imagegen
