// The lose screen: play stops and a red box says so over the frozen board.
#include "platform/basic.h"
#include "platform/font.h"
#include "platform/surface.h"
#include "play/game_form.h"

namespace play {

namespace {
int Nearest(double v) { return static_cast<int>(platform::RoundHalfEven(v)); }
}  // namespace

void GameForm::ShowLose() {
  if (!IsLoaded()) return;
  // The clock keeps running; the next level start puts it back to 0.
  for (platform::Timer* t : {MotionTimer, AnimTimer, TrapDoorTimer, EventTimer, MainTimer})
    t->SetEnabled(false);

  platform::Surface& board = GameBox->Picture();
  const double W = GameBox->width(), H = GameBox->height();
  board.FillBox(Nearest(0.2 * W - 15), Nearest(0.4 * H - 15), Nearest(0.8 * W - 15),
                Nearest(0.6 * H - 15), platform::kBlack);
  board.FillBox(Nearest(0.2 * W), Nearest(0.4 * H), Nearest(0.8 * W), Nearest(0.6 * H), 0xFF);

  const platform::FontSpec big{"Times New Roman", 48, true};
  const std::string lose = "You lose!";
  const int tw = platform::TextWidth(big, lose);
  const int th = platform::TextHeight(big);
  const int x = Nearest((W - tw) / 2), y = Nearest((H - 1.5 * th) / 2);
  board.Text(x - 3, y - 3, lose, big, platform::kBlack);
  board.Text(x, y, lose, big, 0xFFFF);

  const platform::FontSpec small{"Times New Roman", 14, true};
  const std::string hint = "(Press Restart or Quit to continue...)";
  board.Text(Nearest((W - platform::TextWidth(small, hint)) / 2), y + th, hint, small, 0xFFFF);
  GameBox->Refresh();
}

}  // namespace play
