/*
 * Turns a screen's font description into a Qt font by swapping named faces for metric-compatible
 * shipped ones and converting points to pixels; TextWidth and TextHeight build that font afresh on
 * each call and measure with it.
 */
#include "platform/font.h"

#include <QFontMetrics>
#include <cmath>

namespace platform {
namespace {

// The faces the screens name, and the metric-compatible faces we ship with.
QString ResolveFace(const std::string& face) {
  // Matching ignores letter case ("ARIAL" counts as Arial), but an unlisted face is returned with
  // its own spelling.
  const QString f = QString::fromStdString(face).toLower();
  if (f == "times new roman") return QStringLiteral("Liberation Serif");
  if (f == "arial" || f == "ms sans serif") return QStringLiteral("Liberation Sans");
  if (f == "courier new") return QStringLiteral("Liberation Mono");
  return QString::fromStdString(face);
}

}  // namespace

QFont MakeFont(const FontSpec& style) {
  QFont font(ResolveFace(style.face));
  // At 96 dpi, 8.25 points gives 8.25 * 96 / 72 = 11 pixels; tiny sizes still get one pixel.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(style.points * 96.0 / 72.0))));
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setUnderline(style.underline);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

int TextWidth(const FontSpec& style, std::string_view text) {
  return QFontMetrics(MakeFont(style)).horizontalAdvance(ToQt(text));
}

int TextHeight(const FontSpec& style) { return QFontMetrics(MakeFont(style)).height(); }

}  // namespace platform
