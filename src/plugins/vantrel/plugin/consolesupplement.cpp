/*
 * Puts the function-mode page and the console status view side by side in one pop-up page and
 * refreshes both on entry. QzSupplementWidget is a thin shell that passes translation, entry and
 * leaving on to its content page, and does nothing while it has none.
 */
#include <vantrel/consolesupplement.h>

#include <vantrel/consoledisplaywidget.h>
#include <vantrel/supplementfunctionmode.h>

#include <QHBoxLayout>

namespace Vantrel {
namespace Internal {

consolesupplement::consolesupplement(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
{
    m_displayWidget = new ConsoleDisplayWidget(this);
    m_functionMode = new SupplementFunctionMode(this);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_functionMode, 5);
    layout->addWidget(m_displayWidget, 5);
}

void consolesupplement::retranslateUi()
{
    // The function-mode page is not called here: its own retranslateUi is private, and it
    // overrides changeEvent.
    m_displayWidget->retranslateUi();
}

void consolesupplement::enterWindow()
{
    m_displayWidget->refreshSettingPanel();
    m_functionMode->refreshState();
}

QzSupplementWidget::QzSupplementWidget(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
{
    // The id is made from this exact text, so it must match the one used for the mode elsewhere.
    m_modeId = Zelk::Utils::Id::fromString(QStringLiteral("Vantrel"));
}

void QzSupplementWidget::retranslateUi()
{
    if (m_content)
        m_content->retranslateUi();
}

// The content page refreshes itself each time the pop-up opens on it.
void QzSupplementWidget::enterWindow()
{
    if (m_content)
        m_content->enterWindow();
}

void QzSupplementWidget::leaveWindow()
{
    if (m_content)
        m_content->leaveWindow();
}

} // namespace Internal
} // namespace Vantrel
