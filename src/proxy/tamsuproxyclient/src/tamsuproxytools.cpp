#include <tamsuproxyclient/tamsuproxytools.h>

#include <korvoprocessutils/processutils.h>

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <sstream>

namespace {

constexpr int kVersionAnswerMs = 5000;

// The numeric components of a dotted version; false for anything else.
bool parseVersion(const std::string &text, std::vector<unsigned long long> &out)
{
    out.clear();
    if (text.empty())
        return false;
    for (const std::string &part : TamsuProxyTools::split(text, ".")) {
        if (part.empty() || part.size() > 9)
            return false;
        unsigned long long value = 0;
        for (char c : part) {
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + static_cast<unsigned long long>(c - '0');
        }
        out.push_back(value);
    }
    return true;
}

} // namespace

QString TamsuProxyTools::serverExecutableName()
{
    return QStringLiteral("KorvoServer");
}

QString TamsuProxyTools::minimumServerVersion()
{
    return QStringLiteral("4.1.43.0");
}

bool TamsuProxyTools::checkProcessRunning(const QString &executablePath, quint64 &processId)
{
    const QList<qint64> pids = ProcessUtils().findOwnProcessesByPath(executablePath);
    if (pids.isEmpty())
        return false;
    processId = static_cast<quint64>(pids.first());
    return true;
}

QString TamsuProxyTools::getProcessFullPath(quint64 processId)
{
    enableDebugPriv();
    const QString path = ProcessUtils().getProcessPath(static_cast<qint64>(processId));
    if (path.isEmpty())
        qCritical().noquote() << " [TamsuProxyTools] process path unreadable, pid :" << processId;
    return path;
}

QString TamsuProxyTools::getFileVertion(const QString &executablePath)
{
    const QFileInfo info(executablePath);
    if (!info.isFile() || !info.isExecutable())
        return QString();
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(info.absoluteFilePath(), {QStringLiteral("--version")});
    if (!process.waitForFinished(kVersionAnswerMs)) {
        process.kill();
        process.waitForFinished(1000);
        qCritical().noquote() << " [TamsuProxyTools] no version answer from" << executablePath;
        return QString();
    }
    QString version = QString::fromUtf8(process.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (version.startsWith(QLatin1Char('V')) || version.startsWith(QLatin1Char('v')))
        version.remove(0, 1);
    std::vector<unsigned long long> parts;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0
        || !parseVersion(version.toStdString(), parts))
        return QString();
    qInfo().noquote() << " [TamsuProxyTools] server is running, server version is :" << version;
    return version;
}

int TamsuProxyTools::compareVersion(std::string a, std::string b)
{
    std::vector<unsigned long long> left;
    std::vector<unsigned long long> right;
    if (!parseVersion(a, left) || !parseVersion(b, right))
        return 2;
    const std::size_t n = std::max(left.size(), right.size());
    left.resize(n, 0);
    right.resize(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (left[i] != right[i])
            return left[i] > right[i] ? 1 : -1;
    }
    return 0;
}

bool TamsuProxyTools::isVaildServerVersion(const QString &version)
{
    const QString minimum = minimumServerVersion();
    if (version.isEmpty()) {
        qCritical().noquote() << " [TamsuProxyTools] access running server version failed .";
        return false;
    }
    switch (compareVersion(version.toStdString(), minimum.toStdString())) {
    case 1:
        qInfo().noquote() << " [TamsuProxyTools] the running server's version is newer than required! very good!";
        return true;
    case 0:
        qInfo().noquote() << " [TamsuProxyTools] the version is same! very good!";
        return true;
    case -1:
        qCritical().noquote() << " [TamsuProxyTools] server is expired! may has error!current server is: " << version
                              << ". minimum version is : " << minimum;
        return false;
    default:
        qCritical().noquote() << " [TamsuProxyTools] server version is invalid " << version
                              << ". minimum version is : " << minimum;
        return false;
    }
}

bool TamsuProxyTools::getAvailableListenPort(std::uint16_t &port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = 0;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
        qCritical().noquote() << " [TamsuProxyTools] bind error";
        ::close(fd);
        return false;
    }
    socklen_t length = sizeof(address);
    if (::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(fd);
        return false;
    }
    port = ntohs(address.sin_port);
    bool ok = port != 0;
    if (::close(fd) != 0) {
        qCritical().noquote() << " [TamsuProxyTools] closesocket error";
        ok = false;
    }
    qInfo().noquote() << " [TamsuProxyTools] Available Listen Port is : " << port;
    return ok;
}

std::string TamsuProxyTools::createServerConnectionKey(const std::string &ip, std::uint16_t port)
{
    if (ip.empty() || port == 0)
        return std::string();
    return ip + "_" + std::to_string(port);
}

std::string TamsuProxyTools::connectionKeyHost(const std::string &connectionKey)
{
    const std::size_t pos = connectionKey.rfind('_');
    return pos == std::string::npos ? connectionKey : connectionKey.substr(0, pos);
}

std::string TamsuProxyTools::getThreadIdOfString(const std::thread::id &id)
{
    std::ostringstream out;
    out << id;
    return out.str();
}

std::uint64_t TamsuProxyTools::getCurMillisecond()
{
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

QString TamsuProxyTools::getDefaultServerPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/PemoServer/") + serverExecutableName();
}

std::vector<std::string> TamsuProxyTools::split(std::string text, std::string delimiter)
{
    std::vector<std::string> fields;
    if (delimiter.empty()) {
        fields.push_back(text);
        return fields;
    }
    text += delimiter;
    std::size_t start = 0;
    std::size_t pos;
    while ((pos = text.find(delimiter, start)) != std::string::npos) {
        fields.push_back(text.substr(start, pos - start));
        start = pos + delimiter.size();
    }
    return fields;
}

QByteArray TamsuProxyTools::getImageDataByte(const std::string &imagePath, int format)
{
    QImage image;
    if (!image.load(QString::fromStdString(imagePath))) {
        qCritical().noquote() << " Load image file error!!! filepath :" << QString::fromStdString(imagePath);
        return QByteArray();
    }
    if (format <= QImage::Format_Invalid || format >= QImage::NImageFormats)
        return QByteArray();
    const QImage converted = image.convertToFormat(static_cast<QImage::Format>(format));
    return QByteArray(reinterpret_cast<const char *>(converted.constBits()), static_cast<int>(converted.sizeInBytes()));
}

bool TamsuProxyTools::startProcess(const QString &executablePath, qint64 *pid)
{
    if (!QFileInfo::exists(executablePath)) {
        qCritical().noquote() << " [TamsuProxyTools] path not exist!";
        return false;
    }
    // Detached, with nothing of this process open but standard input, output and error.
    return ProcessUtils().startDetached(executablePath, {executablePath}, pid);
}

QByteArray TamsuProxyTools::ConvertQStringToChar(const QString &text)
{
    return text.toUtf8();
}

void TamsuProxyTools::enableDebugPriv()
{
    qDebug().noquote() << " [TamsuProxyTools] enableDebugPriv: no privilege is needed on this system";
}
