#include <control/operationinterface.h>

#include "devicehalf.h"
#include "instanceholder.h"
#include "serverhalf.h"

namespace {
control::detail::InstanceHolder<OperationInterface>& holder()
{
    static control::detail::InstanceHolder<OperationInterface> object;
    return object;
}
} // namespace

OperationInterface* OperationInterface::instance()
{
    return holder().get([] {
        control::detail::ServerHalf::instance().acceptReads();
        return new OperationInterface;
    });
}

// Called first at shutdown: the devices being read are read into the model, and what
// the model changed last still goes to the devices.
void OperationInterface::deleteInstance()
{
    control::detail::ServerHalf::instance().finishBackgroundReads();
    control::detail::DeviceHalf::instance().flushStores();
    holder().reset();
}
