/*
 * Runs the shared PixmapReader on a raw YV12 file, the local capture and a picture stream on the
 * loopback interface, and checks which pictures it announces and how often. A Recorder notes size
 * and first pixel at each imageChanged, and the tests poll it with waitUntil(). Timings, frame
 * rate and source are set before start(), and stopThread() comes last, while recorder and config
 * still exist. The tests that start the worker each run in a fresh process, because the reader is
 * one instance whose settings would carry over.
 */
#include <consoledouble.h>
#include <freshprocess.h>

#include <korvoechovideo/echoframes.h>
#include <korvoechovideo/pixmapreader.h>

#include <gulvar/qzobject.h>

#include <QBuffer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

using Korvo::EchoVideo::PixmapReader;
using TivenTest::inFreshProcess;
using TivenTest::waitUntil;

namespace {

struct Shot
{
    QSize size;
    QRgb corner;
};

// What the reader announced, read in a slot connected directly, as the core does.
class Recorder
{
public:
    Recorder()
    {
        // The connection's context is the reader, not this object, so destroying a Recorder does
        // not disconnect it: it has to stay in scope until the worker has stopped.
        QObject::connect(PixmapReader::instance(), &PixmapReader::imageChanged, PixmapReader::instance(),
                         [this] {
                             const QImage& image = PixmapReader::instance()->image();
                             std::lock_guard<std::mutex> guard(m_lock);
                             // A null image has no pixel to read and is kept with corner 0; an
                             // opaque black corner would be 0xff000000.
                             m_shots.push_back({image.size(), image.isNull() ? 0 : image.pixel(0, 0)});
                         },
                         Qt::DirectConnection);
    }
    std::vector<Shot> shots() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_shots;
    }
    size_t count() const { return shots().size(); }
    bool any(const std::function<bool(const Shot&)>& match) const
    {
        // Works on a copy, so match runs without the lock held.
        const std::vector<Shot> all = shots();
        return std::any_of(all.begin(), all.end(), match);
    }
    void clear()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_shots.clear();
    }

private:
    // Shared by the slot and the readers, since the slot runs in whichever thread emits. It is not
    // recursive, so a method holding it must not call another that locks.
    mutable std::mutex m_lock;
    std::vector<Shot> m_shots;
};

QByteArray encoded(const QSize& size, const QColor& colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return "Content-Length: " + QByteArray::number(bytes.size()) + "\r\n\r\n" + bytes;
}

// Frames whose Y plane is 16, 126 and 235 (black, grey, white), neutral chroma.
void writeTestFile(const QString& path, std::initializer_list<uchar> lumas)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    using Korvo::EchoVideo::Internal::kFrameHeight;
    using Korvo::EchoVideo::Internal::kFrameWidth;
    for (uchar y : lumas) {
        file.write(QByteArray(kFrameWidth * kFrameHeight, char(y)));
        // U and V together take half the luma size and both hold 128, so their order does not
        // matter here.
        file.write(QByteArray(kFrameWidth * kFrameHeight / 2, char(128)));
    }
}

// Drops alpha, so the 0 of a null image reads like black; the size in the Shot tells them apart.
int redOf(const Shot& shot)
{
    return qRed(shot.corner);
}

// Starts the reader at 24 frames a second on a picture stream at 127.0.0.1:port.
void startOnLoopback(const PixmapReader::Timings& timings, quint16 port, Model::s_EchoVideoConfig& config)
{
    auto* reader = PixmapReader::instance();
    reader->setTimings(timings);
    reader->setFPS(24);
    config.sourceType = 3;
    config.sourceText = "127.0.0.1";
    config.port = port;
    reader->setPixmapSourceInfo(&config);
    reader->start();
}

} // namespace

TEST(PixmapReader, FpsIsClamped)
{
    struct Row
    {
        int given, stored, pauseMs;
    };
    // The rate is held between 1 and 24 and the pause is 1000 divided by it in whole milliseconds:
    // 25 becomes 24, and 1000 / 24 gives 41.
    for (const Row& row : {Row{0, 1, 1000}, Row{-3, 1, 1000}, Row{25, 24, 41}, Row{100, 24, 41}, Row{24, 24, 41},
                           Row{10, 10, 100}}) {
        PixmapReader::instance()->setFPS(row.given);
        EXPECT_EQ(PixmapReader::instance()->fps(), row.stored) << row.given;
        EXPECT_EQ(PixmapReader::instance()->cyclePauseMs(), row.pauseMs) << row.given;
    }
}

