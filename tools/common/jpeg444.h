#pragma once
// Writes a QImage as a baseline JPEG with full-resolution colour (4:4:4), so
// that pictures drawn through a mask keep clean, fringe-free edges.
#include <QImage>
#include <QString>

namespace tools {

// Returns false (and leaves no half-written file) when the file cannot be written.
bool WriteJpeg444(const QImage& image, const QString& path, int quality = 95);

}  // namespace tools
