/*
 * Accepts a target only as an existing absolute local file or an http/https address with a host,
 * then hands the encoded address to a test hook when one is set, else to QDesktopServices.
 * Addresses are logged only while call logs are kept. The hook and the log live in function-local
 * statics shared by all calls.
 */
#include "platform/browser.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/basic.h"
#include "platform/call_logs.h"
#include "platform/font.h"
#include "platform/files.h"

namespace platform {

namespace {

std::function<bool(const std::string&)>& Opener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

bool IsWebAddress(const std::string& target) {
  std::string lower = LCase(target);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

// The address for the browser, or an invalid URL when the target is neither
// an existing local file nor a well-formed web address.
QUrl AddressOf(const std::string& target) {
  if (IsWebAddress(target)) {
    QUrl url(ToQt(target));
    if (url.isValid() && !url.host().isEmpty()) return url;
    return {};
  }
  // Paths not starting with '/' are refused.
  if (!target.empty() && target[0] == '/' && FileExists(target)) return QUrl::fromLocalFile(ToQtPath(target));
  return {};
}

}  // namespace

int OpenDocument(const std::string& target) {
  QUrl url = AddressOf(target);
  if (!url.isValid()) return kOpenFailed;
  std::string address = url.toEncoded().toStdString();
  if (CallLogsKept()) Log().push_back(address);
  bool opened = Opener() ? Opener()(address) : QDesktopServices::openUrl(url);
  return opened ? kOpenDone : kOpenFailed;
}

void SetBrowserForTesting(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }
const std::vector<std::string>& BrowserLog() { return Log(); }
void ClearBrowserLog() { Log().clear(); }

}  // namespace platform