TEST(PixmapReader, TestFileIsPacedAndNeverFloodsTheGuiThread)
{
    inFreshProcess([] {
        QTemporaryDir dir;
        const QString path = dir.path() + "/three.yuv";
        writeTestFile(path, {16, 126, 235});
        const QString shortPath = dir.path() + "/short.yuv";
        QFile shortFile(shortPath);
        ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
        shortFile.write(QByteArray(100, 'x'));
        shortFile.close();

        auto* reader = PixmapReader::instance();
        PixmapReader::Timings timings;
        timings.startDelayMs = 0;
        reader->setTimings(timings);
        reader->setFPS(10);
        Recorder recorder;
        Model::s_EchoVideoConfig config;
        config.sourceType = 1;
        config.sourceText = path;
        reader->setPixmapSourceInfo(&config);
        reader->start();

        // Seven pictures in sequence contain a full run of frames 0, 1, 2 wherever the cycle
        // stands; at 10 a second they take about 0.7 seconds.
        ASSERT_TRUE(waitUntil([&] { return recorder.count() >= 7; }, 5000));
        std::vector<int> reds;
        for (const Shot& shot : recorder.shots()) {
            EXPECT_EQ(shot.size, QSize(1920, 1080));
            reds.push_back(redOf(shot));
        }
        // Y 16, 126 and 235 come out as 0, 128 and 254; for 126, (126 - 16) * 255 / 219 is about
        // 128. The index goes up to i + 2, which the loop's limit keeps in range.
        const auto isPattern = [&](size_t i) { return reds[i] == 0 && reds[i + 1] == 128 && reds[i + 2] == 254; };
        bool cycled = false;
        for (size_t i = 0; i + 2 < reds.size(); ++i)
            cycled = cycled || isPattern(i);
        EXPECT_TRUE(cycled) << "frames 0, 1, 2 follow each other: " << ::testing::PrintToString(reds);
        EXPECT_EQ(reds.front(), 0) << "the first frame is frame 0";

        // While the GUI thread is busy, at most one notification waits for it.
        recorder.clear();
        // About six frames fall due in these 600 ms, while msleep() keeps this thread's event loop
        // from running.
        QThread::msleep(600);
        EXPECT_LE(recorder.count(), 1u);

        // Paced at the frame rate.
        waitUntil([] { return false; }, 100);
        // The wait before this lets a picture held up by the sleep arrive first, so the count
        // covers just the next 600 ms: about six pictures, with two to spare.
        recorder.clear();
        waitUntil([] { return false; }, 600);
        EXPECT_LE(recorder.count(), 8u) << "about 10 frames a second, not as fast as the disk";

        // A file shorter than one frame shows nothing.
        config.sourceText = shortPath;
        // A last picture of the old source may still arrive, so the first 200 ms are thrown away
        // and the next 300 ms, about three cycles, are counted. The file has 100 bytes where a
        // frame takes 3110400.
        reader->setPixmapSourceInfo(&config);
        waitUntil([] { return false; }, 200);
        recorder.clear();
        waitUntil([] { return false; }, 300);
        EXPECT_EQ(recorder.count(), 0u);

        // The local capture: the first cycle initialises, later ones show frames.
        config.sourceType = 5;
        config.sourceText = path;
        reader->setPixmapSourceInfo(&config);
        // The count was 0 just before the source change, so these pictures come from the capture.
        ASSERT_TRUE(waitUntil([&] { return recorder.count() >= 2; }, 3000));
        EXPECT_EQ(recorder.shots().front().size, QSize(1920, 1080));

        // No source: the worker sleeps.
        reader->setPixmapSourceInfo(nullptr);
        waitUntil([] { return false; }, 200);
        recorder.clear();
        waitUntil([] { return false; }, 300);
        EXPECT_EQ(recorder.count(), 0u);
        reader->stopThread();
    });
}

