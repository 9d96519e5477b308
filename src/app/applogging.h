#pragma once

#include <QSettings>
#include <QString>
#include <QtGlobal>

// Logging of the desktop executable: every Qt message goes to a rotating log file and
// to the console through the process logger.

// Per-user application-data root: the writable application-data location without the
// application and organisation folders that Qt appends.
QString appDataRoot();
// <root>/<organisation>/<application>/log/ with native separators.
QString appLogFolder();
// appLogFolder() + "<application>.log"; creates the folder.
QString appLogFilePath();

void initAppLogConfig();
// The logger's level from the system settings, "LogCFG/Level" (0 trace ... 5 critical,
// 6 off); a missing or unreadable value gives 1, which writes every Qt message.
void applyLogLevelSetting(const QSettings &systemSettings);
// Marks every descriptor of this process open on the file close-on-exec.
void keepFileFromChildren(const QString &path);
void forwardQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);
void shutdownLogging();
// Crash callback: writes the last log line and shuts logging down.
void printfProgramCrashInfo();

// The line handed to the logger: "%1\n//%2:%3#%4" (text, file name, function, line).
QString formatLogMessage(const QMessageLogContext &context, const QString &message);
// Qt message type to logger level (trace 0 ... critical 5).
int logLevelFor(QtMsgType type);
