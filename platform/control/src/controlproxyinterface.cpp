/*
 * Passes the transaction calls on to the CallRecorder. Whether a transaction is open is known
 * there and not in this object, so each caller sees the same one.
 */
#include <control/callrecorder.h>

#include "instanceholder.h"
#include <control/controlproxyinterface.h>

namespace {
control::detail::InstanceHolder<ControlProxyInterface>& holder()
{
    // Built at the first call, which the language makes safe when several threads arrive together.
    static control::detail::InstanceHolder<ControlProxyInterface> object;
    return object;
}
} // namespace

ControlProxyInterface* ControlProxyInterface::instance()
{
    return holder().get([] { return new ControlProxyInterface; });
}

void ControlProxyInterface::deleteInstance()
{
    holder().reset();
}

void ControlProxyInterface::openTransaction()
{
    control::CallRecorder::instance()->openTransaction();
}

bool ControlProxyInterface::isOpenTransaction()
{
    return control::CallRecorder::instance()->isOpenTransaction();
}

bool ControlProxyInterface::execTransaction(QString& error)
{
    return control::CallRecorder::instance()->execTransaction(error);
}

void ControlProxyInterface::cancelTransaction()
{
    control::CallRecorder::instance()->cancelTransaction();
}
