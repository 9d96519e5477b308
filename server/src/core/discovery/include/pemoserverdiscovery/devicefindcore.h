#pragma once

// DeviceFindCore: the server core's single dispatcher of device-port changes. Every
// change of a port (appeared, vanished, search again, heartbeat) is posted to
// onDealDeviceChange and queued on the port's query object (DeviceBaseInfoQuery),
// which does the work on its own thread; one query object per port is kept for the
// server's life. Replies to the query objects' own requests come back through
// insertDeviceInfoRspList and one response thread. When a query object finishes a
// find or removes a port, the finder tells the device-list side of the request
// adapter (which answers waiting clients and pushes device lists) and refreshes the
// tray table.
//
// A reconnect of all ports remembers the ports it asked to search and is answered
// once each of them has reported, whatever else reports meanwhile.
//
// Lock order: the query-object map mutex, then a query object's queue mutex. No code
// running on a query thread takes the map mutex.

#include "portchange.h"
#include "pemoserverdiscovery_global.h"
#include "st_msgtoclient.h"

#include <pemocommontoolsinterface/localnetcardinfo.h>

#include <atomic>
#include <condition_variable>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

class DeviceBaseInfoQuery;
class IPortEnumerator;
class PemoServerStub;
class updateServerUI;

class PEMOSERVERDISCOVERY_EXPORT DeviceFindCore
{
public:
    static DeviceFindCore* instance();

    // Starts the port enumerators of the configured link modes and the response
    // thread. True when the response thread runs.
    bool init();
    void setPemoServerStub(const std::shared_ptr<PemoServerStub>& stub);
    void unInitPortEnumerator();
    // Stops accepting changes, closes every link, stops the query objects and the
    // response thread.
    void unInitDeviceList();

    // Queues a change for its port's query object; returns at once.
    void onDealDeviceChange(std::shared_ptr<DeviceChangeMsgData> change);
    void insertDeviceInfoRspList(std::shared_ptr<ST_MSGToClient> reply);
    // A query object finished a find or a removal; request.strLinkPortDesc names the port.
    void onNotifyClientDeviceData(const FindDeviceRequestData& request);
    // Searches every port of the device map again for the request's client.
    void reConnectAllPort(const FindDeviceRequestData& request);
    void removeDevPortFromEnumerator(const std::string& linkPortDesc, INTER_ST::emLinkType linkType);
    // Asked by a query object whose port is gone: the object is dropped from the map
    // and stopped on the finder's response thread, if it is still idle then.
    void retireQueryObject(const std::string& linkPortDesc);

    void onRemoteDeviceChange(const FindDeviceRequestData& request);
    void updateSingleReconnectServerUI(const std::string& deviceKey, bool removeRemote);
    void refreshPortDevice();
    std::shared_ptr<updateServerUI> getUpdateServerUI();
    bool dealLocalNetCardOffline(const std::string& localIp);
    bool dealLocalNetCardOnline(const LocalNetCardInfo& card);

    // The enumerators that init starts; the built-in ones unless replaced before init.
    void setPortEnumerator(std::shared_ptr<IPortEnumerator> enumerator);
    // True while a reconnect of all ports waits for reports; the second form asks
    // whether that reconnect was asked for by the client.
    bool isAllPortReconnectRunning();
    bool isAllPortReconnectRunningFor(const std::string& clientKey);
    std::size_t queryObjectCount();
    // True when a port was ever posted; linkType receives its latest link type.
    bool isKnownPort(const std::string& linkPortDesc, INTER_ST::emLinkType& linkType);

    DeviceFindCore(const DeviceFindCore&) = delete;
    DeviceFindCore& operator=(const DeviceFindCore&) = delete;

private:
    DeviceFindCore();
    ~DeviceFindCore();

    std::shared_ptr<DeviceBaseInfoQuery> getDevInfoQueryObj(const std::string& linkPortDesc);
    bool dealDeviceResponseData(const std::string& linkPortDesc, const std::shared_ptr<INTER_ST::InterProtocolBase>& reply);
    void deviceInfoRspThreadFunc();
    void releaseDevInfoQueryMap();
    void retireNow(const std::string& linkPortDesc);
    void reportToClients(const FindDeviceRequestData& request);
    void refreshServerUI();

    std::map<std::string, std::shared_ptr<DeviceBaseInfoQuery>> m_mapDevInfoQuery;
    // Every port ever posted, with its latest link type (under the map mutex).
    std::map<std::string, INTER_ST::emLinkType> m_seenPorts;
    std::recursive_mutex m_mapMutex;

    // The running reconnect of all ports: its request and the ports still to report.
    std::mutex m_allPortMutex;
    bool m_bAllPortReconnect = false;
    FindDeviceRequestData m_allPortRequest;
    std::set<std::string> m_allPortClients;
    std::set<std::string> m_allPortPending;

    std::atomic<bool> m_bStop{false};
    std::mutex m_rspMutex;
    std::condition_variable m_condNotEmpty;
    std::list<std::shared_ptr<ST_MSGToClient>> m_rspList;
    std::shared_ptr<std::thread> m_rspThread;

    std::shared_ptr<updateServerUI> m_pUpdateServerUI;
    std::mutex m_enumeratorMutex;
    std::shared_ptr<IPortEnumerator> m_pPortEnumerator;
    bool m_bEnumeratorSet = false;
};
