#include <vantrel/floatwidgetwidthbutton.h>

#include <vantrel/consolefloatwidget.h>

#include <QStyle>
#include <QToolButton>

namespace Vantrel {
namespace Internal {

FloatWidgetWidthButton::FloatWidgetWidthButton(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FloatWidgetWidthButton"));
    setFixedSize(580, 1075);
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("floatButton"));
    m_button->setFixedSize(48, 120);
    m_button->setProperty("floatButton_hide", true);
    m_panel = new ConsoleFloatWidget(this);
    m_panel->setVisible(true);
    const int right = width() - 1;
    m_panel->move(right - m_panel->width(), 0);
    m_panel->lower();
    placeButton(true);
    m_button->raise();

    connect(m_panel, &ConsoleFloatWidget::signal_grooseneckStatusChanged, this,
            &FloatWidgetWidthButton::signal_grooseneckStatusChanged);
    connect(m_panel, &ConsoleFloatWidget::signal_frontStatusChanged, this, &FloatWidgetWidthButton::signal_frontStatusChanged);
    connect(m_panel, &ConsoleFloatWidget::signal_sideStatusChanged, this, &FloatWidgetWidthButton::signal_sideStatusChanged);
    connect(m_panel, &ConsoleFloatWidget::signal_logoStatusChanged, this, &FloatWidgetWidthButton::signal_logoStatusChanged);
    connect(m_panel, &ConsoleFloatWidget::updateTime, this, &FloatWidgetWidthButton::signal_timeChanged);
    connect(m_panel, &ConsoleFloatWidget::updateIp, this, &FloatWidgetWidthButton::signal_ipChanged);
    connect(m_panel, &ConsoleFloatWidget::statusChanged, this, &FloatWidgetWidthButton::signal_netStatusChanged);
    connect(m_panel, &ConsoleFloatWidget::signal_netModeChanged, this, &FloatWidgetWidthButton::signal_netModeChanged);
    connect(m_button, &QToolButton::clicked, this, &FloatWidgetWidthButton::slot_setFloatWidgetVisible);
}

// Shown: the tab sits at the panel's left edge (x = 580 - 535 - 46 - 1 = -2); hidden: at the
// handle's right edge (531).
void FloatWidgetWidthButton::placeButton(bool shown)
{
    const int right = width() - 1;
    m_button->move(shown ? right - m_panel->width() - 46 : right - 48, 477);
}

void FloatWidgetWidthButton::retranslateUi()
{
    m_panel->retranslateUi();
}

void FloatWidgetWidthButton::loadPanelSettings()
{
    m_panel->initSettingData();
}

void FloatWidgetWidthButton::slot_setFloatWidgetVisible()
{
    const bool show = m_panel->isHidden();
    placeButton(show);
    m_panel->setVisible(show);
    m_button->setProperty("floatButton_hide", !m_panel->isHidden());
    m_button->style()->unpolish(m_button);
    m_button->style()->polish(m_button);
    m_button->update();
}

void FloatWidgetWidthButton::showNetSetting(int netType)
{
    m_panel->setVisible(true);
    placeButton(true);
    m_button->setProperty("floatButton_hide", !m_panel->isHidden());
    m_button->style()->unpolish(m_button);
    m_button->style()->polish(m_button);
    m_button->update();
    m_panel->prepareNetEdit(netType);
}

} // namespace Internal
} // namespace Vantrel
