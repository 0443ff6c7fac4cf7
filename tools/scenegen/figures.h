#pragma once
// The story's characters and buildings: Pimkin and his brothers and sisters,
// the wizard, the towers, the wizard's wand hand.
#include <QColor>
#include <QPainter>

namespace scenegen {

enum class Mood { Happy, Surprised, Worried, Brave, Joyful };

struct PimkinLook {
  QColor body;            // the round body's main colour
  Mood mood = Mood::Happy;
  double lookX = 0;       // -1 looks left, +1 looks right
  double lookY = 0;       // -1 looks up, +1 looks down
  bool armsUp = false;    // little arms raised for joy
  bool waving = false;    // one arm raised
};

// Pimkin's own look: round orange-yellow body.
PimkinLook PimkinSelf(Mood mood = Mood::Happy);

// One of his brothers and sisters, by index 0 to 4.
PimkinLook Sibling(int index, Mood mood = Mood::Happy);

// Draws a round hero with his body centred at (cx, cy) and radius r; his feet
// reach about 1.15 r below the centre.
void DrawPimkin(QPainter& p, double cx, double cy, double r, const PimkinLook& look);

struct WizardLook {
  bool armRaised = false;   // the wand arm held up high
  bool pointing = false;    // the wand arm held out to the side
  bool bothArmsUp = false;  // both arms up in welcome
  bool smiling = true;
  bool wand = true;
};

// Draws the wizard standing with his feet on feetY, about height tall from
// the feet to the tip of his hat, centred on cx and facing the viewer.
void DrawWizard(QPainter& p, double cx, double feetY, double height, const WizardLook& look);

struct TowerLook {
  QColor roof;
  bool litWindows = false;
  bool door = true;
  bool flag = true;
};

// Draws a round stone tower standing on baseY, centred on cx.
void DrawTower(QPainter& p, double cx, double baseY, double width, double height,
               const TowerLook& look);

// The wizard's hand coming in from the lower left, holding his wand, whose
// star tip lies at (tipX, tipY).
void DrawWandHand(QPainter& p, double handX, double handY, double tipX, double tipY,
                  double scale);

}  // namespace scenegen
