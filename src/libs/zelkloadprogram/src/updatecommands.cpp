#include "updatecommands.h"

#include <tamsuproxypackage/packagebase.h>

#include <QDebug>
#include <QFile>
#include <QTimer>

namespace Zelk {
namespace NLoad {

using namespace WexaDEFINE;

namespace {

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

} // namespace

void SingleDataPackageCommand::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    m_cmdcfg = cmdcfg;
    dataFromDataText();
    sendPackage(m_cmdcfg, m_tags.*m_tag);
}

void IsCommonCmd_Command::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    qDebug().noquote() << "CommonCmd Name:" << cmdcfg.m_config.m_cmdName;
    SingleDataPackageCommand::UpdateStep(cmdcfg);
}

void SenderNoForeReset_Command::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    m_cmdcfg = cmdcfg;
    if (!isLastFile()) {
        slot_timeout_doThing();
        return;
    }
    SingleDataPackageCommand::UpdateStep(cmdcfg);
}

void StartSpecialPack_Command::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    m_cmdcfg = cmdcfg;
    const QPointer<IupdatCommand> self(this);
    const bool entered = RequestSpecialPackeCommand(m_tags.StartSpecialPack_Tag, m_cmdcfg);
    if (!self || isGone())
        return;
    if (!entered) {
        // Unsent, refused (already reported) or unanswered: the upgrade cannot go on.
        finish(false, LoadError_Failed);
        return;
    }
    if (!delayTimeout(m_cmdcfg.m_config.m_waitTime))
        return;
    if (m_exit)
        sendExitEndRequest();
    else
        finish(true, LoadError_SpecialStarted);
}

void EndSpecialPack_Command::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    m_cmdcfg = cmdcfg;
    const QPointer<IupdatCommand> self(this);
    const bool ended = RequestSpecialPackeCommand(m_tags.EndSpecialPack_Tag, m_cmdcfg);
    if (!self || isGone())
        return;
    if (!delayTimeout(m_cmdcfg.m_config.m_waitTime))
        return;
    finish(ended, LoadError_SpecialEnded);
}

void SoftWareHandshake_Command::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    startReconnect(cmdcfg, true);
}

void NoForceSoftWareHandshake_Command::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    m_cmdcfg = cmdcfg;
    if (!isLastFile()) {
        finish(true, LoadError_Skipped);
        return;
    }
    startReconnect(cmdcfg, false);
}

void SendFileCount_Command::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    // Sent with the given record; m_cmdcfg keeps its defaults (no pause after the answer).
    m_sendData.clear();
    m_sendData.append(char(cmdcfg.m_fileCount & 0xFF));
    m_sendData.append('\0');
    m_sendData.append(char((cmdcfg.m_selectFileIndex + 1) & 0xFF));
    m_sendData.append('\0');
    sendPackage(cmdcfg, m_tags.SendFileCount_Tag);
}

void SendFileLength_Command::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    m_cmdcfg = cmdcfg;
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        finish(false, LoadError_FileOpen);
        return;
    }
    const qint64 length = file.size();
    file.close();
    qDebug().noquote() << "Current File " << m_filePath << "File Length:" << length;
    const quint32 a = quint32(m_cmdcfg.m_config.m_address);
    const struct {
        quint32 address;
        quint32 value;
        const QString &tag;
    } packages[] = {
        {a + 4, 0, m_tags.SendFileLengthTemp_Tag},
        {a, quint32(m_cmdcfg.m_allFileLength), m_tags.SendFileLengthTemp_Tag},
        {a + 4, quint32(m_cmdcfg.m_sentFileLength), m_tags.SendFileLength_Tag},
        {a + 12, quint32(length), m_tags.SendFileLengthTemp_Tag},
    };
    m_answers = 0;
    m_lengthOk = false;
    qDebug().noquote() << "UpdateStep::<<updataAllFileLength:  " << m_cmdcfg.m_allFileLength
                       << "  currentSendFileLength:  " << m_cmdcfg.m_sentFileLength;
    for (const auto &p : packages) {
        qDebug().noquote() << p.tag << QString::number(p.address, 16) << "Data =" << p.value;
        m_sendData = le32(p.value);
        if (!sendFileChunk(p.tag, m_cmdcfg.m_config.m_timeOut, m_cmdcfg.m_config.m_specialPackId, p.address))
            return;
    }
}

