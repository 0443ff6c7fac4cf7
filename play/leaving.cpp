// Leaving the puzzle screen without clearing the level: "Quit" back to the
// level grid, the close box back to the title. Nothing is recorded.
#include "core/audio.h"
#include "platform/msgbox.h"
#include "platform/screens.h"
#include "play/game_form.h"

namespace play {

void GameForm::Label3_Click() {
  if (platform::MsgBox("Are you sure you want to quit?", platform::MsgButtons::YesNo) ==
      platform::vbNo)
    return;
  // The level went on while the box was open. Cleared meanwhile, it is
  // recorded already and its banner leads on (to the ceremony when the
  // tower is complete), with the tune playing on: "Yes" changes nothing.
  if (!IsLoaded() || WinTimer->Enabled()) return;
  core::StopMusic();
  platform::ShowScreen(platform::Screen(platform::screen::kChooseLevel2), *this);
}

void GameForm::Form_QueryUnload(bool& cancel, int unloadMode) {
  if (unloadMode != platform::vbFormControlMenu) return;
  core::StopMusic();
  cancel = true;
  platform::ShowScreen(platform::Screen(platform::screen::kTitle), *this);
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
