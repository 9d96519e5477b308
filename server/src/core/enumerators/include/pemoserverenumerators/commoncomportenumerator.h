#pragma once

// CommonComPortEnumerator: the serial ports present now. On Linux they come from
// /sys/class/tty: every tty whose device has a driver, named by its device path, as
// the friendly name "<driver> (<path>)" that the port name is then taken from. The
// 8250-style ttyS ports are listed only when a UART was detected behind them (their
// "type" is not 0). Paths configured with setExtraPorts (a pseudo-terminal in tests,
// a port the system does not list) are added when they exist.

#include <set>
#include <string>
#include <vector>

class CommonComPortEnumerator
{
public:
    void enumCurAllComPorts(std::set<std::string>& ports);

    // The port name inside a friendly name: the text between the first "(" and the
    // first ")"; empty when there is none, when "(" stands first, or when the first
    // ")" comes before the first "(".
    static std::string portNameOfFriendlyName(const std::string& friendlyName);

    // Process-wide configuration of the listing.
    static void setExtraPorts(const std::vector<std::string>& paths);
    static void setSysfsRoot(const std::string& root); // "/sys" unless set
    static void setDevRoot(const std::string& root);   // "/dev" unless set
};
