#include <model/devicelist.h>
#include <model/serailizer.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QReadLocker>
#include <QSaveFile>
#include <QSet>

namespace Model {

namespace {
QString descriptionPath(const QString& root, const QString& ip)
{
    return root + QLatin1Char('/') + ip + QLatin1Char('/') + ip + QStringLiteral(".json");
}

// Descriptions refused while loading. A later save keeps them on disk (unless a listed
// device of that address writes its own), so a damaged file can still be looked at or
// mended instead of vanishing with the next auto-save.
QSet<QString>& refusedFiles()
{
    static QSet<QString> files;
    return files;
}

QMutex& refusedFilesMutex()
{
    static QMutex mutex;
    return mutex;
}

bool isRefused(const QString& path)
{
    QMutexLocker lock(&refusedFilesMutex());
    return refusedFiles().contains(path);
}

void markRefused(const QString& path, bool refused)
{
    QMutexLocker lock(&refusedFilesMutex());
    if (refused)
        refusedFiles().insert(path);
    else
        refusedFiles().remove(path);
}

// An IP address names a folder; anything that could leave the root is refused.
bool isSafeFolderName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}
} // namespace

Serailizer::Serailizer(const QString& rootPath) : m_root(QDir::cleanPath(rootPath)) {}

bool Serailizer::serailize()
{
    QSet<QString> written;
    for (const auto& device : DeviceList::instance()->getDevices()) {
        const QString ip = device->getIPAddress();
        if (!isSafeFolderName(ip)) {
            qWarning() << "device data not saved, unusable IP address" << ip;
            continue;
        }
        const QByteArray bytes = QJsonDocument(device->serailize()).toJson(QJsonDocument::Compact);
        if (!QDir().mkpath(m_root + QLatin1Char('/') + ip))
            return false;
        QSaveFile file(descriptionPath(m_root, ip));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return false;
        markRefused(descriptionPath(m_root, ip), false);
        written.insert(ip);
    }
    const QDir root(m_root);
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = descriptionPath(m_root, folder);
        if (!written.contains(folder) && !isRefused(path))
            QFile::remove(path);
    }
    return true;
}

bool Serailizer::unserailize(QString& err)
{
    const QDir root(m_root);
    if (!root.exists())
        return true;
    bool ok = true;
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QFile file(descriptionPath(m_root, folder));
        if (!file.exists())
            continue;
        QString reason;
        QJsonParseError parseError{};
        QJsonDocument document;
        if (!file.open(QIODevice::ReadOnly)) {
            reason = file.errorString();
        } else {
            document = QJsonDocument::fromJson(file.readAll(), &parseError);
            if (parseError.error != QJsonParseError::NoError)
                reason = parseError.errorString();
            else if (!document.isObject())
                reason = QStringLiteral("not a device description");
        }
        std::shared_ptr<Device> device;
        if (reason.isEmpty())
            device = Device::fromDescription(document.object(), reason);
        if (!device) {
            qWarning().noquote() << "device description" << file.fileName() << "refused, file left as it is:" << reason;
            err += QStringLiteral("read device infomation [%1] failed,reason:%2\n").arg(file.fileName(), reason);
            markRefused(file.fileName(), true);
            ok = false;
            continue;
        }
        markRefused(file.fileName(), false);
        device->setDeviceOnlineFlag(false);
        device->setDeviceStatus(0);
        DeviceList::instance()->append(device);
    }
    return ok;
}

} // namespace Model
