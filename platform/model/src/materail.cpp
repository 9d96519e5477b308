/*
 * Keeps a thumbnail and an image as keys to PNG files on disk instead of holding the pixels.
 * storePicture() names each file by the SHA-1 of its encoded bytes, so equal bytes share one file,
 * and the setters store the key it returns. The keys are guarded by a mutex that is released
 * before a change is signalled.
 */
#include <model/materail.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QMutexLocker>
#include <QSaveFile>

namespace Model {

const char* const Materail::kInvalidPicture = "Invalid picture";

Materail::Materail(QObject* parent) : QObject(parent) {}

Materail::~Materail() = default;

void Materail::setName(const QString& name)
{
    change(m_name, name);
}

QString Materail::storeFolder()
{
    const QString home = QDir::homePath();
    const QString folder = home + QStringLiteral("/.images");
    // mkpath() also succeeds if the folder exists already; when it cannot be made, pictures go
    // straight into the home folder.
    return QDir().mkpath(folder) ? folder : home;
}

QString Materail::storePicture(const QImage& image)
{
    if (image.isNull())
        return QString::fromLatin1(kInvalidPicture);
    // Encoding goes to memory first because the file name depends on the finished bytes.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(image))
        return QString::fromLatin1(kInvalidPicture);
    const QString key = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    const QString path = storeFolder() + QLatin1Char('/') + key;
    const QFileInfo existing(path);
    // An empty file under this name does not count as stored and is written again.
    if (existing.isFile() && existing.size() > 0)
        return key;
    // QSaveFile puts the data in place at commit(), so a failed write leaves no partial picture
    // under the key.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QString::fromLatin1(kInvalidPicture);
    return key;
}

void Materail::setThumb(const QImage& image)
{
    setThumbKey(storePicture(image));
}

void Materail::setImage(const QImage& image)
{
    setImageKey(storePicture(image));
    // Cleared after the key is set, and also when storing failed and the key is kInvalidPicture.
    m_handling.store(false);
}

QString Materail::thumbKey() const
{
    QMutexLocker lock(&m_keyMutex);
    return m_thumbKey;
}

QString Materail::imageKey() const
{
    QMutexLocker lock(&m_keyMutex);
    return m_imageKey;
}

void Materail::setThumbKey(const QString& key)
{
    {
        // The inner block frees the mutex before the signal, so a directly connected slot can read
        // the keys.
        QMutexLocker lock(&m_keyMutex);
        if (m_thumbKey == key)
            return;
        m_thumbKey = key;
    }
    emit signal_ModelChanged();
}

void Materail::setImageKey(const QString& key)
{
    {
        QMutexLocker lock(&m_keyMutex);
        if (m_imageKey == key)
            return;
        m_imageKey = key;
    }
    emit signal_ModelChanged();
}

} // namespace Model