void SendFileLength_Command::packageCompleted(const QString &tag, bool success)
{
    // All four answers are awaited; only the length already sent must succeed.
    if (tag == m_tags.SendFileLength_Tag)
        m_lengthOk = success;
    else if (!success)
        qWarning().noquote() << "************** " << tag;
    if (++m_answers < 4)
        return;
    if (m_lengthOk) {
        QTimer::singleShot(m_cmdcfg.m_config.m_waitTime, this, &IupdatCommand::slot_timeout_doThing);
    } else {
        qWarning().noquote() << "************** " << m_tags.SendFileLength_Tag;
        sendEndRequestNoWait(m_cmdcfg);
        finish(false, LoadError_Failed);
    }
}

void SendFileData_Command::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    m_cmdcfg = cmdcfg;
    if (!m_fileLoaded) {
        qDebug().noquote() << "process.currentFileIndex:    " << m_cmdcfg.m_selectFileIndex;
        m_fileData.clear();
        QFile file(m_filePath);
        if (!file.open(QIODevice::ReadOnly) || file.size() > std::numeric_limits<int>::max()) {
            finish(false, LoadError_FileOpen);
            return;
        }
        m_fileSent = 0;
        m_fileData = file.readAll();
        m_fileLength = m_fileData.size();
        file.close();
        m_fileLoaded = true;
    }
    if (m_fileLength == 0) {
        // Nothing to send: the empty file is complete.
        emitProgress();
        finish(true, LoadError_Done);
        return;
    }
    const quint32 address = quint32(m_cmdcfg.m_config.m_address) + (m_fileAddrNoIncrease ? 0u : quint32(m_fileSent));
    int count = m_packageSize;
    QString tag = m_tags.SendFileData_Tag;
    if (qint64(m_fileSent) + m_packageSize >= m_fileLength) {
        count = m_fileLength - m_fileSent;
        tag = m_tags.SendFileDataEnd_Tag;
    }
    m_sendData.clear();
    PackageBase::ArrayCopy(m_fileData, m_fileSent, &m_sendData, 0, count);
    m_fileSent += count;
    if (!sendFileChunk(tag, m_cmdcfg.m_config.m_timeOut, m_cmdcfg.m_config.m_specialPackId, address))
        return;
    m_cmdcfg.m_sentFileLength += count;
    emitProgress();
}

void SendFileData_Command::emitProgress()
{
    ST_DATAPROCESS process;
    process.fileCount = m_cmdcfg.m_fileCount;
    process.currentFileIndex = m_cmdcfg.m_selectFileIndex;
    process.sentLength = m_fileSent;
    // 64-bit product: files of more than 21 MB would overflow an int.
    process.percent = m_fileLength > 0 ? double(qint64(m_fileSent) * 100 / m_fileLength) : 100.0;
    process.programType = m_cmdcfg.m_programType;
    process.broadcast = m_broadcast != 0;
    process.deviceIndex = m_deviceIndex;
    emit signal_updatePercent(process);
}

void SendSubCarIndex_Command::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    qDebug().noquote() << "CommonCmd Name:" << cmdcfg.m_config.m_cmdName;
    m_cmdcfg = cmdcfg;
    const QStringList parts = m_cmdcfg.m_config.m_data.split(QLatin1Char('-'));
    m_sendData = QByteArray(3, '\0');
    if (parts.size() >= 2) {
        const int model = parts.at(0).toInt();
        bool ok = false;
        const int index = parts.at(1).toInt(&ok);
        m_sendData[0] = char(model & 0xFF);
        m_sendData[1] = char((model >> 8) & 0xFF);
        m_sendData[2] = ok ? char(index & 0xFF) : char(0xFF);
        qDebug().noquote() << "************** " << model << (ok ? index : 0xFF);
    } else {
        qWarning().noquote() << "Invalid ModelId or SubCard index";
    }
    sendPackage(m_cmdcfg, m_tags.SendSubCarIndex_Tag);
}

void SendDeviceID_Command::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    m_cmdcfg = cmdcfg;
    finish(true, LoadError_Tolerated);
}

} // namespace NLoad
} // namespace Zelk
