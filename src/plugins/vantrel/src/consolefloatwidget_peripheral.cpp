// The peripheral screens of the console: the screen buttons and the panel check.
#include <vantrel/consolefloatwidget.h>
#include "consoleunit.h"

#include <korvowidgets/datewidget.h>
#include <korvowidgets/tumbler.h>
#include <korvowidgets/waitingdialog.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/iplineedit.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QtConcurrent>
#include <QtDebug>

namespace Vantrel {
namespace Internal {

using namespace ConsoleCommands;
using Zelk::Widgets::FramelessMessageBox;

void ConsoleFloatWidget::initPeripheralData()
{
    screenNumberCombox->clear();
    for (int i = 1; i <= 16; ++i)
        screenNumberCombox->addItem(QString::number(i));
    connect(screenNumberCombox, QOverload<int>::of(&QComboBox::currentIndexChanged), [this](int) { initScreenButtonGroup(); });
}

void ConsoleFloatWidget::initScreenButtonGroup()
{
    const int n = screenNumberCombox->count() ? screenNumberCombox->currentText().toInt() : 0;
    if (!m_screenGroup) {
        m_screenGroup = new QButtonGroup(this);
        connect(m_screenGroup, QOverload<int, bool>::of(&QButtonGroup::buttonToggled), this,
                &ConsoleFloatWidget::slot_screenButtonToggled);
    }
    if (QAbstractButton* marked = m_screenGroup->button(m_operationScreenId)) {
        marked->setProperty("ScreenButtonCheckStatus", false);
        repolish(marked);
    }
    m_operationScreenId = -1;
    currentPanelCheckBox->setChecked(false);

    const int b = m_screenGroup->buttons().size();
    if (b > n) {
        for (int id = b - 1; id >= n; --id) {
            QAbstractButton* button = m_screenGroup->button(id);
            button->hide();
            button->setChecked(false);
            m_screenGroup->removeButton(button);
            // Removed buttons go, so lowering and raising the count leaves nothing behind.
            button->deleteLater();
        }
    } else if (b < n) {
        auto* layout = qobject_cast<QHBoxLayout*>(screenButtonFrame->layout());
        if (!layout) {
            layout = new QHBoxLayout(screenButtonFrame);
            layout->setSpacing(0);
            layout->addStretch();
        }
        for (int i = b; i < n; ++i) {
            auto* button = new QPushButton(screenButtonFrame);
            button->setCheckable(true);
            button->setProperty("ScreenButtonCheckStatus", false);
            button->setAutoDefault(false);
            m_screenGroup->addButton(button, m_screenGroup->buttons().size());
            layout->insertWidget(layout->count() - 1, button);
            button->setProperty("screenFrame", QSize(1920, 1080));
            button->setFixedSize(1920 / 30, 1080 / 30);
        }
    }
    if (b > 0 && !m_screenGroup->checkedButton() && !m_screenGroup->buttons().isEmpty())
        m_screenGroup->buttons().first()->setChecked(true);
}

void ConsoleFloatWidget::slot_screenButtonToggled(int index, bool checked)
{
    QAbstractButton* button = m_screenGroup->button(index);
    if (!button || !checked)
        return;
    const QSize size = button->property("screenFrame").toSize();
    spinBox_width->setValue(size.width());
    spinBox_height->setValue(size.height());
    currentPanelCheckBox->setChecked(index == m_operationScreenId);
}

void ConsoleFloatWidget::slotScreenFrameChanged(int)
{
    if (!m_screenGroup || !m_screenGroup->checkedButton())
        return;
    m_screenGroup->checkedButton()->setProperty("screenFrame",
                                                QSize(spinBox_width->text().toInt(), spinBox_height->text().toInt()));
}

void ConsoleFloatWidget::slot_panelCheckStateChanged(int state)
{
    if (!m_screenGroup)
        return;
    if (state == Qt::Checked) {
        if (QAbstractButton* old = m_screenGroup->button(m_operationScreenId)) {
            old->setProperty("ScreenButtonCheckStatus", false);
            repolish(old);
        }
        m_operationScreenId = m_screenGroup->checkedId();
        if (QAbstractButton* now = m_screenGroup->checkedButton()) {
            now->setProperty("ScreenButtonCheckStatus", true);
            repolish(now);
        }
    } else if (state == Qt::Unchecked && m_operationScreenId == m_screenGroup->checkedId()) {
        if (QAbstractButton* old = m_screenGroup->button(m_operationScreenId)) {
            old->setProperty("ScreenButtonCheckStatus", false);
            repolish(old);
        }
        m_operationScreenId = -1;
    }
}

void ConsoleFloatWidget::slot_setPeripheralData()
{
    if (m_operationScreenId == -1)
        FramelessMessageBox::warning(this, tr("Remind"), tr("Please select %1 operation screen.").arg(QStringLiteral("qz")),
                                     QMessageBox::Ok);
}

} // namespace Internal
} // namespace Vantrel
