#pragma once

// Helpers of the process tests: copies of the stand-in companion in private folders and
// the processes that run from a path.

#include "waituntil.h"
#include <korvoprocessutils/processutils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testhelpers {

// Copies the stand-in companion into the folder under the name; returns its path.
inline QString installCompanion(const QString &folder, const QString &name = QStringLiteral("GorthServerProvider.exe"))
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral(COMPANION_FAKE), path))
        return QString();
    QFile::setPermissions(path, QFile::permissions(QStringLiteral(COMPANION_FAKE)));
    return path;
}

// Live processes whose executable is the file at the path.
inline QList<qint64> processesAt(const QString &path)
{
    ProcessUtils utils;
    QList<qint64> named;
    utils.findProcessesByName(QFileInfo(path).fileName(), named);
    const QString canonical = QFileInfo(path).canonicalFilePath();
    QList<qint64> result;
    for (qint64 pid : qAsConst(named)) {
        if (utils.getProcessPath(pid) == canonical)
            result.append(pid);
    }
    return result;
}

// Ends whatever still runs from the path (test clean-up).
inline void terminateAt(const QString &path)
{
    ProcessUtils utils;
    for (qint64 pid : processesAt(path))
        utils.terminateProcess(pid);
}

} // namespace testhelpers
