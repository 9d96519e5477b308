#include <control/operationinterface.h>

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

void OperationInterface::deleteInstance()
{
    holder().reset();
}
