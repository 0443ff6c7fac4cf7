// scenegen paints the game's layout, frame, story and ceremony pictures.
//   scenegen <images folder>       writes every picture as a JPEG there
//   scenegen --sheet <file.png>    writes a contact sheet of them instead
#include <QDir>
#include <QGuiApplication>
#include <QString>
#include <cstdio>

#include "tools/common/jpeg444.h"
#include "tools/scenegen/catalogue.h"
#include "tools/scenegen/masks.h"
#include "tools/scenegen/sheet.h"

namespace {

// A masked pair that would leave specks or holes on screen is a painting
// fault: refuse to ship it.
bool CheckPairs(const std::vector<scenegen::Picture>& pictures) {
  bool ok = true;
  for (const auto& picture : pictures) {
    if (!picture.name.endsWith(QStringLiteral("mask"))) continue;
    const QString base = picture.name.left(picture.name.size() - 4);
    for (const auto& other : pictures) {
      if (other.name != base) continue;
      if (!scenegen::IsCleanMaskedPair({other.image, picture.image})) {
        std::fprintf(stderr, "scenegen: %s and its mask do not match\n", qPrintable(base));
        ok = false;
      }
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 3 && args[1] == QStringLiteral("--sheet")) {
    const auto pictures = scenegen::AllPictures();
    if (!CheckPairs(pictures)) return 1;
    return scenegen::ContactSheet(pictures).save(args[2]) ? 0 : 1;
  }
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: scenegen <images folder> | --sheet <file.png>\n");
    return 2;
  }
  const QDir dir(args[1]);
  if (!dir.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "scenegen: cannot create %s\n", qPrintable(args[1]));
    return 1;
  }
  const auto pictures = scenegen::AllPictures();
  if (!CheckPairs(pictures)) return 1;
  for (const auto& picture : pictures) {
    const QString path = dir.filePath(picture.name + QStringLiteral(".jpg"));
    if (!tools::WriteJpeg444(picture.image, path, picture.quality)) {
      std::fprintf(stderr, "scenegen: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
