/*
 * Saves the media server registry as JSON under the user's resource folder and loads it back. The
 * worker thread saves on start, then after each request or interval, and once more when stopped.
 * One mutex guards the path, interval, counters and request flag; a second one keeps loading and
 * saving apart on the file.
 */
#include <oskan/mediadatastorage.h>

#include <oskan/mediaserverlist.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMutexLocker>
#include <QSaveFile>

#include <mutex>

namespace Oskan {

namespace {
const char* const FileName = "/mediaSeverInfo.json";
}

std::shared_ptr<MediadataStorage> MediadataStorage::instance()
{
    static std::once_flag once;
    static std::shared_ptr<MediadataStorage> storage;
    std::call_once(once, [] { storage.reset(new MediadataStorage); });
    return storage;
}

MediadataStorage::MediadataStorage()
{
    setObjectName(QStringLiteral("MediadataStorage"));
}

MediadataStorage::~MediadataStorage()
{
    // The thread uses the members of this object, so it has to end before they are destroyed.
    stop();
}

void MediadataStorage::setUserResourcePath(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    m_resourcePath = path;
}

QString MediadataStorage::userResourcePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_resourcePath;
}

void MediadataStorage::setSaveInterval(int ms)
{
    QMutexLocker lock(&m_mutex);
    m_interval = ms;
}

int MediadataStorage::saveStartCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_saveStarts;
}

int MediadataStorage::saveCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_saves;
}

QString MediadataStorage::getMediaServerJsonPath()
{
    const QString root = userResourcePath();
    // Without a root the empty result makes both loading and saving return early.
    if (root.isEmpty())
        return QString();
    const QString path = QStringLiteral("%1/%2").arg(root, QStringLiteral("Peripheral"));
    QDir dir(path);
    if (!dir.exists()) {
        if (dir.mkpath(path)) {
            qDebug() << "mkpath dmppath ok!" << path;
        } else {
            qDebug() << "mkpath dmppath error ,please check it!" << path;
            return QString();
        }
    }
    return path;
}

void MediadataStorage::saveMediaInfoToDevice()
{
    const QString folder = getMediaServerJsonPath();
    if (folder.isEmpty())
        return;
    {
        QMutexLocker lock(&m_mutex);
        // Counts attempts, while m_saves counts only committed files, so a failed write shows as a
        // difference.
        ++m_saveStarts;
    }
    const QJsonDocument document(MediaServerList::instance()->toJson());
    QMutexLocker fileLock(&m_fileMutex);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves the earlier list intact.
    QSaveFile file(folder + QLatin1String(FileName));
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "File open error";
        return;
    }
    file.write(document.toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        qWarning() << "MediadataStorage could not write" << file.fileName() << file.errorString();
        return;
    }
    QMutexLocker lock(&m_mutex);
    ++m_saves;
}

bool MediadataStorage::loadMediaInfoFromDevice()
{
    const QString folder = getMediaServerJsonPath();
    if (folder.isEmpty())
        return false;
    const QString path = folder + QLatin1String(FileName);
    QByteArray bytes;
    {
        QMutexLocker fileLock(&m_fileMutex);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        bytes = file.readAll();
    }
    // The text ends at the first zero byte, as bytes after it would make the parser fail.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const bool readable = error.error == QJsonParseError::NoError && document.isObject()
                          && document.object().value(QStringLiteral("serverList")).isArray();
    if (!readable) {
        // Keep what the user had: the registry stays, the file goes aside, so the next
        // save does not overwrite the only copy (a list of another layout included).
        const QString aside = path + QStringLiteral(".invalid");
        QMutexLocker fileLock(&m_fileMutex);
        // QFile::rename() does not overwrite, so an older copy has to go first and only the latest
        // is kept.
        QFile::remove(aside);
        QFile::rename(path, aside);
        qWarning() << "MediadataStorage: the server list is no JSON object with a \"serverList\" array ("
                   << error.errorString() << "), kept as" << aside;
        return false;
    }
    MediaServerList::instance()->fromJson(document.object());
    return true;
}

void MediadataStorage::requestSave()
{
    QMutexLocker lock(&m_mutex);
    // A wake alone would be lost while the worker is writing; the flag makes run() skip its wait
    // and save again.
    m_savePending = true;
    m_wait.wakeAll();
}

void MediadataStorage::run()
{
    qInfo() << "MediadataStorage start storage";
    QMutexLocker lock(&m_mutex);
    while (!m_stop) {
        // Cleared before the save, so that a request arriving during the write is still seen after
        // it.
        m_savePending = false;
        // Saving locks the same mutex itself, and requestSave() should not have to wait for the
        // disk.
        lock.unlock();
        saveMediaInfoToDevice();
        lock.relock();
        if (!m_savePending && !m_stop)
            m_wait.wait(&m_mutex, m_interval);
    }
    lock.unlock();
    // Changes made just before the stop are kept too.
    saveMediaInfoToDevice();
    qInfo() << "MediadataStorage stop storage";
}

} // namespace Oskan
