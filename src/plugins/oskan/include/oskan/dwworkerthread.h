#pragma once
// The stop and wake-up machinery that the media-server worker threads share: a mutex,
// a wait condition and a stop flag. start clears the flag and starts the thread; stop
// sets it, wakes the thread and waits for it to end.

#include <oskan/oskanmedia_global.h>

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

namespace Oskan {

class OSKANMEDIA_EXPORT DwWorkerThread : public QThread
{
    Q_OBJECT
public:
    bool start();
    bool stop();

protected:
    // Called under the mutex when the thread is started, respectively has ended.
    virtual void onStarted() {}
    virtual void onStopped() {}

    mutable QMutex m_mutex;
    QWaitCondition m_wait;
    bool m_stop = true;
};

} // namespace Oskan
