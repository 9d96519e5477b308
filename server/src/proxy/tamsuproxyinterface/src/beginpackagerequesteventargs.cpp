#include <tamsuproxyinterface/beginpackagerequesteventargs.h>

// A copy refers to no package; the package pointer is not shared between copies.
BeginPackageRequestEventArgs::BeginPackageRequestEventArgs(const BeginPackageRequestEventArgs &)
    : QObject(nullptr)
{
}

BeginPackageRequestEventArgs &
BeginPackageRequestEventArgs::operator=(const BeginPackageRequestEventArgs &)
{
    return *this;
}

PackageBase *BeginPackageRequestEventArgs::Request() const { return m_pRequest; }
void BeginPackageRequestEventArgs::setRequest(PackageBase *request) { m_pRequest = request; }
