#include "qtlockedfile/qtlockedfile.h"

#include <QDebug>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>

namespace SharedTools {

namespace {

// Open-file-description locks (fcntl) where the kernel has them, flock otherwise: both
// tie the lock to the open file, unlike classic fcntl record locks, which are per process
// and vanish when any descriptor of the file is closed.
int applyLock(int fd, QtLockedFile::LockMode mode, bool block)
{
    int result = -1;
#ifdef F_OFD_SETLK
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_whence = SEEK_SET;
    fl.l_type = mode == QtLockedFile::ReadLock ? F_RDLCK
              : mode == QtLockedFile::WriteLock ? F_WRLCK : F_UNLCK;
    do {
        result = ::fcntl(fd, block ? F_OFD_SETLKW : F_OFD_SETLK, &fl);
    } while (result == -1 && errno == EINTR);
    if (result == 0 || errno != EINVAL)
        return result;
#endif
    const int operation = mode == QtLockedFile::ReadLock ? LOCK_SH
                        : mode == QtLockedFile::WriteLock ? LOCK_EX : LOCK_UN;
    do {
        result = ::flock(fd, operation | (block ? 0 : LOCK_NB));
    } while (result == -1 && errno == EINTR);
    return result;
}

bool isConflict(int error)
{
    return error == EAGAIN || error == EACCES || error == EWOULDBLOCK;
}

} // namespace

QtLockedFile::QtLockedFile() = default;

QtLockedFile::QtLockedFile(const QString &name)
    : QFile(name)
{
}

QtLockedFile::~QtLockedFile()
{
    if (isLocked())
        unlock();
}

bool QtLockedFile::lock(LockMode mode, bool block)
{
    if (!isOpen()) {
        qWarning("QtLockedFile::lock(): file is not opened");
        return false;
    }
    if (mode == NoLock)
        return unlock();
    if (mode == m_lockMode)
        return true;
    if (applyLock(handle(), mode, block) != 0) {
        if (!isConflict(errno))
            qWarning("QtLockedFile::lock(): %s: %s", qPrintable(fileName()), std::strerror(errno));
        return false;
    }
    m_lockMode = mode;
    return true;
}

bool QtLockedFile::unlock()
{
    if (!isLocked())
        return true;
    if (!isOpen()) {
        m_lockMode = NoLock;
        return true;
    }
    if (applyLock(handle(), NoLock, false) != 0) {
        qWarning("QtLockedFile::unlock(): %s: %s", qPrintable(fileName()), std::strerror(errno));
        return false;
    }
    m_lockMode = NoLock;
    return true;
}

bool QtLockedFile::isLocked() const
{
    return m_lockMode != NoLock;
}

QtLockedFile::LockMode QtLockedFile::lockMode() const
{
    return m_lockMode;
}

void QtLockedFile::close()
{
    // Closing the descriptor releases the lock with it.
    m_lockMode = NoLock;
    QFile::close();
}

} // namespace SharedTools
