#pragma once

#include <tamsuproxyinterface/tamsuproxyinterface_global.h>

#include <QMetaType>
#include <QObject>

class PackageBase;

// Names the package a broadcast request event is about (not owned). A copy starts
// with no package; assignment leaves the target unchanged.
class TAMSUPROXYINTERFACE_EXPORT BeginPackageRequestEventArgs : public QObject
{
    Q_OBJECT
public:
    BeginPackageRequestEventArgs() = default;
    BeginPackageRequestEventArgs(const BeginPackageRequestEventArgs &other);
    BeginPackageRequestEventArgs &operator=(const BeginPackageRequestEventArgs &other);

    PackageBase *Request() const;
    void setRequest(PackageBase *request);

private:
    PackageBase *m_pRequest = nullptr;
};

Q_DECLARE_METATYPE(BeginPackageRequestEventArgs)
