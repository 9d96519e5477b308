/*
 * Finds mounted removable disks by reading the mounts table and asking sysfs about each candidate
 * device. A timer drives poll, which stores and announces a new list only if it differs from
 * m_disks, while refreshUDisk announces in any case. udiskPorts returns the list from the last
 * look and does not scan. The timer and the first look both need a running event loop.
 */
#include <korvoutils/udiskwatcher.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

namespace Korvo {
namespace Utils {

namespace {

// /proc/self/mounts writes blanks, tabs, newlines and backslashes as octal escapes.
QString unescapeMountField(const QString& field)
{
    QString out;
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == QLatin1Char('\\') && i + 3 < field.size()) {
            bool ok = false;
            // Three octal digits make one character: \040 is 32, a blank, so My\040Disk becomes My
            // Disk. A backslash without a valid number after it is copied as it stands.
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += QChar(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

QStringList defaultSearchFolders()
{
    const QString user = qEnvironmentVariable("USER");
    QStringList folders;
    // An unset user name is left out, as it would yield the bare folder "/media/".
    if (!user.isEmpty())
        folders << QStringLiteral("/media/") + user << QStringLiteral("/run/media/") + user;
    folders << QStringLiteral("/media") << QStringLiteral("/mnt");
    return folders;
}

bool liesUnder(const QString& path, const QString& folder)
{
    // The added slash keeps /media2/x from counting as under /media; the folder itself does not
    // count either.
    return path.startsWith(folder + QLatin1Char('/')) && path.size() > folder.size() + 1;
}

} // namespace

UDiskWatcher::UDiskWatcher(QObject* parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setInterval(2000);
    connect(m_timer, &QTimer::timeout, this, &UDiskWatcher::poll);
    m_timer->start();
    // Delayed until control is back in the event loop, so the creator can connect to the signal or
    // call setRoots first.
    QTimer::singleShot(0, this, &UDiskWatcher::refreshUDisk);
}

void UDiskWatcher::setRoots(const QStringList& roots)
{
    m_roots = roots;
    // A flag of its own, so that an empty list means no disks and not a return to the mounts
    // table.
    m_fixedRoots = true;
}

void UDiskWatcher::refreshUDisk()
{
    m_disks = scan();
    emit signalUDiskChanged();
}

void UDiskWatcher::poll()
{
    const QList<Disk> now = scan();
    // The comparison includes the order, so the same disks in another order count as a change.
    if (now == m_disks)
        return;
    m_disks = now;
    emit signalUDiskChanged();
}

void UDiskWatcher::udiskPorts(QList<Disk>& out) const
{
    out = m_disks;
}

QList<UDiskWatcher::Disk> UDiskWatcher::scan() const
{
    if (m_fixedRoots) {
        QList<Disk> disks;
        for (const QString& root : m_roots) {
            const QFileInfo info(root);
            if (info.isDir())
                disks.append({info.fileName(), QDir::cleanPath(info.absoluteFilePath())});
        }
        return disks;
    }
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly))
        return {};
    return disksFromMounts(QString::fromUtf8(mounts.readAll()), defaultSearchFolders(), &isRemovableDevice);
}

QList<UDiskWatcher::Disk> UDiskWatcher::disksFromMounts(const QString& mountsTable, const QStringList& searchFolders,
                                                          const std::function<bool(const QString&)>& isRemovable)
{
    QList<Disk> disks;
    QStringList seen;
    const QStringList lines = mountsTable.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // Fields are split before they are unescaped; the other way round, a blank in a folder
        // name would cut the mount point short.
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 2)
            continue;
        const QString device = unescapeMountField(fields[0]);
        const QString mountPoint = QDir::cleanPath(unescapeMountField(fields[1]));
        bool under = false;
        for (const QString& folder : searchFolders)
            under = under || liesUnder(mountPoint, QDir::cleanPath(folder));
        // When a mount point occurs more than once, the first accepted line wins.
        if (!under || seen.contains(mountPoint) || !device.startsWith(QLatin1String("/dev/")))
            continue;
        // Asked last, because the usual test reads sysfs; an empty function accepts every device.
        if (isRemovable && !isRemovable(device))
            continue;
        seen << mountPoint;
        disks.append({QFileInfo(mountPoint).fileName(), mountPoint});
    }
    return disks;
}

bool UDiskWatcher::isRemovableDevice(const QString& device)
{
    // "/dev/sdb1" -> the partition's entry under /sys/class/block, whose parent is the disk.
    const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
    if (name.isEmpty())
        return false;
    QFileInfo entry(QStringLiteral("/sys/class/block/") + name);
    QString disk = entry.canonicalFilePath();
    if (disk.isEmpty())
        return false;
    // Only a partition's entry has this file. The removable flag belongs to the whole disk, so the
    // path goes up one level, from .../sdb/sdb1 to .../sdb.
    if (QFileInfo::exists(disk + QStringLiteral("/partition")))
        disk = QFileInfo(disk).path();
    // Many USB hard disks report 0 as removable, so a USB controller in the device path is enough.
    if (disk.contains(QLatin1String("/usb")))
        return true;
    QFile removable(disk + QStringLiteral("/removable"));
    if (!removable.open(QIODevice::ReadOnly))
        return false;
    return removable.readAll().trimmed() == "1";
}

} // namespace Utils
} // namespace Korvo
