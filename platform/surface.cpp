#include "platform/surface.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <list>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/form.h"

namespace platform {
namespace {

constexpr QImage::Format kFormat = QImage::Format_RGB32;
using PixelRun = Surface::PixelRun;

// Calls run(start, length) for every run of set flags in a row of n.
template <typename Run>
void ForEachRun(const uint8_t* flags, int n, Run run) {
  for (int x = 0; x < n;) {
    if (!flags[x]) { ++x; continue; }
    const int start = x;
    while (x < n && flags[x]) ++x;
    run(start, x - start);
  }
}

// One row of a raster operation; `in` and `out` never overlap.
inline void CombineRow(QRgb* out, const QRgb* in, int n, uint32_t rop) {
  switch (rop) {
    case SRCAND:
      for (int i = 0; i < n; ++i) out[i] = (out[i] & in[i]) | 0xFF000000u;
      break;
    case SRCPAINT:
      for (int i = 0; i < n; ++i) out[i] = out[i] | in[i] | 0xFF000000u;
      break;
    default:
      for (int i = 0; i < n; ++i) out[i] = in[i] | 0xFF000000u;
      break;
  }
}

// One stretched row: destination pixel i takes source pixel in[columns[i]],
// or is left alone where the column is -1.
template <typename Op>
inline void StretchRow(QRgb* out, const QRgb* in, const int* columns, int n, Op op) {
  for (int i = 0; i < n; ++i)
    if (columns[i] >= 0) out[i] = op(out[i], in[columns[i]]);
}

// A run of one colour, four pixels to a store.
inline void FillRow(QRgb* out, int n, QRgb colour) {
  if (n < 4) {
    for (int i = 0; i < n; ++i) out[i] = colour;
    return;
  }
  // Four pixels a move, eight a step; the last move may overlap the one
  // before it.
  typedef QRgb Four __attribute__((vector_size(16)));
  const Four four = Four{} + colour;
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    std::memcpy(out + i, &four, sizeof four);
    std::memcpy(out + i + 4, &four, sizeof four);
  }
  if (i + 4 <= n) std::memcpy(out + i, &four, sizeof four);
  std::memcpy(out + n - 4, &four, sizeof four);
}

void PreparePainter(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void WideLine(QPainter& p, int x1, int y1, int x2, int y2, Color c, int width, bool dotted) {
  p.setPen(QPen(QColor(ToQRgb(c)), width, dotted ? Qt::DotLine : Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin));
  p.drawLine(x1, y1, x2, y2);
}

// Small shapes are drawn by the thousand a tick (splashes, bubble specks,
// blast rays, the zap, fireworks): each shape is rasterised once by the
// toolkit's painter, as the pixels it covers relative to its anchor, and then
// stamped straight into the image wherever it is drawn again.
std::vector<PixelRun> PixelsDrawn(int width, int height, int ax, int ay,
                                  const std::function<void(QPainter&)>& draw) {
  QImage scratch(width, height, kFormat);
  scratch.fill(0xFF000000u);
  {
    QPainter p(&scratch);
    PreparePainter(p);
    draw(p);
  }
  std::vector<PixelRun> runs;
  for (int y = 0; y < height; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < width;) {
      if (row[x] == 0xFF000000u) { ++x; continue; }
      const int start = x;
      while (x < width && row[x] != 0xFF000000u) ++x;
      runs.push_back(PixelRun{start - ax, y - ay, x - start});
    }
  }
  return runs;
}

constexpr int kMaxStampReach = 64;

// A wide line from the anchor to (dx, dy), or null for one too long to keep.
const std::vector<PixelRun>* LineStamp(int dx, int dy, int width) {
  if (std::abs(dx) > 3 * kMaxStampReach || std::abs(dy) > 3 * kMaxStampReach ||
      width > kMaxStampReach)
    return nullptr;
  static std::map<std::tuple<int, int, int>, std::vector<PixelRun>> stamps;
  const auto key = std::make_tuple(dx, dy, width);
  if (auto it = stamps.find(key); it != stamps.end()) return &it->second;
  if (stamps.size() > 20000) stamps.clear();
  const int m = width + 4;
  const int ax = m + std::max(-dx, 0), ay = m + std::max(-dy, 0);
  return &(stamps[key] = PixelsDrawn(std::abs(dx) + 2 * m + 1, std::abs(dy) + 2 * m + 1, ax, ay,
                                     [&](QPainter& p) {
                                       WideLine(p, ax, ay, ax + dx, ay + dy, 0xFFFFFF, width,
                                                false);
                                     }));
}

}  // namespace

