#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <ostream>

// One run of singleapp_helper. Every wait is bounded; the destructor ends what still runs.
class HelperProcess
{
public:
    static constexpr int TimeoutMs = 20000;

    explicit HelperProcess(const QStringList &arguments);
    ~HelperProcess();

    qint64 pid() const;
    // The next line of output without its line break; empty when none came in time.
    QByteArray readLine(int timeoutMs = TimeoutMs);
    // Writes a line to the helper's input.
    void writeLine(const QByteArray &line);
    // Waits for the end; false when it is still running after timeoutMs.
    bool finish(int timeoutMs = TimeoutMs);
    int exitCode() const;
    void kill();

private:
    QProcess m_process;
};

// A fresh application id for one test, unique across the test processes that run at once.
QString uniqueAppId();

// Readable failure messages for output lines.
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.constData() << '"';
}
