/*
 * Exports one device as a project file on a worker thread: run() writes the model description,
 * makes sure the picture files exist, writes the presets and zips the device's data folder. For an
 * online device the pictures are fetched and saved as PNG, and the BKG, LOGO and Preset folders
 * are working space, emptied before the export and after packing. For an offline device the stored
 * pictures are the source, so they are checked and left in place. Steps return bool and leave the
 * reason in m_nErrorCode; cancelling sets a flag that is polled between items.
 */
#include "engineerdocbackup.h"

#include "engineerpacketinfo.h"
#include "zippackagehandle.h"

#include <coreplugin/icore.h>
#include <model/devicelist.h>
#include <model/serailizer.h>
#include <orvane/orvaner.h>
#include <tarvik/materialcontrol.h>
#include <tarvik/presetcontrol.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QtDebug>

namespace Harrowk {
namespace Internal {

namespace {

std::shared_ptr<Model::Device> findDevice(const QString& ip)
{
    Model::DeviceList* list = Model::DeviceList::instance();
    return list ? list->getDeviceByIPAddr(ip) : nullptr;
}

// Key 3 gives "LOGO/LOGO_3.png" or "BKG/BKG_3.png", relative to the device folder. The import
// composes the same names, so a change here has to be made there too.
QString pictureName(bool logo, int keyNo)
{
    return QStringLiteral("%1%2%3").arg(logo ? QStringLiteral("LOGO/LOGO_") : QStringLiteral("BKG/BKG_")).arg(keyNo).arg(
        QStringLiteral(".png"));
}

} // namespace

EngineerDocBackup::EngineerDocBackup(QObject* parent, const QString& deviceIP)
    : QThread(parent)
    , m_strDeviceIP(deviceIP)
    , m_strSavePath(QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0)
                    + QStringLiteral("/%1/%2/ProjectFiles/").arg(QStringLiteral("Bexwood"), QStringLiteral("Tiven")))
{
}

// A QThread must not be destroyed while it runs. The flag is polled between items, so wait() can
// block until the current picture, preset or packing step ends.
EngineerDocBackup::~EngineerDocBackup()
{
    cancel();
    wait();
}

void EngineerDocBackup::setProjectInfo(const QString& name, const QString& comment)
{
    m_strProjectName = name;
    m_strComment = comment;
}

// Folder and name are joined without a separator, so the save path has to end in a slash:
// "D:/Shows/" and "Gala" give "D:/Shows/Gala.korvopro". The three-argument arg() substitutes in
// one pass, which leaves a "%1" inside a project name untouched.
QString EngineerDocBackup::projectFilePath() const
{
    return QStringLiteral("%1%2.%3").arg(m_strSavePath, m_strProjectName, QStringLiteral("korvopro"));
}

QString EngineerDocBackup::deviceFolderPath(const QString& ip)
{
    return QStringLiteral("%1/%2/").arg(Core::ICore::deviceConfigFilePath(), ip);
}

void EngineerDocBackup::run()
{
    m_bCancel.store(false);
    // The description goes to disk first because the package is made from the folder's files, not
    // from the model in memory.
    Model::Serailizer serializer(Core::ICore::deviceConfigFilePath());
    if (!serializer.serailize()) {
        qCritical() << "Fail to serailize model data.";
        m_nErrorCode = SerializeFailed;
        return;
    }
    const auto device = findDevice(m_strDeviceIP);
    if (!device) {
        m_nErrorCode = DeviceMissing;
        qCritical() << "Device is not exist!";
        return;
    }
    const bool online = device->getDeviceOnlineFlag();
    if (online) {
        // Leftovers of an earlier export would otherwise be packed along with the fresh pictures.
        clearResourceFolders();
        if (!BkgLoad() || !LogoLoad())
            return;
    } else if (!checkOffDeviceSource()) {
        m_nErrorCode = OfflineSourceIncomplete;
        return;
    }
    if (m_bCancel.load()) {
        m_nErrorCode = Cancelled;
        qInfo() << "Operation cancelled!";
        return;
    }
    if (!LoadPreset()) {
        if (online)
            clearResourceFolders();
        return;
    }
    EngineerPacketInfo info;
    info.m_strFilePath = projectFilePath();
    info.m_strProjectName = m_strProjectName;
    info.m_strComment = m_strComment;
    const QString source = QStringLiteral("%1/%2").arg(Core::ICore::deviceConfigFilePath(), m_strDeviceIP);
    // A packing failure does not return early, so the working folders of an online device are
    // still emptied below.
    if (!ZipPackageHandle::createEngineerZipFile(source, info))
        m_nErrorCode = PackFailed;
    if (online)
        clearResourceFolders();
}

bool EngineerDocBackup::BkgLoad()
{
    return savePictures(false);
}

bool EngineerDocBackup::LogoLoad()
{
    return savePictures(true);
}

// Saves the pictures of one kind as PNG files named by key. The first failure or a cancel ends the
// loop with the code set; entries whose material is gone are skipped.
bool EngineerDocBackup::savePictures(bool logo)
{
    const auto device = findDevice(m_strDeviceIP);
    if (!device) {
        m_nErrorCode = DeviceMissing;
        qCritical() << "Device is not exist!";
        return false;
    }
    const QString folder = deviceFolderPath(m_strDeviceIP);
    for (const Model::weak_materail& material : logo ? device->getLogos() : device->getBKGs()) {
        if (m_bCancel.load()) {
            m_nErrorCode = Cancelled;
            qInfo() << "Operation cancelled!";
            return false;
        }
        Model::Materail* m = material.data();
        if (!m)
            continue;
        const QString path = folder + pictureName(logo, m->getKeyNo());
        if (!logo) {
            emit signal_operatoerChanged(tr("Saving the gallery [%1]...").arg(tr("BKG:") + m->getName()));
            Tarvik::MaterialControl control(material);
            Tarvik::MaterialParameters map;
            map[Model::Materail::Picture] = QImage();
            // Backgrounds are queried from the device before the store is asked for the picture;
            // logos go straight to the store. A query that fails after cancel() counts as a
            // cancel, not as a picture error.
            if (!control.queryMaterailData(map)) {
                m_nErrorCode = m_bCancel.load() ? Cancelled : BkgFailed;
                qInfo() << "Operation cancelled or BKG error!";
                return false;
            }
        }
        // A picture the store cannot deliver or that cannot be written would leave a
        // hole in the package: the export fails instead.
        const QPixmap picture = Orvaner::instance()->load(m->imageKey(), logo ? QImage::Format_ARGB32
                                                                               : QImage::Format_RGB32);
        // Logos keep their alpha channel, backgrounds are stored opaque.
        const QImage image = picture.toImage().convertToFormat(logo ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        if (picture.isNull() || !QDir().mkpath(QFileInfo(path).absolutePath()) || !image.save(path, "PNG")) {
            qCritical() << "Picture cannot be exported:" << m->getName() << path;
            m_nErrorCode = BkgFailed;
            return false;
        }
    }
    return true;
}

// Requires a file on disk for each background and logo of the model, since an offline device
// cannot deliver a missing one. It sets no error code itself; run() reports
// OfflineSourceIncomplete.
bool EngineerDocBackup::checkOffDeviceSource()
{
    const auto device = findDevice(m_strDeviceIP);
    if (!device) {
        qCritical() << "Device not found!";
        return false;
    }
    const QString folder = deviceFolderPath(m_strDeviceIP);
    for (const Model::weak_materail& material : device->getBKGs()) {
        const QString path = folder + pictureName(false, material.data() ? material.data()->getKeyNo() : 0);
        if (!material.data() || !QFileInfo::exists(path)) {
            qCritical() << "BKG is not exist! path: " << path;
            return false;
        }
    }
    for (const Model::weak_materail& material : device->getLogos()) {
        const QString path = folder + pictureName(true, material.data() ? material.data()->getKeyNo() : 0);
        if (!material.data() || !QFileInfo::exists(path)) {
            qCritical() << "Logo is not exist! path: " << path;
            return false;
        }
    }
    return true;
}

bool EngineerDocBackup::LoadPreset()
{
    const auto device = findDevice(m_strDeviceIP);
    if (!device) {
        m_nErrorCode = DeviceMissing;
        qCritical() << "Device is not exist! ";
        return false;
    }
    const QString folder = QStringLiteral("%1/%2/Preset/").arg(Core::ICore::deviceConfigFilePath(), m_strDeviceIP);
    // The folder is rebuilt from the model for online and offline devices alike, so files of
    // deleted presets do not reach the package.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const std::shared_ptr<Model::Preset>& preset : device->getPresets()) {
        if (m_bCancel.load()) {
            m_nErrorCode = Cancelled;
            qInfo() << "Operation cancelled!";
            return false;
        }
        QByteArray binary;
        const bool built = Tarvik::PresetControl::presetFullDetail2Binary(preset, binary);
        QFile file(QStringLiteral("%1%2.NPst").arg(folder).arg(preset->getKeyNo()));
        if (!built || binary.isEmpty()) {
            qCritical() << "Device [" << device->getName() << "] preset" << preset->getKeyNo()
                        << "has no binary form";
            m_nErrorCode = PresetFailed;
            return false;
        }
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qDebug() << "Device [" + device->getName() + "] serailize error,reason: " + file.errorString();
            m_nErrorCode = PresetFailed;
            return false;
        }
        // QDataStream puts a 4-byte length before the bytes: a 10-byte preset becomes a 14-byte
        // file. Whoever reads it has to stream it back into a QByteArray.
        QDataStream stream(&file);
        stream << binary;
        // QFile buffers its writes, so a full disk may show up no earlier than at flush().
        if (stream.status() != QDataStream::Ok || !file.flush()) {
            qDebug() << "Device [" + device->getName() + "] serailize error,reason: " + file.errorString();
            m_nErrorCode = PresetFailed;
            return false;
        }
        file.close();
    }
    return true;
}

void EngineerDocBackup::clearResourceFolders()
{
    const QString folder = deviceFolderPath(m_strDeviceIP);
    for (const char* name : {"BKG", "LOGO", "Preset"})
        clearFolder(folder + QLatin1String(name));
}

// Empties a folder but keeps it. A missing one is created one level deep, which fails if the
// device folder itself is missing; the caller ignores that, as the save steps use mkpath().
bool EngineerDocBackup::clearFolder(const QString& path)
{
    QDir dir(path);
    if (!dir.exists())
        return QDir().mkdir(path);
    // NoDotAndDotDot matters here: ".." in the list would send removeRecursively() into the parent
    // folder.
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // A link to a folder is removed as a link, so the folder it points to keeps its content.
        if (entry.isDir() && !entry.isSymLink()) {
            QDir(entry.absoluteFilePath()).removeRecursively();
        } else {
            QFile::remove(entry.absoluteFilePath());
        }
    }
    return true;
}

} // namespace Internal
} // namespace Harrowk
