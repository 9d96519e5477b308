/*
 * Runs the echo video on a worker thread: read() copies the current source record, hands it to the
 * reader for its type and starts over when that reader returns. File and capture frames are
 * converted on the worker itself, while a network source adds two threads, readfun() for the
 * socket and decodeFrames() for the pictures. All paths end in m_image, guarded by m_imageLock,
 * and in imageChanged(). Stop and source changes are flags tested by sourceShouldEnd(), with
 * m_idleCondition cutting waits short. The public class forwards to this state; stopThread() is
 * final, as m_stop is never cleared.
 */
#include "pixmapreader_p.h"

#include <gulvar/qzobject.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTcpSocket>

#include <chrono>
#include <cstring>

namespace Korvo {
namespace EchoVideo {

namespace Internal {

PixmapReaderPrivate::PixmapReaderPrivate(PixmapReader* owner)
    : q(owner)
    , m_image(kFrameWidth, kFrameHeight, QImage::Format_RGB888)
    , m_frameBuffer(new char[size_t(kMaxStreamFrame)])
{
    qDebug() << "PixmapReaderPrivate construct";
}

PixmapReaderPrivate::~PixmapReaderPrivate()
{
    m_stop.store(true);
    m_idleCondition.notify_all();
    m_frameCondition.notify_all();
    // The worker must be joined before the members go: destroying a std::thread that is still
    // joinable terminates the process.
    if (m_worker.joinable())
        m_worker.join();
    qDebug() << "PixmapReaderPrivate destory";
}

// The file source and the local capture share this rule: an empty sourceText selects the file next
// to the executable.
QString PixmapReaderPrivate::testFilePath(const Model::s_EchoVideoConfig& source)
{
    if (!source.sourceText.isEmpty())
        return source.sourceText;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/frame300.yuv");
}

bool PixmapReaderPrivate::pause(int ms)
{
    std::unique_lock<std::mutex> lock(m_idleLock);
    // The predicate guards against spurious wake-ups and makes the wait return at once when the
    // flag was set before it began.
    m_idleCondition.wait_for(lock, std::chrono::milliseconds(ms), [this] { return sourceShouldEnd(); });
    return !sourceShouldEnd();
}

void PixmapReaderPrivate::read()
{
    int startDelay = 0;
    {
        std::lock_guard<std::mutex> guard(m_timingsLock);
        startDelay = m_timings.startDelayMs;
    }
    {
        std::unique_lock<std::mutex> lock(m_idleLock);
        // Only a stop ends this delay early; a source set meanwhile is picked up afterwards.
        m_idleCondition.wait_for(lock, std::chrono::milliseconds(startDelay), [this] { return m_stop.load(); });
    }
    m_localCaptureResult = -1;
    while (!m_stop.load()) {
        // Clear the flag before copying the record. A change that comes after the copy then leaves
        // the flag set, and the reader started with the old record ends promptly; clearing later
        // could lose that change.
        m_sourceChanged.store(false);
        bool hasSource = false;
        Model::s_EchoVideoConfig source;
        {
            std::lock_guard<std::mutex> guard(m_idleLock);
            if (m_source) {
                hasSource = true;
                // Work on a copy, so the caller's record is dereferenced only under m_idleLock and
                // may be released once another one has been set.
                source = *m_source;
            }
        }
        // The network reader stays in its call until the source should end. The file reader also
        // returns on a failure and is tried again in the next cycle, while the capture delivers
        // one frame per cycle.
        switch (hasSource ? source.sourceType : 0) {
        case 1:
            readFromLocalFile(source);
            break;
        case 2:
            break;
        case 3:
        case 4:
            readNetwork(source);
            break;
        case 5:
            // The first cycle only initializes; frames are read from the next cycle on.
            if (m_localCaptureResult == -1) {
                m_localCaptureResult = shm_cap_init();
                if (m_localCaptureResult != 0)
                    qWarning() << "shm_cap_init has failed! The result = " << m_localCaptureResult;
            } else {
                readLocalECSharedMemory(source);
            }
            break;
        default: {
            std::unique_lock<std::mutex> lock(m_idleLock);
            // Sleeps without a time limit while there is no source or its type is 0. An unknown
            // non-zero type passes at once and is paced by the wait below.
            m_idleCondition.wait(lock, [this] { return m_stop.load() || (m_source && m_source->sourceType != 0); });
            break;
        }
        }
        std::unique_lock<std::mutex> lock(m_idleLock);
        m_idleCondition.wait_for(lock, std::chrono::milliseconds(1000 / m_fps.load()), [this] { return m_stop.load(); });
    }
}

// Direct slots run here on the worker, while the queued call clears the flag in the thread that
// owns q. If that thread is busy for 300 ms at 10 fps, the frames in between are converted but not
// announced.
void PixmapReaderPrivate::emitPaced()
{
    // At most one notification waits for the GUI thread: while the last one has not
    // been seen there, the frame is not announced.
    if (m_guiNotifyPending.exchange(true))
        return;
    emit q->imageChanged();
    // If the call could not be queued, nothing else would clear the flag and later frames would
    // stay silent.
    if (!QMetaObject::invokeMethod(q, [this] { m_guiNotifyPending.store(false); }, Qt::QueuedConnection))
        m_guiNotifyPending.store(false);
}

void PixmapReaderPrivate::readFromLocalFile(const Model::s_EchoVideoConfig& source)
{
    const QString path = testFilePath(source);
    qDebug() << "----->Start read yuv file";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("Cannot open %1 for reading: %2")
                                    .arg(QDir::toNativeSeparators(path), file.errorString());
        return;
    }
    const qint64 total = file.size();
    // Integer division ignores an incomplete frame at the end of the file.
    const qint64 frames = total / kYuvFrameBytes;
    qDebug() << "Total Size:" << total << "\tBytes Per Frames:" << kYuvFrameBytes << "\tNum Frames:" << frames;
    if (frames == 0) {
        qWarning().noquote() << QStringLiteral("Cannot read %1: %2")
                                    .arg(QDir::toNativeSeparators(path), QStringLiteral("no complete frame"));
        return;
    }
    {
        std::lock_guard<std::mutex> guard(m_imageLock);
        // yuvToRgb() writes four bytes per pixel, but the image made in the constructor has three.
        m_image = QImage(kFrameWidth, kFrameHeight, QImage::Format_ARGB32_Premultiplied);
    }
    std::vector<uchar> frame(static_cast<size_t>(kYuvFrameBytes));
    qint64 k = 0;
    while (!sourceShouldEnd()) {
        if (!file.seek(k * kYuvFrameBytes) ||
            file.read(reinterpret_cast<char*>(frame.data()), kYuvFrameBytes) != kYuvFrameBytes) {
            qWarning().noquote() << QStringLiteral("Cannot read %1: %2")
                                        .arg(QDir::toNativeSeparators(path), file.errorString());
            return;
        }
        {
            std::lock_guard<std::mutex> guard(m_imageLock);
            yuvToRgb(frame.data(), m_image.bits(), kFrameWidth, kFrameHeight);
        }
        emitPaced();
        // Loops over the file: with 300 frames, k = 299 is followed by 0.
        k = (k + 1 == frames) ? 0 : k + 1;
        if (!pause(1000 / m_fps.load()))
            break;
    }
}

int PixmapReaderPrivate::shm_cap_init()
{
    return 0;
}

// Reads one frame per call, reopening the file each time. Success returns size; the negative
// results mean no source (-6), a buffer that is too small (-3), a file that does not open (-2) or
// no readable frame (-5).
int PixmapReaderPrivate::cap_get_framebuffer_data(const Model::s_EchoVideoConfig* source, uchar* buffer, int size)
{
    if (!source)
        return -6;
    if (size < kFrameWidth * kFrameHeight * 4)
        return -3;
    const QString path = testFilePath(*source);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("Cannot open %1 for reading: %2")
                                    .arg(QDir::toNativeSeparators(path), file.errorString());
        return -2;
    }
    const qint64 frames = file.size() / kYuvFrameBytes;
    // The counter outlives the file it counted: past the end of a shorter file it starts
    // again at frame 0 rather than failing at that frame for good.
    if (m_captureFrame >= frames)
        m_captureFrame = 0;
    std::vector<uchar> frame(static_cast<size_t>(kYuvFrameBytes));
    if (frames == 0 || !file.seek(qint64(m_captureFrame) * kYuvFrameBytes) ||
        file.read(reinterpret_cast<char*>(frame.data()), kYuvFrameBytes) != kYuvFrameBytes) {
        qWarning().noquote() << QStringLiteral("Cannot read %1: %2")
                                    .arg(QDir::toNativeSeparators(path), file.errorString());
        return -5;
    }
    yuvToRgb(frame.data(), buffer, kFrameWidth, kFrameHeight);
    m_captureFrame = (m_captureFrame + 1 >= frames) ? 0 : m_captureFrame + 1;
    return size;
}

void PixmapReaderPrivate::readLocalECSharedMemory(const Model::s_EchoVideoConfig& source)
{
    QImage picture(kFrameWidth, kFrameHeight, QImage::Format_ARGB32_Premultiplied);
    const int size = int(picture.sizeInBytes());
    const int result = cap_get_framebuffer_data(&source, picture.bits(), size);
    if (result == size) {
        {
            std::lock_guard<std::mutex> guard(m_imageLock);
            m_image = picture;
        }
        emit q->imageChanged();
        return;
    }
    if (!m_captureClock.isValid())
        m_captureClock.start();
    const qint64 now = m_captureClock.elapsed();
    // The first failure only starts the interval. This warning then appears at most once per
    // 300000 ms, however many cycles fail.
    if (m_lastCaptureWarning < 0) {
        m_lastCaptureWarning = now;
    } else if (now - m_lastCaptureWarning > 300000) {
        qWarning() << "Read Local Shared Memory video frame has failed! The result=" << result;
        m_lastCaptureWarning = now;
    }
}

// Supervises the two stream threads and does the announcing itself. Pictures are repeated at the
// frame rate even if no new one was decoded, and readfun() is restarted whenever it reports a lost
// connection through m_reconnect.
void PixmapReaderPrivate::readNetwork(const Model::s_EchoVideoConfig& source)
{
    PixmapReader::Timings timings;
    {
        std::lock_guard<std::mutex> guard(m_timingsLock);
        timings = m_timings;
    }
    // Started before the reader thread exists, because readfun() reads the elapsed time for its
    // first hand-over.
    m_frameTimer.start();
    m_reconnect.store(false);
    m_decoding.store(true);
    m_streamReader = std::thread(&PixmapReaderPrivate::readfun, this, source);
    m_decoder = std::thread(&PixmapReaderPrivate::decodeFrames, this);
    const auto sleepMs = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    for (;;) {
        if (sourceShouldEnd()) {
            m_decoding.store(false);
            {
                // Passing through the lock after clearing m_decoding ensures that the decoder
                // either sees the new value or is already waiting when notified; otherwise the
                // wake-up could be lost and the join would hang.
                std::lock_guard<std::mutex> guard(m_frameLock);
            }
            m_frameCondition.notify_all();
            m_decoder.join();
            // No reader exists here if the pause before a reconnect was interrupted.
            if (m_streamReader.joinable())
                m_streamReader.join();
            return;
        }
        if (QzObject::instance()->getPixmapReaderEnable()) {
            std::unique_lock<std::mutex> lock(m_imageLock, std::try_to_lock);
            if (lock.owns_lock()) {
                if (!m_image.isNull()) {
                    // Emitted with m_imageLock held, so the decoder cannot replace the picture
                    // while a direct slot reads it. The lock is released before the pause to let
                    // the next picture in.
                    emit q->imageChanged();
                    lock.unlock();
                    pause(1000 / m_fps.load());
                } else {
                    // No good picture yet: wait a little rather than spin.
                    lock.unlock();
                    sleepMs(5);
                }
            } else {
                sleepMs(5);
            }
        } else {
            sleepMs(5);
        }
        if (m_reconnect.load()) {
            // The finished thread must be joined before a new one is assigned to m_streamReader,
            // since assigning over a joinable thread terminates the process.
            if (m_streamReader.joinable())
                m_streamReader.join();
            {
                std::lock_guard<std::mutex> guard(m_imageLock);
                if (m_image.isNull())
                    m_image = QImage(kFrameWidth, kFrameHeight, QImage::Format_ARGB32_Premultiplied);
                // Replaces the last picture with a plain colour, so a lost stream does not look
                // like a frozen one.
                m_image.fill(QColor(23, 24, 26, 255));
                emit q->imageChanged();
            }
            m_reconnect.store(false);
            if (pause(timings.reconnectPauseMs))
                m_streamReader = std::thread(&PixmapReaderPrivate::readfun, this, source);
        }
    }
}

// Serves a single connection with blocking calls, so it needs no event loop. It returns when the
// source should end, or sets m_reconnect when connecting fails, the peer disconnects or the stream
// falls silent.
void PixmapReaderPrivate::readfun(Model::s_EchoVideoConfig source)
{
    PixmapReader::Timings timings;
    {
        std::lock_guard<std::mutex> guard(m_timingsLock);
        timings = m_timings;
    }
    QTcpSocket socket;
    socket.connectToHost(source.sourceText, source.port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (!socket.waitForConnected(timings.connectTimeoutMs)) {
        qDebug() << "Connect " << source.sourceText << ":" << source.port << " has Failed:" << socket.errorString();
        m_reconnect.store(true);
        return;
    }
    // A new parser per connection keeps a half-received frame from mixing with the next
    // connection's bytes.
    StreamParser parser;
    QElapsedTimer silence;
    for (;;) {
        silence.start();
        bool ready = false;
        // Waiting in 100 ms slices lets a stop or source change be noticed long before the silence
        // limit.
        while (!(ready = socket.waitForReadyRead(100))) {
            if (sourceShouldEnd()) {
                socket.close();
                return;
            }
            if (socket.state() != QAbstractSocket::ConnectedState || silence.elapsed() >= timings.silenceTimeoutMs)
                break;
        }
        if (sourceShouldEnd()) {
            socket.close();
            return;
        }
        if (!ready) {
            socket.close();
            m_reconnect.store(true);
            return;
        }
        const QByteArray bytes = socket.readAll();
        QByteArray frame;
        if (!parser.append(bytes, &frame))
            continue;
        // The newest complete frame wins; it is handed over at most every hand-over
        // period and only when the decoder is not reading the frame buffer.
        if (m_frameTimer.elapsed() < timings.handOverMs)
            continue;
        std::unique_lock<std::mutex> lock(m_frameBufferLock, std::try_to_lock);
        if (!lock.owns_lock())
            continue;
        // The parser refuses lengths above kMaxStreamFrame, the size of this buffer, so the copy
        // fits.
        std::memcpy(m_frameBuffer.get(), frame.constData(), size_t(frame.size()));
        m_frameLength = frame.size();
        lock.unlock();
        {
            std::lock_guard<std::mutex> guard(m_frameLock);
            m_frameReady = true;
        }
        m_frameCondition.notify_all();
        m_frameTimer.restart();
    }
}

void PixmapReaderPrivate::decodeFrames()
{
    while (m_decoding.load()) {
        {
            std::unique_lock<std::mutex> lock(m_frameLock);
            m_frameCondition.wait(lock, [this] { return m_frameReady || !m_decoding.load(); });
            // One flag covers several hand-overs: the decoder wakes once and takes the latest
            // frame.
            m_frameReady = false;
        }
        if (!m_decoding.load() || sourceShouldEnd())
            return;
        QImage picture;
        {
            std::lock_guard<std::mutex> guard(m_frameBufferLock);
            // fromRawData() does not copy, so the buffer lock is held for the whole decoding; the
            // stream reader skips frames meanwhile.
            picture = decodeStreamFrame(QByteArray::fromRawData(m_frameBuffer.get(), m_frameLength));
        }
        std::lock_guard<std::mutex> guard(m_imageLock);
        // Data that cannot be decoded stores a null image, and readNetwork() announces nothing
        // until a good picture follows.
        m_image = picture;
    }
}

} // namespace Internal

// The first caller's thread becomes the owner of the reader, and the queued calls of emitPaced()
// need that thread's event loop.
PixmapReader* PixmapReader::instance()
{
    static PixmapReader reader;
    return &reader;
}

PixmapReader::PixmapReader()
    : d(std::make_unique<Internal::PixmapReaderPrivate>(this))
{
    qDebug() << "PixmapReader construct";
}

PixmapReader::~PixmapReader()
{
    qDebug() << "PixmapReader destory";
    // Ends the worker while this object is still a complete PixmapReader, as the worker emits its
    // signals.
    d.reset();
}

// Does nothing while a worker exists or after stopThread().
void PixmapReader::start()
{
    if (d->m_worker.joinable() || d->m_stop.load())
        return;
    d->m_worker = std::thread(&Internal::PixmapReaderPrivate::read, d.get());
}

// Must not be called from a slot connected directly to imageChanged(): that slot runs on the
// worker, which cannot join itself.
void PixmapReader::stopThread()
{
    d->m_stop.store(true);
    {
        std::lock_guard<std::mutex> guard(d->m_frameLock);
    }
    d->m_frameCondition.notify_all();
    {
        std::lock_guard<std::mutex> guard(d->m_idleLock);
    }
    d->m_idleCondition.notify_all();
    if (d->m_worker.joinable())
        d->m_worker.join();
}

// Changing fields of a record already set does not restart a running file or network source; this
// call does, even with the same pointer.
void PixmapReader::setPixmapSourceInfo(Model::s_EchoVideoConfig* config)
{
    {
        std::lock_guard<std::mutex> guard(d->m_idleLock);
        d->m_source = config;
        d->m_sourceChanged.store(true);
    }
    d->m_idleCondition.notify_all();
}

void PixmapReader::setFPS(int fps)
{
    // The lower limit also keeps 1000 / fps from dividing by zero; 24 gives a pause of 41 ms.
    d->m_fps.store(fps < 1 ? 1 : (fps > 24 ? 24 : fps));
}

int PixmapReader::fps() const
{
    return d->m_fps.load();
}

int PixmapReader::cyclePauseMs() const
{
    return 1000 / d->m_fps.load();
}

// Takes no lock, because the network path emits with m_imageLock held and locking it again on that
// thread would deadlock.
const QImage& PixmapReader::image() const
{
    return d->m_image;
}

// The flag lives in QzObject and holds back only the regular network announcements; file and
// capture frames ignore it.
void PixmapReader::setPixmapReaderEnable(bool enable)
{
    QzObject::instance()->setPixmapReaderEnable(enable);
}

bool PixmapReader::pixmapReaderEnable() const
{
    return QzObject::instance()->getPixmapReaderEnable();
}

void PixmapReader::setSavePictureFlag(bool save)
{
    d->m_savePicture.store(save);
}

bool PixmapReader::savePictureFlag() const
{
    return d->m_savePicture.load();
}

// Running code works on copies: the start delay is read once by the worker, the stream values at
// the start of a source or connection.
void PixmapReader::setTimings(const Timings& timings)
{
    std::lock_guard<std::mutex> guard(d->m_timingsLock);
    d->m_timings = timings;
}

} // namespace EchoVideo
} // namespace Korvo
