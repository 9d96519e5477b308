#include <control/operationinterface.h>

#include "devicehalf.h"
#include "instanceholder.h"

namespace {
control::detail::InstanceHolder<OperationInterface>& holder()
{
    static control::detail::InstanceHolder<OperationInterface> object;
    return object;
}
} // namespace

OperationInterface* OperationInterface::instance()
{
    return holder().get([] { return new OperationInterface; });
}

// Called first at shutdown: what the model changed last still goes to the devices.
void OperationInterface::deleteInstance()
{
    control::detail::DeviceHalf::instance().flushStores();
    holder().reset();
}
