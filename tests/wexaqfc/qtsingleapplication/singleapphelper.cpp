// A single-instance application for the tests, driven by its arguments:
//   singleapp_helper <id> serve [hold]   register, print "ready <pid> <isRunning>", then print
//                                        "message <hex of UTF-8>" for every message; the
//                                        connection is closed at once, or with hold when a
//                                        line "close" arrives; a line "running" prints
//                                        "running <isRunning()>"; "quit" or end of input ends
//   singleapp_helper <id> send <message> <timeout ms> <block 0|1> <pid>
//                                        print "running <isRunning(pid)>", then "sent <0|1>";
//                                        exit code 0 when sent
//   singleapp_helper <id> running <pid>  print "running <0|1>"
#include <qtsingleapplication/qtsingleapplication.h>

#include <QLocalSocket>
#include <QPointer>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

using SharedTools::QtSingleApplication;

namespace {

void printLine(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int serve(QtSingleApplication &app, bool hold)
{
    QList<QPointer<QLocalSocket>> held;
    QObject::connect(&app, &QtSingleApplication::messageReceived, &app, [&held, hold](const QString &message, QObject *socket) {
        printLine("message " + message.toUtf8().toHex());
        auto *connection = qobject_cast<QLocalSocket *>(socket);
        if (!connection)
            return;
        if (hold)
            held.append(connection);
        else
            connection->disconnectFromServer();
    });

    QByteArray input;
    QSocketNotifier notifier(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        char chunk[256];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            notifier.setEnabled(false);
            app.quit();
            return;
        }
        input.append(chunk, int(n));
        int end;
        while ((end = input.indexOf('\n')) >= 0) {
            const QByteArray line = input.left(end).trimmed();
            input.remove(0, end + 1);
            if (line == "close") {
                for (const QPointer<QLocalSocket> &connection : qAsConst(held)) {
                    if (connection)
                        connection->disconnectFromServer();
                }
                held.clear();
            } else if (line == "running") {
                printLine("running " + QByteArray::number(app.isRunning() ? 1 : 0));
            } else if (line == "quit") {
                app.quit();
            }
        }
    });

    printLine("ready " + QByteArray::number(QCoreApplication::applicationPid()) + ' '
              + QByteArray::number(app.isRunning() ? 1 : 0));
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    QtSingleApplication app(QString::fromLocal8Bit(argv[1]), argc, argv);
    const QStringList args = app.arguments();
    const QString command = args.value(2);

    if (command == QLatin1String("serve"))
        return serve(app, args.value(3) == QLatin1String("hold"));

    if (command == QLatin1String("running")) {
        printLine("running " + QByteArray::number(app.isRunning(args.value(3).toLongLong()) ? 1 : 0));
        return 0;
    }

    if (command == QLatin1String("send") && args.size() == 7) {
        const qint64 pid = args.at(6).toLongLong();
        printLine("running " + QByteArray::number(app.isRunning(pid) ? 1 : 0));
        app.setBlock(args.at(5) == QLatin1String("1"));
        const bool sent = app.sendMessage(args.at(3), args.at(4).toInt(), pid);
        printLine("sent " + QByteArray::number(sent ? 1 : 0));
        return sent ? 0 : 1;
    }
    return 2;
}
