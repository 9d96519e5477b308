/*
 * Remembers each warning text under a mutex and prints only new ones. The lock is released before
 * qWarning, so a message handler that asserts itself does not deadlock.
 */
#include <zelkutils/softassert.h>

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QtDebug>

namespace Zelk {
namespace Utils {

void writeAssertLocation(const char* msg)
{
    static QMutex mutex;
    static QSet<QByteArray> written;
    const QByteArray text(msg ? msg : "");
    {
        QMutexLocker lock(&mutex);
        if (written.contains(text))
            return;
        written.insert(text);
    }
    qWarning("SOFT ASSERT: %s", text.constData());
}

} // namespace Utils
} // namespace Zelk
