#include <control/operationinterface.h>

namespace {
OperationInterface*& operationInterface()
{
    static OperationInterface* object = nullptr;
    return object;
}
} // namespace

OperationInterface* OperationInterface::instance()
{
    OperationInterface*& object = operationInterface();
    if (!object)
        object = new OperationInterface;
    return object;
}

void OperationInterface::deleteInstance()
{
    OperationInterface*& object = operationInterface();
    delete object;
    object = nullptr;
}
