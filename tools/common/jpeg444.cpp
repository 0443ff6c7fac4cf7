/*
 * Compresses the image with libjpeg into a memory buffer, then writes that buffer to disk through
 * QSaveFile. Because the whole picture is encoded before any file is opened, the target file is
 * touched only after compression has finished.
 */
#include "tools/common/jpeg444.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace tools {

bool WriteJpeg444(const QImage& source, const QString& path, int quality) {
  // RGB888 has three bytes per pixel in R, G, B order, which matches `input_components` and
  // `JCS_RGB`, so each Qt scan line can be handed to libjpeg as it is.
  const QImage image = source.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);

  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);

  cinfo.image_width = static_cast<JDIMENSION>(image.width());
  cinfo.image_height = static_cast<JDIMENSION>(image.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  // This loop must come after `jpeg_set_defaults`, which sets the first component to 2x2 sampling.
  // Setting every factor to 1 keeps colour at full resolution (4:4:4).
  for (int c = 0; c < cinfo.num_components; ++c) {
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);

  QSaveFile out(path);
  // QSaveFile replaces the target only on `commit`, and a short write makes `ok` false before the
  // commit is reached.
  bool ok = out.open(QIODevice::WriteOnly) &&
            out.write(reinterpret_cast<const char*>(buffer), static_cast<qint64>(size)) ==
                static_cast<qint64>(size) &&
            out.commit();
  // The buffer that `jpeg_mem_dest` allocated is freed whether or not the write succeeded.
  std::free(buffer);
  return ok;
}

}  // namespace tools
