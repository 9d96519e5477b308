/*
 * Turns accessor requests into call records and hands them to the common submit function, whose
 * answer is returned as it comes. Beside that it keeps the adapter setting and a set of cancel
 * code pairs, both shared between threads under one mutex.
 */
#include <control/calldescription.h>
#include <control/operationaccessor.h>

#include <QMutexLocker>

OperationAccessor* OperationAccessor::instance()
{
    static OperationAccessor accessor;
    return &accessor;
}

bool OperationAccessor::cancelCurrentTask()
{
    // The record names no object. The error text is dropped, so a caller learns just whether the
    // submission succeeded.
    control::CallRecord r;
    r.api = control::Api::Cancel;
    r.iface = control::Interface::Accessor;
    QString ignored;
    return control::detail::submit(r, ignored);
}

ControlStruct::ST_AdapterSetting OperationAccessor::getOperationSetting() const
{
    // The copy is made while the lock is held, so the caller's setting cannot change under it.
    QMutexLocker lock(&m_mutex);
    return m_setting;
}

bool OperationAccessor::findCancelOpertion(const std::pair<unsigned char, unsigned char>& codes) const
{
    QMutexLocker lock(&m_mutex);
    return m_cancelCodes.count(codes) > 0;
}

void OperationAccessor::appendCancelOpertion(const std::pair<unsigned char, unsigned char>& codes)
{
    QMutexLocker lock(&m_mutex);
    m_cancelCodes.insert(codes);
}

void OperationAccessor::removeCancelOpertion(const std::pair<unsigned char, unsigned char>& codes)
{
    QMutexLocker lock(&m_mutex);
    m_cancelCodes.erase(codes);
}

bool OperationAccessor::setDeviceSpecialMode(const QString& deviceString, const int& value, bool on,
                                             ControlEnum::enum_SpecialOperType type)
{
    control::CallRecord r;
    r.api = control::Api::SpecialMode;
    r.iface = control::Interface::Accessor;
    r.object.className = QStringLiteral("device");
    r.object.identity = deviceString;
    r.object.isNull = deviceString.isEmpty();
    // The first argument of each description is its position: value 0, switch 1, type 2.
    r.values.push_back(control::detail::describeValue(0, any(value)));
    r.values.push_back(control::detail::describeValue(1, any(on)));
    r.values.push_back(control::detail::describeValue(2, any(type)));
    QString error;
    return control::detail::submit(r, error);
}
