#pragma once

#include <tamsuproxyinterface/tamsuproxyinterface_global.h>

#include <QMetaType>
#include <QString>

// Carried by the registration-failure notification.
class TAMSUPROXYINTERFACE_EXPORT NotifyRegisterErrorEventArgs
{
public:
    QString ErrInfo() const;
    void setErrInfo(const QString &errInfo);

private:
    QString m_strErrInfo;
};

Q_DECLARE_METATYPE(NotifyRegisterErrorEventArgs)
