#pragma once

// The crash path that follows a written dump, callable on its own (tests run it without a
// crash). It uses the settings of the last ZelkExceptionHandler::init.

#include <zelkbreakpad/zelkbreakpad_global.h>

#include <QString>

namespace ZelkBreakpad {

// false at once when the dump was not written. Otherwise writes <folder>/<id>.txt (dump path,
// company, application name, version, executable path, "StartTime:", "CurrentTime:"), calls
// the crash callback and, when the reporter flag is set, runs the reporter with the first
// five lines as arguments: true only when it exits with 0 (no program: false). Without the
// flag: true. true means the crash was handled.
ZELKBREAKPAD_EXPORT bool minidumpCallback(const QString &dumpFolder, const QString &minidumpId, bool succeeded);

} // namespace ZelkBreakpad