void Damage::Reset(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  columns_ = (width_ + kBlock - 1) / kBlock;
  rows_ = (height_ + kBlock - 1) / kBlock;
  blocks_.assign(static_cast<size_t>(columns_) * rows_, 0);
  pixelBlocks_.assign(blocks_.size(), 0);
  pixels_.clear();
  any_ = false;
}

void Damage::MarkPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  any_ = true;
  if (BlockMarked(x, y)) return;
  uint8_t& holds = pixelBlocks_[static_cast<size_t>((y / kBlock) * columns_ + x / kBlock)];
  if (holds && std::find(pixels_.begin(), pixels_.end(), QPoint(x, y)) != pixels_.end()) return;
  if (pixels_.size() >= kMostPixels) {
    Mark(x, y, 1, 1);
    return;
  }
  holds = 1;
  pixels_.emplace_back(x, y);
}

void Damage::Mark(int x, int y, int width, int height) {
  const int l = std::max(x, 0), t = std::max(y, 0);
  const int r = std::min(x + width, width_), b = std::min(y + height, height_);
  if (l >= r || t >= b) return;
  any_ = true;
  const int first = l / kBlock, last = (r - 1) / kBlock;
  for (int row = t / kBlock; row <= (b - 1) / kBlock; ++row) {
    uint8_t* block = blocks_.data() + row * columns_;
    block[first] = block[last] = 1;  // most marks span a block or two
    for (int c = first + 1; c < last; ++c) block[c] = 1;
  }
}

bool Damage::Touches(int x, int y, int width, int height) const {
  if (!any_) return false;
  const int l = std::max(x, 0), t = std::max(y, 0);
  const int r = std::min(x + width, width_), b = std::min(y + height, height_);
  if (l >= r || t >= b) return false;
  for (int row = t / kBlock; row <= (b - 1) / kBlock; ++row) {
    const uint8_t* blocks = blocks_.data() + row * columns_;
    const uint8_t* holds = pixelBlocks_.data() + row * columns_;
    for (int c = l / kBlock; c <= (r - 1) / kBlock; ++c) {
      if (blocks[c]) return true;
      if (holds[c]) {
        for (const QPoint& p : pixels_)
          if (p.x() >= l && p.x() < r && p.y() >= t && p.y() < b) return true;
      }
    }
  }
  return false;
}

void Damage::MarkAll() { Mark(0, 0, width_, height_); }

void Damage::Merge(const Damage& other, int dx, int dy) {
  if (!other.any_) return;
  if (dx == 0 && dy == 0 && other.columns_ == columns_ && other.rows_ == rows_) {
    for (size_t i = 0; i < blocks_.size(); ++i) blocks_[i] |= other.blocks_[i];
    any_ = true;
  } else {
    for (const QRect& r : other.BlockRects()) Mark(r.x() + dx, r.y() + dy, r.width(), r.height());
  }
  for (const QPoint& p : other.pixels_) MarkPixel(p.x() + dx, p.y() + dy);
}

void Damage::Clear() {
  if (!any_) return;
  std::fill(blocks_.begin(), blocks_.end(), uint8_t{0});
  std::fill(pixelBlocks_.begin(), pixelBlocks_.end(), uint8_t{0});
  pixels_.clear();
  any_ = false;
}

