#pragma once

#include "qtlockedfile_global.h"

#include <QFile>

namespace SharedTools {

// A QFile with an advisory lock on the whole file.
//
// The lock belongs to this object's open file (not to the process): two QtLockedFile
// objects on the same path exclude each other inside one process as well as between
// processes, and closing some other descriptor of the file does not drop the lock.
// A read lock needs the file open for reading, a write lock open for writing.
// Closing or destroying the object releases its lock.
class QTLOCKEDFILE_EXPORT QtLockedFile : public QFile
{
public:
    enum LockMode { NoLock = 0, ReadLock, WriteLock };

    QtLockedFile();
    explicit QtLockedFile(const QString &name);
    ~QtLockedFile() override;

    // Takes the lock, or changes a held lock to the other mode. With block false it
    // returns false at once when another holder conflicts; the lock held before stays.
    bool lock(LockMode mode, bool block = true);
    bool unlock();
    bool isLocked() const;
    LockMode lockMode() const;

    void close() override;

private:
    LockMode m_lockMode = NoLock;
};

} // namespace SharedTools
