// imagegen: draws the board pictures and the hero strips into a folder.
//   imagegen <images folder> [--sheet <contact sheet.png>]
// With --sheet it also reads the written files back and lays them all out on
// one PNG, drawn as the board draws them.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "tools/common/jpeg444.h"
#include "tools/imagegen/catalogue.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  QString outDir, sheetPath;
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == "--sheet" && i + 1 < args.size()) {
      sheetPath = args[++i];
    } else if (outDir.isEmpty()) {
      outDir = args[i];
    } else {
      outDir.clear();
      break;
    }
  }
  if (outDir.isEmpty()) {
    std::fprintf(stderr, "usage: imagegen <images folder> [--sheet <file.png>]\n");
    return 2;
  }
  if (!QDir().mkpath(outDir)) {
    std::fprintf(stderr, "imagegen: cannot create %s\n", qPrintable(outDir));
    return 1;
  }
  imagegen::Pictures pictures = imagegen::AllPictures();
  for (const imagegen::Picture& picture : pictures) {
    const QString path = QDir(outDir).filePath(picture.name + ".jpg");
    if (!tools::WriteJpeg444(picture.image, path, picture.isMask || picture.throughMask ? 100 : 95)) {
      std::fprintf(stderr, "imagegen: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  if (!sheetPath.isEmpty()) {
    // Lay out what was stored, JPEG and all, not the pixels before saving.
    for (imagegen::Picture& picture : pictures) {
      picture.image = QImage(QDir(outDir).filePath(picture.name + ".jpg"));
    }
    if (!imagegen::ContactSheet(pictures).save(sheetPath, "PNG")) {
      std::fprintf(stderr, "imagegen: cannot write %s\n", qPrintable(sheetPath));
      return 1;
    }
  }
  return 0;
}
