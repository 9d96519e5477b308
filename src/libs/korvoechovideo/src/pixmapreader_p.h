#pragma once

#include <korvoechovideo/echoframes.h>
#include <korvoechovideo/pixmapreader.h>

#include <QElapsedTimer>
#include <QImage>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace Korvo {
namespace EchoVideo {
namespace Internal {

class PixmapReaderPrivate
{
public:
    explicit PixmapReaderPrivate(PixmapReader* q);
    ~PixmapReaderPrivate();

    void read();
    void readFromLocalFile(const Model::s_EchoVideoConfig& source);
    void readLocalECSharedMemory(const Model::s_EchoVideoConfig& source);
    void readNetwork(const Model::s_EchoVideoConfig& source);
    void readfun(Model::s_EchoVideoConfig source);
    void decodeFrames();
    int cap_get_framebuffer_data(const Model::s_EchoVideoConfig* source, uchar* buffer, int size);
    int shm_cap_init();
    // Emits imageChanged, unless the GUI thread has not yet seen the previous one.
    void emitPaced();
    // Sleeps, waking early for stop or a source change; false when the source should end.
    bool pause(int ms);
    bool sourceShouldEnd() const { return m_stop.load() || m_sourceChanged.load(); }
    static QString testFilePath(const Model::s_EchoVideoConfig& source);

    PixmapReader* q;
    Model::s_EchoVideoConfig* m_source = nullptr;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_sourceChanged{false};
    std::atomic<bool> m_reconnect{false};
    std::atomic<bool> m_decoding{false};
    std::atomic<bool> m_guiNotifyPending{false};
    std::atomic<int> m_fps{10};
    std::atomic<bool> m_savePicture{false};
    int m_localCaptureResult = -1;
    PixmapReader::Timings m_timings;

    QImage m_image;
    std::thread m_worker;
    std::thread m_streamReader;
    std::thread m_decoder;

    // Not zero-filled: only the bytes of the frame copied last are read, so the window's
    // start-up does not touch a frame's worth of pages before any stream runs.
    std::unique_ptr<char[]> m_frameBuffer;
    int m_frameLength = 0;
    bool m_frameReady = false;
    QElapsedTimer m_frameTimer;

    std::mutex m_frameLock;
    std::condition_variable m_frameCondition;
    std::mutex m_idleLock;
    std::condition_variable m_idleCondition;
    std::mutex m_imageLock;
    std::mutex m_frameBufferLock;
    std::mutex m_timingsLock;

    // Local capture: frame counter and the time of the first failure.
    int m_captureFrame = 0;
    qint64 m_lastCaptureWarning = -1;
    QElapsedTimer m_captureClock;
};

} // namespace Internal
} // namespace EchoVideo
} // namespace Korvo
