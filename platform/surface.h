#pragma once
// Drawing surfaces: the persistent image behind every picture box and hidden
// buffer, with the raster operations the screens compose sprites with.
// Nothing is antialiased or smoothed; stretching is nearest-neighbour.
#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/font.h"

class QPainter;

namespace platform {

// Raster operations, by their classic codes.
inline constexpr uint32_t SRCCOPY = 0x00CC0020;
inline constexpr uint32_t SRCAND = 0x008800C6;
inline constexpr uint32_t SRCPAINT = 0x00EE0086;

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Color fill = kBlack);
  explicit Surface(QImage image);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  bool IsNull() const { return image_.isNull(); }
  // A new size clears the picture to `fill`.
  void Resize(int width, int height, Color fill = kBlack);
  void Clear(Color fill);

  Color Pixel(int x, int y) const;  // black outside the surface
  void SetPixel(int x, int y, Color c);

  // The toolkit's drawing, on the persistent image. Lines leave out their end
  // point; wide pens have round ends. Boxes include both corners.
  void Line(int x1, int y1, int x2, int y2, Color c, int width = 1, bool dotted = false);
  void Box(int x1, int y1, int x2, int y2, Color c, int width = 1);
  void FillBox(int x1, int y1, int x2, int y2, Color c);
  void Circle(int cx, int cy, int radius, Color c, int width = 1);
  void FillCircle(int cx, int cy, int radius, Color c);
  void Point(int x, int y, Color c, int width = 1);  // a dot as wide as the pen
  // Text with its top-left corner at (x, y).
  void Text(int x, int y, std::string_view text, const FontSpec& font, Color c);

  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }

 private:
  void DrawCircle(int cx, int cy, int radius, Color c, int width, bool filled);
  QImage image_;
};

// Many lines on one surface with one painter: the blasts and sparkles draw
// hundreds a tick. Each line comes out exactly as Surface::Line draws it.
class LineBatch {
 public:
  explicit LineBatch(Surface& surface);
  ~LineBatch();
  LineBatch(const LineBatch&) = delete;
  LineBatch& operator=(const LineBatch&) = delete;
  void Line(int x1, int y1, int x2, int y2, Color c, int width = 1);

 private:
  Surface& surface_;
  std::unique_ptr<QPainter> painter_;
};

// Block transfers with a raster operation, clipped to both surfaces.
void BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
            uint32_t rop);
// Stretched transfer (nearest neighbour); a negative width or height mirrors.
void StretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx,
                int sy, int sw, int sh, uint32_t rop);
// A sprite through its mask: the mask ANDed in, then the picture OR-painted,
// both stretched whole onto the rectangle.
void DrawMasked(Surface& dst, int x, int y, int w, int h, const Surface& picture,
                const Surface& mask);

// Loads a JPEG (or any picture Qt reads); a missing or broken file stops the
// program with a message naming it.
Surface LoadPicture(const std::string& path);

}  // namespace platform