TEST(PixmapReader, StreamTakesTheNewestPictureAndReconnectsAfterSilence)
{
    inFreshProcess([] {
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        int connections = 0;
        // The server lives in this thread, so the handler runs here during the waits and
        // connections needs no lock.
        QObject::connect(&server, &QTcpServer::newConnection, [&] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                ++connections;
                // The first peer sends two pictures in one write, then stays silent with its
                // socket open, so it is the silence timeout that ends the connection. Each picture
                // has its own size, which tells the tests what was shown.
                if (connections == 1) {
                    socket->write(encoded(QSize(4, 4), Qt::red) + encoded(QSize(8, 6), Qt::blue));
                } else {
                    const QByteArray picture = encoded(QSize(10, 2), Qt::green);
                    // These ten bytes are "Content-Le", a cut inside the header word.
                    socket->write(picture.left(10));
                    // With the socket as context the call is dropped if the socket is gone first;
                    // picture is copied because the local ends before the 50 ms are over.
                    QTimer::singleShot(50, socket, [socket, picture] { socket->write(picture.mid(10)); });
                }
            }
        });

        auto* reader = PixmapReader::instance();
        PixmapReader::Timings timings;
        timings.startDelayMs = 0;
        timings.connectTimeoutMs = 1000;
        timings.silenceTimeoutMs = 400;
        timings.reconnectPauseMs = 100;
        timings.handOverMs = 0;
        Recorder recorder;
        Model::s_EchoVideoConfig config;
        startOnLoopback(timings, server.serverPort(), config);

        const auto seen = [&](QSize size) { return recorder.any([size](const Shot& shot) { return shot.size == size; }); };
        ASSERT_TRUE(waitUntil([&] { return seen(QSize(8, 6)); }, 5000));
        EXPECT_FALSE(seen(QSize(4, 4))) << "the older frame of the chunk is dropped";
        EXPECT_EQ(recorder.shots().back().corner, QColor(Qt::blue).rgb());

        // Silence: the dark fill, then a new connection whose split header is completed.
        ASSERT_TRUE(waitUntil([&] { return connections >= 2; }, 5000));
        bool filled = false;
        for (const Shot& shot : recorder.shots())
            filled = filled || shot.corner == qRgb(23, 24, 26);
        EXPECT_TRUE(filled);
        ASSERT_TRUE(waitUntil([&] { return seen(QSize(10, 2)); }, 5000));

        // With the console state's reader flag off the stream emits nothing.
        QzObject::instance()->setPixmapReaderEnable(false);
        waitUntil([] { return false; }, 100);
        recorder.clear();
        waitUntil([] { return false; }, 300);
        // With a silence limit of 400 ms a reconnection can fall into this window, so its fill is
        // allowed; an empty list passes as well.
        for (const Shot& shot : recorder.shots())
            EXPECT_EQ(shot.corner, qRgb(23, 24, 26)) << "only a reconnection's fill is shown";
        // The flag was cleared through QzObject and is read back, then set again, through the
        // reader: both work on the same state.
        EXPECT_FALSE(reader->pixmapReaderEnable());
        reader->setPixmapReaderEnable(true);
        EXPECT_TRUE(waitUntil([&] { return recorder.count() > 0; }, 2000));

        reader->stopThread();
    });
}

// A source that refuses the connection is tried again, a pause after each refusal (shown
// as the dark fill), until it answers.
TEST(PixmapReader, ARefusedConnectionIsTriedAgainUntilTheSourceAnswers)
{
    inFreshProcess([] {
        quint16 port = 0;
        {
            // Port 0 lets the system pick a free port; its number is kept after the probe releases
            // it.
            QTcpServer probe;
            ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
            port = probe.serverPort();
        } // closed: for now nothing listens there

        auto* reader = PixmapReader::instance();
        PixmapReader::Timings timings;
        timings.startDelayMs = 0;
        timings.connectTimeoutMs = 1000;
        timings.reconnectPauseMs = 50;
        timings.handOverMs = 0;
        Recorder recorder;
        Model::s_EchoVideoConfig config;
        startOnLoopback(timings, port, config);

        const auto seen = [&](QRgb corner) {
            return recorder.any([corner](const Shot& shot) { return shot.corner == corner; });
        };
        // The fill shows that an attempt has already failed. Without this wait the server could be
        // up before the first attempt, and no retry would be tested.
        ASSERT_TRUE(waitUntil([&] { return seen(qRgb(23, 24, 26)); }, 5000));

        QTcpServer server;
        // Listens on the port the reader was given at the start; the source is not set again, so
        // the reader has to get here by its own retries.
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, port));
        // No events run between listen() and this connect, so a newConnection cannot be missed.
        QObject::connect(&server, &QTcpServer::newConnection, [&] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                socket->write(encoded(QSize(4, 4), Qt::red));
        });
        EXPECT_TRUE(waitUntil([&] { return seen(QColor(Qt::red).rgb()); }, 5000));
        reader->stopThread();
    });
}
