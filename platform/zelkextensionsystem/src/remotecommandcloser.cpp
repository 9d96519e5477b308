#include "remotecommandcloser.h"

#include <QIODevice>

namespace Zelk::ExtensionSystem {

RemoteCommandCloser::RemoteCommandCloser(QObject *connection, const QVector<QObject *> &waitFor, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
    , m_pending(waitFor.size())
{
    for (QObject *obj : waitFor)
        connect(obj, &QObject::destroyed, this, &RemoteCommandCloser::objectDestroyed);
}

RemoteCommandCloser::~RemoteCommandCloser()
{
    if (m_pending > 0)
        closeConnection(m_connection);
}

void RemoteCommandCloser::closeConnection(QObject *connection)
{
    if (auto *device = qobject_cast<QIODevice *>(connection))
        device->close();
}

void RemoteCommandCloser::objectDestroyed()
{
    if (--m_pending > 0)
        return;
    closeConnection(m_connection);
    deleteLater();
}

} // namespace Zelk::ExtensionSystem
