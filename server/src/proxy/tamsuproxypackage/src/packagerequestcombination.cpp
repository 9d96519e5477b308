/*
 * Groups several packages under one device key, timeout and serial number. Members enter the list
 * either through appendPackage or by decoding a combined text with unCombinationPackageRequest.
 * makeCombinationPackageRequest then checks whether the whole group can be sent; it changes no
 * member, builds no bytes and stops at the first member that fails. The list holds bare pointers,
 * so the members must outlive their use through this object.
 */
#include <tamsuproxypackage/packagerequestcombination.h>

#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestreadfile.h>
#include <tamsuproxypackage/packagerequestwritedata.h>
#include <tamsuproxypackage/packagerequestwritefile.h>

#include <QDebug>
#include <QFileInfo>

#include <exception>

PackageRequestCombination::PackageRequestCombination() = default;

PackageRequestCombination::PackageRequestCombination(int timeout, const QString &deviceKey)
    : m_strDeviceKey(deviceKey), m_nTimeout(timeout)
{
    // This constructor draws a new serial number; copying takes over the one of the source.
    setSerialNum(PackageBase::makeSerialNum());
}

// A QObject cannot be copied, so the base starts fresh without a parent. The list copy duplicates
// pointers only, and both combinations then refer to the same members.
PackageRequestCombination::PackageRequestCombination(const PackageRequestCombination &other)
    : QObject(nullptr),
      m_packageList(other.m_packageList),
      m_strDeviceKey(other.m_strDeviceKey),
      m_nTimeout(other.m_nTimeout),
      m_nSerialNum(other.m_nSerialNum)
{
}

// The QObject part, with its parent and connections, stays as it was.
PackageRequestCombination &
PackageRequestCombination::operator=(const PackageRequestCombination &other)
{
    m_packageList = other.m_packageList;
    m_strDeviceKey = other.m_strDeviceKey;
    m_nTimeout = other.m_nTimeout;
    m_nSerialNum = other.m_nSerialNum;
    return *this;
}

// The members belong to whoever made them.
PackageRequestCombination::~PackageRequestCombination() = default;

std::list<PackageBase *> PackageRequestCombination::packageList() const { return m_packageList; }

void PackageRequestCombination::appendPackage(PackageBase *package)
{
    // Null is dropped here because the check loop dereferences each member without testing it.
    if (package)
        m_packageList.push_back(package);
}

QString PackageRequestCombination::getDeviceKey() const { return m_strDeviceKey; }
int PackageRequestCombination::getTimeout() const { return m_nTimeout; }
quint64 PackageRequestCombination::getSerialNum() const { return m_nSerialNum; }
void PackageRequestCombination::setSerialNum(quint64 serialNum) { m_nSerialNum = serialNum; }

static bool writeFileMemberSendable(PackageBase *member)
{
    try {
        // A pointer cast gives null instead of throwing when the member is another type, and that
        // case ends in the empty path branch below.
        auto *file = dynamic_cast<PackageRequestWriteFile *>(member);
        const QString path = file ? file->fileNameWithPath() : QString();
        if (path.isEmpty()) {
            qWarning() << " write file path is empty .";
            return false;
        }
        if (!QFileInfo::exists(path)) {
            qWarning() << " file is not exist .";
            return false;
        }
        const QFileInfo info(path);
        // Directories and zero-length files are refused, since a file write needs content.
        if (!info.isFile() || info.size() == 0) {
            qWarning() << " fileInfo is empty .";
            return false;
        }
    } catch (const std::exception &) {
        qWarning() << "convert to PackageRequestWriteFile* failed .";
        return false;
    }
    return true;
}

bool PackageRequestCombination::makeCombinationPackageRequest()
{
    if (m_packageList.empty()) {
        qWarning() << "CMBPACKAGES size is 0.";
        return false;
    }
    for (PackageBase *member : m_packageList) {
        // A read must ask for at least one byte whatever its kind, whereas a data write of length
        // 0 passes.
        if (member->getReadWriteCode() == BexEnum::ReadWriteCode::read) {
            if (member->getDataLength() <= 0)
                return false;
        } else if (member->getReadWriteCode() == BexEnum::ReadWriteCode::write) {
            switch (member->getClientPackageType()) {
            case BexEnum::ClientPackageType::data:
                if (member->getDataLength() < 0) {
                    qWarning() << " write data length is less than 0 .";
                    return false;
                }
                break;
            case BexEnum::ClientPackageType::file:
                if (!writeFileMemberSendable(member))
                    return false;
                break;
            // Other kinds of write, such as memData, are accepted without a check.
            default:
                break;
            }
        }
    }
    return true;
}

// Decodes items joined by "|", each a kind and a package text joined by "^", as in
// "ReadData^...|writeFile^...". Kinds are matched with exact case. When an unknown or unsupported
// kind ends the decoding with false, the members decoded before it stay in the list.
bool PackageRequestCombination::unCombinationPackageRequest(const QString &text)
{
    m_packageList.clear();
    const QStringList items = text.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    for (const QString &item : items) {
        const QStringList parts = item.split(QLatin1Char('^'), Qt::KeepEmptyParts);
        // An item without exactly one "^" ends the decoding and still reports success. Empty text
        // splits into one empty item, so it gives an empty list and true.
        if (parts.size() != 2)
            return true;
        const QString &kind = parts.at(0);
        PackageBase *member = nullptr;
        if (kind == QLatin1String("writeData")) {
            member = new PackageRequestWriteData;
        } else if (kind == QLatin1String("writeFile")) {
            member = new PackageRequestWriteFile;
        } else if (kind == QLatin1String("ReadData")) {
            member = new PackageRequestReadData;
        } else if (kind == QLatin1String("ReadFile")) {
            member = new PackageRequestReadFile;
        } else if (kind == QLatin1String("writeMemData")) {
            qWarning() << "writeMemData is not support !!!";
            return false;
        } else if (kind == QLatin1String("ReadMemData")) {
            qWarning() << "ReadMemData is not support !!!";
            return false;
        } else {
            qWarning() << "Error package type of CMBPackages.";
            return false;
        }
        // A member whose text does not decode keeps its defaults.
        member->unPackageRequest(parts.at(1));
        m_packageList.push_back(member);
    }
    return true;
}
