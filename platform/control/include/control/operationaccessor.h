#pragma once
// Cancelling and special device modes.

#include <control/controlenum.h>
#include <control/controlstruct.h>

#include <QMutex>
#include <QString>

#include <set>
#include <utility>

class CONTROL_EXPORT OperationAccessor
{
public:
    static OperationAccessor* instance();

    // Ends the wait of the calls that run now (they answer "Operation cancelled") and
    // sends a cancel to the active device; true when a running call was cancelled and
    // the device took the cancel.
    bool cancelCurrentTask();
    ControlStruct::ST_AdapterSetting getOperationSetting() const;

    bool findCancelOpertion(const std::pair<unsigned char, unsigned char>& codes) const;
    void appendCancelOpertion(const std::pair<unsigned char, unsigned char>& codes);
    void removeCancelOpertion(const std::pair<unsigned char, unsigned char>& codes);

    bool setDeviceSpecialMode(const QString& deviceString, const int& value, bool on,
                              ControlEnum::enum_SpecialOperType type);

private:
    OperationAccessor() = default;
    mutable QMutex m_mutex;
    std::set<std::pair<unsigned char, unsigned char>> m_cancelCodes;
    ControlStruct::ST_AdapterSetting m_setting;
};
