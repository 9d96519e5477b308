#pragma once

#include <tamsuproxyinterface/tamsuproxyinterface_global.h>

#include <QMetaType>
#include <QObject>

class PackageBase;

// Names the package a broadcast reply event is about (not owned). A copy starts
// with no package; assignment leaves the target unchanged.
class TAMSUPROXYINTERFACE_EXPORT CompletePackageRequestEventArgs : public QObject
{
    Q_OBJECT
public:
    CompletePackageRequestEventArgs() = default;
    CompletePackageRequestEventArgs(const CompletePackageRequestEventArgs &other);
    CompletePackageRequestEventArgs &operator=(const CompletePackageRequestEventArgs &other);

    PackageBase *Request() const;
    void setRequest(PackageBase *request);

private:
    PackageBase *m_pRequest = nullptr;
};

Q_DECLARE_METATYPE(CompletePackageRequestEventArgs)
