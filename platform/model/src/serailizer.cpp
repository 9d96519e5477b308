#include <model/devicelist.h>
#include <model/serailizer.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QReadLocker>
#include <QSaveFile>
#include <QSet>

namespace Model {

namespace {
QString descriptionPath(const QString& root, const QString& ip)
{
    return root + QLatin1Char('/') + ip + QLatin1Char('/') + ip + QStringLiteral(".json");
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
        written.insert(ip);
    }
    const QDir root(m_root);
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!written.contains(folder))
            QFile::remove(descriptionPath(m_root, folder));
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
        if (!reason.isEmpty()) {
            err += QStringLiteral("read device infomation [%1] failed,reason:%2\n").arg(file.fileName(), reason);
            ok = false;
            continue;
        }
        auto device = std::make_shared<Device>();
        device->unserailize(document.object());
        device->setDeviceOnlineFlag(false);
        device->setDeviceStatus(0);
        DeviceList::instance()->append(device);
    }
    return ok;
}

} // namespace Model
