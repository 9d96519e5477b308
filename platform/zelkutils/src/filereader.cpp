/*
 * Loads a whole file or Qt resource at once. A failed open warns once per path and returns an
 * empty array, just as an empty file does.
 */
#include <zelkutils/filereader.h>
#include <zelkutils/softassert.h>

#include <QFile>

namespace Zelk {
namespace Utils {

QByteArray FileReader::fetchQrc(const QString& resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        writeAssertLocation(QStringLiteral("fetchQrc: %1 not found").arg(resourcePath).toUtf8().constData());
        return QByteArray();
    }
    return file.readAll();
}

} // namespace Utils
} // namespace Zelk
