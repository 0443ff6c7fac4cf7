#pragma once
// Fonts as the screens name them: a face, a size in points (at 96 dpi), a
// weight and a slant. Text is drawn without antialiasing.
#include <QFont>
#include <string>
#include <string_view>

#include "platform/basic.h"

namespace platform {

struct FontSpec {
  std::string face = "Arial";
  double points = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

QFont MakeFont(const FontSpec& style);
int TextWidth(const FontSpec& style, std::string_view text);
// The height of a line of text in this font.
int TextHeight(const FontSpec& style);

// 15 twips are one pixel; a place or size between two pixels goes to the
// nearer one (a half to the even one).
inline int TwipsToPixels(double twips) { return static_cast<int>(RoundHalfEven(twips / 15.0)); }

}  // namespace platform
