#pragma once
// Renders the video of the layers shown on the layer canvases. Each layer's record
// (keyed by the layer's unique number) says what to draw: the input picture, cut to
// the crop, mirrored, mono or reversed. While started and enabled, a worker thread
// renders every record fps() times a second and reports each frame with
// layerVideoRenderFinished(uniqueNo), from that thread. Frames are read with
// getLayerVideoFrame on any thread.
//
// The optional frame reader is asked on the manager's own thread for a layer's current
// input picture (it returns false when it has none; the record's picture is used then).

#include <model/layervideoconfig.h>
#include <model/model_global.h>

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPixmap>

#include <atomic>
#include <functional>
#include <memory>

class QThread;
class QTimer;

namespace Model {

class Device;

class MODEL_EXPORT LayerVideoManager : public QObject
{
    Q_OBJECT
public:
    using ReadFrame = std::function<bool(LayerVideoManager*, std::weak_ptr<Device>, int layerNo, QPixmap&)>;

    explicit LayerVideoManager(ReadFrame readFrame = {}, QObject* parent = nullptr);
    ~LayerVideoManager() override;

    void setDevice(const std::weak_ptr<Device>& device) { m_device = device; }
    void startManager(bool haveSignal);
    void stopManager();
    bool isRunning() const;
    void setRenderEnable(bool enable) { m_renderEnable = enable; }
    bool renderEnabled() const { return m_renderEnable; }
    int fps() const { return m_fps; }
    void setFps(int fps);

    bool findLayerVideoConfig(uint uniqueNo, sLayerVideoConfig* out) const;
    void setLayerVideoConfig(uint uniqueNo, const sLayerVideoConfig& config);
    void removeLayerVideoConfig(uint uniqueNo);
    bool getLayerVideoFrame(uint uniqueNo, QImage& frame) const;

    // One render round on the calling thread (what the worker does at every tick).
    void renderNow();
    // The frame a record gives.
    static QImage renderFrame(const sLayerVideoConfig& config);

signals:
    void layerVideoRenderFinished(uint uniqueNo);

private:
    void tick();
    void renderAll(const QHash<uint, sLayerVideoConfig>& records);

    ReadFrame m_readFrame;
    std::weak_ptr<Device> m_device;
    std::atomic<bool> m_renderEnable{true};
    std::atomic<bool> m_busy{false};
    int m_fps = 10;
    bool m_haveSignal = false;
    mutable QMutex m_mutex;
    QHash<uint, sLayerVideoConfig> m_records;
    QHash<uint, QImage> m_frames;
    QThread* m_thread = nullptr;
    QObject* m_worker = nullptr;
    QTimer* m_timer = nullptr;

public:
    // The picture frozen layers show; loaded by the pages that own a manager (an image, so
    // that it can exist before the application object).
    static QImage m_frozenIcon;
};

} // namespace Model
