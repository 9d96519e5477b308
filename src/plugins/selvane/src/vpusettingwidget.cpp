/*
 * Connects the resource view and the two buttons to VpuBinder. A click reads the active device,
 * runs a binder on it with m_operations, reports a refusal and schedules a rebuild of the view.
 * Messages and questions from the view itself are shown as boxes over this form.
 */
#include "vpusettingwidget.h"

#include "ui_vpusettingwidget.h"
#include "vpubinder.h"

#include <jastro/jastro.h>
#include <jastro/slotitem.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QTimer>

namespace ZW = Zelk::Widgets;
using Selvane::Internal::VpuBinder;
using Selvane::Internal::VpuColumn;
using Selvane::Internal::VpuOperations;

VPUSettingWidget::VPUSettingWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui::VPUSettingWidget), m_operations(std::make_unique<VpuOperations>())
{
    ui->setupUi(this);
    ui->label->setProperty("SupplementLabelStyle", true);
    m_resourceView = std::make_unique<Jastro>(ui->graphicsView);
    connect(m_resourceView.get(), &Jastro::signal_showMessage, this,
            [this](QString text) { ZW::FramelessMessageBox::warning(this, tr("Remind"), text, QMessageBox::Ok); });
    // The view reads the answer as the signal's result, so the call must be direct.
    connect(
        m_resourceView.get(), &Jastro::signal_askMessage, this,
        [this](QString text) {
            return ZW::FramelessMessageBox::question(this, tr("Remind"), text, QMessageBox::Yes | QMessageBox::No)
                   == QMessageBox::Yes;
        },
        Qt::DirectConnection);
}

VPUSettingWidget::~VPUSettingWidget()
{
    // The view's items go while the graphics view still exists.
    m_resourceView.reset();
    // Frees the struct of pointers only; the widgets it names are children of this form and go
    // with it.
    delete ui;
}

void VPUSettingWidget::retranslateUi()
{
    ui->label->setText(tr("VPU Setting: Drag Resource To Set VPU for OUTPUT"));
    ui->buttonClear->setText(tr("Clear"));
    ui->buttonApply->setText(tr("Apply"));
    m_resourceView->retranslateUi();
}

// Three calls before the timer fires start one timer, run initResource() once and raise
// rebuildCount() by one.
void VPUSettingWidget::scheduleRebuild()
{
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    // With this as context, the timer's call is dropped if the form is deleted first.
    QTimer::singleShot(1, this, [this] {
        // Reset before the rebuild, so a request made while it runs starts a new timer and is not
        // lost.
        m_rebuildPending = false;
        ++m_rebuilds;
        m_resourceView->initResource();
    });
}

void VPUSettingWidget::setOperations(std::unique_ptr<VpuOperations> operations)
{
    // Null is ignored, since both buttons dereference m_operations without a test.
    if (operations)
        m_operations = std::move(operations);
}

void VPUSettingWidget::showFailure(const QString& failure)
{
    ZW::FramelessMessageBox::warning(
        this, tr("Remind"),
        tr("%1\nThe VPU setting stopped there; the view shows the device as it is now.").arg(failure),
        QMessageBox::Ok);
}

// setupUi() connects this slot by its name, on_ plus object name plus signal; renaming the slot or
// the button silently breaks the click.
void VPUSettingWidget::on_buttonApply_clicked()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    // Each column takes the number of items now lying on its slot: three items ask for the card
    // itself and two VPUs. Items without a slot are left out.
    QList<VpuColumn> columns;
    for (SlotItem* item : m_resourceView->getSlots())
        if (const auto slot = item->getPtr())
            columns.append({slot, item->getItems().size()});
    VpuBinder binder(*m_operations);
    if (!binder.apply(device, columns))
        showFailure(binder.failure());
    scheduleRebuild();
}

void VPUSettingWidget::on_buttonClear_clicked()
{
    // The pointer is kept across the question below, whose event loop may let the active device
    // change; the answer then still applies to the device asked about.
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    // Fewer resources may not hold the layers of the cards' screens: they are erased, as
    // after a drag, once the user agrees.
    if (VpuBinder::clearErasesLayers(device)
        && ZW::FramelessMessageBox::question(this, tr("Remind"),
                                             tr("The Out Card has been used for screen, setting VPU will erase all "
                                                "layers , are you sure to continue?"),
                                             QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return;
    VpuBinder binder(*m_operations);
    if (!binder.clear(device))
        showFailure(binder.failure());
    // Also after a failure, because the releases made before it remain on the device and the view
    // has to show them.
    scheduleRebuild();
}
