#include <control/callrecorder.h>
#include <control/controlproxyinterface.h>

namespace {
ControlProxyInterface*& proxyInterface()
{
    static ControlProxyInterface* object = nullptr;
    return object;
}
} // namespace

ControlProxyInterface* ControlProxyInterface::instance()
{
    ControlProxyInterface*& object = proxyInterface();
    if (!object)
        object = new ControlProxyInterface;
    return object;
}

void ControlProxyInterface::deleteInstance()
{
    ControlProxyInterface*& object = proxyInterface();
    delete object;
    object = nullptr;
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