std::vector<QRect> Damage::Rects() const {
  std::vector<QRect> rects = BlockRects();
  // The pixels outside the marked blocks, as the box around those of each
  // block: a glint that moved on by a pixel is one small piece.
  thread_local std::vector<std::pair<int, QPoint>> loose;
  loose.clear();
  for (const QPoint& p : pixels_)
    if (!BlockMarked(p.x(), p.y()))
      loose.emplace_back((p.y() / kBlock) * columns_ + p.x() / kBlock, p);
  std::sort(loose.begin(), loose.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < loose.size(); ++i) {
    const QRect pixel(loose[i].second, QSize(1, 1));
    if (i > 0 && loose[i - 1].first == loose[i].first)
      rects.back() |= pixel;
    else
      rects.push_back(pixel);
  }
  return rects;
}

std::vector<QRect> Damage::BlockRects() const {
  std::vector<QRect> rects;
  if (!any_) return rects;
  for (int row = 0; row < rows_; ++row) {
    ForEachRun(blocks_.data() + row * columns_, columns_, [&](int start, int length) {
      const QRect r = QRect(start * kBlock, row * kBlock, length * kBlock, kBlock) &
                      QRect(0, 0, width_, height_);
      // A run just below one of the same columns extends it downwards.
      if (!rects.empty() && rects.back().left() == r.left() && rects.back().right() == r.right() &&
          rects.back().bottom() + 1 == r.top())
        rects.back().setBottom(r.bottom());
      else
        rects.push_back(r);
    });
  }
  return rects;
}

Surface::Surface(int width, int height, Color fill) { Resize(width, height, fill); }

Surface& Surface::operator=(const Surface& other) {
  if (this == &other) return *this;
  image_ = other.image_;
  if (tracking_) { damage_.Reset(Width(), Height()); damage_.MarkAll(); }
  return *this;
}

Surface& Surface::operator=(Surface&& other) noexcept {
  image_ = std::move(other.image_);
  if (tracking_) { damage_.Reset(Width(), Height()); damage_.MarkAll(); }
  return *this;
}

void Surface::TrackDamage() {
  if (tracking_) return;
  tracking_ = true;
  damage_.Reset(Width(), Height());
  damage_.MarkAll();
}

Damage Surface::TakeDamage() {
  if (!damage_.Any()) return Damage();  // most ticks draw nothing on most surfaces
  Damage taken = damage_;
  damage_.Clear();
  return taken;
}

Surface::Surface(QImage image) : image_(image.convertToFormat(kFormat)) {}

