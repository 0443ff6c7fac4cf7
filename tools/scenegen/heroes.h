#pragma once
// Pimkin and his five brothers and sisters as the story pictures show them:
// the same little fellows who walk the board, drawn large.
#include <QPainter>

namespace scenegen {

enum class Hero { Pimkin, Ernie, Gertrude, Phil, Julius, Cappy };

enum class Mood { Happy, Surprised, Worried, Brave, Joyful };

struct PimkinLook {
  Hero who = Hero::Pimkin;
  Mood mood = Mood::Happy;
  double lookX = 0;       // -1 looks left, +1 looks right
  double lookY = 0;       // -1 looks up, +1 looks down
  bool armsUp = false;    // both little arms raised for joy
  bool waving = false;    // his right-hand arm (on the picture's right) raised
};

// Pimkin himself: the orange cap and the green tunic.
PimkinLook PimkinSelf(Mood mood = Mood::Happy);

// One of his brothers and sisters, by index 0 to 4: Ernie, Gertrude, Phil,
// Julius and Cappy.
PimkinLook Sibling(int index, Mood mood = Mood::Happy);

// Draws a hero facing the viewer, centred on cx, his feet resting on feetY
// and height tall from the soles to the top of the bobble on his cap.
void DrawPimkin(QPainter& p, double cx, double feetY, double height, const PimkinLook& look);

}  // namespace scenegen
