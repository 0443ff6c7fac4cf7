#include "platform/picturebox.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/dispatch.h"
#include "platform/keys.h"

namespace platform {

namespace {
// The most rectangles a refresh repaints one by one.
constexpr size_t kMostPieces = 160;
}  // namespace

PictureBox::PictureBox(QWidget* parent, int x, int y, int width, int height)
    : QWidget(parent), surface_(width, height, kBlack) {
  setGeometry(x, y, width, height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  show();
}

void PictureBox::Refresh() { Refresh(0, 0, surface_.Width(), surface_.Height()); }

void PictureBox::Refresh(int x, int y, int width, int height) {
  Refresh(std::vector<QRect>{QRect(x, y, width, height)});
}

void PictureBox::AddSunkenBorder(int lineWidth) {
  border_ = lineWidth;
  if (!borderFrame_) borderFrame_ = new QFrame(this);
  borderFrame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  borderFrame_->setLineWidth(lineWidth);
  borderFrame_->setAttribute(Qt::WA_TransparentForMouseEvents);
  PlaceBorder();
  borderFrame_->show();
}

void PictureBox::PlaceBorder() {
  if (!borderFrame_) return;
  borderFrame_->setGeometry(rect());
  // Only the ring itself, so that what changes inside does not repaint it.
  borderFrame_->setMask(QRegion(rect()) - QRegion(rect().adjusted(border_, border_, -border_, -border_)));
}

void PictureBox::Refresh(const std::vector<QRect>& rects) {
  const QImage& image = std::as_const(surface_).Image();
  const QRect seen = rect().adjusted(border_, border_, -border_, -border_);
  if (front_.size() != image.size()) {
    front_ = image.copy();
    update();
    return;
  }
  // The picture handed over at the last refresh, not drawn on since.
  if (front_.constBits() == image.constBits()) return;
  if (handOver_) {
    qsizetype area = 0;
    QRect bounds;
    for (const QRect& rect : rects) {
      const QRect r = rect & image.rect();
      area += qsizetype{r.width()} * r.height();
      bounds |= r;
    }
    if (2 * area >= qsizetype{image.width()} * image.height()) {
      QImage shown = std::move(front_);
      front_ = image;
      surface_.KeepSpare(std::move(shown));
      update(bounds & seen);
      return;
    }
  }
  // Only the pixels that differ from what the screen shows are repainted:
  // a rectangle drawn over with the same picture costs the screen nothing.
  std::vector<QRect> changed;
  QRect bounds;
  for (const QRect& rect : rects) {
    const QRect r = rect & image.rect();
    if (r.isEmpty()) continue;
    const int n = r.width();
    const size_t bytes = static_cast<size_t>(n) * sizeof(QRgb);
    int top = -1, bottom = -1, left = n, right = -1;
    for (int row = r.top(); row <= r.bottom(); ++row) {
      QRgb* out = reinterpret_cast<QRgb*>(front_.scanLine(row)) + r.left();
      const QRgb* in = reinterpret_cast<const QRgb*>(image.constScanLine(row)) + r.left();
      if (std::memcmp(out, in, bytes) == 0) continue;
      int a = 0, b = n - 1;
      while (out[a] == in[a]) ++a;
      while (out[b] == in[b]) --b;
      std::memcpy(out + a, in + a, static_cast<size_t>(b - a + 1) * sizeof(QRgb));
      if (top < 0) top = row;
      bottom = row;
      left = std::min(left, a);
      right = std::max(right, b);
    }
    if (top < 0) continue;
    const QRect d = QRect(r.left() + left, top, right - left + 1, bottom - top + 1) & seen;
    if (d.isEmpty()) continue;
    changed.push_back(d);
    bounds |= d;
  }
  if (changed.empty()) return;
  // Many small pieces repaint as the box around them.
  if (changed.size() > kMostPieces) {
    update(bounds);
    return;
  }
  // In reading order, most pieces join the region at its end, at no cost.
  std::sort(changed.begin(), changed.end(), [](const QRect& a, const QRect& b) {
    return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
  });
  QRegion region;
  for (const QRect& d : changed) region += d;
  update(region);
}

const QImage& PictureBox::Shown() const { return front_.isNull() ? surface_.Image() : front_; }

void PictureBox::Place(int x, int y, int width, int height) {
  setGeometry(x, y, width, height);
  PlaceBorder();
  if (width != surface_.Width() || height != surface_.Height()) {
    surface_.Resize(width, height, kBlack);
    front_ = QImage();
  }
}

void PictureBox::LoadStretched(const std::string& path) {
  const Surface picture = LoadPicture(path);
  StretchBlt(surface_, 0, 0, surface_.Width(), surface_.Height(), picture, 0, 0,
             picture.Width(), picture.Height(), SRCCOPY);
  Refresh();
}

void PictureBox::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QImage& shown = Shown();
  // Each piece drawn through the painter costs a microsecond or more, and a
  // board's glints are dozens of pieces of a pixel or two. Where the screen's
  // buffer is a plain picture of the same kind, at the same scale, the pieces
  // are copied straight in; the painter covers every other case.
  QPaintDevice* device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
  const QTransform to = p.deviceTransform();
  if (device && device->devType() == QInternal::Image && to.type() <= QTransform::TxTranslate) {
    QImage& screen = *static_cast<QImage*>(device);
    const QPoint offset(qRound(to.dx()), qRound(to.dy()));
    if (screen.format() == shown.format() && screen.depth() == 32 &&
        screen.devicePixelRatio() == 1 && shown.devicePixelRatio() == 1) {
      for (const QRect& piece : e->region()) {
        const QRect r = piece & shown.rect() & screen.rect().translated(-offset);
        const size_t bytes = static_cast<size_t>(r.width()) * sizeof(QRgb);
        for (int row = r.top(); row <= r.bottom(); ++row)
          std::memcpy(reinterpret_cast<QRgb*>(screen.scanLine(row + offset.y())) + r.left() + offset.x(),
                      reinterpret_cast<const QRgb*>(shown.constScanLine(row)) + r.left(), bytes);
      }
      return;
    }
  }
  for (const QRect& r : e->region()) p.drawImage(r.topLeft(), shown, r);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
  HandlerScope scope;
  const QPoint pt = e->position().toPoint();
  if (onMouseDown) onMouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers()), pt.x(), pt.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
  HandlerScope scope;
  const QPoint pt = e->position().toPoint();
  if (onMouseMove) onMouseMove(ButtonsOf(e->buttons()), ShiftOf(e->modifiers()), pt.x(), pt.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  HandlerScope scope;
  const QPoint pt = e->position().toPoint();
  // Copy the handlers: either may unload the screen this box belongs to.
  auto up = onMouseUp;
  auto click = onClick;
  if (up) up(ButtonOf(e->button()), ShiftOf(e->modifiers()), pt.x(), pt.y());
  if (click && rect().contains(pt)) click();
}

}  // namespace platform
