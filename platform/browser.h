#pragma once
// Opening a page in the user's default browser: a local file (a help page)
// or a web address (the maker's home page).
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The results the screens look at.
inline constexpr int kOpenFailed = 2;
inline constexpr int kOpenDone = 42;

// Opens `target`, an existing local file or an http/https address, in the
// default browser. Anything else, or a browser that does not start, gives
// kOpenFailed; success gives kOpenDone. The target never reaches a shell.
int OpenDocument(const std::string& target);

// For tests: `opener` gets each address (a file URL or the web address, as
// encoded text) instead of the browser and says whether it opened; nullptr
// restores the browser. BrowserLog lists the addresses handed over, in order
// (for tests only: platform/call_logs.h).
void SetBrowserForTesting(std::function<bool(const std::string&)> opener);
const std::vector<std::string>& BrowserLog();
void ClearBrowserLog();

}  // namespace platform
