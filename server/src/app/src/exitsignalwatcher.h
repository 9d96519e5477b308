#pragma once

// ExitSignalWatcher: turns SIGTERM and SIGINT into a Qt signal on the GUI thread, so that
// a server without a tray (or stopped by its desktop session) shuts down as through the
// tray's Exit. One watcher per process; the handlers are restored when it is destroyed.

#include <QObject>

class QSocketNotifier;

class ExitSignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit ExitSignalWatcher(QObject *parent = nullptr);
    ~ExitSignalWatcher() override;

    // False when the handlers could not be installed (another watcher exists, or the
    // pipe could not be made).
    bool isWatching() const { return m_pNotifier != nullptr; }

signals:
    void signal_exitRequested(int nSignal);

private:
    void onReadable();

    QSocketNotifier *m_pNotifier = nullptr;
};
