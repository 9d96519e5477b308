#include <brimsk/diagnosticsfile.h>

#include <ajson/ajson.h>

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

namespace Brimsk {

namespace {

std::string bytes(const QByteArray& text)
{
    return std::string(text.constData(), size_t(text.size()));
}

ajson::Json boards(const QVector<s_EachmodleData>& group)
{
    ajson::Json list = ajson::Json::array();
    for (const s_EachmodleData& board : group) {
        ajson::Json readings = ajson::Json::array();
        for (const s_Sections& reading : board.sections) {
            ajson::Json r = ajson::Json::object();
            r["code"] = reading.code;
            r["value"] = bytes(reading.value);
            r["max"] = bytes(reading.max);
            r["min"] = bytes(reading.min);
            r["state"] = reading.state;
            readings.push_back(std::move(r));
        }
        ajson::Json b = ajson::Json::object();
        b["slotId"] = board.slotId;
        b["modelId"] = board.modelId;
        b["sections"] = std::move(readings);
        list.push_back(std::move(b));
    }
    return list;
}

} // namespace

bool encodeDiagnostics(const s_DeviceDiagnostics& record, QByteArray& json)
{
    ajson::Json document = ajson::Json::object();
    document["deviceId"] = record.deviceId;
    document["mainControl"] = boards(record.mainControl);
    document["ARMControl"] = boards(record.ARMControl);
    document["inputCard"] = boards(record.inputCard);
    document["outputCard"] = boards(record.outputCard);
    document["otherInfo"] = boards(record.otherInfo);
    const std::string text = ajson::dump(document);
    json = QByteArray(text.data(), int(text.size()));
    return true;
}

QString diagnosticsLine(const QDateTime& when, const QString& deviceName, const QByteArray& json)
{
    return when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QLatin1Char(' ') + deviceName
        + QLatin1Char(' ') + QStringLiteral("  ") + QString::fromUtf8(json);
}

bool isIPv4Address(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    for (int i = 1; i <= 4; ++i)
        if (match.captured(i).toInt() > 255)
            return false;
    return true;
}

bool writeDiagnosticsFile(const QString& devicesFolder, const QString& ip, const QString& deviceName,
                          const s_DeviceDiagnostics& record, const QDateTime& when, QString* error)
{
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    // The address names a folder and a file: only a plain IPv4 address may do that.
    if (!isIPv4Address(ip))
        return fail(QStringLiteral("the device address \"%1\" is not an IPv4 address").arg(ip));
    QByteArray json;
    if (!encodeDiagnostics(record, json))
        return fail(QStringLiteral(" Encode device test data error"));
    const QDir folder(QDir(devicesFolder).filePath(ip));
    if (!QDir().mkpath(folder.path()))
        return fail(QStringLiteral("cannot create the folder %1").arg(folder.path()));
    QSaveFile file(folder.filePath(ip + QStringLiteral("_diagnostics") + QStringLiteral(".json")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return fail(file.errorString());
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream.setGenerateByteOrderMark(false);
    stream << diagnosticsLine(when, deviceName, json);
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace Brimsk
