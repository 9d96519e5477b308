/*
 * Passes each transaction call straight to the ControlProxyInterface singleton and keeps no state
 * of its own, so whether a transaction is open is known by that singleton alone.
 */
#include <tarvik/modeltransaction.h>

#include <control/controlproxyinterface.h>

namespace Tarvik {

void ModelTransaction::openTransaction()
{
    ControlProxyInterface::instance()->openTransaction();
}

bool ModelTransaction::isOpenTransaction()
{
    return ControlProxyInterface::instance()->isOpenTransaction();
}

bool ModelTransaction::execTransaction(QString& error)
{
    return ControlProxyInterface::instance()->execTransaction(error);
}

void ModelTransaction::cancelTransaction()
{
    ControlProxyInterface::instance()->cancelTransaction();
}

} // namespace Tarvik
