/*
 * Builds the messages and requests that describe a port change, and composes or splits the port
 * descriptions they carry. Both change builders return a newly allocated message holding the find
 * request that led to it; the LAN variant fixes the link type and adds the address of the local
 * card.
 */
#include "pemoserverdiscovery/portchange.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemoservercfg/servercfg.h>

std::shared_ptr<DeviceChangeMsgData> makeDeviceChange(const std::string& linkPortDesc, int linkType, int changeType,
                                                      const FindDeviceRequestData& request)
{
    auto change = std::make_shared<DeviceChangeMsgData>();
    change->m_strLinkPortDesc = linkPortDesc;
    change->m_emLinkType = linkType;
    change->m_emDevPortChangeType = changeType;
    change->m_findDevRst = request;
    return change;
}

std::shared_ptr<LanDeviceChangeMsgData> makeLanDeviceChange(const std::string& linkPortDesc, int changeType,
                                                            const std::string& localNetCardIp,
                                                            const FindDeviceRequestData& request)
{
    auto change = std::make_shared<LanDeviceChangeMsgData>();
    change->m_strLinkPortDesc = linkPortDesc;
    change->m_emLinkType = INTER_ST::LINK_TYPE_LAN;
    change->m_emDevPortChangeType = changeType;
    change->m_findDevRst = request;
    change->m_strLocalNetCardIp = localNetCardIp;
    return change;
}

FindDeviceRequestData makeFindRequest(const std::string& clientKey, int requestType, const std::string& linkPortDesc)
{
    FindDeviceRequestData request;
    request.strClientKey = clientKey;
    request.nRequestType = requestType;
    request.strLinkPortDesc = linkPortDesc;
    return request;
}

// Fills in the configured server description and leaves the composing to the three-argument
// overload.
void makeLinkPortDesc(std::string& desc, const std::string& portText)
{
    makeLinkPortDesc(desc, portText, ServerCfg::instance().getDevicePortServerDesc());
}

// Reduces a full description to the part before the "@", so "port@server" gives "port".
std::string enumerationPortOf(const std::string& linkPortDesc)
{
    return PEMO_TOOLS::getFirstValueOfSplitString(linkPortDesc, "@");
}
