#pragma once
// The common part of the test plug-ins that drive the real window: with the output
// folder their variable names, they append lines to <out>/report.txt, record every
// waiting-dialog text as "wait=<text>" and poll the window on a timer.

#include <korvowidgets/waitingdialog.h>
#include <zelkextensionsystem/iplugin.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <functional>

class DriverPlugin : public Zelk::ExtensionSystem::IPlugin
{
public:
    ShutdownFlag aboutToShutdown() override { return SynchronousShutdown; }

protected:
    // False when the variable is not set: the plug-in then does nothing.
    bool startDriving(const char* outVariable)
    {
        m_out = qEnvironmentVariable(outVariable);
        if (m_out.isEmpty())
            return false;
        qApp->installEventFilter(this);
        return true;
    }

    void report(const QString& line) const
    {
        QFile file(m_out + QLatin1String("/report.txt"));
        if (file.open(QIODevice::Append))
            file.write(line.toUtf8() + '\n');
    }

    void startPolling(int ms, const std::function<void()>& poll)
    {
        auto* timer = new QTimer(this);
        QObject::connect(timer, &QTimer::timeout, this, poll);
        timer->start(ms);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* waiting = qobject_cast<Korvo::Widgets::WaitingDialog*>(watched))
                report(QStringLiteral("wait=%1").arg(waiting->informativeText()));
        }
        return false;
    }

    QString m_out;
};
