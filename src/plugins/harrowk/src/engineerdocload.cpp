/*
 * Imports a project file into a chosen device, first by checks the caller runs, then by the
 * thread. checkDocIsvalid() measures the package and must come before checkInputAndOutputvalid(),
 * which unpacks the description and builds m_pInputDevice, the project model that run() applies.
 * An online device receives slots, pictures and configuration in turn through the controllers. For
 * an offline device the files are staged under the scratch folder, then a queued call swaps them
 * in, replaces the model and rolls both back if a step fails. Failures leave their reason in
 * m_nErrorCode.
 */
#include "engineerdocload.h"

#include "zippackagehandle.h"

#include <coreplugin/icore.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/serailizer.h>
#include <tarvik/devicecontroler.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStorageInfo>
#include <QtDebug>

#include <cmath>

namespace Harrowk {
namespace Internal {

namespace {

using Kind = ZipPackageHandle::EntryKind;

// Staging and swapping both walk this list, and the rollback relies on its order: a failure at
// index 2 restores indexes 1 and 0.
const char* const kResourceFolders[] = {"BKG", "LOGO", "Preset"};

std::shared_ptr<Model::Device> deviceInList(const QString& ip)
{
    Model::DeviceList* list = Model::DeviceList::instance();
    return list ? list->getDeviceByIPAddr(ip) : nullptr;
}

QString deviceFolder(const QString& ip)
{
    return QStringLiteral("%1/%2/").arg(Core::ICore::deviceConfigFilePath(), ip);
}

// The name an entry is written under: pictures and presets by their key.
QString canonicalName(const ZipPackageHandle::Entry& entry)
{
    // Names are built from the parsed key, not from the spelling in the package, so makeThumbs()
    // and the device folder find them: preset key 12 becomes "Preset/12.NPst".
    switch (entry.kind) {
    case Kind::Bkg:
        return QStringLiteral("BKG/BKG_%1.png").arg(entry.key);
    case Kind::Logo:
        return QStringLiteral("LOGO/LOGO_%1.png").arg(entry.key);
    case Kind::Preset:
        return QStringLiteral("Preset/%1.NPst").arg(entry.key);
    default:
        // Other kinds have no place in the device folder; copySourceToOfflineDevice() filters them
        // out before it asks for a name.
        return QString();
    }
}

// Checks one list of the description before a device is built from it: its type, its length and
// the key number of each entry. On failure the reason names the list.
bool checkList(const QJsonObject& object, const char* key, int maxCount, int lowKey, int highKey, QString* reason)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // A missing list is accepted. A list present as null is not undefined and fails the next test.
    if (value.isUndefined())
        return true;
    if (!value.isArray()) {
        *reason = QStringLiteral("%1 is not a list").arg(QLatin1String(key));
        return false;
    }
    const QJsonArray list = value.toArray();
    if (list.size() > maxCount) {
        *reason = QStringLiteral("%1 holds %2 entries").arg(QLatin1String(key)).arg(list.size());
        return false;
    }
    for (const QJsonValue& item : list) {
        if (!item.isObject()) {
            *reason = QStringLiteral("%1 holds a non-object").arg(QLatin1String(key));
            return false;
        }
        const QJsonValue keyNo = item.toObject().value(QStringLiteral("keyNo"));
        // Entries without a key number pass here; only a stated number is checked.
        if (keyNo.isUndefined())
            continue;
        const double number = keyNo.toDouble(-1);
        // The test is made on the double, before any narrowing to int, so 1e12 is out of range
        // instead of wrapping into it. With bounds 0 to 255, 7 passes, while 7.5, 256 and the
        // string "7" are refused.
        if (!keyNo.isDouble() || number != std::floor(number) || number < lowKey || number > highKey) {
            *reason = QStringLiteral("%1 key number out of range").arg(QLatin1String(key));
            return false;
        }
    }
    return true;
}

} // namespace

EngineerDocLoad::EngineerDocLoad(QObject* parent)
    : QThread(parent)
{
    m_disk.rename = [](const QString& from, const QString& to) { return QDir().rename(from, to); };
    m_disk.writeModel = [] { return Model::Serailizer(Core::ICore::deviceConfigFilePath()).serailize(); };
    // A volume that cannot be read counts as having no free space, which refuses the import. The
    // clamp keeps a negative byte count from turning into a huge unsigned one.
    m_disk.freeBytes = [](const QString& folder) {
        const QStorageInfo volume(folder);
        return volume.isValid() && volume.isReady() ? quint64(qMax<qint64>(0, volume.bytesAvailable())) : quint64(0);
    };
    m_model.findDevice = deviceInList;
    m_model.fromDescription = [](const QJsonObject& description, QString& error) {
        return Model::Device::fromDescription(description, error);
    };
}

// Replaces single lookups and keeps the default for each empty function, so the members stay
// callable. The replaced findDevice serves the checks; run() and the offline apply look the device
// up through deviceInList().
void EngineerDocLoad::setModelSteps(ModelSteps steps)
{
    if (steps.findDevice)
        m_model.findDevice = std::move(steps.findDevice);
    if (steps.fromDescription)
        m_model.fromDescription = std::move(steps.fromDescription);
}

// An empty function keeps its default here too. The replaced rename is used for the forward moves
// of the folder swap, while the rollback calls QDir directly and so does not depend on it.
void EngineerDocLoad::setDiskSteps(DiskSteps steps)
{
    if (steps.rename)
        m_disk.rename = std::move(steps.rename);
    if (steps.writeModel)
        m_disk.writeModel = std::move(steps.writeModel);
    if (steps.freeBytes)
        m_disk.freeBytes = std::move(steps.freeBytes);
}

// Waits for run() to end. A staged apply still queued for this object is dropped by Qt when the
// object is destroyed, so the object has to outlive the queued call for an offline import to
// complete.
EngineerDocLoad::~EngineerDocLoad()
{
    cancel();
    wait();
}

QString EngineerDocLoad::scratchFolder()
{
    return Core::ICore::ExtractJsonPath();
}

// The folder is recreated empty because the free space query and the extraction work on it. It
// also holds the staging folder and the device's previous folders during a swap, so clearing it
// ends any chance to roll back.
void EngineerDocLoad::clearScratch()
{
    const QString folder = scratchFolder();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

// The && chain stops at the first list that fails, so the reason describes that one. Lists hold up
// to 256 entries with keys 0 to 255; preset keys start at 1.
bool EngineerDocLoad::validateDescription(const QJsonObject& object, QString* reason)
{
    QString why;
    const bool ok = checkList(object, "slots", 256, 0, 255, &why) && checkList(object, "inputs", 256, 0, 255, &why)
                    && checkList(object, "outputs", 256, 0, 255, &why) && checkList(object, "screens", 256, 0, 255, &why)
                    && checkList(object, "auxScreens", 256, 0, 255, &why)
                    && checkList(object, "bkgs", 256, 0, 255, &why) && checkList(object, "logos", 256, 0, 255, &why)
                    && checkList(object, "presets", ZipPackageHandle::kMaxPresetKey, 1, ZipPackageHandle::kMaxPresetKey,
                                 &why);
    // On success an empty text is written, which clears an older reason.
    if (reason)
        *reason = why;
    return ok;
}

bool EngineerDocLoad::checkDocIsvalid()
{
    if (m_strFilePath.isEmpty()) {
        m_nErrorCode = BadFile;
        qCritical() << "Path is empty:" << m_strFilePath;
        return false;
    }
    if (!QFileInfo::exists(m_strFilePath)) {
        m_nErrorCode = BadFile;
        qCritical() << "File not exist .Path is empty:" << m_strFilePath;
        return false;
    }
    // A file that fails its checks is reported, not passed over in silence, with the
    // bound it broke.
    ZipPackageHandle::Refusal refusal = ZipPackageHandle::Refusal::None;
    // Besides the verdict this fills m_unpacked, the unpacked sizes that checkUnpackRoom()
    // compares with the free space.
    if (!ZipPackageHandle::checkEngineervalid(m_strFilePath, &refusal, &m_unpacked)) {
        switch (refusal) {
        case ZipPackageHandle::Refusal::TooLarge:
            m_nErrorCode = UnpackedTooLarge;
            break;
        case ZipPackageHandle::Refusal::PackingRatio:
            m_nErrorCode = PackingRatioTooHigh;
            break;
        default:
            m_nErrorCode = BadFile;
            break;
        }
        return false;
    }
    return true;
}

// The order is fixed: nothing is unpacked before the room is known, and the description is read
// before it is compared with the device. The first failing step sets the error code.
bool EngineerDocLoad::checkInputAndOutputvalid()
{
    return checkUnpackRoom() && extractDescription() && checkDescription();
}

// Looks the device up by its address each time instead of keeping a pointer, since it may leave
// the list between two steps. On null the error code is already set and callers just return.
std::shared_ptr<Model::Device> EngineerDocLoad::chosenDevice()
{
    const auto device = m_model.findDevice(m_strDeviceIP);
    if (!device) {
        m_nErrorCode = DeviceMissing;
        qCritical() << "Device is not exist!";
    }
    return device;
}

bool EngineerDocLoad::checkUnpackRoom()
{
    const auto device = chosenDevice();
    if (!device)
        return false;
    // Clearing comes before measuring, so what an earlier import left behind does not count
    // against the free space.
    clearScratch();
    // Nothing is unpacked unless it fits: an online import unpacks the description and
    // one picture at a time, an offline one everything.
    m_nNeededBytes = device->getDeviceOnlineFlag() ? m_unpacked.descriptions + m_unpacked.largestPicture
                                                   : m_unpacked.total;
    m_nFreeBytes = m_disk.freeBytes(scratchFolder());
    // With 2 MB of descriptions, a largest picture of 8 MB and 300 MB in total, an online import
    // needs 10 MB and an offline one 300 MB; 50 MB free allows just the first. An exact fit
    // passes.
    if (m_nNeededBytes > m_nFreeBytes) {
        m_nErrorCode = NoDiskSpace;
        qCritical() << "Not enough free space to unpack" << m_strFilePath << "needed:" << m_nNeededBytes
                    << "free:" << m_nFreeBytes;
        return false;
    }
    return true;
}

bool EngineerDocLoad::extractDescription()
{
    // Results of an earlier file are dropped first, so a failed read does not leave them to be
    // taken for this one.
    m_description = QJsonObject();
    m_pictures.clear();
    const QStringList files = ZipPackageHandle::extractJsonFile(m_strFilePath, scratchFolder());
    // Only the first description file found is used.
    if (files.isEmpty() || !readDescriptionFile(files.first())) {
        m_nErrorCode = BadJson;
        return false;
    }
    // These sizes let checkPictures() judge the pictures while they are still packed.
    m_pictures = ZipPackageHandle::pictureSizes(m_strFilePath);
    return true;
}

bool EngineerDocLoad::checkDescription()
{
    const auto device = chosenDevice();
    if (!device)
        return false;
    QString reason;
    // The model built here stays in m_pInputDevice: the picture checks look up its materials, and
    // run() applies it.
    m_pInputDevice = m_model.fromDescription(m_description, reason);
    if (!m_pInputDevice) {
        qCritical().noquote() << tr("read device infomation [%1] failed,reason:%2").arg(m_strFilePath, reason);
        m_nErrorCode = BadJson;
        return false;
    }
    if (!checkHardwareVersion(device, m_pInputDevice))
        return false;
    if (!checkInputAndOutputData(device, m_pInputDevice))
        return false;
    // The versions are compared in tenths, so floating-point noise cannot decide. A project of 1.4
    // on a device of 1.3 compares 14 with 13 and is refused; 1.2 is accepted. Offline devices skip
    // this, and run() gives the project the device's own number.
    if (device->getDeviceOnlineFlag()
        && qRound64(m_pInputDevice->getCommunicationProtocolNumber() * 10)
               > qRound64(device->getCommunicationProtocolNumber() * 10)) {
        m_nErrorCode = ProtocolMismatch;
        return false;
    }
    // An online device is reset before the apply: a picture that would stop it is
    // refused while the device still holds its configuration.
    if (device->getDeviceOnlineFlag() && !checkPictures())
        return false;
    return true;
}

// Applies the rules of sendSourceToOnlineDevice() ahead of time. Both go through pictureFault(),
// so a rule added there holds for the early check and the transfer alike.
bool EngineerDocLoad::checkPictures()
{
    for (const auto& picture : m_pictures) {
        const int code = pictureFault(picture.first, ZipPackageHandle::classifyEntry(picture.first), picture.second,
                                      nullptr);
        if (code != NoError) {
            m_nErrorCode = code;
            return false;
        }
    }
    return true;
}

// Judges a picture by its name, then its size, then the description, and returns the error code
// instead of storing it. On success, and if asked for, the matching material is handed back.
int EngineerDocLoad::pictureFault(const QString& name, const ZipPackageHandle::Entry& entry, const QSize& size,
                                  Model::weak_materail* described) const
{
    if (entry.kind == Kind::StrayPicture || !entry.keyValid) {
        qCritical() << "Image invalid." << name;
        return BadGallery;
    }
    // QImageReader reports an invalid size of -1 by -1 for a file it cannot read, which is refused
    // here.
    if (size.width() < 1 || size.height() < 1 || !ZipPackageHandle::pictureSizeAllowed(size)) {
        qCritical() << "File size error." << size.width() << " " << size.height();
        return BadPicture;
    }
    const bool logo = entry.kind == Kind::Logo;
    for (const Model::weak_materail& candidate : logo ? m_pInputDevice->getLogos() : m_pInputDevice->getBKGs())
        if (candidate.data() && candidate.data()->getKeyNo() == entry.key) {
            // A material with the right key but another size ends the search, and the picture is
            // refused as not belonging to the project.
            if (candidate.data()->size() != size)
                break;
            if (described)
                *described = candidate;
            return NoError;
        }
    qCritical() << "Image invalid." << name;
    return BadGallery;
}

bool EngineerDocLoad::readDescriptionFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        qCritical() << "File is not exist! path:" << path;
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << QStringLiteral("Open file [%1] failed").arg(path);
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A parse error gives a null document. An array at the top level and an empty object are
    // refused as well, since a device is described by a filled object.
    if (document.isNull() || document.isEmpty() || !document.isObject()) {
        qCritical().noquote() << tr("read device infomation [%1] failed,reason:%2").arg(path, error.errorString());
        return false;
    }
    QString reason;
    if (!validateDescription(document.object(), &reason)) {
        qCritical().noquote() << tr("read device infomation [%1] failed,reason:%2").arg(path, reason);
        return false;
    }
    // Stored last, so m_description holds nothing that failed validation.
    m_description = document.object();
    return true;
}

bool EngineerDocLoad::checkHardwareVersion(std::shared_ptr<Model::Device> device, std::shared_ptr<Model::Device> project)
{
    if (!device || !project) {
        m_nErrorCode = DeviceMissing;
        qCritical() << "Device is not exist!";
        return false;
    }
    if (device->getModelID() != project->getModelID()) {
        m_nErrorCode = ModelMismatch;
        qCritical() << "ModelId mismatch! pCurDevice:" << device->getModelID() << "  pInputDevice:"
                    << project->getModelID();
        return false;
    }
    return true;
}

// Compares the slots of an online device with the project's: as many of them, and for each device
// slot one of the project with the same position, model ID and type. An offline device has no
// hardware to match and passes.
bool EngineerDocLoad::checkInputAndOutputData(std::shared_ptr<Model::Device> device,
                                              std::shared_ptr<Model::Device> project)
{
    if (!device || !project) {
        m_nErrorCode = DeviceMissing;
        return false;
    }
    if (!device->getDeviceOnlineFlag())
        return true;
    const auto mine = device->getSlots();
    const auto theirs = project->getSlots();
    if (mine.size() != theirs.size()) {
        m_nErrorCode = SlotMismatch;
        qCritical() << "Slots size mismatch! device1SlotList:" << mine.size() << "  device2SlotList:" << theirs.size();
        return false;
    }
    const Model::s_DeviceConfig* config =
        Model::DeviceConfigManager::instance()->findDeviceConfigByID(project->getModelID());
    // Position 8 is assumed when the model has no configuration entry.
    const int mvrPos = config ? config->mvrSlotPos : 8;
    for (const auto& a : mine) {
        bool found = false;
        for (const auto& b : theirs) {
            const int ta = int(a->getType());
            const int tb = int(b->getType());
            // Types 3 and 5 count as equal at the MVR position alone. With mvrPos 8, a type 5 slot
            // at position 8 matches a project's type 3 there, but at position 2 the same pair is a
            // mismatch.
            const bool typeMatch = ta == tb || (a->getPos() == mvrPos && ((ta == 5 && tb == 3) || (ta == 3 && tb == 5)));
            if (typeMatch && a->getPos() == b->getPos() && a->getModelId() == b->getModelId()) {
                found = true;
                break;
            }
        }
        if (!found) {
            m_nErrorCode = SlotMismatch;
            return false;
        }
    }
    return true;
}

// Expects the checks to have built m_pInputDevice. An online import runs to its end on this
// thread; an offline one is prepared here and finished by applyStagedProject().
void EngineerDocLoad::run()
{
    qDebug() << "Load project: begin to load.";
    m_bCancel.store(false);
    const auto device = deviceInList(m_strDeviceIP);
    if (!device || !m_pInputDevice) {
        m_nErrorCode = DeviceMissing;
        qWarning() << "Load project: device is nullptr.";
        clearScratch();
        return;
    }
    // The project takes over the target's network settings, ID and protocol number, so applying it
    // does not change which device it stands for. This has to precede the controllers built on it
    // below.
    m_pInputDevice->setIPAddress(m_strDeviceIP);
    m_pInputDevice->setNetMask(device->getNetMask());
    m_pInputDevice->setGateWay(device->getGateWay());
    m_pInputDevice->setMAC(device->getMAC());
    m_pInputDevice->setId(device->getId());
    m_pInputDevice->setCommunicationProtocol(device->getCommunicationProtocolNumber());

    bool result = false;
    if (device->getDeviceOnlineFlag()) {
        Tarvik::DeviceControler loadedControl(m_pInputDevice);
        Tarvik::DeviceControler deviceControl(device);
        qDebug() << "Load project: set mvr info.";
        // Where the MVR cannot be switched the step is skipped; otherwise it is set to the
        // project's state, on or off, before the slots are copied.
        if (deviceControl.canMVEEnable().first) {
            QString error;
            if (!deviceControl.enableMVR(m_pInputDevice->getMVREnabled(), error)) {
                qWarning() << "enable(disable) MVR failed: " << error;
                m_nErrorCode = OnlineFailed;
                clearScratch();
                return;
            }
        }
        qDebug() << "Load project: set slot info.";
        if (!deviceControl.copySlotDataToDevice(m_pInputDevice)) {
            qWarning() << "Load project: set slot data failed.";
            m_nErrorCode = OnlineFailed;
            clearScratch();
            return;
        }
        // The copy replaces the project's screens by new ones of the same numbers: what
        // shows a screen (AUX layers, multiviewer windows) finds the new one through the
        // old one, which is kept until the multiviewer windows are copied too.
        const auto replacedScreens = m_pInputDevice->getScreens();
        result = loadPrrojectToOnlineDevice();
        qDebug() << "Load project: set mvr layer info.";
        if (m_pInputDevice->getMVREnabled() && !loadedControl.copyMVRItemDataToDevice()) {
            m_nErrorCode = OnlineFailed;
            qWarning() << "Load project: set mvr layer data failed.";
            clearScratch();
            return;
        }
    } else {
        // On success the staged files must survive this function, so the scratch folder is cleared
        // here only after a failure.
        result = loadPrrojectToOfflineDevice();
        // The staged project waits for its queued call on the GUI thread, which ends
        // the import.
        if (result)
            return;
    }
    clearScratch();
    if (!result)
        qWarning() << "Load project: set device data failed.";
    else if (m_bCancel.load()) {
        m_nErrorCode = Cancelled;
        qWarning() << "Load project: canceled.";
    } else
        qDebug() << "Load project: end to load.";
}

// Pictures go before the configuration: sending them binds the project's screens to the newly
// created materials, and copyModelToDevice() then works on the model with those bindings.
bool EngineerDocLoad::loadPrrojectToOnlineDevice()
{
    qDebug() << "Load project: begin to load image";
    if (!sendSourceToOnlineDevice()) {
        qWarning() << "Load project: load image failed";
        return false;
    }
    // The last point where a cancel prevents the configuration transfer; once copyModelToDevice()
    // has started, this function no longer looks at the flag.
    if (m_bCancel.load()) {
        qWarning() << "Load project: cancel load";
        m_nErrorCode = Cancelled;
        return false;
    }
    qDebug() << "Load project: begin to load device data to show waiting dialog";
    emit signal_operatoerChanged(tr("Send Config to Device"));
    qDebug() << "Load project: begin to load device data";
    Tarvik::DeviceControler control(m_pInputDevice);
    if (!control.copyModelToDevice()) {
        m_nErrorCode = OnlineFailed;
        qCritical() << "Load project: copyModelToDevice failed.";
        return false;
    }
    qDebug() << "Load project: end to load device data";
    return true;
}

// Handles one picture at a time: unpack, check, send, delete. The online space estimate counts
// just the largest picture, so a file left lying here could exceed it.
bool EngineerDocLoad::sendSourceToOnlineDevice()
{
    const QString scratch = scratchFolder();
    for (const QString& name : ZipPackageHandle::getFileList(m_strFilePath)) {
        if (m_bCancel.load()) {
            m_nErrorCode = Cancelled;
            qInfo() << "Operation cancelled!";
            return false;
        }
        // Upper-casing accepts ".png" in any case. Descriptions and presets are passed over, as
        // this step sends pictures only.
        if (!name.toUpper().endsWith(QLatin1String(".PNG")))
            continue;
        const ZipPackageHandle::Entry entry = ZipPackageHandle::classifyEntry(name);
        if (entry.kind == Kind::StrayPicture || !entry.keyValid) {
            // The empty size does no harm: a stray picture or an invalid key is refused by name
            // before the size is looked at.
            m_nErrorCode = pictureFault(name, entry, QSize(), nullptr);
            return false;
        }
        const QString path = ZipPackageHandle::extractEntryUnder(m_strFilePath, name, scratch);
        if (path.isEmpty()) {
            qDebug() << "Extract file failed:" << name.toUpper();
            m_nErrorCode = ExtractFailed;
            return false;
        }
        // The size is read from the header before anything is decoded.
        Model::weak_materail described;
        // The size now comes from the unpacked file itself. A result of NoError also fills
        // described, so the material pointer taken from it below is not null.
        const int fault = pictureFault(name, entry, QImageReader(path).size(), &described);
        if (fault != NoError) {
            m_nErrorCode = fault;
            QFile::remove(path);
            return false;
        }
        const bool logo = entry.kind == Kind::Logo;
        const QString label = logo ? tr("LOGO:") : tr("BKG:");
        Model::Materail* material = described.data();
        QImage image;
        {
            // The inner scope closes the reader, and with it the file, before the file is removed;
            // Windows does not delete an open file.
            QImageReader reader(path);
            image = reader.read().convertToFormat(QImage::Format_ARGB32);
        }
        Core::ICore::setOperatorType(Core::ICore::ImportOperation, label + material->getName());
        Tarvik::DeviceControler control(m_pInputDevice);
        QString error;
        // The new material keeps the key of the packed picture. The description check limits
        // stated key numbers to 0 to 255, which is the range of uchar.
        const Model::weak_materail created = control.createMaterailFromImage(
            image, logo ? Model::Materail::LOGO : Model::Materail::BKG, error, 0, QSize(), material->getName(),
            uchar(entry.key));
        // Releases the decoded pixels before the next picture is loaded.
        image = QImage();
        if (created.isNull()) {
            m_nErrorCode = GalleryApplyFailed;
            qCritical() << "Load image invalid.";
            QFile::remove(path);
            return false;
        }
        replaceMaterial(described, created, logo);
        if (!QFile::remove(path))
            qDebug() << "Remove file failed:" << path;
    }
    return true;
}

// The material made from a project's picture takes the place of the project's entry of
// the same key: the device holds one material per kind and key, and so does the model
// the apply leaves.
void EngineerDocLoad::replaceMaterial(const Model::weak_materail& described, const Model::weak_materail& created,
                                      bool logo)
{
    // If the created material is the described one, removing it below would take away the very
    // material just made.
    if (!described || described.data() == created.data())
        return;
    // Screens are rebound before the old material is removed, so none of them is left pointing at
    // a removed entry.
    for (const auto& screen : m_pInputDevice->getScreens()) {
        if (!screen)
            continue;
        if (logo) {
            if (screen->getPVWLogo().data() == described.data())
                screen->bindLogo2PVW(created);
            if (screen->getPGMLogo().data() == described.data())
                screen->bindLogo2PGM(created);
        } else {
            if (screen->getPVWBKG().data() == described.data())
                screen->bindBKG2PVW(created);
            if (screen->getPGMBKG().data() == described.data())
                screen->bindBKG2PGM(created);
        }
    }
    if (logo)
        m_pInputDevice->removeLogo(described);
    else
        m_pInputDevice->removeBKG(described);
}

bool EngineerDocLoad::loadPrrojectToOfflineDevice()
{
    if (!deviceInList(m_strDeviceIP)) {
        m_nErrorCode = DeviceMissing;
        return false;
    }
    // Staging lies inside the scratch folder, whose free space was checked, and clearScratch()
    // removes it along with the rest.
    const QString staging = scratchFolder() + QStringLiteral("/.staging");
    QDir(staging).removeRecursively();
    QDir().mkpath(staging);
    const auto dropStaging = [&] { QDir(staging).removeRecursively(); };
    if (!copySourceToOfflineDevice(staging)) {
        dropStaging();
        return false;
    }
    if (m_bCancel.load()) {
        qInfo() << "Operation canceled.";
        m_nErrorCode = Cancelled;
        dropStaging();
        return false;
    }
    // Decoding is done here on the worker thread, so the GUI thread merely assigns finished keys.
    // It reads the staged files and therefore has to run before the swap moves them.
    makeThumbs(staging);
    // Everything is unpacked and checked: the device takes the project's place on the
    // GUI thread, where the pages read it, in one call.
    QMetaObject::invokeMethod(this, [this, staging] { applyStagedProject(staging); }, Qt::QueuedConnection);
    // The queued call runs in the thread this object lives in, which is the one that created it
    // and not the one executing run(). True therefore means staged, not applied.
    return true;
}

namespace {

// Refills the existing device object instead of exchanging it, so pointers held elsewhere stay
// valid. It serves both the apply and the rollback, which passes the description saved beforehand.
void replaceModel(const std::shared_ptr<Model::Device>& device, const QJsonObject& model)
{
    // Each step takes the device's write lock itself (the lock does not allow a read
    // inside an outer write of the same thread).
    device->clearAll(true);
    device->clearMaterial();
    device->clearPreset();
    device->unserailize(model);
}

} // namespace

// Applies the staged files and the project model as one step with rollback. Files are swapped
// first, then the model is replaced and written; a failed write undoes both. Each way out clears
// the scratch folder.
void EngineerDocLoad::applyStagedProject(const QString& staging)
{
    const auto device = deviceInList(m_strDeviceIP);
    const auto fail = [this](int code, const char* message) {
        m_nErrorCode = code;
        qWarning() << message;
        clearScratch();
    };
    if (!device)
        return fail(DeviceMissing, "Load project: device is nullptr.");
    // The last chance to cancel; from here on the apply either completes or is rolled back.
    if (m_bCancel.load())
        return fail(Cancelled, "Load project: canceled.");
    // The saved description is what the rollback loads again, so it must be taken before the model
    // is touched.
    const QJsonObject before = device->serailize();
    // A failed swap has already undone its own moves, and the model is still unchanged, so failing
    // is enough.
    if (!swapDeviceFolders(staging, false))
        return fail(OfflineWriteFailed, "Load project: set device data failed.");
    replaceModel(device, m_pInputDevice->serailize());
    // The key of an empty picture stands in for materials that makeThumbs() had no entry for.
    const QString none = Model::Materail::storePicture(QImage());
    // Loading the description created new material objects, so the thumbnails are matched again by
    // kind and key number.
    for (const Model::weak_materail& material : device->getBKGs())
        if (material.data())
            material.data()->setThumbKey(m_thumbKeys.value({int(Model::Materail::BKG), material.data()->getKeyNo()}, none));
    for (const Model::weak_materail& material : device->getLogos())
        if (material.data())
            material.data()->setThumbKey(m_thumbKeys.value({int(Model::Materail::LOGO), material.data()->getKeyNo()}, none));
    // The restore has to come before fail(), which clears the scratch folder and with it the
    // device's previous folders.
    if (!m_disk.writeModel()) {
        qDebug() << "Fail to serailize model data.";
        replaceModel(device, before);
        swapDeviceFolders(staging, true);
        return fail(OfflineWriteFailed, "Load project: set device data failed.");
    }
    // Deletes the previous folders too; from here on the import is final.
    clearScratch();
    qDebug() << "Load project: end to load.";
}

bool EngineerDocLoad::copySourceToOfflineDevice(const QString& staging)
{
    // All three folders are made even if the package fills none of them, because the swap renames
    // each one and would fail on a missing one. An empty folder thus replaces the device's old
    // content.
    for (const char* folder : kResourceFolders)
        QDir().mkpath(staging + QLatin1Char('/') + QLatin1String(folder));
    for (const QString& name : ZipPackageHandle::getFileList(m_strFilePath)) {
        const ZipPackageHandle::Entry entry = ZipPackageHandle::classifyEntry(name);
        if (entry.kind == Kind::Folder || entry.kind == Kind::DeviceJson)
            continue;
        // Unknown entries are skipped with a warning here, while the online path refuses a stray
        // picture.
        if (entry.kind == Kind::StrayPicture || entry.kind == Kind::Other) {
            qWarning() << "Skipped entry:" << name;
            continue;
        }
        if (!entry.keyValid) {
            m_nErrorCode = BadGallery;
            qCritical() << "Entry key invalid:" << name;
            return false;
        }
        const QString target = staging + QLatin1Char('/') + canonicalName(entry);
        if (!ZipPackageHandle::isSafeEntryName(name)
            || ZipPackageHandle::extractFile(m_strFilePath, name, target).isEmpty()) {
            qDebug() << "Extract json file failed:" << m_strFilePath;
            m_nErrorCode = ExtractFailed;
            return false;
        }
        if (entry.kind != Kind::Preset) {
            // Only the header is read, so an oversized picture is refused without being decoded.
            const QSize size = QImageReader(target).size();
            if (!ZipPackageHandle::pictureSizeAllowed(size)) {
                m_nErrorCode = BadPicture;
                qCritical() << "File size error." << size.width() << " " << size.height();
                return false;
            }
        }
    }
    return true;
}

// Moves the device's resource folders into ".previous" under the staging folder and the staged
// ones into their place, or with back set reverses a completed swap. A forward call that fails
// undoes what it did and returns false.
bool EngineerDocLoad::swapDeviceFolders(const QString& staging, bool back)
{
    const QString folder = deviceFolder(m_strDeviceIP);
    const QString saved = staging + QStringLiteral("/.previous");
    const auto path = [](const QString& base, const char* name) { return base + QLatin1Char('/') + QLatin1String(name); };
    // Puts one folder back as it was: the staged one goes, the device's own returns.
    const auto restore = [&](const char* name) {
        // If the device had no such folder before, removing the staged one already restores the
        // old state.
        QDir(path(folder, name)).removeRecursively();
        if (QFileInfo::exists(path(saved, name)))
            QDir().rename(path(saved, name), path(folder, name));
    };
    // Restores the first count folders in reverse order: a failure at index 2 gives undo(2), which
    // puts back LOGO and then BKG.
    const auto undo = [&](int count) {
        for (int i = count - 1; i >= 0; --i)
            restore(kResourceFolders[i]);
        // rmdir() removes an empty folder only, so a device folder that has gained other files
        // stays.
        if (m_createdDeviceFolder)
            QDir().rmdir(folder);
    };
    const int folders = int(sizeof(kResourceFolders) / sizeof(kResourceFolders[0]));
    if (back) {
        undo(folders);
        return true;
    }
    // Noted before mkpath() creates the folder, and kept in a member because the rollback is a
    // separate, later call.
    m_createdDeviceFolder = !QFileInfo::exists(folder);
    QDir().mkpath(folder);
    QDir().mkpath(saved);
    for (int i = 0; i < folders; ++i) {
        const char* name = kResourceFolders[i];
        // When this move fails the folder at index i is unchanged, so undo(i) covers just the ones
        // before it.
        if (QFileInfo::exists(path(folder, name)) && !m_disk.rename(path(folder, name), path(saved, name))) {
            undo(i);
            return false;
        }
        if (!m_disk.rename(path(staging, name), path(folder, name))) {
            // Only this folder's own move is done: it goes back.
            if (QFileInfo::exists(path(saved, name)))
                QDir().rename(path(saved, name), path(folder, name));
            undo(i);
            return false;
        }
    }
    return true;
}

// Builds a thumbnail for each background and logo of the project from its staged file and keeps
// the store keys in m_thumbKeys, which the queued apply reads later.
void EngineerDocLoad::makeThumbs(const QString& staging)
{
    m_thumbKeys.clear();
    const auto thumbOf = [&](const QString& path) {
        QImage image;
        QImageReader reader(path);
        // The size is tested before decoding. A missing or refused file leaves the image null, and
        // that empty picture is what gets stored for the material.
        if (ZipPackageHandle::pictureSizeAllowed(reader.size()))
            image = reader.read().convertToFormat(QImage::Format_ARGB32);
        // The thumbnail a picture the device takes gets: a thin picture keeps a side of
        // one pixel instead of losing its thumbnail.
        const QSize size = image.isNull() ? image.size() : Tarvik::DeviceControler::thumbnailSize(image.size());
        // Covers small pictures that need no scaling as well as the null image, for which no
        // thumbnail size is computed.
        if (size == image.size())
            return image;
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    };
    for (const Model::weak_materail& material : m_pInputDevice->getBKGs())
        if (Model::Materail* m = material.data())
            m_thumbKeys.insert({int(Model::Materail::BKG), m->getKeyNo()},
                               Model::Materail::storePicture(
                                   thumbOf(staging + QStringLiteral("/BKG/BKG_%1.png").arg(m->getKeyNo()))));
    for (const Model::weak_materail& material : m_pInputDevice->getLogos())
        if (Model::Materail* m = material.data())
            m_thumbKeys.insert({int(Model::Materail::LOGO), m->getKeyNo()},
                               Model::Materail::storePicture(
                                   thumbOf(staging + QStringLiteral("/LOGO/LOGO_%1.png").arg(m->getKeyNo()))));
}

} // namespace Internal
} // namespace Harrowk
