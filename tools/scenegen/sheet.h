#pragma once
// A contact sheet: every picture side by side with its name, for looking over.
#include <QImage>
#include <vector>

#include "tools/scenegen/catalogue.h"

namespace scenegen {

QImage ContactSheet(const std::vector<Picture>& pictures);

}  // namespace scenegen