void Surface::CopyAreas(const Surface& src, int dx, int dy, const std::vector<QRect>& areas) {
  const QRect reach = image_.rect() & src.image_.rect().translated(dx, dy);
  std::vector<QRect> clipped;
  for (const QRect& a : areas)
    if (const QRect r = a & reach; !r.isEmpty()) clipped.push_back(r);
  if (clipped.empty()) return;
  if (image_.isDetached()) {
    for (const QRect& r : clipped)
      BitBlt(*this, r.x(), r.y(), r.width(), r.height(), src, r.x() - dx, r.y() - dy, SRCCOPY);
    return;
  }
  QImage next;
  if (spare_.isDetached() && spare_.size() == image_.size() && spare_.format() == image_.format())
    next = std::move(spare_);
  else
    next = QImage(image_.size(), image_.format());
  spare_ = QImage();
  // Row by row: the source where an area covers the row, the old picture
  // elsewhere.
  std::sort(clipped.begin(), clipped.end(),
            [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
  const int w = Width();
  const qsizetype stride = image_.bytesPerLine(), inStride = src.image_.bytesPerLine();
  const uchar* old = std::as_const(image_).constBits();
  const uchar* from = src.image_.constBits();
  uchar* out = next.bits();
  const auto Copy = [](uchar* to, const uchar* in, int count) {
    if (count > 0) std::memcpy(to, in, static_cast<size_t>(count) * sizeof(QRgb));
  };
  std::vector<QRect> active;
  std::vector<std::pair<int, int>> spans;  // the active areas' columns, in order
  size_t waiting = 0;
  for (int y = 0; y < Height(); ++y) {
    bool changed = std::erase_if(active, [y](const QRect& r) { return r.bottom() < y; }) > 0;
    for (; waiting < clipped.size() && clipped[waiting].top() <= y; ++waiting, changed = true)
      active.push_back(clipped[waiting]);
    if (changed) {
      spans.clear();
      for (const QRect& r : active) spans.emplace_back(r.left(), r.right() + 1);
      std::sort(spans.begin(), spans.end());
    }
    uchar* row = out + y * stride;
    const uchar* oldRow = old + y * stride;
    const uchar* srcRow = spans.empty() ? nullptr : from + (y - dy) * inStride;
    int at = 0;
    for (const auto& [first, last] : spans) {
      if (last <= at) continue;
      const int begin = std::max(first, at);
      Copy(row + at * sizeof(QRgb), oldRow + at * sizeof(QRgb), begin - at);
      Copy(row + begin * sizeof(QRgb), srcRow + (begin - dx) * sizeof(QRgb), last - begin);
      at = last;
    }
    Copy(row + at * sizeof(QRgb), oldRow + at * sizeof(QRgb), w - at);
  }
  for (const QRect& r : clipped) Damaged(r.x(), r.y(), r.width(), r.height());
  image_ = std::move(next);
}

void Surface::KeepSpare(QImage spare) {
  if (spare.isDetached() && spare.size() == image_.size() && spare.format() == image_.format())
    spare_ = std::move(spare);
}

void Surface::Resize(int width, int height, Color fill) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == Width() && height == Height() && !image_.isNull()) {
    Clear(fill);  // the same size: the picture is reused
    return;
  }
  image_ = QImage(width, height, kFormat);
  spare_ = QImage();
  if (tracking_) damage_.Reset(Width(), Height());
  Clear(fill);
}

void Surface::Clear(Color fill) {
  Damaged(0, 0, Width(), Height());
  if (!image_.isNull()) image_.fill(ToQRgb(fill));
}

Color Surface::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return kBlack;
  return FromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void Surface::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  if (tracking_) damage_.MarkPixel(x, y);
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = ToQRgb(c);
}

// A pixel of a shape drawn pixel by pixel: shapes of many pixels mark their
// blocks, never a long list of pixels.
void Surface::PutPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  Damaged(x, y, 1, 1);
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = ToQRgb(c);
}

void Surface::Line(int x1, int y1, int x2, int y2, Color c, int width, bool dotted) {
  if (width <= 1) {
    // Bresenham, leaving out the end point.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy, x = x1, y = y1, n = 0;
    while (!(x == x2 && y == y2)) {
      if (!dotted || (n % 2) == 0) PutPixel(x, y, c);
      ++n;
      const int e2 = 2 * err;
      if (e2 >= dy) { err += dy; x += sx; }
      if (e2 <= dx) { err += dx; y += sy; }
    }
    return;
  }
  Damaged(std::min(x1, x2) - width, std::min(y1, y2) - width, std::abs(x2 - x1) + 2 * width + 1,
          std::abs(y2 - y1) + 2 * width + 1);
  if (!dotted) {
    if (const std::vector<PixelRun>* stamp = LineStamp(x2 - x1, y2 - y1, width)) {
      StampPixels(*stamp, x1, y1, ToQRgb(c));
      return;
    }
  }
  QPainter p(&image_);
  PreparePainter(p);
  WideLine(p, x1, y1, x2, y2, c, width, dotted);
}

