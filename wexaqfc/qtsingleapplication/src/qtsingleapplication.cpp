/*
 * Wraps QApplication so that instances of one id can find each other, pass messages and bring a
 * window forward. Calls about instances go to the QtLocalPeer, whose incoming messages run through
 * deliverMessage() to the application's own signal. Separately, notify() announces mouse moves and
 * touches before normal delivery.
 */
#include "qtsingleapplication/qtsingleapplication.h"

#include "qtsingleapplication/qtlocalpeer.h"

#include <QFileOpenEvent>
#include <QLocalSocket>
#include <QMetaMethod>
#include <QTouchEvent>
#include <QWidget>

namespace SharedTools {

namespace {

QPointF firstTouchPoint(const QEvent *event)
{
    // The cast holds only for touch events, which notify() ensures. An event without points gives
    // (0, 0).
    const QList<QTouchEvent::TouchPoint> &points = static_cast<const QTouchEvent *>(event)->touchPoints();
    return points.isEmpty() ? QPointF() : points.first().screenPos();
}

} // namespace

QtSingleApplication::QtSingleApplication(const QString &id, int &argc, char **argv)
    : QApplication(argc, argv)
    , m_appId(id)
    , m_peer(new QtLocalPeer(this, id))
{
    // The peer is registered already, but messages are read only once the event loop runs; until
    // then senders wait.
    connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::deliverMessage);
}

QtSingleApplication::~QtSingleApplication()
{
    // The peer unregisters before the application object goes away.
    delete m_peer;
}

bool QtSingleApplication::isRunning(qint64 pid)
{
    return m_peer->isRunning(pid);
}

void QtSingleApplication::setActivationWindow(QWidget *aw, bool activateOnMessage)
{
    // Held in a QPointer, so it becomes null when the window is deleted and activateWindow() then
    // does nothing.
    m_activationWindow = aw;
    m_activateOnMessage = activateOnMessage;
}

QWidget *QtSingleApplication::activationWindow() const
{
    return m_activationWindow;
}

bool QtSingleApplication::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        emit fileOpenRequest(static_cast<QFileOpenEvent *>(event)->file());
        // Returning true marks the event as handled; QApplication does not see it.
        return true;
    }
    return QApplication::event(event);
}

QString QtSingleApplication::applicationId() const
{
    return m_appId;
}

void QtSingleApplication::setBlock(bool value)
{
    m_block = value;
}

bool QtSingleApplication::sendMessage(const QString &message, int timeout, qint64 pid)
{
    // Blocks the calling thread; m_block is read at each call, so setBlock() affects later sends
    // only.
    return m_peer->sendMessage(message, timeout, pid, m_block);
}

bool QtSingleApplication::notify(QObject *receiver, QEvent *event)
{
    // The signals go out before delivery, so a directly connected slot must leave receiver and
    // event alive. One physical move can be announced more than once, as Qt passes it to the
    // window and then to a widget.
    switch (event->type()) {
    case QEvent::MouseMove:
        emit global_mouseMove();
        break;
    case QEvent::TouchBegin:
        emit global_touchBegin(firstTouchPoint(event));
        break;
    case QEvent::TouchUpdate:
        emit global_touchUpdate(firstTouchPoint(event));
        break;
    case QEvent::TouchEnd:
        emit global_touchEnd();
        break;
    default:
        break;
    }
    return QApplication::notify(receiver, event);
}

void QtSingleApplication::activateWindow()
{
    if (!m_activationWindow)
        return;
    // Clears only the minimized bit, so a window that was maximized before returns maximized.
    m_activationWindow->setWindowState(m_activationWindow->windowState() & ~Qt::WindowMinimized);
    m_activationWindow->raise();
    m_activationWindow->activateWindow();
}

void QtSingleApplication::deliverMessage(const QString &message, QObject *socket)
{
    // Slots may delete the socket during the signal, so it is tested again before closing.
    QPointer<QObject> guard(socket);
    emit messageReceived(message, socket);
    if (m_activateOnMessage)
        activateWindow();
    // Nobody took the connection: close it so that a blocking sender can end.
    if (guard && !isSignalConnected(QMetaMethod::fromSignal(&QtSingleApplication::messageReceived))) {
        if (auto *connection = qobject_cast<QLocalSocket *>(guard.data()))
            connection->disconnectFromServer();
    }
}

} // namespace SharedTools
