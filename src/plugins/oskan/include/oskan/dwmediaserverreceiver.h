#pragma once
// The receiver thread: reads every datagram arriving on the local port and hands it to
// the decoder. Its loop looks at the stop flag at least once a second.

#include <oskan/oskanmedia_global.h>

#include <QThread>

#include <atomic>
#include <memory>

namespace Oskan {

class OSKANMEDIA_EXPORT DwMediaServerReceiver : public QThread,
                                               public std::enable_shared_from_this<DwMediaServerReceiver>
{
    Q_OBJECT
public:
    DwMediaServerReceiver();
    ~DwMediaServerReceiver() override;

    bool start();
    bool stop();

    // True once the socket is bound (or its bind has failed) in the running thread.
    bool isReady() const { return m_ready.load(); }
    // The receive buffer size the system granted, 0 before the thread has set it.
    int grantedBufferSize() const { return m_granted.load(); }

protected:
    void run() override;

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_ready{false};
    std::atomic<int> m_granted{0};
};

} // namespace Oskan
