#include <zelkbreakpad/minidumpcallback.h>
#include <zelkbreakpad/zelkexceptionhandler.h>

#include "crashdumpwriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

constexpr char kTimeFormat[] = "yyyy-MM-dd HH:mm:ss";

// Written by init on the main thread before any crash can use them; only read afterwards.
struct CrashSettings
{
    QDateTime startTime;
    QString company;
    QString appVersion;
    QString reporterPath;
    bool runReporter = false;
    ZelkCrashCallback callback = nullptr;
};

CrashSettings &crashSettings()
{
    static CrashSettings settings;
    return settings;
}

bool ensureDumpFolder(const QString &dumpPath)
{
    if (dumpPath.isEmpty())
        return false;
    if (QDir(dumpPath).exists())
        return true;
    return QDir().mkdir(dumpPath);
}

void writeCrashInformation(const QString &path, const QStringList &arguments, const QDateTime &startTime)
{
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Text))
        return;
    QString text;
    for (const QString &argument : arguments)
        text += argument + QLatin1Char('\n');
    text += QStringLiteral("StartTime:%1\n").arg(startTime.toString(QLatin1String(kTimeFormat)));
    text += QStringLiteral("CurrentTime:%1\n").arg(QDateTime::currentDateTime().toString(QLatin1String(kTimeFormat)));
    file.write(text.toUtf8());
    file.close();
}

bool onDumpWritten(const char *dumpFolder, const char *minidumpId, void *, bool succeeded)
{
    return ZelkBreakpad::minidumpCallback(QFile::decodeName(dumpFolder), QString::fromLatin1(minidumpId), succeeded);
}

} // namespace

namespace ZelkBreakpad {

bool minidumpCallback(const QString &dumpFolder, const QString &minidumpId, bool succeeded)
{
    if (!succeeded)
        return false;
    const CrashSettings &settings = crashSettings();
    const QString base = dumpFolder + QLatin1Char('/') + minidumpId;
    const QStringList arguments{base + QStringLiteral(".dmp"), settings.company, QCoreApplication::applicationName(),
                                settings.appVersion, QCoreApplication::applicationFilePath()};
    writeCrashInformation(base + QStringLiteral(".txt"), arguments, settings.startTime);

    if (settings.callback)
        settings.callback();

    if (!settings.runReporter)
        return true;
    if (settings.reporterPath.isEmpty())
        return false;
    // Waiting for the reporter is intended, however long it takes.
    CrashDumpWriter::stopWatchdog();
    return QProcess::execute(settings.reporterPath, arguments) == 0;
}

} // namespace ZelkBreakpad

QString makeDumpPath(const QString &programName, const QString &companyName)
{
    const QString location =
        QDir::cleanPath(QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    QStringList parts = location.split(QLatin1Char('/'));
    if (parts.size() < 2 && location.contains(QLatin1Char('\\')))
        parts = location.split(QLatin1Char('\\'));
    if (!QCoreApplication::applicationName().isEmpty() && !parts.isEmpty())
        parts.removeLast();
    if (!QCoreApplication::organizationName().isEmpty() && !parts.isEmpty())
        parts.removeLast();

    QString path = QDir::cleanPath(parts.join(QDir::separator()));
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    path += companyName + QDir::separator() + programName + QDir::separator() + QStringLiteral("dump");
    if (!QDir(path).exists())
        QDir().mkpath(path);
    return path;
}

ZelkExceptionHandler::ZelkExceptionHandler(const QString &dumpPath, const QString &reporterPath, bool runReporter,
                                           const QString &appVersion, const QString &company,
                                           ZelkCrashCallback callback)
{
    init(dumpPath, appVersion, reporterPath, runReporter, company, callback);
}

ZelkExceptionHandler::~ZelkExceptionHandler() = default;

void ZelkExceptionHandler::init(const QString &dumpPath, const QString &appVersion, const QString &reporterPath,
                                bool runReporter, const QString &company, ZelkCrashCallback callback)
{
    CrashSettings &settings = crashSettings();
    settings.startTime = QDateTime::currentDateTime();
    settings.company = company;
    settings.appVersion = appVersion;
    settings.reporterPath = reporterPath;
    settings.runReporter = runReporter;
    settings.callback = callback;

    if (!ensureDumpFolder(dumpPath) || m_handler) {
        qDebug("ZelkExceptionHandler initialization failed!");
        return;
    }
    auto writer = std::make_unique<ZelkBreakpad::CrashDumpWriter>(QFile::encodeName(dumpPath).toStdString(),
                                                                    &onDumpWritten, nullptr);
    if (!writer->isArmed()) {
        // Another wrapper of this process holds the signal handlers.
        qDebug("ZelkExceptionHandler initialization failed!");
        return;
    }
    m_handler = std::move(writer);
}

bool ZelkExceptionHandler::isArmed() const
{
    return m_handler != nullptr;
}
