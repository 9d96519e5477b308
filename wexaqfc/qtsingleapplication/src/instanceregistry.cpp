#include "instanceregistry.h"

#include <qtlockedfile/qtlockedfile.h>

#include <QDebug>
#include <QFile>

#include <algorithm>
#include <signal.h>
#include <sys/stat.h>

namespace SharedTools {
namespace Internal {

namespace {

struct Entry
{
    qint64 pid = 0;
    quint64 startTime = 0;
};

// One line per instance: "<pid> <start time>". Lines that do not parse are dropped.
QList<Entry> parseEntries(const QByteArray &data)
{
    QList<Entry> entries;
    const QList<QByteArray> lines = data.split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool ok = false;
        Entry entry;
        entry.pid = fields.value(0).toLongLong(&ok);
        if (!ok || entry.pid <= 0)
            continue;
        if (fields.size() > 1) {
            entry.startTime = fields.at(1).toULongLong(&ok);
            if (!ok)
                continue;
        }
        entries.append(entry);
    }
    return entries;
}

QByteArray formatEntries(const QList<Entry> &entries)
{
    QByteArray data;
    for (const Entry &entry : entries)
        data += QByteArray::number(entry.pid) + ' ' + QByteArray::number(entry.startTime) + '\n';
    return data;
}

bool sameFile(int fd, const QString &path)
{
    struct stat opened;
    struct stat named;
    if (::fstat(fd, &opened) != 0 || ::stat(QFile::encodeName(path).constData(), &named) != 0)
        return false;
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Opens the file and takes the write lock. Another process may remove the file (its
// last entry gone) between our open and our lock, so the lock counts only when the path
// still names the file we locked.
bool openLocked(QtLockedFile &file)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (!file.open(QIODevice::ReadWrite)) {
            qWarning("Cannot open the instance list %s: %s", qPrintable(file.fileName()),
                     qPrintable(file.errorString()));
            return false;
        }
        if (!file.lock(QtLockedFile::WriteLock, true)) {
            file.close();
            return false;
        }
        if (sameFile(file.handle(), file.fileName())) {
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            return true;
        }
        file.close();
    }
    qWarning("Cannot lock the instance list %s", qPrintable(file.fileName()));
    return false;
}

struct ProcessStat
{
    char state = 0;
    quint64 startTime = 0;
};

bool readProcessStat(qint64 pid, ProcessStat *stat)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    // The command name in parentheses may hold blanks; the fields after it are plain.
    const int nameEnd = data.lastIndexOf(')');
    if (nameEnd < 0)
        return false;
    const QList<QByteArray> fields = data.mid(nameEnd + 1).simplified().split(' ');
    // fields[0] is the state (field 3 of the record), the start time is field 22.
    stat->state = fields.value(0).isEmpty() ? 0 : fields.at(0).at(0);
    stat->startTime = fields.value(19).toULongLong();
    return true;
}

} // namespace

InstanceRegistry::InstanceRegistry(const QString &filePath)
    : m_filePath(filePath)
{
}

bool InstanceRegistry::edit(const Editor &editor) const
{
    QtLockedFile file(m_filePath);
    if (!openLocked(file))
        return false;

    const QByteArray before = file.readAll();
    QList<Entry> entries;
    QList<qint64> live;
    QList<qint64> pruned;
    for (const Entry &entry : parseEntries(before)) {
        if (live.contains(entry.pid))
            continue;
        if (isProcessAlive(entry.pid, entry.startTime)) {
            entries.append(entry);
            live.append(entry.pid);
        } else {
            pruned.append(entry.pid);
        }
    }

    if (editor)
        editor(live, pruned);

    QList<Entry> after;
    for (qint64 pid : qAsConst(live)) {
        auto known = std::find_if(entries.cbegin(), entries.cend(),
                                  [pid](const Entry &entry) { return entry.pid == pid; });
        after.append(known != entries.cend() ? *known : Entry{pid, processStartTime(pid)});
    }

    const QByteArray data = formatEntries(after);
    bool ok = true;
    if (after.isEmpty()) {
        // Removed while locked: a process that opened the old file sees the path gone
        // once it gets the lock and opens the path again.
        QFile::remove(m_filePath);
    } else if (data != before) {
        ok = file.seek(0) && file.resize(0) && file.write(data) == data.size() && file.flush();
        if (!ok)
            qWarning("Cannot write the instance list %s: %s", qPrintable(m_filePath),
                     qPrintable(file.errorString()));
    }
    file.unlock();
    return ok;
}

QList<qint64> InstanceRegistry::liveInstances() const
{
    QList<qint64> result;
    edit([&result](QList<qint64> &live, const QList<qint64> &) {
        result = live;
    });
    return result;
}

quint64 InstanceRegistry::processStartTime(qint64 pid)
{
    ProcessStat stat;
    return readProcessStat(pid, &stat) ? stat.startTime : 0;
}

bool InstanceRegistry::isProcessAlive(qint64 pid, quint64 startTime)
{
    if (pid <= 0)
        return false;
    // EPERM means the id now belongs to another user's process: not one of ours.
    if (::kill(static_cast<pid_t>(pid), 0) != 0)
        return false;
    ProcessStat stat;
    if (!readProcessStat(pid, &stat))
        return true;
    if (stat.state == 'Z' || stat.state == 'X')
        return false;
    return startTime == 0 || stat.startTime == startTime;
}

} // namespace Internal
} // namespace SharedTools
