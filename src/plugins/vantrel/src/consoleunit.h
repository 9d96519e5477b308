#pragma once
// The console unit's system calls (network ports, lamps, clock, restart) behind one
// replaceable backend. The default backend hands every call to the console layer.

#include <vantrel/vantrel_global.h>

#include <QString>

namespace Vantrel {
namespace Internal {

class VANTREL_EXPORT ConsoleUnit
{
public:
    virtual ~ConsoleUnit() = default;

    // Fills address, mask, gateway and link status (1 = up) of a port; 0 when read.
    virtual int getCurrentDeviceIp(const QString& port, QString& ip, QString& mask, QString& gateway, int& status);
    // Gives a port a static address; gateway null for none; 0 on success.
    virtual int setCurrentDeviceIp(const QString& port, const QString& ip, const QString& mask, const char* gateway);
    // 0 manual address, 1 DHCP; 0 on success. May run on a worker thread.
    virtual int setEthMode(const QString& port, int mode);
    // Runs a command line and answers the number it prints.
    virtual int getNetStatus(const QString& command);
    // Runs a command line; -1 on failure.
    virtual int setBrightness(const QString& command);
    // May run on a pool thread.
    virtual int setTime(const QString& time);
    virtual int setDate(const QString& date);
    virtual int restartConsel();
};

// The backend in use; never null.
VANTREL_EXPORT ConsoleUnit* consoleUnit();
// Installs a backend (not owned); null restores the default one.
VANTREL_EXPORT void setConsoleUnit(ConsoleUnit* unit);

// Command lines for the console unit. A builder refuses (answers a null string) any
// port but "eth0"/"eth2" and any address that is not a dotted quad of 0-255, so no
// stored or reported text can reach a command line.
namespace ConsoleCommands {
VANTREL_EXPORT bool isPort(const QString& port);
VANTREL_EXPORT bool isDottedQuad(const QString& text);
// A dotted quad whose set bits are contiguous from the top and not all zero.
VANTREL_EXPORT bool isNetMask(const QString& text);
VANTREL_EXPORT QString linkDownCommand(const QString& port);
VANTREL_EXPORT QString linkUpCommand(const QString& port);
VANTREL_EXPORT QString linkShowUpCommand(const QString& port);
VANTREL_EXPORT QString carrierCommand(const QString& port);
VANTREL_EXPORT QString pingCommand(const QString& address);
VANTREL_EXPORT QString lampSwitchCommand(int lamp, bool on);
VANTREL_EXPORT QString backlightCommand(int level);
VANTREL_EXPORT QString backlight1Command(int level);
// The backlight level of a slider value: (value + 2) * 15, at most 252.
VANTREL_EXPORT int backlightLevel(int value);
// Address, mask and gateway are valid quads, the mask contiguous, and the gateway lies in
// the address's subnet.
VANTREL_EXPORT bool isGatewayValid(const QString& ip, const QString& mask, const QString& gateway);
// Both addresses lie in one subnet. An address that is not a dotted quad (an unset port)
// shares no subnet with anything.
VANTREL_EXPORT bool isSameSegment(const QString& ip1, const QString& mask1, const QString& ip2, const QString& mask2);
} // namespace ConsoleCommands

} // namespace Internal
} // namespace Vantrel
