#include "consoleunit.h"

#include <gulvar/consolesystem.h>

#include <QStringList>

#include <atomic>

namespace Vantrel {
namespace Internal {

int ConsoleUnit::getCurrentDeviceIp(const QString& port, QString& ip, QString& mask, QString& gateway, int& status)
{
    return ::getCurrentDeviceIp(port, ip, mask, gateway, status);
}

int ConsoleUnit::setCurrentDeviceIp(const QString& port, const QString& ip, const QString& mask, const char* gateway)
{
    return ::setCurrentDeviceIp(ip, mask, gateway ? QString::fromLatin1(gateway) : QString(), port.toLatin1().constData());
}

int ConsoleUnit::setEthMode(const QString& port, int mode)
{
    return ::setEthMode(port, mode);
}

int ConsoleUnit::getNetStatus(const QString& command)
{
    return ::getNetStatus(command);
}

int ConsoleUnit::setBrightness(const QString& command)
{
    return ::setBrightness(command);
}

int ConsoleUnit::setTime(const QString& time)
{
    return ::setTime(time);
}

int ConsoleUnit::setDate(const QString& date)
{
    return ::setDate(date);
}

int ConsoleUnit::restartConsel()
{
    return ::restartConsel();
}

namespace {
ConsoleUnit s_default;
std::atomic<ConsoleUnit*> s_unit{nullptr};
} // namespace

ConsoleUnit* consoleUnit()
{
    ConsoleUnit* unit = s_unit.load();
    return unit ? unit : &s_default;
}

void setConsoleUnit(ConsoleUnit* unit)
{
    s_unit.store(unit);
}

namespace ConsoleCommands {

namespace {

bool octets(const QString& text, quint32* value)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    quint32 v = 0;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        const uint octet = part.toUInt();
        if (octet > 255)
            return false;
        v = (v << 8) | octet;
    }
    if (value)
        *value = v;
    return true;
}

QString portCommand(const char* pattern, const QString& port)
{
    return isPort(port) ? QString::fromLatin1(pattern).arg(port) : QString();
}

} // namespace

bool isPort(const QString& port)
{
    return port == QLatin1String("eth0") || port == QLatin1String("eth2");
}

bool isDottedQuad(const QString& text)
{
    return octets(text, nullptr);
}

bool isNetMask(const QString& text)
{
    quint32 m = 0;
    if (!octets(text, &m) || m == 0)
        return false;
    // Contiguous: the inverted mask plus one is a power of two.
    const quint32 host = ~m;
    return (host & (host + 1)) == 0;
}

QString linkDownCommand(const QString& port)
{
    return portCommand("ip link set %1 down", port);
}

QString linkUpCommand(const QString& port)
{
    return portCommand("ip link set %1 up", port);
}

QString linkShowUpCommand(const QString& port)
{
    return portCommand("ip link show %1 up", port);
}

QString carrierCommand(const QString& port)
{
    return portCommand("cat /sys/class/net/%1/carrier", port);
}

QString pingCommand(const QString& address)
{
    return isDottedQuad(address) ? QStringLiteral("ping -W 1 -c 1 %1 | grep ttl -c").arg(address) : QString();
}

QString lampSwitchCommand(int lamp, bool on)
{
    return QStringLiteral("echo  %1  %2 > /sys/devices/platform/key_led.0/lamp_led_on_off").arg(lamp).arg(on ? 1 : 0);
}

QString backlightCommand(int level)
{
    return QStringLiteral("echo  %1 >  /sys/devices/platform/backlight/backlight/backlight/brightness").arg(level);
}

QString backlight1Command(int level)
{
    return QStringLiteral("echo  %1 > /sys/devices/platform/backlight1/backlight/backlight1/brightness").arg(level);
}

int backlightLevel(int value)
{
    return qMin((value + 2) * 15, 252);
}

bool isGatewayValid(const QString& ip, const QString& mask, const QString& gateway)
{
    quint32 a = 0, m = 0, g = 0;
    if (!octets(ip, &a) || !octets(gateway, &g) || !isNetMask(mask))
        return false;
    octets(mask, &m);
    return (a & m) == (g & m);
}

bool isSameSegment(const QString& ip1, const QString& mask1, const QString& ip2, const QString& mask2)
{
    quint32 a1 = 0, m1 = 0, a2 = 0, m2 = 0;
    if (!octets(ip1, &a1) || !octets(mask1, &m1) || !octets(ip2, &a2) || !octets(mask2, &m2))
        return false;
    return (a1 & m1) == (a2 & m2);
}

} // namespace ConsoleCommands

} // namespace Internal
} // namespace Vantrel
