/*
 * Shows a popup of checkable refresh-rate buttons and reports the clicked rate before closing
 * itself. Each button carries its rate in the "freshData" property; selection, filtering and the
 * click handler read that property and not the button text. An exclusive button group keeps at
 * most one of them checked.
 */
#include <korvowidgets/freshrateselectedwidget.h>

#include <zelkutils/flowlayout.h>

#include <QButtonGroup>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

QList<float> standardRefreshRates()
{
    return {23.98f, 24.f, 25.f, 29.97f, 30.f, 47.95f, 48.f, 50.f, 56.f, 59.94f,
            60.f, 70.f, 71.93f, 72.f, 75.f, 85.f, 100.f, 119.88f, 120.f};
}

FreshRateSelectedWidget::FreshRateSelectedWidget(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_content = new QFrame(this);
    m_content->setProperty("PresetResolutionDialogContent", true);
    m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_content);
    m_flow = new Zelk::Utils::FlowLayout(m_content, 8, 8, 8);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    connect(m_group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &FreshRateSelectedWidget::slot_buttonClicked);
}

FreshRateSelectedWidget* FreshRateSelectedWidget::createStandard(QWidget* parent)
{
    auto* popup = new FreshRateSelectedWidget(parent);
    popup->setFixedSize(255, 410);
    for (float rate : standardRefreshRates())
        popup->addPresetResolutionRatioData(rate);
    return popup;
}

void FreshRateSelectedWidget::addPresetResolutionRatioData(const float& rate)
{
    auto* button = new QPushButton(QString::number(rate, 'g', 6), m_content);
    button->setCheckable(true);
    button->setFixedSize(74, 40);
    button->setProperty("freshData", rate);
    button->setProperty("refreshRateButton", true);
    m_group->addButton(button);
    m_flow->addWidget(button);
}

// The comparison is exact, so the rate has to be the same float that was added. A rate with no
// button, such as 144 in the standard list, leaves the current selection as it is.
void FreshRateSelectedWidget::setCurrentFreshRate(const float& rate)
{
    for (QAbstractButton* b : m_group->buttons()) {
        if (b->property("freshData").toFloat() == rate) {
            b->setChecked(true);
            return;
        }
    }
}

// The limit is inclusive: with 60, the 59.94 and 60 buttons stay visible and 70 is hidden. Hiding
// a button does not uncheck it.
void FreshRateSelectedWidget::setMaxFreshRate(float rate)
{
    for (QAbstractButton* b : m_group->buttons())
        b->setVisible(b->property("freshData").toFloat() <= rate);
}

void FreshRateSelectedWidget::slot_buttonClicked(QAbstractButton* button)
{
    if (!button)
        return;
    const float rate = button->property("freshData").toFloat();
    setCurrentFreshRate(rate);
    // Emitted before close(), so directly connected slots run while the popup is still open.
    emit signal_freshRateChanged(rate);
    close();
}

void FreshRateSelectedWidget::slot_Close()
{
    close();
}

void FreshRateSelectedWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    close();
}

} // namespace Widgets
} // namespace Korvo
