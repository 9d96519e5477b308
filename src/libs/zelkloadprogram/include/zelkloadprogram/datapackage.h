#pragma once

#include <zelkloadprogram/zelkloadprogram_global.h>

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace Zelk {
namespace NLoad {

// Records of an upgrade package descriptor ("Config.xml"), filled by the XML reader
// through their Qt properties. objectName is the class's short name (the loader finds
// children by it). Copies are deep and never copy objectName.

class ZELKLOADPROGRAM_EXPORT CommandConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString CmdName MEMBER m_cmdName)
    Q_PROPERTY(QString Data MEMBER m_data)
    Q_PROPERTY(bool IsCommonCmd MEMBER m_isCommonCmd)
    Q_PROPERTY(int Address MEMBER m_address)
    Q_PROPERTY(int WaitTime MEMBER m_waitTime)
    Q_PROPERTY(int TimeOut MEMBER m_timeOut)
    Q_PROPERTY(int ExecuteTimes MEMBER m_executeTimes)
    Q_PROPERTY(int CmdFromNoneType MEMBER m_cmdFromNoneType)
    Q_PROPERTY(int SpecialPackID MEMBER m_specialPackId)
public:
    CommandConfig();
    CommandConfig(const CommandConfig &other);
    CommandConfig &operator=(const CommandConfig &other);

    QString m_cmdName;
    QString m_data;
    bool m_isCommonCmd = false;
    int m_address = 0;
    int m_waitTime = 0;
    int m_timeOut = 0;
    int m_executeTimes = 0;
    int m_cmdFromNoneType = 0;
    int m_specialPackId = 0;
};

// Commands of a group or a file, owned.
class ZELKLOADPROGRAM_EXPORT CommandList
{
public:
    CommandList() = default;
    CommandList(const CommandList &other);
    CommandList &operator=(const CommandList &other);
    ~CommandList();

    QList<CommandConfig *> &commands() { return m_commands; }
    const QList<CommandConfig *> &commands() const { return m_commands; }
    void append(const CommandConfig &command);
    // Removes and deletes every command of that name; returns how many.
    int removeAll(const QString &cmdName);
    void clear();

private:
    QList<CommandConfig *> m_commands;
};

class ZELKLOADPROGRAM_EXPORT FileInfo : public QObject, public CommandList
{
    Q_OBJECT
    Q_PROPERTY(bool IsSupportBroadcast MEMBER m_isSupportBroadcast)
    Q_PROPERTY(bool IsMCUFile MEMBER m_isMcuFile)
    Q_PROPERTY(bool IsFileAddrNoIncrease MEMBER m_isFileAddrNoIncrease)
    Q_PROPERTY(QString Version MEMBER m_version)
    Q_PROPERTY(QString Remark MEMBER m_remark)
    Q_PROPERTY(QString FileName MEMBER m_fileName)
    Q_PROPERTY(QString FileLabel MEMBER m_fileLabel)
    Q_PROPERTY(int Address MEMBER m_address)
    Q_PROPERTY(int ExtendNum MEMBER m_extendNum)
public:
    FileInfo();
    FileInfo(const FileInfo &other);
    FileInfo &operator=(const FileInfo &other);

    bool m_isSupportBroadcast = false;
    bool m_isMcuFile = false;
    bool m_isFileAddrNoIncrease = false;
    QString m_version;
    QString m_remark;
    QString m_fileName;
    QString m_fileLabel;
    int m_address = 0;
    int m_extendNum = 0;
};

class ZELKLOADPROGRAM_EXPORT BeforeStartCmd : public QObject, public CommandList
{
    Q_OBJECT
public:
    BeforeStartCmd();
    BeforeStartCmd(const BeforeStartCmd &other);
    BeforeStartCmd &operator=(const BeforeStartCmd &other);
};

class ZELKLOADPROGRAM_EXPORT EndSendCmd : public QObject, public CommandList
{
    Q_OBJECT
public:
    EndSendCmd();
    EndSendCmd(const EndSendCmd &other);
    EndSendCmd &operator=(const EndSendCmd &other);
};

class ZELKLOADPROGRAM_EXPORT DataPackage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString DeviceTypes MEMBER m_deviceTypes)
    Q_PROPERTY(QString Version MEMBER m_version)
    Q_PROPERTY(QString ModuleID MEMBER m_moduleId)
    Q_PROPERTY(bool IsSupportFromScratch MEMBER m_isSupportFromScratch)
    Q_PROPERTY(int StepType MEMBER m_stepType)
public:
    DataPackage();
    DataPackage(const DataPackage &other);
    DataPackage &operator=(const DataPackage &other);
    ~DataPackage() override;

    QList<FileInfo *> &files() { return m_files; }
    const QList<FileInfo *> &files() const { return m_files; }
    EndSendCmd &endSendCmd() { return *m_endSendCmd; }
    const EndSendCmd &endSendCmd() const { return *m_endSendCmd; }
    BeforeStartCmd &beforeStartCmd() { return *m_beforeStartCmd; }
    const BeforeStartCmd &beforeStartCmd() const { return *m_beforeStartCmd; }
    // Removes and deletes file i.
    void removeFile(int index);

    QString m_deviceTypes;
    QString m_version;
    QString m_moduleId = QStringLiteral("0");
    bool m_isSupportFromScratch = false;
    int m_stepType = 0;

private:
    void copyFrom(const DataPackage &other);

    QList<FileInfo *> m_files;
    EndSendCmd *m_endSendCmd;
    BeforeStartCmd *m_beforeStartCmd;
};

// The command record handed to a step: the command and where the run stands.
struct COMMANDCONFIG
{
    int m_allFileLength = 0;
    int m_sentFileLength = 0;
    int m_fileCount = 0;
    int m_selectFileIndex = 0;
    quint8 m_reserved = 0;
    int m_programType = 19;
    CommandConfig m_config;
};
typedef COMMANDCONFIG ST_COMMANDCONFIG;

} // namespace NLoad
} // namespace Zelk

Q_DECLARE_METATYPE(Zelk::NLoad::COMMANDCONFIG)
