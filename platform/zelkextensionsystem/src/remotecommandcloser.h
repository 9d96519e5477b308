#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

namespace Zelk::ExtensionSystem {

// Closes the connection of a second start once every object that the plug-ins returned
// for its command is destroyed (or when the closer itself goes away first), so that the
// waiting sender can end. The connection may be null or already gone.
class RemoteCommandCloser : public QObject
{
    Q_OBJECT

public:
    RemoteCommandCloser(QObject *connection, const QVector<QObject *> &waitFor, QObject *parent);
    ~RemoteCommandCloser() override;

    static void closeConnection(QObject *connection);

private:
    void objectDestroyed();

    QPointer<QObject> m_connection;
    int m_pending = 0;
};

} // namespace Zelk::ExtensionSystem
