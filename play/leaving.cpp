// Leaving the puzzle screen without clearing the level: "Quit" back to the
// level grid, the close box back to the title. Nothing is recorded.
#include "choice/choose_level.h"
#include "core/audio.h"
#include "platform/msgbox.h"
#include "play/game_form.h"
#include "shell/title.h"

namespace play {

void GameForm::Label3_Click() {
  if (platform::MsgBox("Are you sure you want to quit?", platform::MsgButtons::YesNo) ==
      platform::vbNo)
    return;
  core::StopMusic();
  platform::ShowScreen(choice::TheChooseLevel2(), *this);
}

void GameForm::Form_QueryUnload(bool& cancel, int unloadMode) {
  if (unloadMode != platform::vbFormControlMenu) return;
  core::StopMusic();
  cancel = true;
  platform::ShowScreen(shell::TheTitle(), *this);
}

void GameForm::Form_Unload() {
  // The window takes its controls and timers with it; the play state stays.
  GameBox = nullptr;
  FormPicture = nullptr;
  Frame1 = nullptr;
  Label1 = Label2 = Label3 = Label4 = Label5 = nullptr;
  Command1 = nullptr;
  mnuSpeed = {};
  mnuSoundON = mnuSoundOff = nullptr;
  MainTimer = EventTimer = AnimTimer = MotionTimer = GameTimer = TrapDoorTimer = WinTimer =
      nullptr;
}

}  // namespace play
