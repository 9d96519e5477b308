#pragma once
// Watches the USB disks mounted on this machine and reports them as (name, path) pairs.
// On Linux a disk is a mount point under /media/$USER, /run/media/$USER or /mnt whose
// block device is removable or sits on USB. It looks again every 2 s and emits
// signalUDiskChanged once after construction and after every change.

#include <korvoutils/korvoutils_global.h>

#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>

#include <functional>

class QTimer;

namespace Korvo {
namespace Utils {

class KORVOUTILS_EXPORT UDiskWatcher : public QObject
{
    Q_OBJECT
public:
    using Disk = QPair<QString, QString>;

    explicit UDiskWatcher(QObject* parent = nullptr);

    // Looks again now; emits signalUDiskChanged.
    void refreshUDisk();
    void udiskPorts(QList<Disk>& out) const;

    // Test seam: these folders are the disks (in this order), instead of the mounts.
    void setRoots(const QStringList& roots);

    // The disks among the lines of a mounts table (the format of /proc/self/mounts) whose
    // mount point lies under one of the search folders and whose device passes the test.
    static QList<Disk> disksFromMounts(const QString& mountsTable, const QStringList& searchFolders,
                                       const std::function<bool(const QString& device)>& isRemovable);
    // Whether /sys/block says the device (e.g. "/dev/sdb1") is removable or on USB.
    static bool isRemovableDevice(const QString& device);

signals:
    void signalUDiskChanged();

private:
    QList<Disk> scan() const;
    void poll();

    QTimer* m_timer;
    QList<Disk> m_disks;
    QStringList m_roots;
    bool m_fixedRoots = false;
};

} // namespace Utils
} // namespace Korvo
