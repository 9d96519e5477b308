/*
 * Encodes pictures as PNG, names each file by the SHA-1 of that encoding and hands a picture back
 * only while its bytes still hash to the name. Both store() overloads end in storeEncoded(), which
 * reuses an intact file or writes a new one. The shared object comes from instance(), and its
 * constructor settles m_path, on which the file operations depend. The two convert functions leave
 * the folder alone and move raw pixels in chunks addressed by byte offset.
 */
#include <orvane/orvaner.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include <mutex>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// An empty array means the encoding failed; storeEncoded() tests for it.
QByteArray encodePng(const QPixmap& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        return QByteArray();
    return bytes;
}

// The digest has 20 bytes and toHex() gives two lower-case digits for each, hence the 40
// characters that isValidKey() demands.
QString sha1Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

const char kInvalidPicture[] = "Invalid picture";

} // namespace

const char* const Orvaner::dirName = ".images";
const char* const Orvaner::format = "PNG";
Orvaner* Orvaner::m_instance = nullptr;

Orvaner* Orvaner::instance()
{
    // The lock covers the test and the creation together, so two threads that arrive first still
    // share one object.
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);
    if (!m_instance)
        m_instance = new Orvaner;
    return m_instance;
}

Orvaner::Orvaner()
{
    initStoragePath();
}

Orvaner::~Orvaner() = default;

// m_path starts as the home folder and moves to the subfolder only once that exists and can be
// entered. If either step fails, it stays at the home folder.
void Orvaner::initStoragePath()
{
    QDir home = QDir::home();
    m_path = home.absolutePath();
    if (!home.exists(QString::fromLatin1(dirName)) && !home.mkdir(QString::fromLatin1(dirName)))
        return;
    if (!home.cd(QString::fromLatin1(dirName)))
        return;
    m_path = home.absolutePath();
#ifdef Q_OS_WIN
    // A leading dot does not hide a folder on Windows, so the attribute does it. The temporary
    // string lives until the call returns, which keeps the utf16() pointer valid.
    SetFileAttributesW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(m_path).utf16()), FILE_ATTRIBUTE_HIDDEN);
#endif
}

bool Orvaner::isValidKey(const QString& key)
{
    if (key.size() != 40)
        return false;
    for (const QChar c : key)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

QString Orvaner::makeHashCode(const QPixmap& picture)
{
    return sha1Hex(encodePng(picture));
}

bool Orvaner::checkKeyExsits(const QString& key)
{
    const QFileInfo info(m_path + QLatin1Char('/') + key);
    return info.isFile() && info.size() > 0;
}

bool Orvaner::checkHashCode(const QString& key)
{
    QFile file(m_path + QLatin1Char('/') + key);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return sha1Hex(file.readAll()) == key;
}

// Writes through a temporary file renamed into place, so a reader or a second writer
// of the same picture never sees a half-written file.
QString Orvaner::storeEncoded(const QByteArray& png)
{
    if (png.isEmpty())
        return QString::fromLatin1(kInvalidPicture);
    const QString key = sha1Hex(png);
    const QString target = m_path + QLatin1Char('/') + key;
    qDebug().noquote() << target;
    // A file whose content no longer matches its name is not reused: it falls through and is
    // replaced.
    if (checkKeyExsits(key) && checkHashCode(key))
        return key;
    QSaveFile file(target);
    // A short write counts as a failure. Without a successful commit() the target keeps whatever
    // it held before.
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit()) {
        if (checkKeyExsits(key) && checkHashCode(key))
            return key; // another writer stored the same picture meanwhile
        qDebug().noquote() << "unable to save file " + key;
        return QString::fromLatin1(kInvalidPicture);
    }
    return key;
}

QString Orvaner::store(const QPixmap& picture)
{
    if (picture.isNull())
        return QString::fromLatin1(kInvalidPicture);
    return storeEncoded(encodePng(picture));
}

