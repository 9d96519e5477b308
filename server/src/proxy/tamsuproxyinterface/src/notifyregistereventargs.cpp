#include <tamsuproxyinterface/notifyregistereventargs.h>

QString NotifyRegisterEventArgs::ErrInfo() const { return m_strErrInfo; }
void NotifyRegisterEventArgs::setErrInfo(const QString &errInfo) { m_strErrInfo = errInfo; }