namespace {

// The pixels of all the wide lines from the anchor to each (dx, dy), every
// pixel once, or null where one of them is not kept as a stamp.
const std::vector<PixelRun>* RaysStamp(const std::vector<int>& key) {
  static std::map<std::vector<int>, std::vector<PixelRun>> stamps;
  if (auto it = stamps.find(key); it != stamps.end()) return &it->second;
  const int width = key[0];
  std::vector<const std::vector<PixelRun>*> lines;
  int l = 0, t = 0, r = 0, b = 0;
  for (size_t i = 1; i + 1 < key.size(); i += 2) {
    const std::vector<PixelRun>* line = LineStamp(key[i], key[i + 1], width);
    if (!line) return nullptr;
    lines.push_back(line);
    for (const PixelRun& run : *line) {
      l = std::min(l, run.dx);
      r = std::max(r, run.dx + run.length);
      t = std::min(t, run.dy);
      b = std::max(b, run.dy + 1);
    }
  }
  const int w = r - l, h = b - t;
  std::vector<uint8_t> covered(static_cast<size_t>(w) * h, 0);
  for (const std::vector<PixelRun>* line : lines)
    for (const PixelRun& run : *line)
      std::fill_n(covered.begin() + (run.dy - t) * w + (run.dx - l), run.length, uint8_t{1});
  std::vector<PixelRun> runs;
  for (int y = 0; y < h; ++y)
    ForEachRun(covered.data() + y * w, w,
               [&](int start, int length) { runs.push_back(PixelRun{start + l, y + t, length}); });
  if (stamps.size() > 4000) stamps.clear();
  return &(stamps[key] = std::move(runs));
}

}  // namespace

void Surface::Rays(int x, int y, const int* endX, const int* endY, int count, Color c,
                   int width) {
  if (width <= 1) {
    for (int i = 0; i < count; ++i) Line(x, y, endX[i], endY[i], c, width);
    return;
  }
  thread_local std::vector<int> key;
  key.assign(1, width);
  for (int i = 0; i < count; ++i) {
    key.push_back(endX[i] - x);
    key.push_back(endY[i] - y);
  }
  const std::vector<PixelRun>* stamp = RaysStamp(key);
  if (!stamp) {
    for (int i = 0; i < count; ++i) Line(x, y, endX[i], endY[i], c, width);
    return;
  }
  for (int i = 0; i < count; ++i)
    Damaged(std::min(x, endX[i]) - width, std::min(y, endY[i]) - width,
            std::abs(endX[i] - x) + 2 * width + 1, std::abs(endY[i] - y) + 2 * width + 1);
  StampPixels(*stamp, x, y, ToQRgb(c));
}

void Surface::Box(int x1, int y1, int x2, int y2, Color c, int width) {
  if (width <= 1) {
    const int l = std::min(x1, x2), r = std::max(x1, x2);
    const int t = std::min(y1, y2), b = std::max(y1, y2);
    for (int x = l; x <= r; ++x) { PutPixel(x, t, c); PutPixel(x, b, c); }
    for (int y = t; y <= b; ++y) { PutPixel(l, y, c); PutPixel(r, y, c); }
    return;
  }
  Damaged(std::min(x1, x2) - width, std::min(y1, y2) - width, std::abs(x2 - x1) + 2 * width + 1,
          std::abs(y2 - y1) + 2 * width + 1);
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
  Damaged(l, t, r - l + 1, b - t + 1);
  for (int y = t; y <= b; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + l, row + r + 1, q);
  }
}

namespace {

// The pixels a circle of one radius and pen covers, relative to its centre,
// as the toolkit's painter draws it. Small circles are drawn by the thousand
// (splashes, bubble specks, the zap, fireworks): each shape is rasterised
// once and then stamped straight into the image.
struct CircleKey {
  int radius, width;
  bool filled;
  bool operator==(const CircleKey&) const = default;
};
struct Stamp {
  CircleKey key;
  std::vector<PixelRun> pixels;
};


void PaintCircle(QPainter& p, int cx, int cy, const CircleKey& k, QRgb colour) {
  p.setPen(QPen(QColor(colour), std::max(k.width, 1)));
  p.setBrush(k.filled ? QBrush(QColor(colour)) : QBrush(Qt::NoBrush));
  p.drawEllipse(QPoint(cx, cy), k.radius, k.radius);
}

const std::vector<PixelRun>& CircleStamp(const CircleKey& key) {
  static std::vector<Stamp> stamps;
  for (const Stamp& s : stamps)
    if (s.key == key) return s.pixels;
  const int c = key.radius + key.width + 4;
  stamps.push_back(Stamp{key, PixelsDrawn(2 * c + 1, 2 * c + 1, c, c, [&](QPainter& p) {
                           PaintCircle(p, c, c, key, 0xFFFFFFFFu);
                         })});
  return stamps.back().pixels;
}

}  // namespace

