#pragma once

#include "qtsingleapplication_global.h"

#include <QApplication>
#include <QPointF>
#include <QPointer>

namespace SharedTools {

class QtLocalPeer;

// An application of which one instance per user and id counts as the first: later
// instances find it with isRunning() and hand it their arguments with sendMessage().
// It also reports every mouse move and touch to whoever listens, before the event
// reaches its receiver.
class QTSINGLEAPPLICATION_EXPORT QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    QtSingleApplication(const QString &id, int &argc, char **argv);
    ~QtSingleApplication() override;

    // pid -1: whether a first instance (another process) runs; otherwise whether the
    // instance of that process id runs. Reads the instance list only, so a stopped
    // instance still counts.
    bool isRunning(qint64 pid = -1);

    void setActivationWindow(QWidget *aw, bool activateOnMessage = true);
    QWidget *activationWindow() const;
    bool event(QEvent *event) override;

    QString applicationId() const;
    // With block set, sendMessage also waits until the receiver closes the connection.
    void setBlock(bool value);
    bool sendMessage(const QString &message, int timeout = 5000, qint64 pid = -1);

    bool notify(QObject *receiver, QEvent *event) override;

public slots:
    void activateWindow();

signals:
    void messageReceived(const QString &message, QObject *socket);
    void fileOpenRequest(const QString &file);
    void global_mouseMove();
    void global_touchBegin(const QPointF &screenPos);
    void global_touchUpdate(const QPointF &screenPos);
    void global_touchEnd();

private:
    void deliverMessage(const QString &message, QObject *socket);

    QString m_appId;
    QtLocalPeer *m_peer = nullptr;
    QPointer<QWidget> m_activationWindow;
    bool m_activateOnMessage = false;
    bool m_block = false;
};

} // namespace SharedTools
