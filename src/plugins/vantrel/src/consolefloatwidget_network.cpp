// The console's network ports: the address fields, DHCP or static mode, the WAN port,
// applying a change while the device goes off- and online, and the port supervision.
#include <vantrel/consolefloatwidget.h>

#include "consoleunit.h"

#include "consolefloatwidgetparts.h"

#include <coreplugin/icore.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <gulvar/commandmanager.h>
#include <korvowidgets/datewidget.h>
#include <korvowidgets/switchcontrol.h>
#include <korvowidgets/waitingdialog.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/iplineedit.h>

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtConcurrent>
#include <QtDebug>

namespace Vantrel {
namespace Internal {

using namespace ConsoleCommands;
using Zelk::Widgets::FramelessMessageBox;
using ConsoleFloatParts::s_eth0;
using ConsoleFloatParts::s_eth2;

void InternetThread::run()
{
    const int result = m_task ? m_task() : -1;
    emit signal_setEthModeFinished(QString(m_card), result);
    m_card = QString();
}

namespace {

QString otherPort(const QString& port)
{
    return port == s_eth0 ? s_eth2 : s_eth0;
}

} // namespace

ConsoleFloatWidget::PortInfo ConsoleFloatWidget::readPort(const QString& port) const
{
    PortInfo info;
    info.result = consoleUnit()->getCurrentDeviceIp(port, info.ip, info.mask, info.gateway, info.status);
    return info;
}

void ConsoleFloatWidget::setIpInfo(const QString& ip, const QString& mask, const QString& gateway)
{
    lineEdit_IP->setText(ip);
    lineEdit_mask->setText(mask);
    lineEdit_gateWay->setText(gateway);
}

void ConsoleFloatWidget::initIpLineEdit()
{
    for (auto* edit : {lineEdit_IP, lineEdit_gateWay, lineEdit_mask}) {
        for (QLineEdit* field : edit->fields()) {
            field->installEventFilter(this);
            field->setProperty("iplineedit", true);
        }
    }
}

void ConsoleFloatWidget::prepareNetEdit(int netType)
{
    pushButton_Manual->setChecked(true);
    if (netType >= 0)
        if (QAbstractButton* b = m_wanGroup->button(netType))
            b->setChecked(true);
    lineEdit_IP->setIPFocus();
}

void ConsoleFloatWidget::initNetMode()
{
    const auto toggled = QOverload<int, bool>::of(&QButtonGroup::buttonToggled);
    disconnect(m_netModeGroup, toggled, this, &ConsoleFloatWidget::slot_netModeChanged);
    const int mode = m_settings->value(QStringLiteral("NetMode"), 1).toInt() == 0 ? 0 : 1;
    auto* button = qobject_cast<QPushButton*>(m_netModeGroup->button(mode));
    button->setChecked(true);
    button->setFlat(true);
    frame->setVisible(mode == 1);
    peripheralApply->setAutoDefault(false);
    connect(m_netModeGroup, toggled, this, &ConsoleFloatWidget::slot_netModeChanged);
}

void ConsoleFloatWidget::initNetPort()
{
    if (m_netModeGroup->checkedId() == 0) {
        issue(linkDownCommand(m_settings->value(QStringLiteral("downNetPort")).toString()));
        const QString up = m_settings->value(QStringLiteral("upPort"), s_eth0).toString();
        const PortInfo info = readPort(up);
        setIpInfo(info.ip, info.mask, info.gateway);
        emit signal_netModeChanged(0, info.ip, QString());
        return;
    }
    const QString port = m_settings->value(QStringLiteral("netPort")).toString();
    const PortInfo p0 = readPort(s_eth0);
    const PortInfo p2 = readPort(s_eth2);
    if (port.isEmpty() || port == s_eth0) {
        pushButton_gigabit->setChecked(true);
        setIpInfo(p0.ip, p0.mask, p0.gateway);
    } else if (port == s_eth2) {
        pushButton_hundred->setChecked(true);
        setIpInfo(p2.ip, p2.mask, p2.gateway);
    }
    emit signal_netModeChanged(1, p0.ip, p2.ip);
}

void ConsoleFloatWidget::slot_WANToggled(int id, bool checked)
{
    setFlat(qobject_cast<QPushButton*>(m_wanGroup->button(id)), checked);
    if (!checked)
        return;
    const QString port = id == 1 ? s_eth0 : s_eth2;
    const PortInfo info = readPort(port);
    m_settings->setValue(QStringLiteral("netPort"), port);
    setIpInfo(info.ip, info.mask, info.gateway);
}

void ConsoleFloatWidget::slot_netModeChanged(int id, bool checked)
{
    setFlat(qobject_cast<QPushButton*>(m_netModeGroup->button(id)), checked);
    if (!checked)
        return;
    const auto toggled = QOverload<int, bool>::of(&QButtonGroup::buttonToggled);
    disconnect(m_wanGroup, toggled, this, &ConsoleFloatWidget::slot_WANToggled);
    const PortInfo p0 = readPort(s_eth0);
    const PortInfo p2 = readPort(s_eth2);
    if (id == 0) {
        const int r0 = issue(linkShowUpCommand(s_eth0));
        const int r2 = issue(linkShowUpCommand(s_eth2));
        const bool onEth2 = (r0 == -1 || p0.status != 1) && r2 != -1 && p2.status == 1;
        if (onEth2) {
            setIpInfo(p2.ip, p2.mask, p2.gateway);
            emit signal_netModeChanged(0, QString(), p2.ip);
        } else {
            setIpInfo(p0.ip, p0.mask, p0.gateway);
            emit signal_netModeChanged(0, p0.ip, QString());
        }
    } else {
        issue(linkUpCommand(s_eth0));
        issue(linkUpCommand(s_eth2));
        if (pushButton_gigabit->isChecked()) {
            setIpInfo(p0.ip, p0.mask, p0.gateway);
        } else if (pushButton_hundred->isChecked()) {
            setIpInfo(p2.ip, p2.mask, p2.gateway);
        } else {
            pushButton_gigabit->setFlat(true);
            pushButton_gigabit->setChecked(true);
            setIpInfo(p0.ip, p0.mask, p0.gateway);
        }
        emit signal_netModeChanged(1, p0.ip, p2.ip);
    }
    m_settings->setValue(QStringLiteral("NetMode"), id);
    frame->setVisible(id == 1);
    refreshNetStatus();
    connect(m_wanGroup, toggled, this, &ConsoleFloatWidget::slot_WANToggled);
}

void ConsoleFloatWidget::refuse(const QString& reason)
{
    auto* box = new FramelessMessageBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setText(tr("Fail to set network information."));
    box->setWindowTitle(tr("Tip"));
    box->setInformativeText(reason);
    box->setIcon(QMessageBox::Warning);
    box->setStandardButtons(QMessageBox::Ok);
    box->exec();
    if (!box->isVisible())
        box->deleteLater();
}

void ConsoleFloatWidget::slot_internetInfoChanged()
{
    const int mode = m_netModeGroup->checkedId();
    QString port;
    int index = 0;
    if (mode == 1) {
        if (pushButton_gigabit->isChecked()) {
            port = s_eth0;
            index = 2;
        } else if (pushButton_hundred->isChecked()) {
            port = s_eth2;
            index = 1;
        }
    } else if (mode == 0) {
        port = m_currentPort;
    }
    // Nothing is sent for a port the console does not have.
    if (!isPort(port)) {
        refuse(tr("No network port is selected."));
        return;
    }
    const QString other = otherPort(port);
    const PortInfo current = readPort(port);
    bool changed = true;
    if (lineEdit_IP->text() == current.ip) {
        qDebug() << "Current ip not change";
        changed = false;
    }

    const int style = m_internetGroup->checkedId();
    if (style == 0) {
        // One request at a time: a second apply while the worker still runs is refused.
        if (m_internetThread && m_internetThread->isRunning()) {
            FramelessMessageBox::warning(this, tr("Remind"), tr("Getting network configuration, please wait."),
                                         QMessageBox::Ok);
            return;
        }
        m_ethModeFinished = false;
        m_dhcpPrevious = current;
        const quint64 request = ++m_dhcpRequest;
        showWaiting(tr("loading , please wait."));
        if (!m_internetThread) {
            m_internetThread = new InternetThread;
            connect(m_internetThread, &InternetThread::signal_setEthModeFinished, this,
                    &ConsoleFloatWidget::slot_setEthModeFinished);
        }
        m_internetThread->setNetCard(port);
        m_internetThread->setTask([this, port] { return setEthModeTask(port, DhcpStyle); });
        m_internetThread->start();
        QTimer::singleShot(m_dhcpTimeoutMs, this, [this, request] { dhcpTimedOut(request); });
        return;
    }
    if (style != 1)
        return;

    // Every check comes before anything changes on the port.
    const QString a = lineEdit_IP->text();
    const QString m = lineEdit_mask->text();
    const QString g = lineEdit_gateWay->text();
    if (!isGatewayValid(a, m, g)) {
        refuse(tr("The default gateway is not on the same network segment (subnet) defined by IP address and subnet mask."));
        return;
    }
    const PortInfo q = readPort(other);
    if (mode == 1 && isSameSegment(a, m, q.ip, q.mask)) {
        refuse(tr("Can't set the same segment, please retry."));
        return;
    }
    consoleUnit()->setEthMode(port, ManualStyle);

    std::shared_ptr<Model::Device> device = Model::object_brige::instance()->activeDevice();
    bool wasOnline = false;
    bool sameBefore = false;
    if (device) {
        wasOnline = device->getDeviceOnlineFlag();
        const PortInfo before = readPort(port);
        sameBefore = isSameSegment(before.ip, before.mask, device->getIPAddress(), device->getNetMask());
    }
    m_netTimer->stop();
    issue(linkDownCommand(port));
    const QByteArray gateway = g.toLatin1();
    const int r = consoleUnit()->setCurrentDeviceIp(port, a, m, gateway.constData());
    if (r == 0)
        emit updateIp(index, a);
    issue(linkUpCommand(port));
    if (r == 0) {
        m_settings->setValue(QStringLiteral("qzip"), a);
        m_settings->setValue(QStringLiteral("qzmask"), m);
        m_settings->setValue(QStringLiteral("qzgateway"), g);
    }
    if (r == 0 && device && wasOnline && sameBefore) {
        // Only the wait holds the device, and only weakly: the model may drop it meanwhile.
        const std::weak_ptr<Model::Device> weak = device;
        device.reset();
        waitForDevice(weak, changed);
    }
    m_netTimer->start(10000);
}

// Waits (at most the device-wait time) for the device to go offline, and back online when
// the new address shares its subnet. Supervision stays paused meanwhile, and the device is
// held weakly: when the model drops it the wait ends.
void ConsoleFloatWidget::waitForDevice(const std::weak_ptr<Model::Device>& weak, bool changed)
{
    bool sameAfter = false;
    {
        const auto held = weak.lock();
        if (!held)
            return;
        sameAfter = isSameSegment(lineEdit_IP->text(), lineEdit_mask->text(), held->getIPAddress(), held->getNetMask());
        if (changed)
            held->setAutoSyncDataEnabled(false);
    }
    showWaiting(tr("Please wait..."));
    if (changed)
        Core::ICore::restartPemoServer();
    const int target = sameAfter ? 2 : 1;
    int changes = 0;
    bool last = true;
    QElapsedTimer clock;
    clock.start();
    m_waitingForDevice = true;
    while (changes != target) {
        auto device = weak.lock();
        if (!device)
            break;
        const bool online = device->getDeviceOnlineFlag();
        if (online != last) {
            ++changes;
            last = online;
        }
        device.reset();
        qDebug() << "***************************processEvents start";
        QCoreApplication::processEvents();
        qDebug() << "***************************processEvents end";
        QThread::msleep(10);
        if (clock.elapsed() >= m_deviceWaitMs)
            break;
    }
    m_waitingForDevice = false;
    hideWaiting();
    auto device = weak.lock();
    if (!device)
        return;
    device->setAutoSyncDataEnabled(true);
    if (sameAfter && device->getDeviceOnlineFlag()) {
        if (Zelk::ActionMgr::Command* command = Zelk::ActionMgr::ActionManager::command(
                Zelk::Utils::Id::fromString(QStringLiteral("Korvo.ReadDeviceData"))))
            if (QAction* action = command->action())
                action->activate(QAction::Trigger);
    }
}

int ConsoleFloatWidget::setEthModeTask(const QString& port, CHANGEIPSTYLE style)
{
    return consoleUnit()->setEthMode(port, style);
}

void ConsoleFloatWidget::slot_setEthModeFinished(const QString& port, int result)
{
    if (m_ethModeFinished)
        return;
    m_ethModeFinished = true;
    hideWaiting();
    if (result != 0) {
        FramelessMessageBox::warning(this, tr("Remind"), tr("failed to get internet infomation."), QMessageBox::Ok);
        pushButton_Manual->setChecked(true);
        return;
    }
    const PortInfo info = readPort(port);
    if (info.result != 0)
        return;
    const bool independent = m_netModeGroup->checkedId() == 1;
    const int index = !independent ? 0 : (port == s_eth0 ? 2 : 1);
    const QString other = independent && port == s_eth0 ? s_eth2 : s_eth0;
    const PortInfo q = readPort(other);
    if (independent && isSameSegment(info.ip, info.mask, q.ip, q.mask)) {
        FramelessMessageBox::warning(this, tr("Remind"), tr("Can't set the same segment, please retry."), QMessageBox::Ok);
        pushButton_Manual->setChecked(true);
        // The refused address leaves the port: back to a manual address, the previous one.
        consoleUnit()->setEthMode(port, ManualStyle);
        const QByteArray gateway = m_dhcpPrevious.gateway.toLatin1();
        if (isDottedQuad(m_dhcpPrevious.ip))
            consoleUnit()->setCurrentDeviceIp(port, m_dhcpPrevious.ip, m_dhcpPrevious.mask,
                                              m_dhcpPrevious.gateway.isEmpty() ? nullptr : gateway.constData());
        setIpInfo(m_dhcpPrevious.ip, m_dhcpPrevious.mask, m_dhcpPrevious.gateway);
        return;
    }
    emit updateIp(index, info.ip);
    setIpInfo(info.ip, info.mask, info.gateway);
}

void ConsoleFloatWidget::dhcpTimedOut(quint64 request)
{
    // Only the time-out of the request in flight counts.
    if (request != m_dhcpRequest || m_ethModeFinished)
        return;
    m_ethModeFinished = true;
    hideWaiting();
    FramelessMessageBox::warning(this, tr("Remind"), tr("Getting network configuration timeout."), QMessageBox::Ok);
    pushButton_Manual->setChecked(true);
}

// ---- supervision ----

void ConsoleFloatWidget::nethandleTimeout()
{
    // Paused while an address change waits for the device.
    if (!m_waitingForDevice)
        refreshNetStatus();
}

void ConsoleFloatWidget::refreshNetStatus()
{
    const PortInfo p2 = readPort(s_eth2);
    const PortInfo p0 = readPort(s_eth0);
    emit statusChanged(s_eth0, p0.status);
    emit statusChanged(s_eth2, p2.status);
    if (m_netModeGroup->checkedId() != 0) {
        m_failedPasses = 0;
        return;
    }
    const int r0 = issue(linkShowUpCommand(s_eth0));
    issue(linkShowUpCommand(s_eth2));
    const QString active = r0 != -1 ? s_eth0 : s_eth2;
    const QString spare = otherPort(active);
    const PortInfo a = active == s_eth0 ? p0 : readPort(active);
    m_currentPort = active;

    auto status = [](const QString& command) { return command.isNull() ? 0 : consoleUnit()->getNetStatus(command); };
    const int carrier = status(carrierCommand(active));
    int reach = status(pingCommand(a.gateway));
    auto device = Model::object_brige::instance()->activeDevice();
    if (device && device->getDeviceOnlineFlag())
        reach = (reach != 0 || status(pingCommand(device->getIPAddress())) != 0) ? 1 : 0;

    if (carrier == 0 || reach == 0) {
        // Move only after two failed passes in a row, and only to a spare that has a link,
        // so a flapping or absent link does not bounce the address between the ports.
        ++m_failedPasses;
        if (m_failedPasses < 2 || status(carrierCommand(spare)) != 1)
            return;
        m_failedPasses = 0;
        consoleUnit()->setCurrentDeviceIp(active, QStringLiteral("0.0.0.0"), QStringLiteral("255.255.255.0"), nullptr);
        m_netTimer->stop();
        issue(linkDownCommand(active));
        m_settings->setValue(QStringLiteral("downNetPort"), active);
        const QByteArray gateway = a.gateway.toLatin1();
        consoleUnit()->setCurrentDeviceIp(spare, a.ip, a.mask, gateway.constData());
        issue(linkUpCommand(spare));
        m_netTimer->start(10000);
        m_settings->setValue(QStringLiteral("upPort"), spare);
        m_currentPort = spare;
        return;
    }
    m_failedPasses = 0;
    if (issue(linkShowUpCommand(spare)) != -1) {
        consoleUnit()->setCurrentDeviceIp(spare, QStringLiteral("0.0.0.0"), QStringLiteral("255.255.255.0"), nullptr);
        issue(linkDownCommand(spare));
        m_settings->setValue(QStringLiteral("downNetPort"), spare);
    }
}

// ---- address fields ----

bool ConsoleFloatWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field && event->type() == QEvent::MouseButtonPress) {
        if (m_selectOnPress && field->isEnabled()) {
            QPointer<QLineEdit> guard = field;
            QTimer::singleShot(0, this, [guard] {
                if (guard)
                    guard->selectAll();
            });
            m_selectOnPress = false;
        } else {
            field->setCursorPosition(field->cursorPosition());
        }
    } else if (field && event->type() == QEvent::FocusOut) {
        m_selectOnPress = true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Internal
} // namespace Vantrel
