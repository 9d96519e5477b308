#pragma once
// The echo video of the active device: one picture at a time that holds the pictures
// of the device's inputs. A worker thread takes it from the source named by the
// device's echo-video record (a TCP picture stream, a raw YV12 test file or the local
// capture) and emits imageChanged() on that thread whenever a new picture is ready.

#include <korvoechovideo/korvoechovideo_global.h>

#include <model/deviceconfig.h>

#include <QImage>
#include <QObject>

#include <memory>

namespace Korvo {
namespace EchoVideo {

namespace Internal {
class PixmapReaderPrivate;
}

class KORVOECHOVIDEO_EXPORT PixmapReader : public QObject
{
    Q_OBJECT
public:
    // Waits of the worker and the stream; tests shorten them.
    struct Timings
    {
        int startDelayMs = 5000;
        int connectTimeoutMs = 10000;
        int silenceTimeoutMs = 5000;
        int reconnectPauseMs = 2000;
        int handOverMs = 80;
    };

    static PixmapReader* instance();

    void start();
    // Stops and joins every thread; the reader stays stopped.
    void stopThread();
    // The caller keeps the record alive while it is set; null stops the source.
    void setPixmapSourceInfo(Model::s_EchoVideoConfig* config);
    // Clamped to 1..24.
    void setFPS(int fps);
    int fps() const;
    // The pause between worker cycles: 1000 / fps milliseconds.
    int cyclePauseMs() const;

    // Read only from a slot connected directly to imageChanged(), during the emission.
    const QImage& image() const;

    void setPixmapReaderEnable(bool enable);
    bool pixmapReaderEnable() const;
    void setSavePictureFlag(bool save);
    bool savePictureFlag() const;

    void setTimings(const Timings& timings);

signals:
    void imageChanged();

private:
    PixmapReader();
    ~PixmapReader() override;

    friend class Internal::PixmapReaderPrivate;
    std::unique_ptr<Internal::PixmapReaderPrivate> d;
};

} // namespace EchoVideo
} // namespace Korvo
