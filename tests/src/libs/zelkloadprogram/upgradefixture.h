/*
 * Builds an upgrade package on disk from plain values, for a test to hand to the code that reads
 * such folders. Lists of commands and file entries become one XML descriptor, while program bytes
 * are enciphered and written beside it. The two are written separately: a descriptor entry creates
 * no program file, so its name must match the one given to addProgram. The folder lives only as
 * long as its UpgradeFolder object.
 */
#pragma once

// An upgrade folder made by the test: a descriptor in the serializer's XML form and
// program files enciphered with the cipher library's configured values.

#include <zelkcryptrc2/cryptrc2.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

struct Cmd
{
    Cmd(QString name_, QString data_ = {}, int address_ = 0, int waitTime_ = 0, int timeOut_ = 100,
        int executeTimes_ = 0, int specialPackId_ = 0)
        : name(name_), data(data_), address(address_), waitTime(waitTime_), timeOut(timeOut_),
          executeTimes(executeTimes_), specialPackId(specialPackId_)
    {
    }
    // Lets a bare literal stand as a list element; going through QString first would need two
    // user-defined conversions, which C++ does not chain implicitly.
    Cmd(const char *name_) : Cmd(QString::fromLatin1(name_)) {}

    QString name;
    QString data;
    int address = 0;
    int waitTime = 0;
    int timeOut = 100;
    int executeTimes = 0;
    int specialPackId = 0;
    // Not a constructor parameter, so it is set on the finished object before xml() is called.
    bool common = false;

    QString xml() const
    {
        // Chained arg() calls fill the lowest-numbered markers left, so their order must follow
        // the attributes.
        return QStringLiteral("<CommandConfig CmdName=\"%1\" Data=\"%2\" Address=\"%3\" WaitTime=\"%4\" TimeOut=\"%5\" "
                              "ExecuteTimes=\"%6\" SpecialPackID=\"%7\" IsCommonCmd=\"%8\"/>\n")
            .arg(name, data)
            .arg(address)
            .arg(waitTime)
            .arg(timeOut)
            .arg(executeTimes)
            .arg(specialPackId)
            .arg(common ? "true" : "false");
    }
};

struct File
{
    File(QString name_, QString label_ = QStringLiteral("FPGA"), QList<Cmd> commands_ = {}, bool broadcast_ = false)
        : name(name_), label(label_), commands(commands_), broadcast(broadcast_)
    {
    }

    QString name;
    QString label = QStringLiteral("FPGA");
    QList<Cmd> commands;
    bool broadcast = false;
    bool mcu = false;
    bool noIncrease = false;
};

inline QByteArray patternBytes(int size, int seed = 1)
{
    // Repeatable content: with seed 1 the bytes run 1, 14, 27, and at index 20 the sum 261 wraps
    // to 5. As 13 is odd, the pattern repeats only after 256 bytes.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 13 + seed) & 0xFF);
    return bytes;
}

// The system's temporary folder as it was before any test pointed TMPDIR elsewhere.
inline QString baseTempPath()
{
    // Fixed by the first call, so that call must come before TMPDIR is changed.
    static const QString base = QDir::tempPath();
    return base;
}

class UpgradeFolder
{
public:
    UpgradeFolder()
        : m_dir(baseTempPath() + QStringLiteral("/zlp-package-XXXXXX"))
    {
    }

    QString path() const { return m_dir.path(); }

    void writeText(const QString &name, const QByteArray &text)
    {
        // A second write under the same name replaces the first; the file is closed on return.
        QFile file(m_dir.filePath(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
    }

    void addProgram(const QString &name, const QByteArray &plain)
    {
        QByteArray cipher;
        CryptRc2().encryptFileForm(plain, &cipher);
        writeText(name, cipher);
    }

    void writeDescriptor(const QList<File> &files, const QList<Cmd> &before = {}, const QList<Cmd> &after = {},
                         const QString &moduleId = QStringLiteral("1A"), const QString &deviceTypes = QString(),
                         const QString &descriptorName = QStringLiteral("Config.xml"))
    {
        QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<DataPackage DeviceTypes=\"%1\" Version=\"V2.0\" ModuleID=\"%2\">\n")
                          .arg(deviceTypes, moduleId);
        xml += QStringLiteral("<BeforeStartCmd>\n");
        for (const Cmd &c : before)
            xml += c.xml();
        xml += QStringLiteral("</BeforeStartCmd>\n");
        for (const File &f : files) {
            // The name is escaped for the attribute: "a&b.bin" is written as "a&amp;b.bin".
            xml += QStringLiteral("<FileInfo FileName=\"%1\" FileLabel=\"%2\" IsSupportBroadcast=\"%3\" IsMCUFile=\"%4\" "
                                  "IsFileAddrNoIncrease=\"%5\">\n")
                       .arg(f.name.toHtmlEscaped(), f.label)
                       .arg(f.broadcast ? "true" : "false", f.mcu ? "true" : "false", f.noIncrease ? "true" : "false");
            for (const Cmd &c : f.commands)
                xml += c.xml();
            xml += QStringLiteral("</FileInfo>\n");
        }
        xml += QStringLiteral("<EndSendCmd>\n");
        for (const Cmd &c : after)
            xml += c.xml();
        xml += QStringLiteral("</EndSendCmd>\n</DataPackage>\n");
        writeText(descriptorName, xml.toUtf8());
    }

    // Lists the descriptor along with the programs, sorted without regard to case.
    QStringList entries() const { return QDir(path()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase); }

private:
    // Deletes the folder with its contents on destruction, so keep the object until nothing reads
    // path().
    QTemporaryDir m_dir;
};
