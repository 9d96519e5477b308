#include <parser/tgprotocolparser.h>

#include <tamsuproxypackage/packagerequestwritedata.h>

#include <QAbstractEventDispatcher>
#include <QThread>

PackageRequestWriteData *TGProtocolParser::WriteupdateStartspecialpack(
    const QString &deviceKey, quint8 firstAddr, DeviceTypes type, quint8 secondAddr, quint16 thirdAddr,
    int timeoutMs, const QString &tag, bool broadcast, quint32 regAddress, const QByteArray &data)
{
    auto *package = new PackageRequestWriteData(deviceKey, 0, firstAddr, uchar(type), secondAddr, thirdAddr,
                                                ushort(regAddress >> 16), ushort(regAddress & 0xFFFF), 0,
                                                timeoutMs, tag, broadcast, data, data.size());
    package->setData(data);
    package->setPackageDataLength(data.size());
    return package;
}

void TGProtocolParser::DeletcPackage(PackageBase *package)
{
    if (!package)
        return;
    QThread *thread = package->thread();
    if (thread && QAbstractEventDispatcher::instance(thread))
        package->deleteLater();
    else
        delete package;
}
