// Background and logo materials: creating them from pictures, their names and the
// device's material capacity, and a picture of the selected screens.

#include <tarvik/devicecontroler.h>

#include "devicecontrolerparts.h"

#include <tarvik/materialcontrol.h>
#include <tarvik/screencontrol.h>

#include <control/operationinterface.h>
#include <model/objectbrige.h>

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QMutex>
#include <QPainter>

#include <chrono>
#include <cmath>
#include <future>

namespace Tarvik {

using Model::Device;
using Model::Materail;

// Longest wait in milliseconds for the worker that stores a picture; it is shared by all instances
// and can be changed at run time.
int DeviceControler::kMaterialStoreTimeoutMs = 30000;

namespace {

// The whole logo capacity in the units of getThumbSize: sixteen logos of 1 unit or four of 4 units
// fill it.
constexpr int kLogoUnits = 16;

// Stores that ran past their time-out; they are joined once they end, at the latest
// when the process ends.
struct PendingStores
{
    QMutex mutex;
    // Destroying a future from std::async waits for its task. A late one is parked here because
    // letting it go out of scope would block the caller until the store ended.
    std::vector<std::future<QString>> futures;

    void keep(std::future<QString> f)
    {
        QMutexLocker lock(&mutex);
        futures.push_back(std::move(f));
    }
    void reap()
    {
        QMutexLocker lock(&mutex);
        // A wait of zero just asks whether the task has ended, so erasing does not block on a
        // running store. The late key is discarded with its future.
        futures.erase(std::remove_if(futures.begin(), futures.end(),
                                     [](std::future<QString>& f) {
                                         return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
                                     }),
                      futures.end());
    }
};

PendingStores& pendingStores()
{
    static PendingStores stores;
    return stores;
}

std::function<QString(const QImage&)>& pictureStore()
{
    static std::function<QString(const QImage&)> store = [](const QImage& image) {
        return Materail::storePicture(image);
    };
    return store;
}

QString invalidPictureText()
{
    return QCoreApplication::translate("Tarvik::DeviceControler", "Image format error unable to read image.");
}

} // namespace

void DeviceControler::setPictureStore(std::function<QString(const QImage&)> store)
{
    // An empty function brings the default store back. A creation already waiting is not affected,
    // as it works with its own copy of the function.
    pictureStore() = store ? std::move(store) : [](const QImage& image) { return Materail::storePicture(image); };
}

QSize DeviceControler::thumbnailSize(const QSize& picture)
{
    const qint64 w = picture.width();
    const qint64 h = picture.height();
    const qint64 area = w * h;
    QSize size = picture;
    // Takes a tenth of each side: 400 x 300 becomes 40 x 30, while 4 x 20000 would get a width of
    // 0, which is raised to 1 below. Areas up to 65536, and exactly 262144, match neither branch
    // and come back unchanged.
    if (area > 65536 && area < 262144) {
        size = QSize(int(w / 10), int(h / 10));
    } else if (area > 262144 && h > 0) {
        const float ratio = float(w) / float(h);
        // Aims at an area of 262144 with the proportions kept: 1920 x 1080 has a ratio of about
        // 1.78, which gives a height of 384 and a width of 682.
        const float side = std::sqrt(262144.0f / ratio);
        size = QSize(int(ratio * side), int(side));
    } else {
        return picture;
    }
    // A very thin picture must still get a thumbnail of at least one pixel a side.
    return QSize(std::max(1, size.width()), std::max(1, size.height()));
}

void DeviceControler::dropMaterial(const Model::weak_materail& material)
{
    if (!material || !m_pDevice)
        return;
    // The type decides which list the material is removed from, so it must be set correctly before
    // this is called.
    if (material->getType() == Materail::LOGO)
        m_pDevice->removeLogo(material);
    else
        m_pDevice->removeBKG(material);
}

Model::weak_materail DeviceControler::createMaterailFromImage(const QImage& image, Model::Materail::Type type,
                                                              QString& error, int source, QSize size, QString name,
                                                              unsigned char keyNo)
{
    // Shared by all instances. The work handles events while it waits, so a second creation can be
    // started on the same thread inside the first; it is turned away with a message.
    static std::atomic<bool> busy{false};
    const OperationGuard guard(busy);
    if (!guard.entered()) {
        error = tr("Another material is being created, please try again later.");
        return {};
    }
    return createMaterailWork(image, type, error, source, size, name, keyNo);
}

// The material enters the model first, gets its name, thumbnail and key there, and goes to the
// device last; a failure on the way takes it out again and returns an empty handle. Without a
// device, or with another type, error is left as it was.
Model::weak_materail DeviceControler::createMaterailWork(const QImage& image, Model::Materail::Type type,
                                                         QString& error, int source, QSize size, QString name,
                                                         unsigned char keyNo)
{
    if (!m_pDevice || (type != Materail::BKG && type != Materail::LOGO))
        return {};
    pendingStores().reap();
    const bool capture = source == 1 || source == 2;
    const Model::weak_materail material = type == Materail::BKG ? m_pDevice->addBKG(keyNo) : m_pDevice->addLogo(keyNo);
    if (!material)
        return {};
    // Until the device has taken it the material is being made: documents of the model
    // written meanwhile (a device store, taken while this call processes events or from
    // another thread) leave it out, as the device may never hold it.
    material->setImageHandleFlag(true);
    // Until setType below the material carries the list it is in.
    material->setType(type);
    // A captured background keeps an empty name, whereas a logo without a name gets a generated
    // one whatever its source.
    if (type == Materail::BKG)
        material->setName(!capture && name.isEmpty() ? createBKGName() : name);
    else
        material->setName(name.isEmpty() ? createLOGOName() : name);

    QImage thumb = image;
    if (source == 0) {
        const QSize thumbSize = thumbnailSize(image.size());
        if (thumbSize != image.size())
            thumb = image.scaled(thumbSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    material->setThumb(thumb);
    const auto refuse = [&](const QString& reason) {
        error = reason;
        dropMaterial(material);
        return Model::weak_materail();
    };
    if (material->thumbKey() == QLatin1String(Materail::kInvalidPicture))
        return refuse(invalidPictureText());
    material->setSize(capture ? size : image.size());

    // The worker stores its own copy of the picture and hands the key back; the model is
    // written here, on this thread, once the worker is done.
    const QString oldKey = material->imageKey();
    const bool online = m_pDevice->getDeviceOnlineFlag();
    auto store = pictureStore();
    // The deep copy is made on this thread before the worker starts, so the worker shares no
    // pixels with the caller's image; a plain QImage copy would share them.
    std::future<QString> future = std::async(std::launch::async, [store, copy = image.copy()] { return store(copy); });
    QElapsedTimer clock;
    clock.start();
    // Checks about every 10 ms and handles events in between, so the interface stays alive during
    // a long store.
    while (future.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (clock.elapsed() > kMaterialStoreTimeoutMs) {
            qCritical().noquote() << "[Save Materail] storing the picture timed out";
            pendingStores().keep(std::move(future));
            material->setImageHandleFlag(false);
            return refuse(tr("Storing the picture took too long, please try again."));
        }
    }
    const QString newKey = future.get();
    material->setImageKey(newKey);
    if (newKey == QLatin1String(Materail::kInvalidPicture) || oldKey == QLatin1String(Materail::kInvalidPicture))
        return refuse(invalidPictureText());
    if (online && newKey != oldKey)
        qDebug().noquote() << "[Save Materail] imageKey:" << oldKey << "   Key:" << newKey;

    material->setType(type);
    std::map<Materail::ParameterType, any> map;
    map[Materail::SourceKind] = source;
    map[Materail::NewPicture] = true;
    // The device stores the picture itself: it goes with the new material.
    map[Materail::Picture] = image;
    QString libraryError;
    // The last template argument goes with the kind, 0 for backgrounds and 1 for logos, and
    // createMaterail uses the same pairing.
    const bool created =
        type == Materail::BKG
            ? OperationInterface::instance()->execCreateTask<Materail::ParameterType, Materail, Device, 0>(
                  map, material, m_pDevice, libraryError)
            : OperationInterface::instance()->execCreateTask<Materail::ParameterType, Materail, Device, 1>(
                  map, material, m_pDevice, libraryError);
    if (!created) {
        qCritical().noquote() << libraryError;
        error = libraryError;
        dropMaterial(material);
        return {};
    }
    material->setImageHandleFlag(false);
    return material;
}

// Sends a material the caller already has, marked as having no new picture. A failure removes it
// from the model, and so does success unless keep is set. A type other than BKG or LOGO returns
// before either.
void DeviceControler::createMaterail(bool flag, Model::weak_materail material, bool keep)
{
    if (!material || !m_pDevice)
        return;
    std::map<Materail::ParameterType, any> map;
    map[Materail::SourceKind] = flag;
    map[Materail::NewPicture] = false;
    QString error;
    bool created = false;
    switch (material->getType()) {
    case Materail::BKG:
        created = OperationInterface::instance()->execCreateTask<Materail::ParameterType, Materail, Device, 0>(
            map, material, m_pDevice, error);
        break;
    case Materail::LOGO:
        created = OperationInterface::instance()->execCreateTask<Materail::ParameterType, Materail, Device, 1>(
            map, material, m_pDevice, error);
        break;
    default:
        return;
    }
    if (!created)
        qCritical().noquote() << error;
    if (!created || !keep)
        dropMaterial(material);
}

QString DeviceControler::createBKGName()
{
    const QString pattern = QCoreApplication::translate("Model::Materail", "BKG-%1");
    if (!m_pDevice || m_pDevice->getBKGs().empty())
        return pattern.arg(1);
    // Takes the lowest free number, so gaps are filled: with BKG-1 and BKG-3 present the result is
    // BKG-2.
    int n = 1;
    while (isBKGExist(pattern.arg(n)))
        ++n;
    return pattern.arg(n);
}

QString DeviceControler::createLOGOName()
{
    const QString pattern = QCoreApplication::translate("Model::Materail", "LOGO-%1");
    if (!m_pDevice || m_pDevice->getLogos().empty())
        return pattern.arg(1);
    int n = 1;
    while (isLOGOExist(pattern.arg(n)))
        ++n;
    return pattern.arg(n);
}

bool DeviceControler::isBKGExist(const QString& name)
{
    if (!m_pDevice) {
        qDebug().noquote() << "device is null";
        return false;
    }
    const auto list = m_pDevice->getBKGs();
    return std::any_of(list.begin(), list.end(), [&name](const auto& m) { return m && m->getName() == name; });
}

bool DeviceControler::isLOGOExist(const QString& name)
{
    if (!m_pDevice) {
        qDebug().noquote() << "device is null";
        return false;
    }
    const auto list = m_pDevice->getLogos();
    return std::any_of(list.begin(), list.end(), [&name](const auto& m) { return m && m->getName() == name; });
}

int DeviceControler::getBKGsCount()
{
    return m_pDevice ? int(m_pDevice->getBKGs().size()) : 0;
}

bool DeviceControler::addBkgMaterailEnabled(quint64 bytes)
{
    return getBkgLeftCap() >= bytes;
}

// The cost of a logo in units: 4 if either side exceeds 2160, otherwise 1, and 0 for an empty
// size. So 2160 x 2160 costs 1 and 3840 x 1080 costs 4.
int DeviceControler::getThumbSize(const QSize& size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return 0;
    if (size.width() > 2160 || size.height() > 2160)
        return 4;
    return 1;
}

// Leaves out the logo given as except, so that one about to be replaced need not count. The -1
// marks a null device or another type and is not an amount.
int DeviceControler::calLogoMaterailCapacity(Model::weak_materail except, Model::Materail::Type type)
{
    if (!m_pDevice || type != Materail::LOGO)
        return -1;
    int units = 0;
    for (const auto& logo : m_pDevice->getLogos())
        if (logo && !(except && logo == except))
            units += getThumbSize(logo->size());
    return units;
}

bool DeviceControler::addLogoMaterailEnabled(const QImage& image, Model::Materail::Type type)
{
    // With 13 units in use, a 1-unit logo makes 14 and fits, while a 4-unit one makes 17 and does
    // not. For other types the sum is -1 plus at most 4, so the answer is yes.
    return calLogoMaterailCapacity(Model::weak_materail(), type) + getThumbSize(image.size()) <= kLogoUnits;
}

bool DeviceControler::isMaterailCapacityFull(Model::Materail::Type type)
{
    switch (type) {
    case Materail::BKG:
        return getBkgLeftCap() == 0;
    case Materail::LOGO:
        // Full means 16 units or more. At 15 the result is still false although a 4-unit logo
        // would not fit, so a given picture has to be checked with addLogoMaterailEnabled.
        return calLogoMaterailCapacity(Model::weak_materail(), Materail::LOGO) > kLogoUnits - 1;
    default:
        return false;
    }
}

// The united areas of the selected screens set the size of the picture, and the screens are then
// drawn at their places in it. An incomplete screen still counts for the size but its area is not
// painted.
QPixmap DeviceControler::generateScreenCapture(Model::ScreenBase::OperationTarget target)
{
    const auto screens = Model::object_brige::instance()->selectedScreen();
    const auto areaOf = [](const Model::Screen& s) {
        const QRect r = s.rect();
        // The rectangle is one grid cell, with rows first and columns second: a grid of (2, 3)
        // over 1920 x 1080 covers 5760 x 2160.
        return QRectF(r.topLeft(), QSizeF(qreal(s.getGrid().second) * r.width(), qreal(s.getGrid().first) * r.height()));
    };
    QRectF all;
    for (const auto& screen : screens)
        if (screen)
            all = all.united(areaOf(*screen));
    const QPointF origin = all.topLeft();
    QImage image(all.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // With no screen selected the size is 0 x 0 and the image is null, so painting is skipped and
    // a null pixmap is returned.
    if (!image.isNull()) {
        QPainter painter(&image);
        for (const auto& screen : screens) {
            if (!screen)
                continue;
            ScreenControl control(screen);
            if (!control.checkScreenComplete())
                continue;
            const QRectF area = areaOf(*screen);
            const QPixmap picture = control.generatePixmap(target);
            // Subtracting the origin moves the joint area to 0, 0: if it starts at x 1920, a
            // screen at x 3840 is drawn at 1920.
            painter.drawPixmap(QRectF(area.topLeft() - origin, area.size()), picture, QRectF(picture.rect()));
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace Tarvik
