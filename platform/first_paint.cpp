#include "platform/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/form.h"

namespace platform {

namespace {

constexpr int kLongestWaitMs = 1000;

// Sees every paint of the program until the first one in `window` (in any
// screen's window when it is null), then calls `painted` and goes.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget* window, std::function<void()> painted)
      : window_(window), anyScreen_(window == nullptr), painted_(std::move(painted)) {
    qApp->installEventFilter(this);
    if (!window) return;
    connect(window, &QObject::destroyed, this, [this] { Done(); });
    // A window that the window system does not show (on another desktop, say)
    // is not painted: its work waits no longer than this.
    QTimer::singleShot(kLongestWaitMs, this, [this] { Done(); });
  }

  bool eventFilter(QObject* obj, QEvent* ev) override {
    if (ev->type() != QEvent::Paint || done_) return false;
    auto* widget = qobject_cast<QWidget*>(obj);
    if (!widget) return false;
    const QWidget* painted = widget->window();
    if (anyScreen_ ? IsScreenWindow(painted) : painted == window_) Done();
    return false;
  }

 private:
  void Done() {
    if (done_) return;
    done_ = true;
    qApp->removeEventFilter(this);
    painted_();
    deleteLater();
  }

  QPointer<QWidget> window_;
  bool anyScreen_;
  bool done_ = false;
  std::function<void()> painted_;
};

}  // namespace

void AfterFirstPaint(QWidget* window, std::function<void()> then) {
  if (!window) {
    QTimer::singleShot(0, qApp, std::move(then));
    return;
  }
  // Queued after a paint, so that the paint is finished and shown first; at
  // once when the window goes without one.
  QPointer<QWidget> alive(window);
  new FirstPaintWatch(window, [alive, then = std::move(then)] {
    if (alive) QTimer::singleShot(0, qApp, then);
    else then();
  });
}

void ReportFirstPaintWhenAsked() {
  if (!std::getenv("ZL_REPORT_FIRST_PAINT")) return;
  new FirstPaintWatch(nullptr, [] {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first paint %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
  });
}

}  // namespace platform
