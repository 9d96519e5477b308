#include <tarvik/devicelistcontroler.h>

#include <control/controlstruct.h>
#include <control/controlunit.h>
#include <control/operationadapter.h>
#include <model/devicelist.h>

#include <QStringList>

#include <optional>

namespace Tarvik {

namespace {

// The octets of a dotted address: at most four, each a decimal number of 0 to 255.
std::optional<QList<int>> octets(const QString& text, bool needFour)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() > 4 || (needFour && parts.size() != 4))
        return std::nullopt;
    QList<int> values;
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        if (!ok || value < 0 || value > 255)
            return std::nullopt;
        values.append(value);
    }
    return values;
}

} // namespace

Model::Device* DeviceListControler::createOnlineDevice(const std::map<ParameterType, any>& map, QString& error)
{
    for (const ParameterType key : {IPAddress, IdentityString}) {
        if (!hasParameter(map, key)) {
            error = Model::DeviceList::tr("Parameter is invalid");
            return nullptr;
        }
    }
    for (const auto& entry : map)
        if (!entry.second.holds<QString>()) {
            error = Model::DeviceList::tr("Error occurs when casting parameter");
            return nullptr;
        }
    const QString ip = getParameter<QString>(IPAddress, map);
    const QString identity = getParameter<QString>(IdentityString, map);
    if (isDeviceIPExist(ip)) {
        error = Model::DeviceList::tr("Device IP [%1] exist.").arg(ip);
        return nullptr;
    }
    const ControlEnum::enum_ErrorCode code = OperationAdapter::instance()->updateOnlineDevice(
        ip, identity, std::function<void()>(&ControlStruct::defaultCallBack));
    if (code != ControlEnum::EC_Success) {
        error = ControlUnit::errorCodeToPairString(code);
        return nullptr;
    }
    return Model::DeviceList::instance()->findDevice(ip).get();
}

QString DeviceListControler::getSubMask(QString ip)
{
    const auto values = octets(ip, false);
    if (!values)
        return QString();
    const int n = values->first();
    if (n >= 1 && n <= 127)
        return QStringLiteral("255.0.0.0");
    if (n >= 128 && n <= 191)
        return QStringLiteral("255.255.0.0");
    if (n >= 192)
        return QStringLiteral("255.255.255.0");
    return QLatin1String("");
}

QString DeviceListControler::getGateWay(QString ip, QString mask)
{
    const auto address = octets(ip, true);
    const auto bits = octets(mask, true);
    if (!address || !bits)
        return QString();
    int g[4];
    for (int i = 0; i < 4; ++i)
        g[i] = address->at(i) & bits->at(i);
    g[3] += 1;
    // 192.168.1.255 with 255.255.255.255 has no gateway address.
    if (g[3] > 255)
        return QString();
    return QStringLiteral("%1.%2.%3.%4").arg(g[0]).arg(g[1]).arg(g[2]).arg(g[3]);
}

bool DeviceListControler::isDeviceIPExist(const QString& ip)
{
    return Model::DeviceList::instance()->getDeviceByIPAddr(ip) != nullptr;
}

bool DeviceListControler::isDeviceNameExist(const QString& name)
{
    return Model::DeviceList::instance()->getDeviceByName(name) != nullptr;
}

} // namespace Tarvik
