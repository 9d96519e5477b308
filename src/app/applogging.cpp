#include "applogging.h"

#include <wexaspdlog/spdlogbase.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <spdlog/spdlog.h>

#include <fcntl.h>

namespace {
constexpr char kConsolePattern[] = "%^%H:%M:%S.%e [%t] [%l] [%n] %v%$";
constexpr char kFilePattern[] = "%Y-%m-%d %H:%M:%S.%e [%t] [%l] [%n] %v";
constexpr std::size_t kMaxFileSize = 20971520;
constexpr std::size_t kMaxFiles = 50;
} // namespace

QString appDataRoot()
{
    const QString location =
        QDir::cleanPath(QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    QStringList parts = location.split(QLatin1Char('/'));
    if (!QCoreApplication::applicationName().isEmpty() && !parts.isEmpty())
        parts.removeLast();
    if (!QCoreApplication::organizationName().isEmpty() && !parts.isEmpty())
        parts.removeLast();
    return QDir::cleanPath(parts.join(QDir::separator()));
}

QString appLogFolder()
{
    QString root = appDataRoot();
    if (!root.endsWith(QDir::separator()) && !root.endsWith(QLatin1Char('/')))
        root += QDir::separator();
    const QString folder = QDir::toNativeSeparators(root + QCoreApplication::organizationName() + QDir::separator()
                                                    + QCoreApplication::applicationName() + QDir::separator()
                                                    + QStringLiteral("log") + QDir::separator());
    QDir().mkpath(folder);
    return folder;
}

QString appLogFilePath()
{
    return appLogFolder() + QStringLiteral("%1.log").arg(QCoreApplication::applicationName());
}

int logLevelFor(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return spdlog::level::debug;
    case QtInfoMsg:
        return spdlog::level::info;
    case QtWarningMsg:
        return spdlog::level::warn;
    case QtCriticalMsg:
        return spdlog::level::err;
    case QtFatalMsg:
        return spdlog::level::critical;
    }
    return spdlog::level::trace;
}

QString formatLogMessage(const QMessageLogContext &context, const QString &message)
{
    const QString file = context.file ? QFileInfo(QString::fromUtf8(context.file)).fileName() : QString();
    const QString function = context.function ? QString::fromUtf8(context.function) : QString();
    return QStringLiteral("%1\n//%2:%3#%4").arg(message, file, function, QString::number(context.line));
}

void initAppLogConfig()
{
    Wexa::SpdlogBase &logging = Wexa::SpdlogApplication::instance();
    const QString logFile = appLogFilePath();
    if (!QFile::exists(logFile)) {
        QFile file(logFile);
        if (file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Text))
            file.close();
    }
    qDebug() << "============================LOG PATH============================";
    qDebug() << logFile;
    qDebug() << "============================LOG PATH============================";

    logging.appendConsoleSink(0, kConsolePattern);
    logging.appendRotatingFileSink(0, kFilePattern, logFile.toUtf8().toStdString(), kMaxFileSize, kMaxFiles);
    logging.setupLogger();
    keepFileFromChildren(logFile);
    qInstallMessageHandler(forwardQtMessage);
}

void applyLogLevelSetting(const QSettings &systemSettings)
{
    constexpr int kShippedLevel = spdlog::level::debug;
    bool ok = false;
    int level = systemSettings.value(QStringLiteral("LogCFG/Level")).toInt(&ok);
    if (!ok || level < spdlog::level::trace || level > spdlog::level::off)
        level = kShippedLevel;
    Wexa::SpdlogApplication::instance().setLevel(level);
}

void keepFileFromChildren(const QString &path)
{
    // The logger opens its file without close-on-exec; programs the desktop starts (the
    // device server) must not hold it open.
    const QString wanted = QFileInfo(path).canonicalFilePath();
    if (wanted.isEmpty())
        return;
    const QStringList entries = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString &entry : entries) {
        bool number = false;
        const int fd = entry.toInt(&number);
        if (!number || fd <= 2)
            continue;
        if (QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd)) != wanted)
            continue;
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0)
            ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

void forwardQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const auto level = static_cast<spdlog::level::level_enum>(logLevelFor(type));
    const QByteArray line = formatLogMessage(context, message).toLocal8Bit();
    if (auto logger = Wexa::SpdlogApplication::instance().logger())
        logger->log(level, spdlog::string_view_t(line.constData(), static_cast<std::size_t>(line.size())));
}

void shutdownLogging()
{
    Wexa::SpdlogApplication::instance().shutdownLogger();
    spdlog::drop_all();
}

void printfProgramCrashInfo()
{
    qCritical("program crash !");
    shutdownLogging();
}
