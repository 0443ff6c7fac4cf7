// Zellora: the program starts here and hands over to the title screen.
#include <QApplication>

#include "platform/clock.h"
#include "platform/first_paint.h"
#include "platform/plugin_paths.h"
#include "screens.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  // Screens are laid out in real device pixels.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  platform::UseInstalledPluginsOnly();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Zellora");
  zellora::RegisterScreens();
  platform::StartTickDriver();
  platform::ReportFirstPaintWhenAsked();
  shell::StartProgram();
  return QApplication::exec();
}
