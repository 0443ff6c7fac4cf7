// levelsheet: contact sheets of the levels, for looking at them as a player
// would before they ship.
//   levelsheet <program folder> <level sources folder> <name prefix> <output>
// Every source whose name begins with <name prefix> ("4-" for Tower Four,
// "4-2" for 4-20 to 4-25) is compiled and started on the real play screen
// at 1024 x 768 (the paddle screen for a "BB" level, the puzzle screen for
// the rest), and its board is drawn again as the level preview's
// mini-map. <output>-boards.png holds the screens, <output>-maps.png the
// mini-maps, each under the level's name and title. The program folder (the
// built one) only lends its pictures and settings; nothing is written in it.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "choice/level_map.h"
#include "core/shared_state.h"
#include "paddle/breakout_form.h"
#include "platform/basic.h"
#include "platform/clock.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "play/game_form.h"
#include "screens.h"
#include "tools/common/copy_tree.h"
#include "tools/levelc/level_source.h"

namespace {

constexpr int kScreenWidth = 1024, kScreenHeight = 768;
constexpr int kColumns = 5;
constexpr int kCaption = 26;  // the strip above each picture for its name
constexpr int kGap = 12;

struct Shot {
  QString caption;
  QImage picture;
};

using tools::CopyTree;

// Lays the pictures out in rows of kColumns, each drawn at `scale` under its
// caption, on a dark ground.
bool WriteSheet(const std::vector<Shot>& shots, double scale, const QString& path) {
  if (shots.empty()) return false;
  const int w = static_cast<int>(shots.front().picture.width() * scale);
  const int h = static_cast<int>(shots.front().picture.height() * scale);
  const int rows = (static_cast<int>(shots.size()) + kColumns - 1) / kColumns;
  const int columns = std::min<int>(kColumns, static_cast<int>(shots.size()));
  QImage sheet(kGap + columns * (w + kGap), kGap + rows * (h + kCaption + kGap), QImage::Format_RGB32);
  sheet.fill(QColor(40, 40, 48));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QFont font("Liberation Sans");
  font.setPixelSize(16);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  for (size_t i = 0; i < shots.size(); ++i) {
    const int x = kGap + static_cast<int>(i % kColumns) * (w + kGap);
    const int y = kGap + static_cast<int>(i / kColumns) * (h + kCaption + kGap);
    p.drawText(QRect(x, y, w, kCaption), Qt::AlignLeft | Qt::AlignVCenter, shots[i].caption);
    p.drawImage(QRect(x, y + kCaption, w, h), shots[i].picture);
  }
  p.end();
  return sheet.save(path);
}

// Qt's offscreen platform says so at every screen it shows; nothing to see.
void QuietOffscreen(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (text.contains("does not support raise()")) return;
  std::fprintf(stderr, "%s\n", qPrintable(text));
  if (type == QtFatalMsg) std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  qInstallMessageHandler(QuietOffscreen);
  QApplication app(argc, argv);
  zellora::RegisterScreens();
  if (argc != 5) {
    std::fprintf(stderr,
                 "usage: levelsheet <program folder> <level sources folder> <name prefix> <output>\n");
    return 2;
  }
  const QString built = QString::fromLocal8Bit(argv[1]);
  const QDir sources(QString::fromLocal8Bit(argv[2]));
  const QString prefix = QString::fromLocal8Bit(argv[3]);
  const QString output = QString::fromLocal8Bit(argv[4]);

  // A program folder of our own, with the built pictures and settings.
  QTemporaryDir folder;
  if (!folder.isValid() || !CopyTree(built + "/images", folder.path() + "/images") ||
      !QFile::copy(built + "/zldata.new", folder.path() + "/zldata.dat") ||
      !QDir().mkpath(folder.path() + "/levels")) {
    std::fprintf(stderr, "levelsheet: %s is not a built program folder\n", argv[1]);
    return 1;
  }
  platform::UseVirtualClock();
  platform::SetFatalThrows(true);
  platform::SetEndProgramRecordsForTesting(true);
  platform::SetProgramFolder(folder.path().toStdString());
  platform::SetScreenSizeForTesting(kScreenWidth, kScreenHeight);
  platform::SetMsgBoxResponder([](const platform::MsgBoxCall& call) {
    // The paddle screen's instructions come at every level start.
    if (call.text.find("Press <OK> when you are ready") == std::string::npos)
      std::fprintf(stderr, "levelsheet: the game said \"%s\"\n", call.text.c_str());
    return platform::vbOK;
  });

  const QStringList files = sources.entryList({prefix + "*.txt"}, QDir::Files, QDir::Name);
  if (files.isEmpty()) {
    std::fprintf(stderr, "levelsheet: no level in %s begins with %s\n", argv[2], argv[3]);
    return 1;
  }
  std::vector<Shot> boards, maps;
  int failures = 0;
  for (const QString& file : files) {
    const std::string name = QFileInfo(file).completeBaseName().toStdString();
    std::string error;
    tools::LevelSource source;
    if (!tools::LoadLevelSource(sources.filePath(file).toStdString(), source, error) ||
        !tools::CompileLevelFile(sources.filePath(file).toStdString(),
                                 folder.path().toStdString() + "/levels", error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      ++failures;
      continue;
    }
    const QString caption = QString::fromStdString(name + "  " + source.title);
    try {
      core::ResetSharedState();
      core::Effects.fill(true);
      platform::FixRandomSeed(12345);
      core::LevelName = name;
      core::LevelPath = platform::AppPath("\\levels\\" + name + ".lev");
      platform::Form& form = tools::IsPaddleLevelName(name)
                                 ? static_cast<platform::Form&>(paddle::TheBreakoutForm())
                                 : play::TheGameForm();
      form.Show();
      platform::AdvanceClock(30);  // the play ticks draw the items and the hero
      boards.push_back({caption, form.Window()->grab().toImage()});
      form.Unload();

      // The preview reads the level file again and draws its map on parchment.
      platform::Surface map(choice::kMapWidth + 4, choice::kMapHeight + 4, 0xB4DCEA);
      choice::DrawLevelMap(map, 1, 1);
      maps.push_back({caption, map.Image()});
    } catch (const std::exception& e) {
      std::fprintf(stderr, "levelsheet: %s: %s\n", name.c_str(), e.what());
      ++failures;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  if (!WriteSheet(boards, 0.5, output + "-boards.png") ||
      !WriteSheet(maps, 1.0, output + "-maps.png")) {
    std::fprintf(stderr, "levelsheet: cannot write the sheets at %s\n", qPrintable(output));
    return 1;
  }
  std::printf("levelsheet: %zu levels on %s-boards.png and %s-maps.png\n", boards.size(),
              qPrintable(output), qPrintable(output));
  return failures ? 1 : 0;
}
