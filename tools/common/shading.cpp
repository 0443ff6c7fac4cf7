/*
 * Moves colours towards white or black, and builds a radial gradient from such shades so that
 * round parts look lit from the top left.
 */
#include "tools/common/shading.h"

#include <algorithm>
#include <cmath>

namespace tools {

QColor Shade(const QColor& c, double amount) {
  const double a = std::clamp(std::abs(amount), 0.0, 1.0);
  const double target = amount > 0 ? 255.0 : 0.0;
  // For example, red 100 with amount 0.5 has target 255, so it becomes 100 + 155 × 0.5 + 0.5,
  // truncated to 178.
  auto mix = [&](int v) { return static_cast<int>(v + (target - v) * a + 0.5); };
  return QColor(mix(c.red()), mix(c.green()), mix(c.blue()), c.alpha());
}

QRadialGradient LitBall(const QRectF& r, const QColor& base) {
  // The focus sits at 32% across and 30% down. The radius is 0.85 of the longer side, so the
  // darkened rim stop is near the far edge.
  const QPointF focus(r.left() + r.width() * 0.32, r.top() + r.height() * 0.30);
  QRadialGradient g(focus, std::max(r.width(), r.height()) * 0.85, focus);
  g.setColorAt(0.0, Shade(base, 0.55));
  g.setColorAt(0.25, Shade(base, 0.15));
  g.setColorAt(0.7, base);
  g.setColorAt(1.0, Shade(base, -0.45));
  return g;
}

}  // namespace tools
