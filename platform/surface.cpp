#include "platform/surface.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/fatal.h"
#include "platform/files.h"

namespace platform {
namespace {

constexpr QImage::Format kFormat = QImage::Format_RGB32;

inline uint32_t Combine(uint32_t d, uint32_t s, uint32_t rop) {
  switch (rop) {
    case SRCAND: return (d & s) | 0xFF000000u;
    case SRCPAINT: return (d | s) | 0xFF000000u;
    default: return s | 0xFF000000u;
  }
}

void PreparePainter(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

}  // namespace

Surface::Surface(int width, int height, Color fill) { Resize(width, height, fill); }

Surface::Surface(QImage image) : image_(image.convertToFormat(kFormat)) {}

void Surface::Resize(int width, int height, Color fill) {
  image_ = QImage(std::max(width, 0), std::max(height, 0), kFormat);
  Clear(fill);
}

void Surface::Clear(Color fill) {
  if (!image_.isNull()) image_.fill(ToQRgb(fill));
}

Color Surface::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return kBlack;
  return FromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void Surface::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = ToQRgb(c);
}

void Surface::Line(int x1, int y1, int x2, int y2, Color c, int width, bool dotted) {
  if (width <= 1) {
    // Bresenham, leaving out the end point.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy, x = x1, y = y1, n = 0;
    while (!(x == x2 && y == y2)) {
      if (!dotted || (n % 2) == 0) SetPixel(x, y, c);
      ++n;
      const int e2 = 2 * err;
      if (e2 >= dy) { err += dy; x += sx; }
      if (e2 <= dx) { err += dx; y += sy; }
    }
    return;
  }
  QPainter p(&image_);
  PreparePainter(p);
  QPen pen(QColor(ToQRgb(c)), width, dotted ? Qt::DotLine : Qt::SolidLine, Qt::RoundCap,
           Qt::RoundJoin);
  p.setPen(pen);
  p.drawLine(x1, y1, x2, y2);
}

void Surface::Box(int x1, int y1, int x2, int y2, Color c, int width) {
  if (width <= 1) {
    const int l = std::min(x1, x2), r = std::max(x1, x2);
    const int t = std::min(y1, y2), b = std::max(y1, y2);
    for (int x = l; x <= r; ++x) { SetPixel(x, t, c); SetPixel(x, b, c); }
    for (int y = t; y <= b; ++y) { SetPixel(l, y, c); SetPixel(r, y, c); }
    return;
  }
  QPainter p(&image_);
  PreparePainter(p);
  p.setPen(QPen(QColor(ToQRgb(c)), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                   QPoint(std::max(x1, x2), std::max(y1, y2))));
}

void Surface::FillBox(int x1, int y1, int x2, int y2, Color c) {
  const int l = std::max(std::min(x1, x2), 0), r = std::min(std::max(x1, x2), Width() - 1);
  const int t = std::max(std::min(y1, y2), 0), b = std::min(std::max(y1, y2), Height() - 1);
  const QRgb q = ToQRgb(c);
  for (int y = t; y <= b; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + l, row + r + 1, q);
  }
}

void Surface::Circle(int cx, int cy, int radius, Color c, int width) {
  QPainter p(&image_);
  PreparePainter(p);
  p.setPen(QPen(QColor(ToQRgb(c)), std::max(width, 1)));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPoint(cx, cy), radius, radius);
}

void Surface::FillCircle(int cx, int cy, int radius, Color c) {
  QPainter p(&image_);
  PreparePainter(p);
  p.setPen(QPen(QColor(ToQRgb(c)), 1));
  p.setBrush(QColor(ToQRgb(c)));
  p.drawEllipse(QPoint(cx, cy), radius, radius);
}

void Surface::Point(int x, int y, Color c, int width) {
  if (width <= 1) {
    SetPixel(x, y, c);
    return;
  }
  // A round pen's dot, `width` pixels across: the pixels whose centres lie in
  // the pen's circle, which is centred on (x, y) for odd widths and on the
  // corner below and to the right of it for even ones.
  const int lo = -(width - 1) / 2;
  const double centre = lo + (width - 1) / 2.0;
  const double r2 = width * width / 4.0;
  for (int j = 0; j < width; ++j) {
    const double dy = lo + j - centre;
    for (int i = 0; i < width; ++i) {
      const double dx = lo + i - centre;
      if (dx * dx + dy * dy <= r2) SetPixel(x + lo + i, y + lo + j, c);
    }
  }
}

