/*
 * Runs the add-device dialog as two stacked pages that share one accept(). showDialog() creates
 * the modal dialog, fills the candidate list, shows it and returns without waiting for an answer;
 * the dialog deletes itself on close. A device made on the form reaches the list through
 * signal_addDevice and the dialog goes back to the list page, where accept() adds the selected
 * devices and closes.
 */
#include "adddevicedialog.h"

#include "offlinedeviceframe.h"
#include "onlinedeviceframe.h"

#include <coreplugin/icore.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QCloseEvent>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace Braskel {
namespace Internal {

namespace {
// Turns null by itself when the dialog is deleted, so current() never returns a dangling pointer.
QPointer<AddDeviceDialog> g_current;
}

AddDeviceDialog::AddDeviceDialog(QWidget* parent, Qt::WindowFlags flags)
    : Zelk::Widgets::FramelessDialog(parent, flags)
{
    setWindowTitle(tr("Add Device"));
    setMinButtonVisible(false);
    setMaxButtonVisible(true);
    setDialogResizable(true);
    m_stack = new QStackedLayout;
    m_stack->setSpacing(0);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_online = new OnlineDeviceFrame(this);
    m_offline = new OfflineDeviceFrame(this);
    // The order of adding sets the page numbers: the list must come first to be index 0, which
    // currentPage() reports.
    m_stack->addWidget(m_online);
    m_stack->addWidget(m_offline);
    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->addLayout(m_stack);
    setLayout(layout);
    connect(m_online, &OnlineDeviceFrame::signal_Close, this, &QWidget::close);
    connect(m_online, &OnlineDeviceFrame::signal_switch2Offline, this, [this] { switchPage(1); });
    connect(m_offline, &OfflineDeviceFrame::signal_addDevice, m_online, &OnlineDeviceFrame::slot_addNewDevice);
}

bool AddDeviceDialog::showDialog(QWidget* parent, Qt::WindowFlags flags)
{
    auto* dialog = new AddDeviceDialog(parent, flags);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    dialog->resize(1027, 650);
    // The size has to be set before this, as the centring uses it: a parent at x 100 and 1227 wide
    // gives 100 + (1227 - 1027) / 2 = 200.
    if (parent)
        dialog->move(parent->x() + (parent->width() - dialog->width()) / 2,
                     parent->y() + (parent->height() - dialog->height()) / 2);
    g_current = dialog;
    dialog->m_online->initDevices();
    dialog->switchPage(0);
    Core::ICore::hideWaitingDialog();
    dialog->show();
    return true;
}

AddDeviceDialog* AddDeviceDialog::current()
{
    return g_current.data();
}

void AddDeviceDialog::switchPage(int page)
{
    m_stack->setCurrentWidget(page == 0 ? static_cast<QWidget*>(m_online) : static_cast<QWidget*>(m_offline));
}

int AddDeviceDialog::currentPage() const
{
    return m_stack->currentIndex();
}

// On the form page this does not close the dialog: an address already in the list, or a
// createDevice() that returns false, leaves the form open with its input.
void AddDeviceDialog::accept()
{
    if (m_stack->currentWidget() == m_offline) {
        const QString ip = m_offline->ipAddress();
        for (const OnlineDeviceInfo& info : m_online->tableModel()->deviceInfos()) {
            if (info.deviceIPAddress() == ip) {
                Zelk::Widgets::FramelessMessageBox::warning(Core::ICore::dialogParent(), tr("Remind"),
                                                            tr("Devices cannot be added to the same address"),
                                                            QMessageBox::Ok, QMessageBox::NoButton);
                return;
            }
        }
        if (m_offline->createDevice())
            switchPage(0);
        return;
    }
    // The dialog goes first and does not come back: refusals and failures show on the
    // window, and the devices that were added are on the device page.
    hide();
    m_online->addSelectedDevices();
    close();
}

void AddDeviceDialog::closeEvent(QCloseEvent* event)
{
    // The base handler is not called, so closing does not go through reject().
    event->accept();
}

} // namespace Internal
} // namespace Braskel
