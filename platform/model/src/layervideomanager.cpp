/*
 * Renders the configured picture of each layer at a steady rate on a worker thread. A timer on the
 * manager's thread calls tick, which copies the records, reads fresh pictures and hands the copy
 * to the worker; renderAll stores the results and signals each one. m_mutex guards the records and
 * the frames, which both threads use, and is held just for copies and lookups. m_busy allows one
 * queued render at a time.
 */
#include <model/layervideomanager.h>

#include <QMutexLocker>
#include <QThread>
#include <QTimer>

namespace Model {

LayerVideoManager::LayerVideoManager(ReadFrame readFrame, QObject* parent)
    : QObject(parent), m_readFrame(std::move(readFrame))
{
}

LayerVideoManager::~LayerVideoManager()
{
    stopManager();
}

void LayerVideoManager::setFps(int fps)
{
    // The lower bound of 1 keeps the division from failing. The division is whole, so 60 gives 16
    // ms. Before a start the value is merely remembered and used when the timer is made.
    m_fps = qBound(1, fps, 60);
    if (m_timer)
        m_timer->setInterval(1000 / m_fps);
}

void LayerVideoManager::startManager(bool haveSignal)
{
    m_haveSignal = haveSignal;
    // Calling this while running only updates the signal flag.
    if (m_thread)
        return;
    // A stop can discard a queued render before it clears the flag; left set, it would make each
    // later tick return at once.
    m_busy = false;
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("layer video"));
    // The worker has no parent because Qt refuses to move an object with a parent to another
    // thread. It is deleted through the thread's finished signal instead.
    m_worker = new QObject();
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
    m_timer = new QTimer(this);
    m_timer->setInterval(1000 / m_fps);
    connect(m_timer, &QTimer::timeout, this, &LayerVideoManager::tick);
    m_timer->start();
}

void LayerVideoManager::stopManager()
{
    if (m_timer) {
        // The timer goes first so that no tick can post new work. Then wait blocks until a running
        // render is done, since that render uses this object's members. The null checks make a
        // second call harmless, which the destructor needs.
        m_timer->stop();
        delete m_timer;
        m_timer = nullptr;
    }
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
        m_worker = nullptr;
    }
}

bool LayerVideoManager::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

bool LayerVideoManager::findLayerVideoConfig(uint uniqueNo, sLayerVideoConfig* out) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_records.constFind(uniqueNo);
    if (it == m_records.constEnd())
        return false;
    if (out)
        *out = it.value();
    return true;
}

void LayerVideoManager::setLayerVideoConfig(uint uniqueNo, const sLayerVideoConfig& config)
{
    QMutexLocker lock(&m_mutex);
    m_records.insert(uniqueNo, config);
}

void LayerVideoManager::removeLayerVideoConfig(uint uniqueNo)
{
    QMutexLocker lock(&m_mutex);
    // Record and frame go under one lock, so renderAll sees either both or neither and cannot
    // bring back the frame of a removed layer.
    m_records.remove(uniqueNo);
    m_frames.remove(uniqueNo);
}

bool LayerVideoManager::getLayerVideoFrame(uint uniqueNo, QImage& frame) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_frames.constFind(uniqueNo);
    // A null picture counts as no frame, and the caller's image is then left unchanged.
    if (it == m_frames.constEnd() || it.value().isNull())
        return false;
    frame = it.value();
    return true;
}

QImage LayerVideoManager::renderFrame(const sLayerVideoConfig& config)
{
    QImage image = config.inputImage;
    if (image.isNull())
        return QImage();
    if (config.cropEnabled && config.cropRect.isValid()) {
        // The crop is in input pixels; the picture may be a scaled copy of the input.
        QRectF crop(config.cropRect);
        if (config.inputFrameSize.width() > 0 && config.inputFrameSize.height() > 0) {
            // With a 1920x1080 input and a 960x540 picture both factors are 0.5, so a crop at
            // (200, 100) of 400x300 becomes (100, 50) of 200x150.
            const double sx = double(image.width()) / config.inputFrameSize.width();
            const double sy = double(image.height()) / config.inputFrameSize.height();
            crop = QRectF(crop.x() * sx, crop.y() * sy, crop.width() * sx, crop.height() * sy);
        }
        const QRect cut = crop.toRect().intersected(image.rect());
        // A crop that lies outside the picture is ignored and the whole picture is kept. Cropping
        // comes before mirroring because the rectangle refers to the unmirrored input.
        if (!cut.isEmpty())
            image = image.copy(cut);
    }
    switch (config.mirror) {
    case 1: image = image.mirrored(true, false); break;
    case 2: image = image.mirrored(false, true); break;
    case 3: image = image.mirrored(true, true); break;
    default: break;
    }
    if (config.mono)
        image = image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    if (config.reverse) {
        // Converting first removes palettes and alpha, so the inversion acts on plain colour
        // values.
        image = image.convertToFormat(QImage::Format_RGB32);
        image.invertPixels();
    }
    return image;
}

void LayerVideoManager::renderAll(const QHash<uint, sLayerVideoConfig>& records)
{
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        const QImage frame = renderFrame(it.value());
        {
            QMutexLocker lock(&m_mutex);
            // Rendering ran without the lock, so the layer may have been removed meanwhile; its
            // frame is then dropped.
            if (!m_records.contains(it.key()))
                continue;
            m_frames.insert(it.key(), frame);
        }
        // The signal is sent after the lock is released, so a directly connected slot can call
        // getLayerVideoFrame, which takes the same mutex.
        emit layerVideoRenderFinished(it.key());
    }
}

void LayerVideoManager::renderNow()
{
    QHash<uint, sLayerVideoConfig> records;
    {
        QMutexLocker lock(&m_mutex);
        records = m_records;
    }
    // This renders in the caller's thread and blocks it, using the pictures already in the records
    // without reading new ones.
    renderAll(records);
}

void LayerVideoManager::tick()
{
    // The exchange stands last so that the flag is claimed only when a render will follow. If the
    // previous one is still going, this tick is skipped and work does not pile up.
    if (!m_renderEnable || !m_worker || m_busy.exchange(true))
        return;
    QHash<uint, sLayerVideoConfig> records;
    {
        QMutexLocker lock(&m_mutex);
        records = m_records;
    }
    // Frames are read here, on the manager's thread: pixmaps do not cross threads.
    if (m_readFrame) {
        for (auto it = records.begin(); it != records.end(); ++it) {
            QPixmap pixmap;
            // A failed read leaves the picture from the record in place. The new picture goes into
            // the local copy only, and no lock is held during the callback.
            if (m_readFrame(this, m_device, int(it.value().layerNo), pixmap) && !pixmap.isNull())
                it.value().inputImage = pixmap.toImage();
        }
    }
    // The worker lives in the other thread, so the call is queued there. The records are captured
    // by value because this function returns before they are used.
    QMetaObject::invokeMethod(m_worker, [this, records] {
        renderAll(records);
        m_busy = false;
    });
}

} // namespace Model

QImage Model::LayerVideoManager::m_frozenIcon;
