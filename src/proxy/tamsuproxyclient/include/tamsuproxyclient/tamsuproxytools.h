#pragma once

// TamsuProxyTools: stateless helpers of the device-server client: finding the server
// process and its executable, reading and judging the server's version, a free local
// port, connection keys, thread-id texts, a millisecond clock, image pixels and a
// detached start. Every operation may be called from any thread.
//
// On Linux the server is the executable file at one path (no suffix); a process counts
// as that server when its executable is that file and it belongs to the calling user.
// The version of an executable is what it prints for "--version" (it answers before
// any other start-up step, so nothing else starts).

#include <tamsuproxyclient/tamsuproxyclient_global.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

class TAMSUPROXYCLIENT_EXPORT TamsuProxyTools
{
public:
    TamsuProxyTools() = delete;

    // The file name of the server executable, and the minimum server version.
    static QString serverExecutableName();
    static QString minimumServerVersion();

    // True when a process of this user runs the executable at executablePath; the id of
    // the lowest such process is written to processId.
    static bool checkProcessRunning(const QString &executablePath, quint64 &processId);
    // The process's executable path; empty when it cannot be read.
    static QString getProcessFullPath(quint64 processId);
    // The version the executable reports ("4.2.0.21"; a leading "V" is dropped); empty
    // when it does not answer in time or the answer is not a version.
    static QString getFileVertion(const QString &executablePath);
    // 1 when a is newer, -1 when older, 0 when equal; 2 when either is not a version.
    // Components compare as numbers; missing trailing components count as 0.
    static int compareVersion(std::string a, std::string b);
    // At least the minimum version; unparsable or empty text is refused.
    static bool isVaildServerVersion(const QString &version);
    // A free TCP port chosen by the system on 127.0.0.1 (released again at once).
    static bool getAvailableListenPort(std::uint16_t &port);
    // "ip_port"; empty for an empty ip or port 0.
    static std::string createServerConnectionKey(const std::string &ip, std::uint16_t port);
    // The host part of a connection key (the text before the last "_").
    static std::string connectionKeyHost(const std::string &connectionKey);
    static std::string getThreadIdOfString(const std::thread::id &id);
    static std::uint64_t getCurMillisecond();
    // <application folder>/PemoServer/KorvoServer.
    static QString getDefaultServerPath();
    static std::vector<std::string> split(std::string text, std::string delimiter);
    // The image converted to the QImage format, its pixel memory (with line padding);
    // empty when the file cannot be loaded or the format is invalid.
    static QByteArray getImageDataByte(const std::string &imagePath, int format);
    // Starts the executable detached with its own path as only argument, passing it no
    // descriptor but standard input, output and error; pid receives its id.
    static bool startProcess(const QString &executablePath, qint64 *pid = nullptr);
    static QByteArray ConvertQStringToChar(const QString &text);
    // Nothing to do on Linux (reading another process of the same user needs no
    // privilege); says so in one debug line.
    static void enableDebugPriv();
};
