#pragma once
// Reading online devices into the model from the device server's list. Without a
// server connection every read answers "server not connected".

#include <control/controlenum.h>
#include <control/controlstruct.h>

#include <QObject>
#include <QString>

#include <functional>

class CONTROL_EXPORT OperationAdapter : public QObject
{
    Q_OBJECT
public:
    static OperationAdapter* instance();
    static void deleteInstance();

    ControlEnum::enum_ErrorCode updateOnlineDevice(std::function<void()> callback);
    // 0 when the device now stands in Model::DeviceList under that address.
    ControlEnum::enum_ErrorCode updateOnlineDevice(const QString& ip, const QString& idString,
                                                   std::function<void()> callback);
    ControlEnum::enum_ErrorCode updateOnlineDeviceGeneral(std::function<void()> callback);
    void resetCurrentDevice();
    bool isDeviceOnline(const QString& ip, const QString& serialNumber);

signals:
    void signal_NotifyCompletedApply(ControlStruct::ST_OperationRes result);
    void signal_transferProgress(ControlStruct::ST_OperationRes result);

private:
    OperationAdapter() = default;
    // Posted, so it arrives after the call that caused it returned.
    void report(int operation, int result, int error);
};
