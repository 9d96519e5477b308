#pragma once

// ServerCfg: the device server's settings, read once from "korvoserver.ini" (an INI
// file: every section mandatory; a key that is missing or does not convert takes its
// default), checked, and answered by getters from every part of the server. loadCfg
// also sets up the server log and makes the server's identity (description and key).
// The only value that changes afterwards is the sharing flag (setHLHTEnabled).

#include "pemoservercfg_global.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class PEMOSERVERCFG_EXPORT ServerCfg
{
public:
    static ServerCfg& instance();

    // Reads and checks the file; false on any failure. Before the log exists the
    // failure is printed to standard output, afterwards it is logged.
    bool loadCfg(const std::string& path);
    // Switches device sharing and writes the flag back into the settings file.
    // Switching on first checks the sharing settings as the load does for a file with
    // sharing on, and refuses (false, nothing written) when they fail.
    bool setHLHTEnabled(bool enabled);
    // Stores both; true only for a number above 0 and a non-empty text.
    bool setServerVersion(int interVersion, const std::string& externalVersion);
    // One level-1 line with the identity, poll periods and sharing settings.
    void prinftMemberLog() const;

    // GeneralCFG
    std::string getProgramName() const { return m_strProgramName; }
    std::string getCompanyName() const { return m_strCompanyName; }
    bool isStartGorthServerGuard() const { return m_bIsStartGorthServerGuard; }
    std::string getServerCopyright() const { return m_strCopyright; }
    std::string getWebSite() const { return m_strWebSite; }
    std::string getSupportInfo() const { return m_strSupport; }
    // ClientCommunicationCFG
    std::uint64_t getListenPort() const { return m_nListenPort; }
    // The user name and password a client registration must carry; both optional keys,
    // empty when missing (then empty credentials are accepted).
    std::string getClientUserName() const { return m_strClientUserName; }
    std::string getClientPassword() const { return m_strClientPassword; }
    // How long (ms) a client connection that has registered no client key may stay
    // without a message before it is closed, and how many connections one peer address
    // may hold; optional keys, 0 switches either off.
    std::uint64_t getIdleConnectionTimeOut() const { return m_nIdleConnectionTimeOut; }
    std::uint64_t getMaxConnectionsPerAddress() const { return m_nMaxConnectionsPerAddress; }
    // LocalDeviceHeartBeatCFG
    bool isCheckDeviceConnection() const { return m_bIsConnectCheckAliveOn; }
    std::uint64_t getDevConnectCheckCount() const { return m_nTryCheckConnectCount; }
    std::uint64_t getDevOnLineCheckInterval() const { return m_nOnLineCheckInterval; }
    // LocalClientHeartBeatCFG
    bool isConnectCheckClientAliveOn() const { return m_bIsConnectCheckClientAliveOn; }
    std::uint64_t getCheckClientConnectCount() const { return m_nTryCheckClientConnectCount; }
    std::uint64_t getOnLineCheckClientInterval() const { return m_nOnLineCheckClientInterval; }
    // LinkDeviceModeCFG
    std::vector<std::uint64_t> getSupportLinkModeVector() const { return m_vecSupportLinkMode; }
    std::vector<std::uint64_t> reconnectDeiviceFaildTimoutVector() const { return m_vecReconnnectDeviceTimeOut; }
    std::uint64_t getLAN_PortPoll_InterVal() const { return m_nLANPortPollInterVal; }
    std::uint64_t getUSB_PortPoll_InterVal() const { return m_nUSBPortPollInterVal; }
    std::uint64_t getCOM_PortPoll_InterVal() const { return m_nCOMPortPollInterVal; }
    std::uint64_t waitRemoteServerBroadcastMaxTime() const { return m_nWaitRemoteServerBroadcastMaxTime; }
    // FunctionCardCFG
    std::vector<std::uint16_t> getSupportFuncCardModelIdVector() const { return m_vecFunctionCardModelId; }
    std::uint16_t getFuncCardMaxDataLength() const { return m_nFunctionCardMaxDataLength; }
    std::vector<std::uint64_t> getNeedReadDeviceNameModelIdTypeArray() const { return m_vecReadDeviceNameModelIdTypeArray; }
    // DeviceAutoReport
    bool isSupportDeviceAutoReport() const { return m_bAutoReportAccepter; }
    std::uint16_t getDeviceAutoReportPort() const { return m_nDeviceAutoReportPort; }
    // InterConnect_InterWorkCFG; three flags count only while sharing is on.
    bool isSharedDeviceInfo() const { return m_bIsSharedDeviceInfo.load(); }
    bool isConnectDeviceOfRemotePemoServer() const { return isSharedDeviceInfo() && m_bIsConnectDeviceOfRemotePemoServer; }
    bool isBoradCastDeviceList() const { return isSharedDeviceInfo() && m_bIsBoradCastDeviceList; }
    std::uint64_t getBoradCastInterval() const { return m_nBoradCastInterval; }
    std::uint64_t getBoradCastLocalServerInfoType() const { return m_nBoradCastLocalServerInfoType; }
    std::uint64_t getRemoteDeviceOverTimeInterval() const { return m_nRemoteServerOverTimeInterval; }
    bool isCheckRemoteServerConnection() const { return isSharedDeviceInfo() && m_bIsCheckRemoteServerConnection; }
    std::uint16_t getBroadCastLocalServerInfoPort() const { return m_nBoradCastLocalServerInfoPort; }
    std::vector<std::uint64_t> getSupportLinkModeVector_HLHT() const { return m_vecSupportLinkMode_HLHT; }
    // The peers sharing listens to ("|"-separated addresses or a.b.c.d/n) and the secret
    // that signs every datagram; with neither, sharing does not run. Never logged.
    std::string getAllowedPeerServers() const { return m_strAllowedPeerServers; }
    std::string getPeerSharedSecret() const { return m_strPeerSharedSecret; }
    bool hasPeerServerRule() const { return !m_strAllowedPeerServers.empty() || !m_strPeerSharedSecret.empty(); }
    // DeviceCommunicationPort
    std::uint16_t getBroadcastPort() const { return m_nBroadCastPort; }
    std::uint16_t getConnectToDevicePort() const { return m_nConnectToDevicePort; }

    // LogCFG (optional section): the lowest level written to the log file, 0 (every
    // step, frames in hex) to 6 (nothing); kShippedLogLevel when missing or invalid.
    static constexpr int kShippedLogLevel = 1;
    int getLogLevel() const { return m_nLogLevel; }
    // The seconds a repeated log line is counted before its summary is written; 0
    // writes every line; kShippedLogRepeatWindow when missing or negative.
    static constexpr int kShippedLogRepeatWindow = 600;
    int getLogRepeatWindow() const { return m_nLogRepeatWindow; }

    // Identity
    std::string getPemoServerKey() const { return m_strServerKey; }
    std::string getDevicePortServerDesc() const { return m_strDevicePortServerDesc; }
    std::string externalServerVersion() const { return m_strServerVersion; }
    int interServerVersion() const { return m_nInterServerVersion; }
    // The folder the server log is written to (asked of the logger each time).
    std::string getLogPath() const;

    ServerCfg(const ServerCfg&) = delete;
    ServerCfg& operator=(const ServerCfg&) = delete;

private:
    friend class ServerCfgTestAccess;
    ServerCfg();
    ~ServerCfg();

    bool checkValueVaild();
    bool checkSharingValues(std::string& message) const;
    bool createServerKeyAndServerDesc();

    static ServerCfg* m_pServerCfgInstance;

    std::string m_strServerKey;
    std::string m_strDevicePortServerDesc;
    std::string m_strServerVersion;
    int m_nInterServerVersion = 0;
    std::string m_strSettingsPath;
    std::mutex m_hlhtMutex;
    // Problems the reader found (negative numbers, malformed list fields); they fail
    // the check under the message of their group.
    bool m_bStringItemProblem = false;
    bool m_bIntItemProblem = false;
    bool m_bPollListProblem = false;

    std::string m_strProgramName;
    std::string m_strCompanyName;
    bool m_bIsStartGorthServerGuard = false;
    std::string m_strCopyright;
    std::string m_strWebSite;
    std::string m_strSupport;
    std::uint64_t m_nRetentionDumpDays = 30;
    std::uint64_t m_nListenPort = 15200;
    std::string m_strClientUserName;
    std::string m_strClientPassword;
    std::uint64_t m_nIdleConnectionTimeOut = 30000;
    std::uint64_t m_nMaxConnectionsPerAddress = 16;
    bool m_bIsConnectCheckAliveOn = true;
    std::uint64_t m_nTryCheckConnectCount = 3;
    std::uint64_t m_nOnLineCheckInterval = 5000;
    bool m_bIsConnectCheckClientAliveOn = true;
    std::uint64_t m_nTryCheckClientConnectCount = 1;
    std::uint64_t m_nOnLineCheckClientInterval = 20000;
    std::vector<std::uint64_t> m_vecSupportLinkMode;
    std::vector<std::uint64_t> m_vecReconnnectDeviceTimeOut;
    std::uint64_t m_nLANPortPollInterVal = 6000;
    std::uint64_t m_nUSBPortPollInterVal = 5000;
    std::uint64_t m_nCOMPortPollInterVal = 7000;
    std::uint64_t m_nWaitRemoteServerBroadcastMaxTime = 5000;
    std::vector<std::uint16_t> m_vecFunctionCardModelId;
    std::uint16_t m_nFunctionCardMaxDataLength = 256;
    std::vector<std::uint64_t> m_vecReadDeviceNameModelIdTypeArray;
    bool m_bAutoReportAccepter = false;
    std::uint16_t m_nDeviceAutoReportPort = 5300;
    std::atomic<bool> m_bIsSharedDeviceInfo{false};
    bool m_bIsConnectDeviceOfRemotePemoServer = false;
    bool m_bIsBoradCastDeviceList = false;
    std::uint64_t m_nBoradCastInterval = 10000;
    std::uint64_t m_nBoradCastLocalServerInfoType = 1;
    std::uint64_t m_nRemoteServerOverTimeInterval = 20000;
    bool m_bIsCheckRemoteServerConnection = false;
    std::uint16_t m_nBoradCastLocalServerInfoPort = 9999;
    std::vector<std::uint64_t> m_vecSupportLinkMode_HLHT;
    std::string m_strAllowedPeerServers;
    std::string m_strPeerSharedSecret;
    int m_nLogLevel = kShippedLogLevel;
    int m_nLogRepeatWindow = kShippedLogRepeatWindow;
    std::uint16_t m_nBroadCastPort = 3800;
    std::uint16_t m_nConnectToDevicePort = 5200;
};
