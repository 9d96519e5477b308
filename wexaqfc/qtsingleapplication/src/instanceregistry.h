#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace SharedTools {
namespace Internal {

// The list of running instances of one application id, kept in a file under a write
// lock. Every access prunes the entries of processes that are gone (or whose process id
// was reused by a newer process), so a crashed instance drops out on the next look.
// The file is removed when its last entry goes.
class InstanceRegistry
{
public:
    // Called under the lock with the live process ids in registration order (to edit)
    // and the ids just pruned (whose leftovers the caller may clean up).
    using Editor = std::function<void(QList<qint64> &live, const QList<qint64> &pruned)>;

    explicit InstanceRegistry(const QString &filePath);

    bool edit(const Editor &editor) const;
    // Live process ids in registration order; empty when the file cannot be read.
    QList<qint64> liveInstances() const;

    // Start time of a process in clock ticks since boot, 0 when unknown.
    static quint64 processStartTime(qint64 pid);
    // Whether the process runs (not a zombie) and, when startTime is not 0, is the same
    // process that was registered.
    static bool isProcessAlive(qint64 pid, quint64 startTime);

private:
    QString m_filePath;
};

} // namespace Internal
} // namespace SharedTools
