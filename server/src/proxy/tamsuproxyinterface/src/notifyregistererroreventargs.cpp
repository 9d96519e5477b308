#include <tamsuproxyinterface/notifyregistererroreventargs.h>

QString NotifyRegisterErrorEventArgs::ErrInfo() const { return m_strErrInfo; }
void NotifyRegisterErrorEventArgs::setErrInfo(const QString &errInfo) { m_strErrInfo = errInfo; }
