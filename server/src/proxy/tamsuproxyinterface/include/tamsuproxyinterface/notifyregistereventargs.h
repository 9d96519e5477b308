#pragma once

#include <tamsuproxyinterface/tamsuproxyinterface_global.h>

#include <QMetaType>
#include <QString>

// Carried by the registration and unregistration notifications.
class TAMSUPROXYINTERFACE_EXPORT NotifyRegisterEventArgs
{
public:
    QString ErrInfo() const;
    void setErrInfo(const QString &errInfo);

private:
    QString m_strErrInfo;
};

Q_DECLARE_METATYPE(NotifyRegisterEventArgs)
