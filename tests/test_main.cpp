// The test program: Qt on its offscreen platform, the virtual clock, fatal
// errors as exceptions, and no process exits.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/call_logs.h"
#include "platform/clock.h"
#include "platform/fatal.h"
#include "platform/form.h"
#include "screens.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  zellora::RegisterScreens();
  platform::UseVirtualClock();
  platform::KeepCallLogsForTesting(true);
  platform::SetFatalThrows(true);
  platform::SetEndProgramRecordsForTesting(true);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
