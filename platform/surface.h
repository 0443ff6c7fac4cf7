#pragma once
// Drawing surfaces: the persistent image behind every picture box and hidden
// buffer, with the raster operations the screens compose sprites with.
// Nothing is antialiased or smoothed; stretching is nearest-neighbour.
#include <QImage>
#include <QRect>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/font.h"

namespace platform {

// Raster operations, by their classic codes.
inline constexpr uint32_t SRCCOPY = 0x00CC0020;
inline constexpr uint32_t SRCAND = 0x008800C6;
inline constexpr uint32_t SRCPAINT = 0x00EE0086;

// Where a surface has been drawn on, in square blocks, and single pixels
// drawn one by one (a few hundred at most, then their blocks): the play
// screen restores and shows only the parts of the board that changed.
class Damage {
 public:
  static constexpr int kBlock = 16;
  static constexpr size_t kMostPixels = 512;
  void Reset(int width, int height);  // all clean, for a surface of this size
  void Mark(int x, int y, int width, int height);
  void MarkPixel(int x, int y);
  void MarkAll();
  void Merge(const Damage& other, int dx = 0, int dy = 0);
  void Clear();
  bool Any() const { return any_; }
  // Whether any damaged block meets this rectangle.
  bool Touches(int x, int y, int width, int height) const;
  bool Fits(int width, int height) const { return width_ == width && height_ == height; }
  // The damaged blocks as rectangles (runs of blocks along each row), clipped
  // to the surface, then the single pixels outside them.
  std::vector<QRect> Rects() const;

 private:
  std::vector<QRect> BlockRects() const;
  bool BlockMarked(int x, int y) const {
    return blocks_[static_cast<size_t>((y / kBlock) * columns_ + x / kBlock)] != 0;
  }
  int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
  std::vector<uint8_t> blocks_;
  std::vector<uint8_t> pixelBlocks_;  // the blocks that hold one of the pixels
  std::vector<QPoint> pixels_;
  bool any_ = false;
};

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Color fill = kBlack);
  explicit Surface(QImage image);
  // A copy takes the picture, never the damage record; a surface that keeps
  // one counts a new picture as damage all over.
  Surface(const Surface& other) : image_(other.image_) {}
  Surface(Surface&& other) noexcept : image_(std::move(other.image_)) {}
  Surface& operator=(const Surface& other);
  Surface& operator=(Surface&& other) noexcept;

  // From now on the surface records where it is drawn on.
  void TrackDamage();
  // Where it was drawn on since the last call, and starts afresh.
  Damage TakeDamage();
  // The same, kept for the next call.
  const Damage& DamageSoFar() const { return damage_; }
  void ForgetDamage() { damage_.Clear(); }

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // A new size clears the picture to `fill`.
  void Resize(int width, int height, Color fill = kBlack);
  void Clear(Color fill);

  Color Pixel(int x, int y) const;  // black outside the surface
  void SetPixel(int x, int y, Color c);

  // The toolkit's drawing, on the persistent image. Lines leave out their end
  // point; wide pens have round ends. Boxes include both corners.
  void Line(int x1, int y1, int x2, int y2, Color c, int width = 1, bool dotted = false);
  // Solid lines from (x, y) to each of `count` ends, one colour and pen: the
  // same pixels as drawing the lines one by one, each written once.
  void Rays(int x, int y, const int* endX, const int* endY, int count, Color c, int width);
  void Box(int x1, int y1, int x2, int y2, Color c, int width = 1);
  void FillBox(int x1, int y1, int x2, int y2, Color c);
  void Circle(int cx, int cy, int radius, Color c, int width = 1);
  void FillCircle(int cx, int cy, int radius, Color c);
  void Point(int x, int y, Color c, int width = 1);  // a dot as wide as the pen
  // Text with its top-left corner at (x, y).
  void Text(int x, int y, std::string_view text, const FontSpec& font, Color c);

  // Copies each area from `src`: the surface's pixel (x, y) from the source's
  // (x - dx, y - dy), clipped to both. A picture shared with a copy (the one a
  // picture box shows) is not copied first and then written over: the new
  // picture is written once, into the spare if one was kept.
  void CopyAreas(const Surface& src, int dx, int dy, const std::vector<QRect>& areas);
  // A picture no one else holds, of the surface's size, that the next
  // CopyAreas of a shared picture may write into.
  void KeepSpare(QImage spare);

  // Direct access to the pixels counts as drawing all over.
  QImage& Image() {
    Damaged(0, 0, Width(), Height());
    return image_;
  }
  const QImage& Image() const { return image_; }

  // A row of pixels that a stamped shape covers, from its anchor.
  struct PixelRun {
    int dx, dy, length;
  };

 private:
  friend void BitBlt(Surface&, int, int, int, int, const Surface&, int, int, uint32_t);
  friend void StretchBlt(Surface&, int, int, int, int, const Surface&, int, int, int, int,
                         uint32_t);
  void Damaged(int x, int y, int width, int height) {
    if (tracking_) damage_.Mark(x, y, width, height);
  }
  void PutPixel(int x, int y, Color c);  // SetPixel, its block marked
  void DrawCircle(int cx, int cy, int radius, Color c, int width, bool filled);
  void StampPixels(const std::vector<PixelRun>& runs, int x, int y, QRgb colour);
  QImage image_;
  QImage spare_;
  bool tracking_ = false;
  Damage damage_;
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

// The most pixels a picture may hold: a 4K screen's worth, far more than any
// picture of the game (800 x 600 at most).
inline constexpr int64_t kMostPicturePixels = 3840 * 2160;

// Loads a JPEG (or any picture Qt reads). The file is read as every file of
// the game is (a regular file, not through a link, at most kPictureFileLimit
// bytes), and a picture whose header claims more than kMostPicturePixels is
// refused as damaged before it is decoded. A missing, damaged or broken file
// stops the program with a message naming it.
//
// No window is larger than the screen, so no picture shows larger: one that
// holds more pixels than the screen is decoded scaled down in proportion to
// fit the screen. Pictures of one size stay of one size (a picture and its
// mask). A strip of frames wider than the screen that holds fewer pixels, and
// every picture of the game on a screen of 800 x 600 or more, is decoded at
// its own size.
//
// Decoded pictures are kept for reuse, by path, while the file's bytes and the
// screen's size stay the same; past kMostKeptPictureBytes (their pixels and
// the files' bytes kept with them) the one used longest ago is dropped (the
// screens hold what they use themselves).
Surface LoadPicture(const std::string& path);

// The most the kept pictures hold: twice the game's whole set of pictures.
inline constexpr int64_t kMostKeptPictureBytes = int64_t{64} << 20;

// The pictures kept for reuse now; for tests, none any more.
std::vector<Surface> KeptPictures();
void ForgetKeptPicturesForTesting();

}  // namespace platform