void Surface::Text(int x, int y, std::string_view text, const FontSpec& font, Color c) {
  QPainter p(&image_);
  PreparePainter(p);
  const QFont f = MakeFont(font);
  p.setFont(f);
  p.setPen(QColor(ToQRgb(c)));
  p.drawText(x, y + QFontMetrics(f).ascent(), ToQt(text));
}

void BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
            uint32_t rop) {
  // Clip against the source, then the destination.
  if (sx < 0) { dx -= sx; w += sx; sx = 0; }
  if (sy < 0) { dy -= sy; h += sy; sy = 0; }
  if (dx < 0) { sx -= dx; w += dx; dx = 0; }
  if (dy < 0) { sy -= dy; h += dy; dy = 0; }
  w = std::min({w, src.Width() - sx, dst.Width() - dx});
  h = std::min({h, src.Height() - sy, dst.Height() - dy});
  if (w <= 0 || h <= 0) return;
  const QImage& s = src.Image();
  QImage& d = dst.Image();
  for (int row = 0; row < h; ++row) {
    const QRgb* in = reinterpret_cast<const QRgb*>(s.constScanLine(sy + row)) + sx;
    QRgb* out = reinterpret_cast<QRgb*>(d.scanLine(dy + row)) + dx;
    if (rop == SRCCOPY && &src != &dst) {
      std::memcpy(out, in, static_cast<size_t>(w) * sizeof(QRgb));
    } else if (&src == &dst) {
      // Overlapping copy within one surface: go through a row buffer.
      std::vector<QRgb> tmp(in, in + w);
      for (int i = 0; i < w; ++i) out[i] = Combine(out[i], tmp[i], rop);
    } else {
      for (int i = 0; i < w; ++i) out[i] = Combine(out[i], in[i], rop);
    }
  }
}

void StretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx,
                int sy, int sw, int sh, uint32_t rop) {
  if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return;
  if (dw == sw && dh == sh && dw > 0 && dh > 0) {
    BitBlt(dst, dx, dy, dw, dh, src, sx, sy, rop);
    return;
  }
  // A mirrored side: walk the destination from the other end.
  const bool flipX = (dw < 0) != (sw < 0);
  const bool flipY = (dh < 0) != (sh < 0);
  if (dw < 0) { dx += dw + 1; dw = -dw; }
  if (dh < 0) { dy += dh + 1; dh = -dh; }
  if (sw < 0) { sx += sw + 1; sw = -sw; }
  if (sh < 0) { sy += sh + 1; sh = -sh; }
  const Surface* from = &src;
  Surface copy;
  if (&src == &dst) { copy = src; from = &copy; }
  const QImage& s = from->Image();
  QImage& d = dst.Image();
  for (int j = 0; j < dh; ++j) {
    const int ty = dy + j;
    if (ty < 0 || ty >= dst.Height()) continue;
    const int jj = flipY ? dh - 1 - j : j;
    const int py = sy + static_cast<int>((2LL * jj + 1) * sh / (2LL * dh));
    if (py < 0 || py >= from->Height()) continue;
    const QRgb* in = reinterpret_cast<const QRgb*>(s.constScanLine(py));
    QRgb* out = reinterpret_cast<QRgb*>(d.scanLine(ty));
    for (int i = 0; i < dw; ++i) {
      const int tx = dx + i;
      if (tx < 0 || tx >= dst.Width()) continue;
      const int ii = flipX ? dw - 1 - i : i;
      const int px = sx + static_cast<int>((2LL * ii + 1) * sw / (2LL * dw));
      if (px < 0 || px >= from->Width()) continue;
      out[tx] = Combine(out[tx], in[px], rop);
    }
  }
}

void DrawMasked(Surface& dst, int x, int y, int w, int h, const Surface& picture,
                const Surface& mask) {
  StretchBlt(dst, x, y, w, h, mask, 0, 0, mask.Width(), mask.Height(), SRCAND);
  StretchBlt(dst, x, y, w, h, picture, 0, 0, picture.Width(), picture.Height(), SRCPAINT);
}

Surface LoadPicture(const std::string& path) {
  QImage image;
  if (!image.load(ToQtPath(path)))
    Fatal("Unable to load the picture " + path + ".");
  return Surface(image);
}

}  // namespace platform
