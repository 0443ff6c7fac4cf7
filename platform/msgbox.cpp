/*
 * Shows a modal message box, or hands it to a test responder, and logs each call while call logs
 * are kept. The responder and the log are statics made on first use and shared by every call.
 */
#include "platform/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/call_logs.h"
#include "platform/clock.h"
#include "platform/font.h"

namespace platform {
namespace {
std::function<int(const MsgBoxCall&)>& Responder() {
  static std::function<int(const MsgBoxCall&)> responder;
  return responder;
}
std::vector<MsgBoxCall>& Log() {
  static std::vector<MsgBoxCall> log;
  return log;
}
}  // namespace

int MsgBox(const std::string& text, MsgButtons buttons, const std::string& title) {
  const MsgBoxCall call{text, title, buttons};
  // Logged before the responder runs, so scripted answers appear in the log too.
  if (CallLogsKept()) Log().push_back(call);
  if (Responder()) return Responder()(call);

  // The box belongs to the window it opens over, and goes with it.
  QMessageBox box(QMessageBox::NoIcon, ToQt(title), ToQt(text), QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setWindowModality(Qt::ApplicationModal);
  if (buttons == MsgButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  // Lives exactly as long as box.exec() runs.
  NestedTickDriver ticks;
  const int answer = box.exec();
  // Any answer but Yes, such as a box closed by Esc, counts as vbNo.
  if (buttons == MsgButtons::YesNo) return answer == QMessageBox::Yes ? vbYes : vbNo;
  return vbOK;
}

void CloseMessageBoxesOver(QWidget* window) {
  if (!window) return;
  // findChildren searches recursively, so boxes opened over these boxes close too, answered No if
  // they have that button, otherwise Ok.
  for (QMessageBox* box : window->findChildren<QMessageBox*>())
    if (box->isVisible())
      box->done(box->button(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok);
}

void Beep() { QApplication::beep(); }

void SetMsgBoxResponder(std::function<int(const MsgBoxCall&)> responder) {
  Responder() = std::move(responder);
}

const std::vector<MsgBoxCall>& MsgBoxLog() { return Log(); }

void ClearMsgBoxLog() { Log().clear(); }

}  // namespace platform
