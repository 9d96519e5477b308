#pragma once
// The picture store: pictures kept in the folder ".images" of the user's home, each as
// its PNG encoding under the 40 lower-case hexadecimal digits of the SHA-1 of those
// bytes, so a picture is stored once and a file is verified against its name on load.
// Keys are accepted only in that form, so a key never names a path outside the folder.

#include <orvane/orvane_global.h>

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

class ORVANE_EXPORT Orvaner
{
public:
    static const char* const dirName;

    static Orvaner* instance();

    // The key; "Invalid picture" when the picture cannot be written.
    QString store(const QPixmap& picture);
    // The key of the picture in the file; a null text when it cannot be read.
    QString store(const QString& filePath);
    // Null for an empty or malformed key, a missing file or a checksum mismatch.
    QPixmap load(const QString& key, QImage::Format format);
    bool remove(const QString& key);
    QString getPath() const;

    int convertImageToByte(const QPixmap& picture, unsigned int offset, unsigned int length, QByteArray& out,
                           QImage::Format format);
    void convertByteToImage(QImage& picture, unsigned int width, unsigned int height, const QByteArray& chunk,
                            unsigned int offset);

    // 40 lower-case hexadecimal digits.
    static bool isValidKey(const QString& key);

    Orvaner(const Orvaner& other) = default;
    Orvaner& operator=(const Orvaner& other) = default;

private:
    Orvaner();
    ~Orvaner();

    void initStoragePath();
    QString storeEncoded(const QByteArray& png);
    QString makeHashCode(const QPixmap& picture);
    bool checkHashCode(const QString& key);
    bool checkKeyExsits(const QString& key);

    static const char* const format;
    static Orvaner* m_instance;
    QString m_path;
};
