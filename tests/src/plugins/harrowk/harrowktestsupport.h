#pragma once
// Shared pieces of the project file tests: archives written entry by entry (any name,
// link bits, declared sizes), finished with a checksum comment, and snapshots of a
// folder tree.

#include <zippackagehandle.h>

#include <modelfixture.h>

#include <zelkwidgets/framelessmessagebox.h>

#include <gtest/gtest.h>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

#include <sys/stat.h>
#include <zlib.h>

namespace harrowktest {

// A Documents folder of the test's own while it lives, and with it a project folder of
// its own, so no test sees the projects an earlier test of the same program left. The
// home stays (the picture store is bound to it for the whole program); the folder is
// named in an XDG folder list inside the program's temporary home, which Qt reads on
// every look-up.
class OwnDocuments
{
public:
    OwnDocuments() : m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), m_config(qgetenv("XDG_CONFIG_HOME"))
    {
        const QString config = Model::testing::ModelFixture::homeFolder() + QStringLiteral("/.config");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        QDir().mkpath(config);
        m_list = config + QStringLiteral("/user-dirs.dirs");
        QFile list(m_list);
        m_ok = m_dir.isValid() && list.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && list.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(m_dir.path()) + "\"\n") > 0;
    }
    ~OwnDocuments()
    {
        QFile::remove(m_list);
        if (m_hadConfig)
            qputenv("XDG_CONFIG_HOME", m_config);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    OwnDocuments(const OwnDocuments&) = delete;
    OwnDocuments& operator=(const OwnDocuments&) = delete;
    bool isValid() const { return m_ok; }

private:
    const bool m_hadConfig;
    const QByteArray m_config;
    QTemporaryDir m_dir;
    QString m_list;
    bool m_ok = false;
};

// Answers every message box of the test as a user does, with the buttons the box shows:
// a click where the button is drawn, a click on the title bar's close button, or Escape.
// Boxes without their own choice get their OK (or Yes) button.
class BoxAnswers
{
public:
    using FramelessMessageBox = Zelk::Widgets::FramelessMessageBox;
    using Act = std::function<void(FramelessMessageBox&)>;

    BoxAnswers()
    {
        Zelk::Widgets::testing::setShownHandler([this](FramelessMessageBox* box) { answer(*box); });
    }
    ~BoxAnswers() { Zelk::Widgets::testing::setShownHandler({}); }
    BoxAnswers(const BoxAnswers&) = delete;
    BoxAnswers& operator=(const BoxAnswers&) = delete;

    // How the boxes that offer Cancel (the backup question) are answered.
    void setQuestionAnswer(Act act) { m_question = std::move(act); }

    static Act click(QMessageBox::StandardButton which)
    {
        return [which](FramelessMessageBox& box) { clickAt(box.button(which)); };
    }
    static Act closeByTitleBar()
    {
        return [](FramelessMessageBox& box) { clickAt(box.closeButton()); };
    }
    static Act escape()
    {
        return [](FramelessMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); };
    }

private:
    static void clickAt(QAbstractButton* button)
    {
        ASSERT_TRUE(button && button->isVisible()) << "the box shows no such button";
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    void answer(FramelessMessageBox& box)
    {
        if (box.standardButtons().testFlag(QMessageBox::Cancel) && m_question) {
            m_question(box);
            return;
        }
        clickAt(box.button(QMessageBox::Ok) ? box.button(QMessageBox::Ok) : box.button(QMessageBox::Yes));
    }

    Act m_question;
};

struct ZipEntry
{
    QString name;
    QByteArray data;
    bool symlink = false;
    // Written raw with this declared size instead of the data's (the data is then sent
    // as it is, uncompressed bytes standing in for a deflate stream).
    quint64 declaredSize = 0;
};

inline bool writeZip(const QString& path, const QList<ZipEntry>& entries)
{
    QuaZip zip(path);
    zip.setZip64Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const ZipEntry& e : entries) {
        QuaZipNewInfo info(e.name);
        info.externalAttr = quint32(e.symlink ? (S_IFLNK | 0777) : (S_IFREG | 0644)) << 16;
        QuaZipFile file(&zip);
        bool ok = false;
        if (e.declaredSize) {
            info.uncompressedSize = ulong(e.declaredSize);
            ok = file.open(QIODevice::WriteOnly, info, nullptr, 0x12345678, Z_DEFLATED, Z_DEFAULT_COMPRESSION, true);
        } else {
            ok = file.open(QIODevice::WriteOnly, info);
        }
        if (!ok || file.write(e.data) != e.data.size())
            return false;
        file.close();
        if (file.getZipError() != 0)
            return false;
    }
    zip.close();
    return zip.getZipError() == 0;
}

// Writes the comment the packer writes, with the archive's own checksum.
inline bool sealZip(const QString& path, const QString& name = QStringLiteral("p"), const QString& comment = QString())
{
    using Harrowk::Internal::ZipPackageHandle;
    Harrowk::Internal::EngineerPacketInfo info;
    info.m_strMD5 = ZipPackageHandle::getZipFileMD5(path);
    info.m_strProjectName = name;
    info.m_strComment = comment;
    return !info.m_strMD5.isEmpty() && ZipPackageHandle::setZipFileComment(path, ZipPackageHandle::commentText(info));
}

// Relative path -> MD5 of the content ("<dir>" for folders, "-> target" for links).
inline QMap<QString, QByteArray> snapshot(const QString& root, const QString& skip = QString())
{
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!skip.isEmpty() && (path == skip || path.startsWith(skip + QLatin1Char('/'))))
            continue;
        const QFileInfo info = it.fileInfo();
        const QString rel = QDir(root).relativeFilePath(path);
        if (info.isSymLink()) {
            out[rel] = "-> " + info.symLinkTarget().toUtf8();
        } else if (info.isDir()) {
            out[rel] = "<dir>";
        } else {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            out[rel] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex();
        }
    }
    return out;
}

inline bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A PNG picture of that size, one colour.
inline QByteArray png(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A PNG whose header declares the size; nothing decodable follows.
inline QByteArray pngHeader(quint32 width, quint32 height)
{
    const auto be32 = [](quint32 v) {
        const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(b, 4);
    };
    QByteArray chunk = "IHDR" + be32(width) + be32(height) + QByteArray("\x08\x06\x00\x00\x00", 5);
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(chunk.size())));
    const quint32 data = quint32(crc32(0, reinterpret_cast<const Bytef*>("IDAT"), 4));
    const quint32 end = quint32(crc32(0, reinterpret_cast<const Bytef*>("IEND"), 4));
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(13) + chunk + be32(crc) + be32(0) + "IDAT" + be32(data)
           + be32(0) + "IEND" + be32(end);
}

} // namespace harrowktest
