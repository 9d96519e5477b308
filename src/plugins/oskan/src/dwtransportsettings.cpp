/*
 * Keeps one process-wide settings value behind one mutex. Readers get copies and a writer replaces
 * the whole value, so a caller works on a snapshot that later changes do not touch.
 */
#include <oskan/dwtransportsettings.h>

#include <QMutex>
#include <QMutexLocker>

namespace Oskan {

namespace {
QMutex& settingsMutex()
{
    static QMutex mutex;
    return mutex;
}
DwTransportSettings& settingsValue()
{
    static DwTransportSettings settings;
    return settings;
}
} // namespace

DwTransportSettings DwTransportSettings::current()
{
    QMutexLocker lock(&settingsMutex());
    return settingsValue();
}

void DwTransportSettings::setCurrent(const DwTransportSettings& settings)
{
    QMutexLocker lock(&settingsMutex());
    settingsValue() = settings;
}

QList<quint16> DwTransportSettings::acceptedServerPorts()
{
    QMutexLocker lock(&settingsMutex());
    return settingsValue().serverPorts;
}

int DwTransportSettings::programLimit()
{
    QMutexLocker lock(&settingsMutex());
    return settingsValue().maxProgramsPerServer;
}

int DwTransportSettings::serverLimit()
{
    QMutexLocker lock(&settingsMutex());
    return settingsValue().maxServers;
}

void DwTransportSettings::reset()
{
    // The lock is taken inside setCurrent(). Taking it here as well would deadlock, because the
    // mutex is not recursive.
    setCurrent(DwTransportSettings());
}

} // namespace Oskan
