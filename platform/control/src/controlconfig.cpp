/*
 * Keeps two paths for the process and hands the message proxy on to the server half. Both paths
 * sit in one shared record behind one mutex, so setters and getters may run on different threads.
 */
#include <control/controlconfig.h>

#include "serverhalf.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
struct Paths
{
    QMutex mutex;
    QString server;
    QString online;
};

Paths& paths()
{
    static Paths p;
    return p;
}
} // namespace

ControlConfig* ControlConfig::instance()
{
    static ControlConfig config;
    return &config;
}

void ControlConfig::setConfigureWindowsOrMacServer(const QString& path)
{
    QMutexLocker lock(&paths().mutex);
    paths().server = path;
}

QString ControlConfig::serverPath() const
{
    // The returned copy is made before the lock is released.
    QMutexLocker lock(&paths().mutex);
    return paths().server;
}

void ControlConfig::setOnlineBraskelFilePath(const QString& dir)
{
    QMutexLocker lock(&paths().mutex);
    paths().online = dir;
}

QString ControlConfig::onlineDeviceFolder() const
{
    QMutexLocker lock(&paths().mutex);
    return paths().online;
}

void ControlConfig::setServerProxy(PemoServerMessageProxy* proxy)
{
    control::detail::ServerHalf::instance().setProxy(proxy);
}
