/*
 * Runs an upgrade package as a chain of steps: the before-start group, then the commands of every
 * file for its devices, then the after-files group. The position lives in index members, and each
 * ended step goes through scheduleStep back to startUpdateStep, which works out the next command
 * from them. One step object exists in m_command at a time, replaced when the next is created.
 * Program files are deciphered into a private folder that lasts for one run, and m_generation
 * makes queued continuations of a stopped run do nothing. The remaining methods read package data
 * without starting a run.
 */
#include "loadprogramaccessor.h"

#include "descriptorreader.h"
#include "updatecommands.h"

#include <zelkcryptrc2/cryptrc2.h>

#include <tamsuproxyinterface/ipemoserverbaseproxy.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace Zelk {
namespace Load {

using namespace WexaDEFINE;
using NLoad::COMMANDCONFIG;
using NLoad::CommandConfig;
using NLoad::DataPackage;
using NLoad::FileInfo;
using NLoad::IupdatCommand;

namespace {

// Compared as an ending and with case, so "AppConfig.xml" matches and "config.xml" does not.
const QString kDescriptorSuffix = QStringLiteral("Config.xml");
const QString kSendFileData = QStringLiteral("SendFileData");

// The folder is deleted with its content when the returned object goes, which is how resetting
// m_workDir removes the deciphered copies. A null result makes plainCopy fail, and with it the
// first program file of the run.
std::unique_ptr<QTemporaryDir> makeWorkDir()
{
    // QTemporaryDir creates the folder with mode 0700.
    auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zelkloadprogram-XXXXXX"));
    if (!dir->isValid()) {
        qWarning().noquote() << "LoadProgramAccessor: no private folder for the deciphered program files:"
                             << dir->errorString();
        return nullptr;
    }
    return dir;
}

using StepFactory = std::function<IupdatCommand *()>;

// Maps command names of the descriptor to step classes; some names differ from the class, such as
// "SendSenderFileType". A name without an entry is skipped by nextUpdateStep and does not fail the
// run.
const QHash<QString, StepFactory> &stepFactory()
{
    using namespace NLoad;
    static const QHash<QString, StepFactory> table = {
        {QStringLiteral("StartSpecialPack"), [] { return new StartSpecialPack_Command; }},
        {QStringLiteral("SenderForeReset"), [] { return new SenderForeReset_Command; }},
        {QStringLiteral("SenderMCUHandshake"), [] { return new SenderMCUHandshake_Command; }},
        {QStringLiteral("SendFileData"), [] { return new SendFileData_Command; }},
        {QStringLiteral("EndSpecialPack"), [] { return new EndSpecialPack_Command; }},
        {QStringLiteral("SenderRestart"), [] { return new SenderRestart_Command; }},
        {QStringLiteral("SoftWareHandshake"), [] { return new SoftWareHandshake_Command; }},
        {QStringLiteral("SendFileLength"), [] { return new SendFileLength_Command; }},
        {QStringLiteral("SendFileCount"), [] { return new SendFileCount_Command; }},
        {QStringLiteral("SenderNoForeReset"), [] { return new SenderNoForeReset_Command; }},
        {QStringLiteral("SenderMCURestart"), [] { return new SenderMCURestart_Command; }},
        {QStringLiteral("NoForceSoftWareHandshake"), [] { return new NoForceSoftWareHandshake_Command; }},
        {QStringLiteral("SendSenderFileType"), [] { return new SendFileType_Command; }},
        {QStringLiteral("OverallVersionAndRemark"), [] { return new SendOverallVersionAndRemark_Command; }},
        {QStringLiteral("ScannerFPGASave"), [] { return new ScannerFPGASave_Command; }},
        {QStringLiteral("ScannerFPGARestart"), [] { return new ScannerFPGARestart_Command; }},
        {QStringLiteral("ScannerMCUSave"), [] { return new ScannerMCUSave_Command; }},
        {QStringLiteral("ScannerMCURestart"), [] { return new ScannerMCURestart_Command; }},
        {QStringLiteral("ScannerFontSave"), [] { return new ScannerFontSave_Command; }},
        {QStringLiteral("SendSubCarIndex"), [] { return new SendSubCarIndex_Command; }},
        {QStringLiteral("SendCardIndex"), [] { return new SendCardIndex_Command; }},
        {QStringLiteral("SendDeviceID"), [] { return new SendDeviceID_Command; }},
    };
    return table;
}

// "1A" gives 26; text that is not hexadecimal gives 0.
int hexModelId(const QString &text)
{
    bool ok = false;
    const int id = text.toInt(&ok, 16);
    return ok ? id : 0;
}

} // namespace

LoadProgramAccessor::LoadProgramAccessor(IPemoServerBaseProxy *proxy)
    : m_proxy(proxy)
{
    // Queued connections look argument types up by the name written in the signal, so the error
    // type is registered under both names.
    qRegisterMetaType<en_load_Error_type>("Zelk::WexaDEFINE::EN_LOAD_ERROR_TYPE");
    qRegisterMetaType<en_load_Error_type>("Zelk::WexaDEFINE::en_load_Error_type");
    qRegisterMetaType<load_DeviceBase>("Zelk::WexaDEFINE::load_DeviceBase");
    qRegisterMetaType<ST_DATAPROCESS>("Zelk::WexaDEFINE::ST_DATAPROCESS");
    qRegisterMetaType<enum_ProgramType>("Zelk::WexaDEFINE::enum_ProgramType");
    qRegisterMetaType<COMMANDCONFIG>("Zelk::NLoad::ST_COMMANDCONFIG");
}

// Exit is set before the wait, so an answer arriving in that second makes the step send its end
// request instead of going on.
LoadProgramAccessor::~LoadProgramAccessor()
{
    if (m_command) {
        m_command->setExit(true);
        // A running step gets a moment to take the device out of its special mode.
        if (m_running)
            m_command->delayTimeout(1000);
        releaseCommand();
    }
    m_workDir.reset();
}

// Ignored during a run, because m_deviceIndex points into this list.
void LoadProgramAccessor::setUpdataDevList(const QList<load_DeviceBase> &devices)
{
    if (!m_running)
        m_devList = devices;
}

void LoadProgramAccessor::setSendSubCarIndex(quint16 modelId, quint8 subCardIndex)
{
    m_subCardModelId = modelId;
    m_subCardIndex = subCardIndex;
}

// Stops the run without waiting for the current step. With failure false the step is not put on
// its exit path and no result is emitted.
void LoadProgramAccessor::exitLoad(bool failure)
{
    m_running = false;
    // Invalidates a continuation that scheduleStep has already queued.
    ++m_generation;
    if (m_command)
        m_command->setExit(failure);
    m_plainCopies.clear();
    m_workDir.reset();
    if (failure)
        emit signal_upDataResult(false);
}

int LoadProgramAccessor::update(const QString &folder)
{
    return startUpdate(folder, nullptr);
}

// Folds the result codes into one flag: a missing folder, a bad descriptor and a wrong model all
// give false.
bool LoadProgramAccessor::update(const QString &folder, const QList<enum_ProgramType> &types)
{
    return startUpdate(folder, &types) == Update_Started;
}

QStringList LoadProgramAccessor::listFolder(const QString &folder)
{
    // QDir takes an empty path as the current directory, which must not be searched by accident.
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
}

// Prepares everything a run needs and starts the first step. Without types the whole package runs;
// with types, files of other types and some commands are removed first. The early returns come
// before m_running is set.
int LoadProgramAccessor::startUpdate(const QString &folder, const QList<enum_ProgramType> *types)
{
    const QStringList entries = listFolder(folder);
    // The listing includes "." and "..", so an existing folder without files passes here and ends
    // in Update_NoDescriptor instead.
    if (entries.isEmpty())
        return Update_NoFolder;
    // Takes the first match in name order, ignoring case in the sorting.
    const auto descriptor = std::find_if(entries.cbegin(), entries.cend(),
                                         [](const QString &name) { return name.endsWith(kDescriptorSuffix); });
    if (descriptor == entries.cend() || !getXmlInfo(folder + QLatin1Char('/') + *descriptor, m_package)) {
        qDebug().noquote() << "readXmlFile error!";
        return Update_NoDescriptor;
    }
    if (!checkModelId()) {
        qDebug().noquote() << "checkModelId error!";
        return Update_ModelMismatch;
    }
    // Mode 1 makes every file a broadcast, forces the all-ones address and keeps the packet length
    // at 256; the steps receive it as their device type code.
    m_mode = m_package.m_deviceTypes == QLatin1String("Scanner") ? 1 : 0;
    if (!types) {
        if (m_mode == 0)
            moveEndSpecialPackLast();
        sortDevicesByAddress();
    } else {
        QList<FileInfo *> &files = m_package.files();
        // Goes backwards because removing a file moves the later ones down by one index.
        for (int i = files.size() - 1; i >= 0; --i) {
            files.at(i)->removeAll(QStringLiteral("SendSubCarIndex"));
            files.at(i)->removeAll(QStringLiteral("SendDeviceID"));
            if (!types->contains(enum_ProgramType(programTypeOf(files.at(i)->m_fileLabel))))
                m_package.removeFile(i);
        }
        if (types->size() == 1 && types->first() == ProgramType_MCU)
            m_package.endSendCmd().removeAll(QStringLiteral("SenderForeReset"));
    }
    m_folder = folder;
    // Copies and continuations of an earlier run must go before the new folder exists, as the
    // cached paths point into the old one.
    ++m_generation;
    m_plainCopies.clear();
    m_workDir = makeWorkDir();
    m_decryptedPath.clear();
    // Needs m_folder and m_workDir, both set above, because it deciphers the files through
    // plainCopy.
    computeTotalFileLength();
    releaseCommand();
    buildUniqueDeviceList();
    m_deviceIndex = m_fileIndex = m_beforeIndex = m_endIndex = m_stepIndex = 0;
    m_fileLengths.clear();
    lookupMaxPacketLength();
    m_running = true;
    // The error code has no effect when the first argument is true.
    startUpdateStep(true, LoadError_FileOpen);
    return Update_Started;
}

bool LoadProgramAccessor::isSafeFileName(const QString &fileName)
{
    return NLoad::isPlainFileName(fileName);
}

bool LoadProgramAccessor::getXmlInfo(const QString &path, DataPackage &package)
{
    qDebug().noquote() << "getXmlInfo" << path;
    return NLoad::readDescriptor(path, package);
}

// Labels are matched exactly; an unknown one becomes ProgramType_Other, so a type filter keeps
// such a file only if it lists that type.
int LoadProgramAccessor::programTypeOf(const QString &label)
{
    static const QHash<QString, int> table = {
        {QStringLiteral("MCU"), ProgramType_MCU},           {QStringLiteral("FPGA_5713"), ProgramType_FPGA_5713},
        {QStringLiteral("FPGA_QK7_2"), ProgramType_FPGA_QK7_2}, {QStringLiteral("FPGA"), ProgramType_FPGA},
        {QStringLiteral("FPGA_A"), ProgramType_FPGA_A},     {QStringLiteral("FPGA_B"), ProgramType_FPGA_B},
        {QStringLiteral("ImageLib"), ProgramType_ImageLib}, {QStringLiteral("FontLib"), ProgramType_FontLib},
        {QStringLiteral("Back_MCU"), ProgramType_Back_MCU},
    };
    return table.value(label, ProgramType_Other);
}

// outputPath is both input and output: the file it names on entry is deleted, so a caller reusing
// one variable keeps a single deciphered copy at a time. After a failed decipher it still names
// the target, which lets the caller remove a partial file.
bool LoadProgramAccessor::decryptProgramFile(const QString &folder, const QString &fileName,
                                             const QString &workFolder, QString &outputPath)
{
    if (!outputPath.isEmpty())
        QFile::remove(outputPath);
    outputPath.clear();
    if (!isSafeFileName(fileName) || workFolder.isEmpty())
        return false;
    const QString input = folder + QLatin1Char('/') + fileName;
    // "app.bin" is written as "app.bin_dn" in the work folder.
    outputPath = workFolder + QLatin1Char('/') + fileName + QStringLiteral("_dn");
    CryptRc2 cipher;
    return cipher.ReadFileToEncryptOrDecrypt(input, outputPath, CryptRc2::DECRYPT, CryptRc2::CBC);
}

// Gives 0 for a file that cannot be opened and caps larger sizes at the maximum of int.
int LoadProgramAccessor::fileLength(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(std::min<qint64>(file.size(), std::numeric_limits<int>::max()));
}

// Deciphers a file on first use and returns the cached path afterwards. An empty result means
// failure; it is not cached, so a later call tries again.
QString LoadProgramAccessor::plainCopy(const QString &fileName)
{
    const auto cached = m_plainCopies.constFind(fileName);
    if (cached != m_plainCopies.constEnd())
        return *cached;
    if (!m_workDir)
        return {};
    QString output;
    if (!decryptProgramFile(m_folder, fileName, m_workDir->path(), output)) {
        if (!output.isEmpty())
            QFile::remove(output);
        qWarning().noquote() << "The program file cannot be deciphered:" << fileName;
        return {};
    }
    m_plainCopies.insert(fileName, output);
    return output;
}

// The cache entry goes together with the file, so a later record with the same name deciphers it
// anew instead of getting a dead path.
void LoadProgramAccessor::dropPlainCopy(const QString &fileName)
{
    const QString path = m_plainCopies.take(fileName);
    if (!path.isEmpty())
        QFile::remove(path);
}

// Adds a file's length once per SendFileData command in it, whatever the number of devices. It
// also fills the plainCopy cache; a file that cannot be deciphered adds nothing here and stops the
// run when its turn comes.
void LoadProgramAccessor::computeTotalFileLength()
{
    m_totalFileLength = 0;
    for (const FileInfo *file : m_package.files()) {
        for (const CommandConfig *command : file->commands()) {
            if (command->m_cmdName != kSendFileData)
                continue;
            const QString path = plainCopy(file->m_fileName);
            if (!path.isEmpty())
                m_totalFileLength += fileLength(path);
        }
    }
}

// All devices must have the package's model; an empty device list passes.
bool LoadProgramAccessor::checkModelId() const
{
    const int model = hexModelId(m_package.m_moduleId);
    return std::all_of(m_devList.cbegin(), m_devList.cend(),
                       [model](const load_DeviceBase &device) { return device.m_modelId == model; });
}

// For files not marked as MCU, the first EndSpecialPack goes to the end: Start, End, SendFileData
// becomes Start, SendFileData, End.
void LoadProgramAccessor::moveEndSpecialPackLast()
{
    for (FileInfo *file : m_package.files()) {
        if (file->m_isMcuFile)
            continue;
        QList<CommandConfig *> &commands = file->commands();
        for (int i = 0; i < commands.size(); ++i) {
            if (commands.at(i)->m_cmdName == QLatin1String("EndSpecialPack")) {
                commands.append(commands.takeAt(i));
                break;
            }
        }
    }
}

// Highest first address first; devices with equal addresses keep their given order.
void LoadProgramAccessor::sortDevicesByAddress()
{
    std::stable_sort(m_devList.begin(), m_devList.end(),
                     [](const load_DeviceBase &a, const load_DeviceBase &b) { return a.m_firstAddr > b.m_firstAddr; });
}

// Keeps one entry per device key, set to the all-ones address. The before-start and after-files
// groups use the first entry, so their commands run once and not per device.
void LoadProgramAccessor::buildUniqueDeviceList()
{
    m_uniqueDevList.clear();
    QStringList seen;
    for (const load_DeviceBase &device : qAsConst(m_devList)) {
        if (seen.contains(device.m_deviceKey))
            continue;
        seen << device.m_deviceKey;
        load_DeviceBase unique = device;
        unique.setAllOnesAddress();
        m_uniqueDevList << unique;
    }
}

void LoadProgramAccessor::lookupMaxPacketLength()
{
    // The fallback for mode 1, a missing proxy, an unlisted device or an unusable length.
    // selectDevice looks the value up again for the device it picks.
    m_maxPacketLength = 256;
    if (m_mode != 0 || !m_proxy)
        return;
    const QMap<QString, EquipmentInfo> table = m_proxy->equipmentTable();
    const auto entry = table.constFind(m_currentDevice.m_deviceKey);
    // A length below 1 would send empty chunks without end, or walk backwards.
    if (entry != table.constEnd() && entry->m_nMaxHugePacketLen >= 1)
        m_maxPacketLength = entry->m_nMaxHugePacketLen;
}

// Entry point for every continuation. It tries the files, then the after-files group, and reports
// success when neither starts a step.
void LoadProgramAccessor::startUpdateStep(bool bret, en_load_Error_type errType)
{
    if (!m_running)
        return;
    if (!bret) {
        qWarning().noquote() << "Load program error " << int(errType);
        endRun(false);
        return;
    }
    if (doNextFile())
        return;
    // doNextFile returns false both when the files are used up and when one cannot be deciphered;
    // an index still inside the list tells the second case.
    if (m_fileIndex < m_package.files().size()) {
        // The current program file could not be deciphered.
        qWarning().noquote() << "Load program error: the program file cannot be deciphered:"
                             << m_package.files().at(m_fileIndex)->m_fileName;
        endRun(false);
        return;
    }
    if (doEndSendStep())
        return;
    endRun(true);
}

// The state is cleared before the signal, so a slot may start a new run directly from it.
void LoadProgramAccessor::endRun(bool result)
{
    m_running = false;
    ++m_generation;
    m_plainCopies.clear();
    m_workDir.reset();
    emit signal_upDataResult(result);
}

// Called again after every step, not once per file; the indexes bring it back to the same file and
// device. With 2 files, 2 devices and 3 commands per file, without broadcast, it leads to 12
// steps: all commands for one device, then the next device, then the next file.
bool LoadProgramAccessor::doNextFile()
{
    if (m_beforeIndex < m_package.beforeStartCmd().commands().size())
        return doBeforeStartStep();
    const QList<FileInfo *> &files = m_package.files();
    if (m_fileIndex >= files.size()) {
        // Deletes the last copy once the files are done. The path is cleared too, so further calls
        // during the after-files group do nothing here.
        if (!m_decryptedPath.isEmpty())
            dropPlainCopy(m_currentFile.m_fileName);
        m_decryptedPath.clear();
        return false;
    }
    const FileInfo *file = files.at(m_fileIndex);
    // Neighbouring records may name the same file, in which case the copy is kept and used again.
    if (!m_decryptedPath.isEmpty() && m_currentFile.m_fileName != file->m_fileName)
        dropPlainCopy(m_currentFile.m_fileName);
    m_currentFile = *file;
    m_cmdcfg.m_programType = programTypeOf(m_currentFile.m_fileLabel);
    // Needed even for a file without SendFileData, so a failure to decipher it stops the run as
    // well.
    m_decryptedPath = plainCopy(m_currentFile.m_fileName);
    if (m_decryptedPath.isEmpty())
        return false;
    m_broadcast = m_mode == 1 || m_currentFile.m_isSupportBroadcast;
    return selectDevice();
}

bool LoadProgramAccessor::doBeforeStartStep()
{
    const int size = m_package.beforeStartCmd().commands().size();
    if (m_uniqueDevList.isEmpty()) {
        // Without a device the group counts as done; otherwise doNextFile would come straight back
        // here without end.
        m_beforeIndex = size;
        return doNextFile();
    }
    m_currentDevice = m_uniqueDevList.first();
    if (m_beforeIndex >= size)
        return doNextFile();
    m_cmdcfg.m_config = *m_package.beforeStartCmd().commands().at(m_beforeIndex);
    // Advanced before the step starts, so the continuation after it finds the next command.
    ++m_beforeIndex;
    nextUpdateStep(m_cmdcfg);
    return true;
}

// Without broadcast the devices are served one by one, and the file index moves on after the last.
// With broadcast a single pass addresses all through the all-ones address of the first device.
bool LoadProgramAccessor::selectDevice()
{
    if (!m_broadcast) {
        if (m_deviceIndex >= m_devList.size()) {
            ++m_fileIndex;
            m_deviceIndex = m_stepIndex = 0;
            return doNextFile();
        }
        m_currentDevice = m_devList.at(m_deviceIndex);
    } else {
        if (m_devList.isEmpty()) {
            // A broadcast file with no target device is skipped.
            ++m_fileIndex;
            m_deviceIndex = m_stepIndex = 0;
            return doNextFile();
        }
        m_currentDevice = m_devList.first();
        m_currentDevice.setAllOnesAddress();
        // Set past the last device for the step's parameters; doNextStep puts it back to 0 when
        // the file is finished.
        m_deviceIndex = m_devList.size();
    }
    lookupMaxPacketLength();
    return doNextStep();
}

bool LoadProgramAccessor::doNextStep()
{
    const QList<CommandConfig *> &commands = m_currentFile.commands();
    if (m_stepIndex < commands.size()) {
        for (const CommandConfig *command : commands)
            qDebug().noquote() << command->m_cmdName;
        m_cmdcfg.m_config = *commands.at(m_stepIndex);
        ++m_stepIndex;
        nextUpdateStep(m_cmdcfg);
        return true;
    }
    // Reached when the current device has run all commands of the file. A broadcast file is then
    // complete; otherwise selectDevice takes the next device or moves to the next file.
    m_stepIndex = 0;
    ++m_deviceIndex;
    if (m_broadcast) {
        ++m_fileIndex;
        m_deviceIndex = 0;
        return doNextFile();
    }
    return selectDevice();
}

// False means nothing is left to start, which startUpdateStep takes as the successful end of the
// run.
bool LoadProgramAccessor::doEndSendStep()
{
    const int size = m_package.endSendCmd().commands().size();
    if (m_uniqueDevList.isEmpty()) {
        m_endIndex = size;
        return false;
    }
    m_currentDevice = m_uniqueDevList.first();
    if (m_endIndex >= size)
        return false;
    m_cmdcfg.m_config = *m_package.endSendCmd().commands().at(m_endIndex);
    ++m_endIndex;
    nextUpdateStep(m_cmdcfg);
    return true;
}

// Takes the configuration by value, so the sent length added below stays in this step's copy and
// does not pile up in m_cmdcfg.
void LoadProgramAccessor::nextUpdateStep(COMMANDCONFIG cfg)
{
    // Sums the files before the current one: with lengths 1000 and 500 for files 0 and 1, a step
    // of file 2 gets 1500 added. In the after-files group the index is past the last file, so all
    // recorded lengths count.
    for (auto it = m_fileLengths.cbegin(); it != m_fileLengths.cend(); ++it)
        if (it.key() < m_fileIndex)
            cfg.m_sentFileLength += it.value();
    // Recorded once per file, so sending the same file to a second device does not count it again.
    if (cfg.m_config.m_cmdName == kSendFileData && !m_fileLengths.contains(m_fileIndex))
        m_fileLengths.insert(m_fileIndex, fileLength(m_decryptedPath));
    if (m_mode == 1)
        m_currentDevice.setAllOnesAddress();
    m_cmdcfg.m_selectFileIndex = cfg.m_selectFileIndex = m_fileIndex;
    qDebug().noquote() << "cmdcfg.m_selectFileIndex: " << m_fileIndex;
    m_cmdcfg.m_fileCount = cfg.m_fileCount = m_package.files().size();
    m_cmdcfg.m_allFileLength = cfg.m_allFileLength = m_totalFileLength;

    IupdatCommand *command = createCommand(cfg.m_config.m_cmdName, cfg.m_config.m_isCommonCmd);
    m_command = command;
    if (!command) {
        qDebug().noquote() << "No step for the command" << cfg.m_config.m_cmdName << "; skipped";
        // Goes through the event loop, so a long row of unknown commands does not nest calls.
        scheduleStep(true, LoadError_FileOpen);
        return;
    }
    command->setParam(m_proxy, m_currentDevice, m_mode, m_currentFile.m_isFileAddrNoIncrease ? 1 : 0,
                      m_decryptedPath, m_deviceIndex, m_broadcast ? 1 : 0);
    command->setPackageSize(m_maxPacketLength);
    // The descriptor's data is replaced by the values from setSendSubCarIndex: model 26 and index
    // 3 give "26-3", the form dataFromDataText splits.
    if (dynamic_cast<NLoad::SendSubCarIndex_Command *>(command))
        cfg.m_config.m_data = QStringLiteral("%1-%2").arg(m_subCardModelId).arg(m_subCardIndex);
    emit signal_updateStepChanged(cfg);
    command->UpdateStep(cfg);
}

// Releases the previous step first, then builds the new one and forwards its signals. A command
// marked as common gets the general step whatever its name; a null return means the name is
// unknown.
IupdatCommand *LoadProgramAccessor::createCommand(const QString &name, bool isCommon)
{
    releaseCommand();
    IupdatCommand *command = nullptr;
    if (isCommon) {
        command = new NLoad::IsCommonCmd_Command;
    } else {
        const auto creator = stepFactory().constFind(name);
        if (creator == stepFactory().constEnd())
            return nullptr;
        command = (*creator)();
    }
    connect(command, &IupdatCommand::signal_updateEnd, this, &LoadProgramAccessor::onStepEnded);
    connect(command, &IupdatCommand::signal_updatePercent, this, &LoadProgramAccessor::signal_upDatePercent);
    connect(command, &IupdatCommand::sig_UpData, this, &LoadProgramAccessor::sig_UpData);
    connect(command, &IupdatCommand::signal_updateSpecialPackeCommand, this,
            &LoadProgramAccessor::signal_updateSpecialPackeCommand);
    connect(command, &IupdatCommand::signal_delayBegin, this, &LoadProgramAccessor::signal_delayBegin);
    connect(command, &IupdatCommand::signal_delayEnd, this, &LoadProgramAccessor::signal_delayEnd);
    connect(command, &IupdatCommand::signal_specialPackeCommandFailed, this,
            &LoadProgramAccessor::signal_specialPackeCommandFailed);
    return command;
}

// The pointer is cleared at once, though the step may live on until its last wait has returned.
void LoadProgramAccessor::releaseCommand()
{
    if (m_command)
        m_command->release();
    m_command = nullptr;
}

void LoadProgramAccessor::onStepEnded(bool bret, en_load_Error_type errType)
{
    // Ends reported by a replaced step, or after the run has stopped, must not move the indexes.
    if (sender() != m_command.data() || !m_running)
        return;
    scheduleStep(bret, errType);
}

void LoadProgramAccessor::scheduleStep(bool bret, en_load_Error_type errType)
{
    // The next step starts from the event loop, not inside the ending step's call.
    const quint64 generation = m_generation;
    QTimer::singleShot(0, this, [this, generation, bret, errType] {
        if (generation == m_generation)
            startUpdateStep(bret, errType);
    });
}

// Reacts to the first listed device missing from the proxy's table. During SoftWareHandshake and
// after a resetting command absence is expected; during other commands it ends the run as failed.
void LoadProgramAccessor::deviceStatusUpdated()
{
    if (!m_running || !m_proxy)
        return;
    const QMap<QString, EquipmentInfo> table = m_proxy->equipmentTable();
    const QString current = m_cmdcfg.m_config.m_cmdName;
    for (const load_DeviceBase &device : qAsConst(m_devList)) {
        if (table.contains(device.m_deviceKey))
            continue;
        qDebug().noquote() << "************** " << current << "************** ";
        if (current == QLatin1String("SoftWareHandshake")) {
            if (m_command && m_command->retryCount() > m_cmdcfg.m_config.m_executeTimes) {
                qDebug().noquote() << "************** " << "Device offline ,reconnect over times, exit upgrade";
                exitLoad(true);
            }
            return;
        }
        // A device told to reset leaves the list; the handshake that follows waits for it.
        if (IupdatCommand::resetsDevice(current))
            return;
        qDebug().noquote() << "************** " << "Is upgrading ,the device offline,ERROR";
        exitLoad(true);
        return;
    }
}

// Takes the first entry ending in ".xml", not just "Config.xml". If that one cannot be read the
// search stops, and modelId and version keep their old values.
bool LoadProgramAccessor::getFileInfo(const QString &folder, int &modelId, QString &version)
{
    const QStringList entries = listFolder(folder);
    for (const QString &entry : entries) {
        if (!entry.endsWith(QLatin1String(".xml")))
            continue;
        DataPackage package;
        if (!getXmlInfo(folder + QLatin1Char('/') + entry, package))
            return false;
        modelId = hexModelId(package.m_moduleId);
        version = package.m_version;
        return true;
    }
    return false;
}

int LoadProgramAccessor::getFileTotal(const QString &folder, const DataPackage &package)
{
    int total = 0;
    const QMap<int, int> lengths = getFileTotalMap(folder, package);
    for (int length : lengths)
        total += length;
    return total;
}

// Deciphers into its own temporary folder, so a running upgrade keeps its copies. Keys count the
// successes from 0: if the second of three files fails, the third gets key 1.
QMap<int, int> LoadProgramAccessor::getFileTotalMap(const QString &folder, const DataPackage &package)
{
    QMap<int, int> lengths;
    const std::unique_ptr<QTemporaryDir> work = makeWorkDir();
    if (!work)
        return lengths;
    QString output;
    int key = 0;
    for (const FileInfo *file : package.files()) {
        for (const CommandConfig *command : file->commands()) {
            if (command->m_cmdName != kSendFileData)
                continue;
            // Reusing output makes each call delete the copy before it.
            if (decryptProgramFile(folder, file->m_fileName, work->path(), output))
                lengths.insert(key++, fileLength(output));
        }
    }
    return lengths;
}

// Reads several packages and applies the same type and MCU filter as startUpdate, which should
// change together with it; the model is not checked and the SendSubCarIndex and SendDeviceID
// commands of the files stay.
QMap<int, QPair<QString, DataPackage>> LoadProgramAccessor::getUpdateListMapDataPackages(
    const QMap<int, QPair<QString, QList<enum_ProgramType>>> &request)
{
    QMap<int, QPair<QString, DataPackage>> result;
    for (auto it = request.cbegin(); it != request.cend(); ++it) {
        const QString &folder = it.value().first;
        const QList<enum_ProgramType> &types = it.value().second;
        const QStringList entries = listFolder(folder);
        // A missing folder ends the whole loop, so the result holds entries with smaller keys
        // only, while an unreadable descriptor skips just its own entry.
        if (entries.isEmpty())
            return result;
        const auto descriptor = std::find_if(entries.cbegin(), entries.cend(),
                                             [](const QString &name) { return name.endsWith(kDescriptorSuffix); });
        DataPackage package;
        if (descriptor == entries.cend() || !getXmlInfo(folder + QLatin1Char('/') + *descriptor, package))
            continue;
        for (int i = package.files().size() - 1; i >= 0; --i)
            if (!types.contains(enum_ProgramType(programTypeOf(package.files().at(i)->m_fileLabel))))
                package.removeFile(i);
        if (types.size() == 1 && types.first() == ProgramType_MCU)
            package.endSendCmd().removeAll(QStringLiteral("SenderForeReset"));
        result.insert(it.key(), qMakePair(folder, package));
    }
    return result;
}

} // namespace Load
} // namespace Zelk
