// The console's date and time: reading, the 12/24-hour columns and setting them on the console.
#include <vantrel/consolefloatwidget.h>

#include "consoleunit.h"

#include <coreplugin/icore.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <gulvar/commandmanager.h>
#include <korvowidgets/datewidget.h>
#include <korvowidgets/tumbler.h>
#include <korvowidgets/waitingdialog.h>
#include <model/device.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/iplineedit.h>
#include <QButtonGroup>

#include <QFutureWatcher>
#include <QPushButton>
#include <QTime>
#include <QtConcurrent>
#include <QtDebug>

namespace Vantrel {
namespace Internal {

using namespace ConsoleCommands;
using Zelk::Widgets::FramelessMessageBox;

void ConsoleFloatWidget::initCurrentTime()
{
    const QStringList parts = QTime::currentTime().toString(Qt::TextDate).split(QLatin1Char(':'));
    if (parts.size() != 3)
        return;
    int h = parts[0].toInt();
    const bool twelve = m_timeDisplayGroup->checkedId() != 0;
    timeWidget->setMin(parts[1].toInt());
    timeWidget->setSec(parts[2].toInt());
    timeWidget->setTypeVisible(twelve);
    QString ampm = QStringLiteral("AM");
    if (twelve && h >= 12) {
        ampm = QStringLiteral("PM");
        h -= 12;
    }
    timeWidget->setAMPM(ampm);
    timeWidget->setHour(h);
}

void ConsoleFloatWidget::handleTimeout()
{
    QString text = toolButton->text();
    QString time = QTime::currentTime().toString(Qt::TextDate);
    const QStringList parts = time.split(QLatin1Char(':'));
    const bool twelve = m_timeDisplayGroup->checkedId() == 1;
    int hour = 0;
    if (parts.size() == 3) {
        hour = parts[0].toInt();
        int u = hour;
        if (twelve)
            u = hour % 12 == 0 ? 12 : hour % 12;
        time = tr("%1:%2:%3").arg(u).arg(parts[1], parts[2]);
    }
    text += QString(10, QLatin1Char(' ')) + time;
    // The suffix tells the hour of the clock, not of the tumbler.
    if (twelve)
        text += tr(" %1").arg(hour >= 12 ? QStringLiteral("PM") : QStringLiteral("AM"));
    emit updateTime(text);
}

// The 12-hour column holds 0 to 11: midnight is 0 AM, noon 0 PM; switching keeps the hour of day.
void ConsoleFloatWidget::slot_timeDisplayChanged(int id, bool checked)
{
    auto* button = qobject_cast<QPushButton*>(m_timeDisplayGroup->button(id));
    if (!button)
        return;
    setFlat(button, checked);
    if (!checked)
        return;
    int h = timeWidget->getHour();
    if (id != 0) {
        timeWidget->setTypeVisible(true);
        timeWidget->setAMPM(h >= 12 ? QStringLiteral("PM") : QStringLiteral("AM"));
        h %= 12;
        timeWidget->setFixedWidth(275);
        timeWidget->setHourList(12);
    } else {
        if (timeWidget->getTimeType() == QLatin1String("PM") && h < 12)
            h += 12;
        timeWidget->setTypeVisible(false);
        timeWidget->setFixedWidth(225);
        timeWidget->setHourList(24);
    }
    timeWidget->setHour(h);
    m_settings->setValue(QStringLiteral("timeDiaplay"), id);
}

void ConsoleFloatWidget::convertDate(QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() == 3)
        text = QStringLiteral("%1-%2-%3").arg(parts[2], parts[1], parts[0]);
}

int ConsoleFloatWidget::setConsoleTime(const QString& time, const QString& date)
{
    if (consoleUnit()->setTime(time) != 0)
        return 1;
    return consoleUnit()->setDate(date) != 0 ? 1 : 0;
}

void ConsoleFloatWidget::slot_timeChanged()
{
    int h = timeWidget->getHour();
    const int m = timeWidget->getMin();
    const int s = timeWidget->getSec();
    QString date = toolButton->text();
    convertDate(date);
    if (m_timeDisplayGroup->checkedId() == 1) {
        h %= 12;
        if (timeWidget->getTimeType() == QLatin1String("PM"))
            h += 12;
    }
    const QString time = tr("%1:%2:%3").arg(h).arg(m).arg(s);
    showWaiting(tr("time updating , please wait."));
    if (!m_timeWatcher)
        m_timeWatcher = new QFutureWatcher<int>;
    disconnect(m_timeWatcher, &QFutureWatcher<int>::finished, this, &ConsoleFloatWidget::slot_changeTimeFinished);
    connect(m_timeWatcher, &QFutureWatcher<int>::finished, this, &ConsoleFloatWidget::slot_changeTimeFinished);
    m_timeFuture = QtConcurrent::run(QThreadPool::globalInstance(), &ConsoleFloatWidget::setConsoleTime, time, date);
    m_timeWatcher->setFuture(m_timeFuture);
}

void ConsoleFloatWidget::slot_changeTimeFinished()
{
    const int result = m_timeFuture.result();
    hideWaiting();
    if (result != 0) {
        FramelessMessageBox::information(this, tr("Remind"), tr("Time setting failed."), QMessageBox::Ok);
        return;
    }
    handleTimeout();
    FramelessMessageBox::information(this, tr("Remind"), tr("The time setting was successful."), QMessageBox::Ok);
    Core::ICore::setSystemTimeType(m_timeDisplayGroup->checkedId());
    m_timeWatcher->deleteLater();
    m_timeWatcher = nullptr;
}

void ConsoleFloatWidget::showWaiting(const QString& text)
{
    if (!m_waitingDialog)
        m_waitingDialog = new Korvo::Widgets::WaitingDialog(Core::PropertyPopupPlaceHolder::getInstance());
    m_waitingDialog->showWaitingDialog(text, Korvo::Widgets::WaitingDialog::InfoLevel);
}

void ConsoleFloatWidget::hideWaiting()
{
    if (m_waitingDialog)
        m_waitingDialog->hideWaitingDialog();
}

} // namespace Internal
} // namespace Vantrel
