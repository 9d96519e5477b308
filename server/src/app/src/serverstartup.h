#pragma once

// Start-up and shutdown of the KorvoServer executable: single instance, settings beside
// the executable, log banner, crash handler, server core, tray window, optional guard
// thread and the event loop. Exit codes: -1 for a second instance, a bad settings file
// or a failed start; otherwise the event loop's result (0 after Exit or SIGTERM).

#include <string>

int runKorvoServer(int argc, char **argv);

// The application folder with native separators, a separator and "korvoserver.ini",
// in the local 8-bit code page. Needs the application object.
std::string serverSettingsPath();

// The window fonts the style sheets name are Windows fonts; where they are missing a
// packaged font takes their place.
void installFontFallbacks();

// Crash callback: logs the crash and releases the log so that buffered lines reach it.
void releaseAppLog();
