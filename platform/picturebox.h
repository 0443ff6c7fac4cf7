#pragma once
// A picture box: a control that shows a persistent drawing surface. Drawing
// goes into Picture(); the screen sees it when the box is refreshed, exactly as
// it stood at the refresh: drawing after a refresh stays hidden until the next
// one. Also serves as a clickable image control.
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/surface.h"

class QFrame;

namespace platform {

class PictureBox : public QWidget {
 public:
  PictureBox(QWidget* parent, int x, int y, int width, int height);

  Surface& Picture() { return surface_; }
  const Surface& Picture() const { return surface_; }
  // Shows the surface's current picture on the screen.
  void Refresh();
  // Shows only this rectangle of the surface as it is now; the rest of the
  // box keeps what the earlier refreshes showed.
  void Refresh(int x, int y, int width, int height);
  void Refresh(const std::vector<QRect>& rects);
  // For a box whose picture is rebuilt with CopyAreas before it is drawn on
  // again and refreshed wherever it changed (the puzzle board): a refresh of
  // most of the picture hands the picture itself to the screen, with no copy.
  void HandOverLargeRefreshes() { handOver_ = true; }
  // A thin sunken border over the edge of the picture. The screen never
  // repaints the picture under it on a refresh: the border hides it.
  void AddSunkenBorder(int lineWidth);
  // What the screen shows of the box (the picture at the latest refreshes).
  const QImage& Shown() const;
  // Moves or resizes the box; a new size clears its picture.
  void Place(int x, int y, int width, int height);
  // Loads a picture, stretched over the whole box.
  void LoadStretched(const std::string& path);

  // Handlers: (button, shift, x, y) in the box's own pixels.
  std::function<void(int, int, int, int)> onMouseDown, onMouseMove, onMouseUp;
  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void PlaceBorder();

  Surface surface_;
  QImage front_;  // the picture as shown; null until the first refresh
  bool handOver_ = false;
  QFrame* borderFrame_ = nullptr;
  int border_ = 0;  // the border's width over each edge
};

}  // namespace platform
