// The echo-video sources over time: the local capture walking the test file's frames,
// and a stream whose peer hangs up.

#include <consoledouble.h>
#include <freshprocess.h>

#include <korvoechovideo/echoframes.h>
#include <korvoechovideo/pixmapreader.h>

#include <QBuffer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <vector>

using Korvo::EchoVideo::PixmapReader;
using TivenTest::inFreshProcess;
using TivenTest::waitUntil;

namespace {

// The top-left pixel of every announced picture, read during the emission.
class Corners
{
public:
    Corners()
    {
        QObject::connect(PixmapReader::instance(), &PixmapReader::imageChanged, PixmapReader::instance(),
                         [this] {
                             const QImage& image = PixmapReader::instance()->image();
                             std::lock_guard<std::mutex> guard(m_lock);
                             m_corners.push_back(image.isNull() ? 0 : image.pixel(0, 0));
                         },
                         Qt::DirectConnection);
    }
    std::vector<QRgb> all() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_corners;
    }
    size_t count() const { return all().size(); }

private:
    mutable std::mutex m_lock;
    std::vector<QRgb> m_corners;
};

// YV12 frames of one grey each (Y given, neutral chroma).
void writeGreyFrames(const QString& path, std::initializer_list<uchar> lumas)
{
    using Korvo::EchoVideo::Internal::kFrameHeight;
    using Korvo::EchoVideo::Internal::kFrameWidth;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (uchar y : lumas) {
        file.write(QByteArray(kFrameWidth * kFrameHeight, char(y)));
        file.write(QByteArray(kFrameWidth * kFrameHeight / 2, char(128)));
    }
}

QByteArray pngFrame(const QColor& colour)
{
    QImage picture(QSize(4, 4), QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return "Content-Length: " + QByteArray::number(bytes.size()) + "\r\n\r\n" + bytes;
}

} // namespace

// The capture shows frame 0, 1, 2 of a three-frame file and then frame 0 again, for as
// long as it runs.
TEST(PixmapReaderSources, LocalCaptureWalksTheFileAndStartsAgainAtItsFirstFrame)
{
    inFreshProcess([] {
        QTemporaryDir dir;
        const QString path = dir.path() + "/three.yuv";
        writeGreyFrames(path, {16, 126, 235});
        auto* reader = PixmapReader::instance();
        PixmapReader::Timings timings;
        timings.startDelayMs = 0;
        reader->setTimings(timings);
        reader->setFPS(24);
        Corners corners;
        Model::s_EchoVideoConfig config;
        config.sourceType = 5;
        config.sourceText = path;
        reader->setPixmapSourceInfo(&config);
        reader->start();
        reader->start(); // a second start leaves the running worker alone

        const bool enough = waitUntil([&] { return corners.count() >= 7; }, 10000);
        reader->stopThread();
        ASSERT_TRUE(enough) << corners.count() << " pictures";
        const int reds[] = {0, 128, 254};
        const std::vector<QRgb> seen = corners.all();
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(qRed(seen[i]), reds[i % 3]) << "picture " << i;
        }
    });
}

// A test file with fewer frames than the capture has already shown is read from its first
// frame on, instead of failing at a frame it does not have.
TEST(PixmapReaderSources, LocalCaptureOfAShorterFileStartsAtItsFirstFrame)
{
    inFreshProcess([] {
        QTemporaryDir dir;
        const QString longPath = dir.path() + "/eight.yuv";
        QFile longFile(longPath);
        ASSERT_TRUE(longFile.open(QIODevice::WriteOnly));
        ASSERT_TRUE(longFile.resize(qint64(8) * Korvo::EchoVideo::Internal::kYuvFrameBytes)); // zeros: red 0
        longFile.close();
        const QString shortPath = dir.path() + "/one.yuv";
        writeGreyFrames(shortPath, {235});

        auto* reader = PixmapReader::instance();
        PixmapReader::Timings timings;
        timings.startDelayMs = 0;
        reader->setTimings(timings);
        reader->setFPS(24);
        Corners corners;
        Model::s_EchoVideoConfig config;
        config.sourceType = 5;
        config.sourceText = longPath;
        reader->setPixmapSourceInfo(&config);
        reader->start();
        ASSERT_TRUE(waitUntil([&] { return corners.count() >= 2; }, 10000));

        Model::s_EchoVideoConfig shorter = config;
        shorter.sourceText = shortPath;
        reader->setPixmapSourceInfo(&shorter);
        const bool shown = waitUntil(
            [&] {
                const std::vector<QRgb> all = corners.all();
                return std::any_of(all.begin(), all.end(), [](QRgb corner) { return qRed(corner) == 254; });
            },
            5000);
        reader->stopThread();
        EXPECT_TRUE(shown) << "the short file's frame is shown";
    });
}

// A peer that hangs up is connected to again at once, without waiting out the silence
// that would otherwise end the connection.
TEST(PixmapReaderSources, APeerThatHangsUpIsReconnectedWithoutWaitingForSilence)
{
    inFreshProcess([] {
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        int connections = 0;
        QTcpSocket* first = nullptr;
        QObject::connect(&server, &QTcpServer::newConnection, [&] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                ++connections;
                if (!first)
                    first = socket;
                socket->write(pngFrame(connections == 1 ? Qt::red : Qt::blue));
            }
        });

        auto* reader = PixmapReader::instance();
        PixmapReader::Timings timings;
        timings.startDelayMs = 0;
        timings.connectTimeoutMs = 1000;
        timings.silenceTimeoutMs = 120000;
        timings.reconnectPauseMs = 50;
        timings.handOverMs = 0;
        reader->setTimings(timings);
        reader->setFPS(24);
        Corners corners;
        Model::s_EchoVideoConfig config;
        config.sourceType = 3;
        config.sourceText = "127.0.0.1";
        config.port = server.serverPort();
        reader->setPixmapSourceInfo(&config);
        reader->start();

        const auto seen = [&](QRgb corner) {
            const std::vector<QRgb> all = corners.all();
            return std::find(all.begin(), all.end(), corner) != all.end();
        };
        ASSERT_TRUE(waitUntil([&] { return seen(QColor(Qt::red).rgb()); }, 5000));
        first->disconnectFromHost();
        EXPECT_TRUE(waitUntil([&] { return connections >= 2; }, 10000)) << "reconnected";
        EXPECT_TRUE(seen(qRgb(23, 24, 26))) << "the dark fill between the connections";
        EXPECT_TRUE(waitUntil([&] { return seen(QColor(Qt::blue).rgb()); }, 5000));
        // The open second connection is ended by the source change, not by silence.
        reader->setPixmapSourceInfo(nullptr);
        reader->stopThread();
    });
}
