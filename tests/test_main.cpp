// The test program: Qt on its offscreen platform, the virtual clock, fatal
// errors as exceptions, and no process exits. Every test starts on the
// program as it starts, whatever the tests before it left behind.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/shared_state.h"
#include "platform/audio.h"
#include "platform/basic.h"
#include "platform/browser.h"
#include "platform/call_logs.h"
#include "platform/clock.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/surface.h"
#include "screens.h"

namespace {

void StartAfresh() {
  // No screen left open by the test before, nor a menu or box over one.
  platform::CloseEveryScreenForTesting();
  platform::SetMsgBoxResponder(nullptr);
  platform::SetModalResponder(nullptr);
  platform::SetBrowserForTesting(nullptr);
  // The virtual clock at its start; no tune open and nothing held back.
  platform::UseWallClockForTesting({});
  platform::UseVirtualClock();
  platform::MciSendString("CLOSE BGM");
  platform::ResumeAudio();
  // The program's folder, the primary screen's size and no picture kept
  // from another folder or screen; the random numbers as they come.
  platform::SetProgramFolder("");
  platform::SetScreenSizeForTesting(0, 0);
  platform::ForgetKeptPicturesForTesting();
  platform::ReleaseRandomSeed();
  platform::SetWriteFailureForTesting(false);
  // The shared state (with the troubles told so far) and the tests' records.
  core::ResetSharedState();
  platform::KeepCallLogsForTesting(true);
  platform::SetFatalThrows(true);
  platform::SetEndProgramRecordsForTesting(true);
  platform::ResetProgramEndedForTesting();
  platform::ClearMsgBoxLog();
  platform::ClearAudioLog();
  platform::ClearBrowserLog();
}

class EachTestStartsAfresh : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { StartAfresh(); }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  zellora::RegisterScreens();
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new EachTestStartsAfresh);
  return RUN_ALL_TESTS();
}