void Surface::DrawCircle(int cx, int cy, int radius, Color c, int width, bool filled) {
  const CircleKey key{radius, std::max(width, 1), filled};
  const int reach = std::abs(radius) + key.width + 1;
  Damaged(cx - reach, cy - reach, 2 * reach + 1, 2 * reach + 1);
  if (radius < 0 || radius > kMaxStampReach || key.width > kMaxStampReach) {
    QPainter p(&image_);
    PreparePainter(p);
    PaintCircle(p, cx, cy, key, ToQRgb(c));
    return;
  }
  StampPixels(CircleStamp(key), cx, cy, ToQRgb(c));
}

void Surface::StampPixels(const std::vector<PixelRun>& runs, int x, int y, QRgb colour) {
  const int w = Width(), h = Height();
  if (runs.empty() || w == 0 || h == 0) return;
  uchar* bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  for (const PixelRun& r : runs) {
    const int py = y + r.dy;
    if (py < 0 || py >= h) continue;
    const int l = std::max(x + r.dx, 0), e = std::min(x + r.dx + r.length, w);
    if (l < e) FillRow(reinterpret_cast<QRgb*>(bits + py * stride) + l, e - l, colour);
  }
}

void Surface::Circle(int cx, int cy, int radius, Color c, int width) {
  DrawCircle(cx, cy, radius, c, width, false);
}

void Surface::FillCircle(int cx, int cy, int radius, Color c) {
  DrawCircle(cx, cy, radius, c, 1, true);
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
      if (dx * dx + dy * dy <= r2) PutPixel(x + lo + i, y + lo + j, c);
    }
  }
}

