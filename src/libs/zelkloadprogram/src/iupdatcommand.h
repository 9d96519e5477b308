#pragma once

#include "packagetaginfo.h"

#include <zelkloadprogram/datapackage.h>
#include <zelkloadprogram/loaddefine.h>

#include <tamsuproxyinterface/eventargs.h>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class IPemoServerBaseProxy;
class PackageBase;
class QEventLoop;

namespace Zelk {
namespace NLoad {

// One command of an upgrade package carried out against one device: write packages,
// a special-mode request or a reconnect of all devices, then exactly one
// signal_updateEnd. Steps live on the engine's thread; the client's answers reach them
// queued. The waits (special-mode answer, delays) run a local event loop; a step that
// is inside such a wait is never deleted: release() lets the wait end first.
class IupdatCommand : public QObject
{
    Q_OBJECT
public:
    IupdatCommand();
    ~IupdatCommand() override;

    virtual void UpdateStep(Zelk::NLoad::COMMANDCONFIG &cmdcfg) = 0;

    void setParam(IPemoServerBaseProxy *proxy, const Zelk::WexaDEFINE::load_DeviceBase &device, int deviceTypeCode,
                  quint8 fileAddrNoIncrease, const QString &filePath, int deviceIndex, quint8 broadcast);
    void setPackageSize(int size);
    void setExit(bool exit);
    // Waits ms milliseconds while the event loop runs; false when the step was released
    // meanwhile (the caller must return at once).
    bool delayTimeout(int ms);
    int retryCount() const { return m_retryCount; }
    // Commands after which the device resets: it need not answer and may leave the
    // device list until a handshake finds it again.
    static bool resetsDevice(const QString &cmdName);
    bool hasEnded() const { return m_ended; }
    // How long a special-mode request waits for its answer (8000 ms by default).
    void setSpecialRequestTimeout(int ms) { m_specialTimeoutMs = ms; }
    // Disconnects every signal of the step and deletes it later, once no wait of the
    // step is running.
    void release();

signals:
    void sig_UpData(int nParamer);
    void signal_updateSpecialPackeCommand(Zelk::NLoad::ST_COMMANDCONFIG cfg);
    void signal_delayBegin(int);
    void signal_delayEnd();
    void signal_specialPackeCommandFailed(QString msg);
    void signal_updateEnd(bool bret, Zelk::WexaDEFINE::en_load_Error_type errType);
    void signal_updatePercent(Zelk::WexaDEFINE::ST_DATAPROCESS process);

public slots:
    void slot_CompletedSpecialModeRequest(void *sender, PackageBase *e);
    void slot_cmdNotifyEvent(void *sender, PackageBase *e);
    void on_completeConnectAllController(void *sender, EventArgs args);
    void slot_timeout_recconnect();
    void slot_timeout_doThing();
    void slot_doNext();

protected:
    // Emits signal_updateEnd the first time only.
    void finish(bool bret, Zelk::WexaDEFINE::en_load_Error_type errType);
    // m_sendData from "Data": decimal parts joined by "-", each its low 8 bits.
    void dataFromDataText();
    // Builds and sends one write package; a refused send ends the step with (false, 4)
    // and returns false.
    bool sendPackage(const COMMANDCONFIG &cfg, const QString &tag);
    bool sendFileChunk(const QString &tag, int timeout, int specialId, quint32 address);
    // Sends a special-mode start (start tag) or end request and waits for its answer;
    // true when the device answered with success.
    bool RequestSpecialPackeCommand(const QString &tag, const COMMANDCONFIG &cfg);
    // Takes the device out of the special mode without waiting for the answer.
    void sendEndRequestNoWait(const COMMANDCONFIG &cfg);
    // The exit path: one end request (time-out 1000 ms) per step.
    void sendExitEndRequest();
    // Reaction to a write package's answer (the package is already deleted).
    virtual void packageCompleted(const QString &tag, bool success);
    bool isLastFile() const;
    // The reconnect of the handshake steps.
    void startReconnect(const COMMANDCONFIG &cmdcfg, bool withDelay);
    bool ReConnect();
    bool isGone() const { return m_released; }

    COMMANDCONFIG m_cmdcfg;
    IPemoServerBaseProxy *m_proxy = nullptr;
    Zelk::WexaDEFINE::load_DeviceBase m_device;
    int m_deviceTypeCode = 0;
    QString m_filePath;
    quint8 m_broadcast = 0;
    quint8 m_fileAddrNoIncrease = 0;
    QByteArray m_sendData;
    int m_retryCount = 0;
    int m_deviceIndex = 0;
    bool m_exit = false;
    bool m_fileLoaded = false;
    QByteArray m_fileData;
    int m_packageSize = 256;
    int m_fileLength = 0;
    int m_fileSent = 0;
    PackageTagInfo m_tags;
    bool m_specialDone = false;

private:
    bool waitLocal(QEventLoop &loop, int ms);
    void connectReconnectSignal();

    bool m_ended = false;
    bool m_released = false;
    bool m_exitEndSent = false;
    int m_busy = 0;
    int m_specialTimeoutMs = 8000;
    QList<QEventLoop *> m_loops;
    PackageBase *m_awaitedSpecial = nullptr;
    QEventLoop *m_specialLoop = nullptr;
};

} // namespace NLoad
} // namespace Zelk
