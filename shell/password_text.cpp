/*
 * Checks the boxes in order and stops at the first character above 0xFF, so the player is told
 * only once however many characters fail.
 */
#include "shell/password_text.h"

#include <QLineEdit>

#include "platform/msgbox.h"

namespace shell {

bool RefusePasswordText(std::initializer_list<const QLineEdit*> boxes) {
  for (const QLineEdit* box : boxes)
    for (const QChar c : box->text())
      if (c.unicode() > 0xFF) {
        platform::MsgBox(kPasswordCharactersMessage);
        return true;
      }
  return false;
}

}  // namespace shell
