/*
 * Gives the discovery code one entrance to the transfer layer by forwarding its calls to the
 * ProtoAdapter singleton. The class code here keeps no state of its own. Calling start hands over
 * the environment, including the device map, and initialises the adapter; stop shuts it down
 * again. Ports, client requests and special modes are passed through unchanged, and results come
 * back as the adapter gives them.
 */
#include "pemoserverdiscovery/transferaccess.h"

#include "pemoserverdiscovery/devicelistadapter.h"
#include "pemoserverdiscovery/devmapmgr.h"

#include <pemoservertransfer/msg_client.h>
#include <pemoservertransfer/protoadapter.h>
#include <pemoservertransfer/transferenvironment.h>

// The device map is wrapped in a shared pointer with an empty deleter, so releasing the
// environment does not delete the singleton.
void TransferAccess::start(std::function<bool(const std::string& clientKey)> isLocalClient)
{
    std::shared_ptr<TransferEnvironment> environment = TransferEnvironment::makeDefault();
    // Without a callback the one from makeDefault stays in place.
    if (isLocalClient)
        environment->isLocalClient = std::move(isLocalClient);
    // The device map lives as long as the process.
    environment->deviceMap = std::shared_ptr<ITransferDeviceMap>(DevMapMgr::instance(), [](ITransferDeviceMap*) {});
    // The environment is set before init so that it is already there when the adapter starts up.
    ProtoAdapter::instance()->setEnvironment(environment);
    ProtoAdapter::instance()->init();
}

void TransferAccess::stop()
{
    ProtoAdapter::instance()->unInit();
}

bool TransferAccess::createMsgSendThread(const std::string& linkPortDesc)
{
    return ProtoAdapter::instance()->createMsgSendThread(linkPortDesc);
}

bool TransferAccess::destroyMsgSendThread(const std::string& linkPortDesc)
{
    return ProtoAdapter::instance()->destroyMsgSendThread(linkPortDesc);
}

void TransferAccess::dropPortByKey(const std::string& linkPortDesc)
{
    ProtoAdapter::instance()->dropPortByKey(linkPortDesc);
}

// The caller's reference to the request is moved on to the adapter, not kept here.
int TransferAccess::distribute(std::shared_ptr<INTER_ST::InterProtocolBase> request, int priority)
{
    return ProtoAdapter::instance()->distribute_ClientRequest(std::move(request), priority);
}

bool TransferAccess::isDeviceInSpecialMode(const std::shared_ptr<INTER_ST::InterProtocolBase>& request,
                                           const std::string& linkPortDesc, std::string& message)
{
    return ProtoAdapter::instance()->isDeviceInSpecialMode(request, linkPortDesc, message);
}

void TransferAccess::clearClientAllRequstMsg(const std::string& clientKey)
{
    ProtoAdapter::instance()->clearClientAllRequstMsg(clientKey);
}

void TransferAccess::clearClientRequestMsgByPort(const std::string& clientKey, const std::string& deviceKey)
{
    ProtoAdapter::instance()->clearClientRequestMsgByPort(clientKey, deviceKey);
}

bool TransferAccess::isSpecialFlagSet(const std::string& linkPortDesc, bool flag)
{
    return ProtoAdapter::instance()->isSpecialFlagSet(linkPortDesc, flag);
}

void TransferAccess::testAutoReport(const std::string& hexFrame)
{
    // The first device (by device key) of the list the clients were last given gets the
    // test report; a device of another server or one gone since has no port here.
    const DeviceListAdapter::DeviceDataMap devices = DeviceListAdapter::instance()->lastPushedMap();
    // An empty key cannot be resolved to a port, so the report is dropped just as for an empty
    // list.
    if (devices.empty() || devices.begin()->first.empty())
        return;
    const std::string port = DevMapMgr::instance()->getPortNameByDeviceKey(devices.begin()->first);
    ProtoAdapter::instance()->testAutoReport(port, hexFrame);
}

// Lets callers use the lowest priority without including the transfer header that defines it.
int TransferAccess::lowestPriority()
{
    return MSG_PRIORITY_LOWEST;
}
