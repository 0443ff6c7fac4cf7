#pragma once
// The story's wizard, his towers and his wand hand.
#include <QColor>
#include <QPainter>

namespace scenegen {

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
