#include <vantrel/consolesupplement.h>

#include <vantrel/consoledisplaywidget.h>
#include <vantrel/supplementfunctionmode.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>

namespace Vantrel {
namespace Internal {

consolesupplement::consolesupplement(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
{
    // Both pages keep their own sizes; the pop-up keeps its size too, so they scroll
    // inside it.
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("consoleScrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("consoleContent"));
    m_displayWidget = new ConsoleDisplayWidget(content);
    m_functionMode = new SupplementFunctionMode(content);
    auto* pages = new QHBoxLayout(content);
    pages->setSpacing(0);
    pages->setContentsMargins(0, 0, 0, 0);
    pages->addWidget(m_functionMode, 5);
    pages->addWidget(m_displayWidget, 5);
    m_scrollArea->setWidget(content);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scrollArea);
}

// The pages' whole size: the pop-up's content area grows up to it and scrolls the rest.
QSize consolesupplement::sizeHint() const
{
    return m_scrollArea->widget()->sizeHint();
}

void consolesupplement::retranslateUi()
{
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