// The picture is decoded and encoded anew, so its key comes from the PNG encoding and not from the
// bytes of the source file.
QString Orvaner::store(const QString& filePath)
{
    QImageReader reader(filePath);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return QString();
    return store(QPixmap::fromImage(image));
}

QPixmap Orvaner::load(const QString& key, QImage::Format imageFormat)
{
    if (key.isEmpty())
        return QPixmap();
    if (!isValidKey(key)) {
        qDebug().noquote() << key + " is not a picture key.";
        return QPixmap();
    }
    const QString path = m_path + QLatin1Char('/') + key;
    if (!QFileInfo(path).isFile())
        return QPixmap();
    // One read serves both the checksum and the decoding.
    QFile file(path);
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!file.isOpen() || sha1Hex(bytes) != key) {
        qDebug().noquote() << key + " checksum is incorrect.";
        return QPixmap();
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return QPixmap();
    return QPixmap::fromImage(image.convertToFormat(imageFormat));
}

bool Orvaner::remove(const QString& key)
{
    if (!isValidKey(key) || !QFileInfo(m_path + QLatin1Char('/') + key).isFile()) {
        qDebug().noquote() << key + " file not exsits.";
        return false;
    }
    return QFile::remove(m_path + QLatin1Char('/') + key);
}

QString Orvaner::getPath() const
{
    return QString::fromLatin1(dirName);
}

int Orvaner::convertImageToByte(const QPixmap& picture, unsigned int offset, unsigned int length, QByteArray& out,
                                QImage::Format imageFormat)
{
    const QImage image = picture.toImage().convertToFormat(imageFormat);
    // Rows top to bottom without the scan-line padding.
    QByteArray bytes;
    // A row of 5 pixels at 24 bits takes 15 bytes, although its scan line is padded to 16.
    const int rowBytes = image.width() * image.depth() / 8;
    bytes.reserve(rowBytes * image.height());
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes);
    const unsigned int total = unsigned(bytes.size());
    // At or past the end the result is 0 and `out` keeps its earlier content. With 45 bytes in
    // total, offset 40 and length 10 give the last 5.
    if (offset >= total)
        return 0;
    const unsigned int count = std::min(length, total - offset);
    out = bytes.mid(int(offset), int(count));
    return int(count);
}

void Orvaner::convertByteToImage(QImage& picture, unsigned int width, unsigned int height, const QByteArray& chunk,
                                 unsigned int offset)
{
    // A chunk must start on a whole pixel; anything else would address bytes before it.
    if (width == 0 || offset % 4 != 0)
        return;
    const unsigned int n = unsigned(chunk.size());
    // Offsets count 4 bytes a pixel. With width 4, offset 8 and 16 bytes, r0 is 0, c0 is 2 and r1
    // is 1: the chunk fills columns 2 and 3 of row 0, then 0 and 1 of row 1.
    const unsigned int r0 = (offset / 4) / width;
    const unsigned int r1 = ((offset + n) / 4) / width;
    const unsigned int c0 = (offset / 4) % width;
    const auto* bytes = reinterpret_cast<const uchar*>(chunk.constData());
    for (unsigned int r = r0; r <= r1 && r < height; ++r) {
        for (unsigned int c = (r == r0 ? c0 : 0); c < width; ++c) {
            const qint64 e = (qint64(r) * width + c) * 4 - offset;
            // Ends the row at the first pixel the chunk does not hold completely, which also
            // covers r1 lying one row past the data.
            if (e < 0 || e + 4 > qint64(n))
                break;
            // The lowest byte comes first: 10 20 30 ff in hexadecimal becomes ff302010.
            const quint32 value = quint32(bytes[e]) | (quint32(bytes[e + 1]) << 8) | (quint32(bytes[e + 2]) << 16)
                                  | (quint32(bytes[e + 3]) << 24);
            if (int(c) < picture.width() && int(r) < picture.height())
                picture.setPixel(int(c), int(r), value);
        }
    }
}
