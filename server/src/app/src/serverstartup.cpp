/*
 * Runs the server process from its first check to the end of the event loop. A start passes two
 * single-instance tests, loads the settings, and only then brings up the crash handler, fonts,
 * core, window and optional guard thread. The order is a chain of needs: the settings path needs
 * the application object, loadCfg also sets up the log that the banner goes to, and the dump path
 * uses the company name just read. The window shares the core facade and ends the loop through
 * slot_exit, which the signal watcher also triggers.
 */
#include "serverstartup.h"

#include "exitsignalwatcher.h"
#include "gorthserverguardthread.h"
#include "mainwindow.h"
#include "serverinstanceguard.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemologger/pemospdlog.h>
#include <pemoservercfg/servercfg.h>
#include <pemoservercore/pemoserverstub.h>
#include <qtsingleapplication/qtsingleapplication.h>
#include <zelkbreakpad/zelkexceptionhandler.h>

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Used both as the single-application id and in the dump path; the guard's abstract name is a
// separate constant with the same text.
const char *const kApplicationId = "KorvoServer";
const char *const kSettingsFileName = "korvoserver.ini";

} // namespace

std::string serverSettingsPath()
{
    QString path = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    // An executable directly in the root folder gives "/", which already ends in the separator and
    // must not get a second one.
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    path += QString::fromLatin1(kSettingsFileName);
    return path.toLocal8Bit().toStdString();
}

void installFontFallbacks()
{
    const QStringList families = QFontDatabase().families();
    const QStringList fallbacks = {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                                   QStringLiteral("DejaVu Sans")};
    // One font family under its English and its Chinese name; each name is looked up and
    // substituted separately, because a style sheet may use either.
    for (const QString &windowsFamily : {QStringLiteral("Microsoft YaHei"), QStringLiteral("微软雅黑")}) {
        if (!families.contains(windowsFamily))
            QFont::insertSubstitutions(windowsFamily, fallbacks);
    }
}

void releaseAppLog()
{
    PEMO_LOG(3, "happend error !");
    PemoSpdLog::getLoger().releaseApplicationLog();
}

int runKorvoServer(int argc, char **argv)
{
    SharedTools::QtSingleApplication app(QString::fromLatin1(kApplicationId), argc, argv);
    // The application's own registry lives in the user's runtime folder: a start by
    // another user or without XDG_RUNTIME_DIR does not see it. The guard is machine-wide.
    ServerInstanceGuard instance;
    // acquire is tried only when the first test finds nothing. Only EADDRINUSE stops the start:
    // with another error, such as EMFILE, the server goes on without the mark and just warns
    // below.
    if (app.isRunning() || (!instance.acquire() && instance.error() == EADDRINUSE)) {
        qWarning("there is already a pemoserver running in the pc !");
        return -1;
    }
    if (!instance.isHeld())
        qWarning("the mark of the running server cannot be made: %s", std::strerror(instance.error()));

    ServerCfg &cfg = ServerCfg::instance();
    // Reported through Qt, because the load can fail before the log has been set up.
    if (!cfg.loadCfg(serverSettingsPath())) {
        qCritical("PemoServer configuration file has error!");
        return -1;
    }

    PEMO_LOG(1,
             "will startServer-release , version:%s, interVersion:%d, ServerKey:%s, runPath:%s,logpath:%s, "
             "curTimePoint:%lu_ver20190731_2250",
             cfg.externalServerVersion().c_str(), cfg.interServerVersion(), cfg.getPemoServerKey().c_str(),
             QCoreApplication::applicationDirPath().toLocal8Bit().constData(), cfg.getLogPath().c_str(),
             static_cast<unsigned long>(PEMO_TOOLS::getCurMillisecond()));
    PemoSpdLog::getLoger().flush_log();

    ZelkExceptionHandler exceptionHandler(
        makeDumpPath(QString::fromLatin1(kApplicationId), QString::fromLocal8Bit(cfg.getCompanyName().c_str())),
        QString(), true, QCoreApplication::applicationVersion(), QStringLiteral("Bexwood"), &releaseAppLog);

    installFontFallbacks();

    int nResult = -1;
    {
        std::shared_ptr<PemoServerStub> pServerStub(new PemoServerStub());
        // Built before startServer, so the window already exists when the core's threads begin to
        // work.
        MainWindow window(pServerStub);
        ExitSignalWatcher exitWatcher;
        QObject::connect(&exitWatcher, &ExitSignalWatcher::signal_exitRequested, &window, &MainWindow::slot_exit);

        if (!pServerStub->startServer()) {
            PEMO_LOG(3, "PemoServer startServer failed!!");
            // The failed start has stopped what it had started; the log is released so
            // that the line above reaches the file.
            PemoSpdLog::getLoger().releaseApplicationLog();
            return -1;
        }

        GorthServerGuardThread guardThread;
        const bool bGuard = cfg.isStartGorthServerGuard();
        if (bGuard)
            guardThread.start();

        PEMO_LOG(1, "curTimePoint:%lu", static_cast<unsigned long>(PEMO_TOOLS::getCurMillisecond()));
        nResult = app.exec();

        // Stopped while the log is still open and before the thread object is destroyed at the end
        // of the scope.
        if (bGuard)
            guardThread.stopGuard();
        PemoSpdLog::getLoger().releaseApplicationLog();
        // Leaving the scope destroys, in this order, the guard thread, the signal watcher,
        // the tray window and the entry's copy of the facade.
    }
    return nResult;
}
