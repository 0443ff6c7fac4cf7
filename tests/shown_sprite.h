#pragma once
// Which of a few pictures the screen shows in a box: each candidate stretched
// onto the box as the screen draws a sprite (its mask with AND, then its
// picture with OR-paint) and compared with the shown pixels where its mask is
// black, where the picture alone shows whatever lay under it. A walking
// frame, a pose, a frame of the exit's animation or a crystal's glint.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/files.h"
#include "platform/surface.h"

namespace zltest {

struct Sprite {
  platform::Surface mask, picture;
};

// The `source` rectangle of `from` stretched onto a w x h surface.
inline platform::Surface Stretched(const platform::Surface& from, const QRect& source, int w,
                                   int h) {
  platform::Surface s(w, h);
  platform::StretchBlt(s, 0, 0, w, h, from, source.x(), source.y(), source.width(), source.height(),
                       platform::SRCCOPY);
  return s;
}

// The whole of `from` stretched onto a w x h surface.
inline platform::Surface Stretched(const platform::Surface& from, int w, int h) {
  return Stretched(from, QRect(0, 0, from.Width(), from.Height()), w, h);
}

// The index of the sprite of `sprites` that `shown` holds with its top-left
// corner at `at`, or -1 when none is there: the one whose picture differs
// least where its mask is black, by at most a few levels a channel.
inline int ShownSprite(const QImage& shown, QPoint at, const std::vector<Sprite>& sprites) {
  int best = -1;
  double bestDiff = std::numeric_limits<double>::max();
  for (size_t k = 0; k < sprites.size(); ++k) {
    const QImage& mask = sprites[k].mask.Image();
    const QImage& picture = sprites[k].picture.Image();
    long long diff = 0, pixels = 0;
    for (int j = 0; j < mask.height(); ++j)
      for (int i = 0; i < mask.width(); ++i) {
        const QRgb m = mask.pixel(i, j);
        if (qRed(m) > 8 || qGreen(m) > 8 || qBlue(m) > 8) continue;
        const QPoint p = at + QPoint(i, j);
        if (!shown.rect().contains(p)) continue;
        const QRgb s = shown.pixel(p), want = picture.pixel(i, j);
        diff += std::abs(qRed(s) - qRed(want)) + std::abs(qGreen(s) - qGreen(want)) +
                std::abs(qBlue(s) - qBlue(want));
        ++pixels;
      }
    if (pixels == 0) continue;
    const double perPixel = static_cast<double>(diff) / static_cast<double>(pixels);
    if (perPixel < bestDiff) {
      bestDiff = perPixel;
      best = static_cast<int>(k);
    }
  }
  return bestDiff <= 12 ? best : -1;
}

// Frames `frames` of a strip of frames `frameWidth` wide, each seen through
// the same frame of its mask strip (or through the whole of a one-frame
// mask), stretched onto w x h. `sourceX` gives a frame's left edge.
template <typename SourceX>
std::vector<Sprite> StripSprites(const platform::Surface& mask, bool maskIsStrip,
                                 const platform::Surface& strip, int frameWidth,
                                 const std::vector<int>& frames, SourceX sourceX, int w, int h) {
  std::vector<Sprite> sprites;
  for (int f : frames) {
    const QRect source(sourceX(f), 0, frameWidth, strip.Height());
    sprites.push_back({maskIsStrip ? Stretched(mask, source, w, h) : Stretched(mask, w, h),
                       Stretched(strip, source, w, h)});
  }
  return sprites;
}

// The looks of an exit `side` pixels square: the six frames of its animation
// (indices 0 to 5) and then the shut exit (kShutExit), each through its mask.
inline constexpr int kShutExit = 6;
inline std::vector<Sprite> ExitSprites(const platform::Surface& mask,
                                       const platform::Surface& strip, int frameWidth, int side) {
  std::vector<Sprite> sprites = StripSprites(
      mask, false, strip, frameWidth, {0, 1, 2, 3, 4, 5},
      [frameWidth](int i) { return frameWidth * i; }, side, side);
  const platform::Surface shut = platform::LoadPicture(platform::AppPath("\\images\\e0.jpg"));
  sprites.push_back({Stretched(mask, side, side), Stretched(shut, side, side)});
  return sprites;
}

}  // namespace zltest
