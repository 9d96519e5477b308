/*
 * Builds the record from two sources: a fresh query of the machine for host name, addresses and
 * cards, and the ServerCfg singleton for versions, key and remote-connect flag. The latter are
 * filled in by loadCfg, so that must have run first.
 */
#include "pemoservercfg/realtimepemoserverinfo.h"

#include "pemoservercfg/servercfg.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemoservercore/pemoserverinfo.h>

void RealTimePemoServerInfo::getServerInfo(INTER_ST::PemoServerInfo& info, const std::string& filterIp)
{
    std::vector<std::string> addresses;
    std::vector<LocalNetCardInfo> cards;
    // The host name goes straight into the record, so it is set even when no card matches the
    // filter.
    PEMO_TOOLS::getLocalPCInfo(info.hostName, addresses, cards);

    const auto toRecord = [](const LocalNetCardInfo& card) {
        INTER_ST::LocalNetCardDataInfo record;
        record.localIP = card.localIP;
        record.localIPMask = card.localIPMask;
        record.localIPGateway = card.localIPGateway;
        return record;
    };
    // A reused record would otherwise keep its old cards, since the code below appends.
    info.ipAddresses.clear();
    info.netCards.clear();
    if (filterIp.empty()) {
        info.ipAddresses = addresses;
        for (const LocalNetCardInfo& card : cards)
            info.netCards.push_back(toRecord(card));
    } else {
        for (const LocalNetCardInfo& card : cards) {
            if (card.localIP == filterIp) {
                info.ipAddresses.push_back(card.localIP);
                info.netCards.push_back(toRecord(card));
                break;
            }
        }
    }
    const ServerCfg& cfg = ServerCfg::instance();
    info.isConnectDeviceOfRemotePemoServer = cfg.isConnectDeviceOfRemotePemoServer();
    info.interVersion = cfg.interServerVersion();
    info.externalServerVersion = cfg.externalServerVersion();
    info.nReserved = 0;
    info.serverKey = cfg.getPemoServerKey();
}
