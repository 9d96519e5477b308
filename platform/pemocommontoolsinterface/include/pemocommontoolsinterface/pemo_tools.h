#pragma once

// PEMO_TOOLS: static tool functions shared by the device server's libraries.
// Every function may be called from any thread at the same time.
//
// - getCurMillisecond(): a monotonic millisecond clock (steady, not wall time); only
//   differences of readings mean anything.
// - waitTimeOut(): waits for a flag that another thread sets, with a deadline.
// - getLocalPCInfo(): host name, IPv4 address texts and one record per card (up
//   interfaces with an IPv4 address, loopback left out, in system order); result 0,
//   or -1 when the interfaces cannot be listed.
// - split(), split_to_number(): fields in order; empty fields are skipped, so an
//   empty text gives an empty list; split_to_number() also skips fields that are
//   not a plain unsigned decimal number.
// - Socket checks read errno, as the POSIX socket calls leave it.

#include "localnetcardinfo.h"
#include "pemocommontoolsinterface_global.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class PemoWaitFlag;

class PEMOCOMMONTOOLSINTERFACE_EXPORT PEMO_TOOLS
{
public:
    static std::uint64_t getCurMillisecond();

    // True when the flag is (or becomes) true within ms milliseconds, false on time-out.
    static bool waitTimeOut(std::uint64_t ms, const PemoWaitFlag& flag);
    // For an atomic flag without a signal: checks it at least once a millisecond.
    static bool waitTimeOut(std::uint64_t ms, const std::atomic<bool>& flag);

    // Local time as text. Format 1: "YYYY-MM-DD HH:MM:SS.mmm"; any other:
    // "YYYYMMDDHHMMSS".
    static std::string getTime(const unsigned short& format);

    static int getLocalPCInfo(std::string& hostName, std::vector<std::string>& ipAddresses);
    static int getLocalPCInfo(std::string& hostName, std::vector<std::string>& ipAddresses,
                              std::vector<LocalNetCardInfo>& netCards);

    static std::vector<std::string> split(const std::string& text, const std::string& separator);
    static std::vector<std::uint64_t> split_to_number(const std::string& text, const std::string& separator);
    // The text before the first separator (the whole text when there is none).
    static std::string getFirstValueOfSplitString(const std::string& text, const std::string& separator);

    // Strict dotted IPv4: four decimal parts 0..255.
    static bool isVaildIpAddr(const char* address);

    // Socket result checks. isValidSocket: false for -1 (no socket). isSelectError: a
    // readiness-wait result below 0; isSelectTimeOut: a result of 0.
    // isNetUnBlockNormalErrCode: a failed call (negative result) whose errno only says
    // that a non-blocking socket would block, is in progress or was interrupted.
    static bool isValidSocket(const int& socket);
    static bool isSelectError(const int& result);
    static bool isSelectTimeOut(const int& result);
    static bool isNetUnBlockNormalErrCode(const int& result);
    static bool isAlreadyConnected();
    static bool isConnectionRest();

    // ICMP echo to a dotted IPv4 address: up to count requests of one second each;
    // true at the first answer. Refuses anything that is not a dotted IPv4 address.
    static bool pingIpAddr(const std::string& address, std::uint64_t count);
    // The conventional gateway of a card: the first host address of its subnet
    // ((address AND mask) + 1); empty when either text is not dotted IPv4 or the
    // subnet has no host address.
    static std::string getGatewayIP(const std::string& address, const std::string& mask);
};