void Surface::Text(int x, int y, std::string_view text, const FontSpec& font, Color c) {
  const QFont f = MakeFont(font);
  const QFontMetrics metrics(f);
  const QString line = ToQt(text);
  const int baseline = y + metrics.ascent();
  // The glyphs' own box and the line's, with half a line more all round for
  // slanted and overhanging glyphs.
  const int margin = metrics.height() / 2 + 2;
  const QRect reach = (metrics.boundingRect(line).translated(x, baseline) |
                       QRect(x, y, metrics.horizontalAdvance(line), metrics.height()))
                          .adjusted(-margin, -margin, margin, margin);
  Damaged(reach.x(), reach.y(), reach.width(), reach.height());
  QPainter p(&image_);
  PreparePainter(p);
  p.setFont(f);
  p.setPen(QColor(ToQRgb(c)));
  p.drawText(x, baseline, line);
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
  dst.Damaged(dx, dy, w, h);
  // The rows are reached from the first pixel of each picture and its stride:
  // a sprite of a few pixels is drawn by the thousand a tick (crate pieces),
  // and asking the picture for every row costs more than copying it.
  const qsizetype inStride = src.image_.bytesPerLine() / qsizetype{sizeof(QRgb)};
  const qsizetype outStride = dst.image_.bytesPerLine() / qsizetype{sizeof(QRgb)};
  QRgb* out = reinterpret_cast<QRgb*>(dst.image_.bits()) + dy * outStride + dx;
  const QRgb* in = reinterpret_cast<const QRgb*>(src.image_.constBits()) + sy * inStride + sx;
  if (&src != &dst) {
    if (rop == SRCCOPY) {
      if (w < 4) {
        for (int row = 0; row < h; ++row, in += inStride, out += outStride)
          for (int i = 0; i < w; ++i) out[i] = in[i];
      } else if (w <= 8) {
        // Two four-pixel moves a row, overlapping where the width is less
        // than eight.
        const size_t four = 4 * sizeof(QRgb);
        for (int row = 0; row < h; ++row, in += inStride, out += outStride) {
          std::memcpy(out, in, four);
          std::memcpy(out + w - 4, in + w - 4, four);
        }
      } else {
        const size_t bytes = static_cast<size_t>(w) * sizeof(QRgb);
        for (int row = 0; row < h; ++row, in += inStride, out += outStride)
          std::memcpy(out, in, bytes);
      }
    } else {
      for (int row = 0; row < h; ++row, in += inStride, out += outStride)
        CombineRow(out, in, w, rop);
    }
    return;
  }
  // Within one surface, row after row from the top; each row goes through a
  // buffer, so that a row may overlap itself.
  const size_t bytes = static_cast<size_t>(w) * sizeof(QRgb);
  std::vector<QRgb> tmp(static_cast<size_t>(w));
  for (int row = 0; row < h; ++row, in += inStride, out += outStride) {
    std::memcpy(tmp.data(), in, bytes);
    CombineRow(out, tmp.data(), w, rop);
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
  QImage& d = dst.image_;
  // The destination columns that fall on both surfaces, and the source
  // column of each, worked out once for the whole transfer.
  const int first = std::max(0, -dx), last = std::min(dw, dst.Width() - dx);
  if (first >= last) return;
  dst.Damaged(dx + first, dy, last - first, dh);
  thread_local std::vector<int> columns;
  columns.resize(static_cast<size_t>(last - first));
  for (int i = first; i < last; ++i) {
    const int ii = flipX ? dw - 1 - i : i;
    const int px = sx + static_cast<int>((2LL * ii + 1) * sw / (2LL * dw));
    columns[static_cast<size_t>(i - first)] = px >= 0 && px < from->Width() ? px : -1;
  }
  for (int j = 0; j < dh; ++j) {
    const int ty = dy + j;
    if (ty < 0 || ty >= dst.Height()) continue;
    const int jj = flipY ? dh - 1 - j : j;
    const int py = sy + static_cast<int>((2LL * jj + 1) * sh / (2LL * dh));
    if (py < 0 || py >= from->Height()) continue;
    const QRgb* in = reinterpret_cast<const QRgb*>(s.constScanLine(py));
    QRgb* out = reinterpret_cast<QRgb*>(d.scanLine(ty)) + dx + first;
    const int n = last - first;
    switch (rop) {
      case SRCAND:
        StretchRow(out, in, columns.data(), n,
                   [](QRgb a, QRgb b) { return (a & b) | 0xFF000000u; });
        break;
      case SRCPAINT:
        StretchRow(out, in, columns.data(), n,
                   [](QRgb a, QRgb b) { return a | b | 0xFF000000u; });
        break;
      default:
        StretchRow(out, in, columns.data(), n, [](QRgb, QRgb b) { return b | 0xFF000000u; });
        break;
    }
  }
}

void DrawMasked(Surface& dst, int x, int y, int w, int h, const Surface& picture,
                const Surface& mask) {
  StretchBlt(dst, x, y, w, h, mask, 0, 0, mask.Width(), mask.Height(), SRCAND);
  StretchBlt(dst, x, y, w, h, picture, 0, 0, picture.Width(), picture.Height(), SRCPAINT);
}

namespace {

// A decoded picture kept for reuse: the file's bytes it was decoded from, and
// the screen it was decoded for.
struct Kept {
  std::string path;
  QByteArray bytes;
  QSize screen;
  Surface picture;
};

// The kept pictures, the one used longest ago first, and the bytes they hold:
// their pixels, and the file's bytes each keeps to see a change, which for a
// small picture in a large file are the larger part.
struct KeptPictureList {
  std::list<Kept> pictures;
  std::unordered_map<std::string, std::list<Kept>::iterator> byPath;
  int64_t bytes = 0;

  static int64_t BytesOf(const Kept& k) { return k.picture.Image().sizeInBytes() + k.bytes.size(); }
  void Forget(const std::string& path) {
    const auto it = byPath.find(path);
    if (it == byPath.end()) return;
    bytes -= BytesOf(*it->second);
    pictures.erase(it->second);
    byPath.erase(it);
  }
  const Kept* Find(const std::string& path) {
    const auto it = byPath.find(path);
    if (it == byPath.end()) return nullptr;
    pictures.splice(pictures.end(), pictures, it->second);  // used just now
    return &*it->second;
  }
  // Kept as the latest used; those used longest ago go until the rest fit.
  void Keep(Kept k) {
    Forget(k.path);
    if (BytesOf(k) > kMostKeptPictureBytes) return;
    bytes += BytesOf(k);
    const std::string path = k.path;
    byPath[path] = pictures.insert(pictures.end(), std::move(k));
    while (bytes > kMostKeptPictureBytes) Forget(pictures.front().path);
  }
};

KeptPictureList& TheKeptPictures() {
  static KeptPictureList kept;
  return kept;
}

// The size a picture of size `own` is decoded at for `screen` (LoadPicture).
QSize DecodedPictureSize(QSize own, QSize screen) {
  if (static_cast<int64_t>(own.width()) * own.height() <=
      static_cast<int64_t>(screen.width()) * screen.height())
    return own;
  const QSize fitted = own.scaled(screen, Qt::KeepAspectRatio);
  return QSize(std::max(1, fitted.width()), std::max(1, fitted.height()));
}

}  // namespace

std::vector<Surface> KeptPictures() {
  std::vector<Surface> pictures;
  for (const Kept& k : TheKeptPictures().pictures) pictures.push_back(k.picture);
  return pictures;
}

void ForgetKeptPicturesForTesting() { TheKeptPictures() = KeptPictureList(); }

Surface LoadPicture(const std::string& path) {
  KeptPictureList& kept = TheKeptPictures();
  QByteArray bytes;
  if (const auto problem = ReadBytes(path, kPictureFileLimit, &bytes)) {
    kept.Forget(path);
    Fatal("The file \"" + path + "\" " + *problem + ".");
  }
  // A kept picture serves while its file's bytes and the screen are the same.
  const QSize screen = ScreenSize();
  if (const Kept* k = kept.Find(path); k && k->bytes == bytes && k->screen == screen)
    return k->picture;
  kept.Forget(path);

  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, QFileInfo(ToQtPath(path)).suffix().toLatin1());
  // The size its header claims is checked before anything is decoded.
  const QSize claimed = reader.size();
  if (claimed.isValid() &&
      static_cast<int64_t>(claimed.width()) * claimed.height() > kMostPicturePixels)
    Fatal("The file \"" + path + "\" is damaged: it claims a picture of " +
          std::to_string(claimed.width()) + " x " + std::to_string(claimed.height()) +
          " pixels, more than the game can show (" + std::to_string(kMostPicturePixels) + ").");
  // A picture whose header gives no size is held to the same bound.
  reader.setAllocationLimit(static_cast<int>(kMostPicturePixels * 4 / (1 << 20)) + 1);
  // One larger than the screen is decoded straight at the size it can show at.
  if (claimed.isValid() && DecodedPictureSize(claimed, screen) != claimed)
    reader.setScaledSize(DecodedPictureSize(claimed, screen));
  QImage image;
  if (!reader.read(&image)) Fatal("Unable to load the picture " + path + ".");
  if (const QSize size = DecodedPictureSize(image.size(), screen); size != image.size())
    image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  Surface picture(image);
  kept.Keep(Kept{path, bytes, screen, picture});
  return picture;
}

}  // namespace platform
