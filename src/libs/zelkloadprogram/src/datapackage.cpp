#include <zelkloadprogram/datapackage.h>

namespace Zelk {
namespace NLoad {

CommandConfig::CommandConfig()
{
    setObjectName(QStringLiteral("CommandConfig"));
}

CommandConfig::CommandConfig(const CommandConfig &other)
    : CommandConfig()
{
    *this = other;
}

CommandConfig &CommandConfig::operator=(const CommandConfig &other)
{
    m_cmdName = other.m_cmdName;
    m_data = other.m_data;
    m_isCommonCmd = other.m_isCommonCmd;
    m_address = other.m_address;
    m_waitTime = other.m_waitTime;
    m_timeOut = other.m_timeOut;
    m_executeTimes = other.m_executeTimes;
    m_cmdFromNoneType = other.m_cmdFromNoneType;
    m_specialPackId = other.m_specialPackId;
    return *this;
}

CommandList::CommandList(const CommandList &other)
{
    *this = other;
}

CommandList &CommandList::operator=(const CommandList &other)
{
    if (this == &other)
        return *this;
    clear();
    for (const CommandConfig *command : other.m_commands)
        append(*command);
    return *this;
}

CommandList::~CommandList()
{
    clear();
}

void CommandList::append(const CommandConfig &command)
{
    m_commands.append(new CommandConfig(command));
}

int CommandList::removeAll(const QString &cmdName)
{
    int removed = 0;
    for (int i = m_commands.size() - 1; i >= 0; --i) {
        if (m_commands.at(i)->m_cmdName == cmdName) {
            delete m_commands.takeAt(i);
            ++removed;
        }
    }
    return removed;
}

void CommandList::clear()
{
    qDeleteAll(m_commands);
    m_commands.clear();
}

FileInfo::FileInfo()
{
    setObjectName(QStringLiteral("FileInfo"));
}

FileInfo::FileInfo(const FileInfo &other)
    : FileInfo()
{
    *this = other;
}

FileInfo &FileInfo::operator=(const FileInfo &other)
{
    CommandList::operator=(other);
    m_isSupportBroadcast = other.m_isSupportBroadcast;
    m_isMcuFile = other.m_isMcuFile;
    m_isFileAddrNoIncrease = other.m_isFileAddrNoIncrease;
    m_version = other.m_version;
    m_remark = other.m_remark;
    m_fileName = other.m_fileName;
    m_fileLabel = other.m_fileLabel;
    m_address = other.m_address;
    m_extendNum = other.m_extendNum;
    return *this;
}

BeforeStartCmd::BeforeStartCmd()
{
    setObjectName(QStringLiteral("BeforeStartCmd"));
}

BeforeStartCmd::BeforeStartCmd(const BeforeStartCmd &other)
    : BeforeStartCmd()
{
    CommandList::operator=(other);
}

BeforeStartCmd &BeforeStartCmd::operator=(const BeforeStartCmd &other)
{
    CommandList::operator=(other);
    return *this;
}

EndSendCmd::EndSendCmd()
{
    setObjectName(QStringLiteral("EndSendCmd"));
}

EndSendCmd::EndSendCmd(const EndSendCmd &other)
    : EndSendCmd()
{
    CommandList::operator=(other);
}

EndSendCmd &EndSendCmd::operator=(const EndSendCmd &other)
{
    CommandList::operator=(other);
    return *this;
}

DataPackage::DataPackage()
    : m_endSendCmd(new EndSendCmd)
    , m_beforeStartCmd(new BeforeStartCmd)
{
    setObjectName(QStringLiteral("DataPackage"));
}

DataPackage::DataPackage(const DataPackage &other)
    : DataPackage()
{
    copyFrom(other);
}

DataPackage &DataPackage::operator=(const DataPackage &other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

DataPackage::~DataPackage()
{
    qDeleteAll(m_files);
    delete m_endSendCmd;
    delete m_beforeStartCmd;
}

void DataPackage::removeFile(int index)
{
    if (index >= 0 && index < m_files.size())
        delete m_files.takeAt(index);
}

void DataPackage::copyFrom(const DataPackage &other)
{
    m_deviceTypes = other.m_deviceTypes;
    m_version = other.m_version;
    m_moduleId = other.m_moduleId;
    m_isSupportFromScratch = other.m_isSupportFromScratch;
    m_stepType = other.m_stepType;
    qDeleteAll(m_files);
    m_files.clear();
    for (const FileInfo *file : other.m_files)
        m_files.append(new FileInfo(*file));
    *m_endSendCmd = *other.m_endSendCmd;
    *m_beforeStartCmd = *other.m_beforeStartCmd;
}

} // namespace NLoad
} // namespace Zelk
