#pragma once

#include <zelkloadprogram/datapackage.h>
#include <zelkloadprogram/loaddefine.h>
#include <zelkloadprogram/zelkloadprogram_global.h>

#include <tamsuproxyinterface/eventargs.h>

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QPair>
#include <QString>

class PemoServerMessageProxy;

namespace Zelk {
namespace Load {

class LoadProgramAccessor;

// Upgrades the programs of devices from an upgrade folder (a "Config.xml" descriptor
// and RC2-enciphered program files) through the device-server client.
//
// Construct it with a registered client (not owned, must outlive the facade) on a
// thread that runs a Qt event loop and call it from that thread only; the client's
// notifications are queued to it. A null client gives a facade that does nothing.
// Order of use: optionally the package queries, setUpdataDevList (and
// setSendSubCarIndex), update, then follow the signals until signal_upDataResult.
class ZELKLOADPROGRAM_EXPORT NLoadprogram : public QObject
{
    Q_OBJECT
public:
    explicit NLoadprogram(PemoServerMessageProxy *proxy);
    ~NLoadprogram() override;

    // Starts an upgrade (UpdateResultType: 0 no engine, 1 no folder, 2 no or unreadable
    // descriptor, 3 model mismatch, 4 started).
    UpdateResultType update(const QString &folder);
    // Starts an upgrade of only the files of these program types.
    bool update(const QString &folder, const QList<Zelk::WexaDEFINE::enum_ProgramType> &types);
    void setUpdataDevList(const QList<Zelk::WexaDEFINE::load_DeviceBase> &devices);
    void setSendSubCarIndex(const quint16 &modelId, const quint8 &subCardIndex);
    // true abandons the upgrade with signal_upDataResult(false); false ends it silently.
    void exitLoad(bool failure);

    bool getFileInfo(const QString &folder, int &modelId, QString &version);
    int getFileTotal(const QString &folder, const Zelk::NLoad::DataPackage &package);
    QMap<int, int> getFileTotalMap(const QString &folder, const Zelk::NLoad::DataPackage &package);
    QMap<int, QPair<QString, Zelk::NLoad::DataPackage>> getUpdateListMapDataPackages(
        const QMap<int, QPair<QString, QList<Zelk::WexaDEFINE::enum_ProgramType>>> &request);

public slots:
    void slot_exitLoad(bool bexit = true);
    // Codes 4 (connections dropped), 8 and 10 (server process gone) report the loss of
    // the device server with signal_ServerState(false).
    void slot_ServerConnectEvent(void *sender, EventArgs e);

signals:
    void signal_upDatePercent(Zelk::WexaDEFINE::ST_DATAPROCESS process);
    void signal_upDataResult(bool res);
    void sig_UpData(int Paramer);
    void signal_updateStepChanged(Zelk::NLoad::ST_COMMANDCONFIG cfg);
    void signal_updateSpecialPackeCommand(Zelk::NLoad::ST_COMMANDCONFIG cfg);
    void signal_delayBegin(int);
    void signal_delayEnd();
    void signal_ServerState(bool bStatus);
    void signal_specialPackeCommandFailed(QString msg);

private:
    LoadProgramAccessor *m_accessor = nullptr;
    PemoServerMessageProxy *m_proxy = nullptr;
    QList<QMetaObject::Connection> m_proxyConnections;
};

} // namespace Load
} // namespace Zelk
