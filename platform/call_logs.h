#pragma once
// The game keeps no log. For tests, what was asked of the sound, of message
// boxes and of the browser is logged (AudioLog, MsgBoxLog, BrowserLog), once
// the test program has asked for it; until then nothing is kept.
namespace platform {

void KeepCallLogsForTesting(bool keep);
bool CallLogsKept();

}  // namespace platform
