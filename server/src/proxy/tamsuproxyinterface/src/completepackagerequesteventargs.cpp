#include <tamsuproxyinterface/completepackagerequesteventargs.h>

// A copy refers to no package; the package pointer is not shared between copies.
CompletePackageRequestEventArgs::CompletePackageRequestEventArgs(const CompletePackageRequestEventArgs &)
    : QObject(nullptr)
{
}

CompletePackageRequestEventArgs &
CompletePackageRequestEventArgs::operator=(const CompletePackageRequestEventArgs &)
{
    return *this;
}

PackageBase *CompletePackageRequestEventArgs::Request() const { return m_pRequest; }
void CompletePackageRequestEventArgs::setRequest(PackageBase *request) { m_pRequest = request; }
