// The end credits on the end screen: seven cards of white text on black,
// each shown for its time or until a click or a key, then "Continue" back to
// the title.
#include <string>
#include <vector>

#include "ceremony/end_animation.h"
#include "core/audio.h"
#include "core/settings.h"
#include "platform/font.h"
#include "platform/msgbox.h"
#include "platform/screens.h"

namespace ceremony {

namespace {

constexpr int kLongCardFrom = 4;   // this card and the ones after it stay longer
constexpr int kLongCardMs = 7000;

const std::vector<std::vector<std::string>>& Cards() {
  static const std::vector<std::vector<std::string>> cards = {
      {"Game Concept and Design by", "The Zellora Team"},
      {"Programming by", "The Zellora Team"},
      {"Graphics and Animation by", "The Zellora Team"},
      {"Concept and Level Design by", "The Kind Old Wizard and the Zellora Team"},
      {"Game Testers:", "Ernie", "Gertrude and Phil", "Julius and Cappy",
       "The Students and Teachers", "of the Green Valley School of Zellora"},
      {"For other great programs and games visit", core::kHomePageAddress,
       std::string(core::kHomePageAddress) + "games/"},
      {"Thanks for playing!"},
  };
  return cards;
}

}  // namespace

void EndAnimation::DrawCard(int card) {
  platform::Surface& screen = Screen->Picture();
  screen.Clear(platform::kBlack);  // the parade's picture goes too
  const platform::FontSpec font{"Times New Roman", 32};
  const std::vector<std::string>& lines = Cards()[card];
  const int h = platform::TextHeight(font);
  int top = (screen.Height() - static_cast<int>(lines.size()) * h) / 2;
  for (const std::string& line : lines) {
    screen.Text((screen.Width() - platform::TextWidth(font, line)) / 2, top, line, font,
                platform::kWhite);
    top += h;
  }
  Screen->Refresh();
}

void EndAnimation::StartCredits() {
  Timer1->SetEnabled(false);
  Timer2->SetEnabled(false);
  Command1->hide();
  DrawCard(0);
  Timer3->SetEnabled(true);
}

void EndAnimation::ShowCreditsCard() {
  DrawCard(CardNumber);
  if (CardNumber == kLongCardFrom) Timer3->SetInterval(kLongCardMs);
  if (CardNumber == kLastCard) {
    Command1->show();
    Timer3->SetEnabled(false);
  }
}

void EndAnimation::Timer3_Timer() {
  ++CardNumber;
  ShowCreditsCard();
}

void EndAnimation::NextCardNow() {
  if (CardNumber < 1 || CardNumber >= kLastCard) return;  // not in the parade, nor the first or last card
  ++CardNumber;
  Timer3->SetEnabled(false);  // the new card gets its full time
  Timer3->SetEnabled(true);
  ShowCreditsCard();
}

void EndAnimation::Form_Click() { NextCardNow(); }

// During the parade and on the first card keys change nothing; not even the
// focused "Continue" takes them, only a click does.
void EndAnimation::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (CardNumber == 0) keyCode = 0;
}

void EndAnimation::Form_KeyUp(int& keyCode, int /*shift*/) {
  if (CardNumber == 0) keyCode = 0;
}

void EndAnimation::Form_KeyPress(int& /*keyAscii*/) { NextCardNow(); }

void EndAnimation::Command1_Click() {
  if (CardNumber == 0) {
    StartCredits();
    return;
  }
  platform::MsgBox(
      "You have conquered all of the levels in Zellora! Now you can go back and see if you can "
      "beat your record times on each level! You have also unlocked some surprise BONUS GAMES, "
      "including Topsy-Turvy, a tower of remixed levels! Enjoy!");
  core::StopMusic();
  platform::Screen(platform::screen::kTitle).Show();
  keepTune_ = true;  // the title has opened its own tune by now; let it play
  Unload();
}

}  // namespace ceremony
