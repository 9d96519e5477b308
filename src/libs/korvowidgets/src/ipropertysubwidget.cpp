/*
 * Shows one property page at a time in a scroll area, chosen by id from the objects in the plugin
 * manager's pool. setCurrentContentWidget() looks the page up and the scroll area swaps it in,
 * falling back to its own empty page when the id is not found. Pooled pages are only borrowed: the
 * scroll area takes a page out again before another is set or before it is destroyed itself. A
 * page that signals a new content size causes the current page to be fitted again.
 */
#include <korvowidgets/ipropertysubwidget.h>

#include "propertyscrollarea.h"

#include <korvowidgets/elidedtext.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QReadLocker>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

namespace {
const char kEmptyId[] = "Korvo.Property.Empty";

} // namespace

// Returns the first pooled page with this id, or null if there is none. The read lock is held
// during the whole search and is released on return.
IPropertyContentWidget* pooledContentWidget(const Zelk::Utils::Id& id)
{
    QReadLocker lock(Zelk::ExtensionSystem::PluginManager::listLock());
    for (QObject* object : Zelk::ExtensionSystem::PluginManager::allObjects()) {
        auto* page = qobject_cast<IPropertyContentWidget*>(object);
        if (page && page->id() == id)
            return page;
    }
    return nullptr;
}

// --- IPropertyContentWidget

IPropertyContentWidget::IPropertyContentWidget(const Zelk::Utils::Id& id, const QString& title, QWidget* parent)
    : QFrame(parent), m_id(id), m_strPropertyTitle(title), m_nContentFixedHeight(height())
{
    setProperty("isPropertyContentWidget", true);
    elideChildrenText(this);
}

// The room for the texts changes with the size, so they are elided anew on each resize.
void IPropertyContentWidget::resizeEvent(QResizeEvent* event)
{
    elideChildrenText(this);
    QFrame::resizeEvent(event);
}

// --- EmptyPropertyContentWidget

EmptyPropertyContentWidget::EmptyPropertyContentWidget(const Zelk::Utils::Id& id, QWidget* parent)
    : IPropertyContentWidget(id, tr("Property"), parent)
{
    auto* column = new QVBoxLayout(this);
    m_pDisplayLabel = new QLabel(tr("No Data"), this);
    m_pDisplayLabel->setAlignment(Qt::AlignCenter);
    m_pDisplayLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    column->addWidget(m_pDisplayLabel);
}

EmptyPropertyContentWidget::~EmptyPropertyContentWidget()
{
    layout()->removeWidget(m_pDisplayLabel);
    delete m_pDisplayLabel;
}

void EmptyPropertyContentWidget::setDisplayContent(const QString& text, Qt::Alignment alignment)
{
    // Drop the kept full text so that eliding keeps the new one (setUserData does not
    // delete the record it replaces).
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QObjectUserData* kept = m_pDisplayLabel->userData(0);
    m_pDisplayLabel->setUserData(0, nullptr);
    delete kept;
    QT_WARNING_POP
    m_pDisplayLabel->setText(text);
    m_pDisplayLabel->setAlignment(alignment);
    elideText(m_pDisplayLabel);
}

// Prefers the full text kept for the label; if none is kept, the label's own text is the answer.
QString EmptyPropertyContentWidget::displayText() const
{
    return fullText(m_pDisplayLabel).isEmpty() ? m_pDisplayLabel->text() : fullText(m_pDisplayLabel);
}

// --- PropertyScrollArea

PropertyScrollArea::PropertyScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameStyle(0);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Built without a parent. setWidget() adopts it, but it is parentless again whenever another
    // page is shown, which is why the destructor deletes it explicitly.
    m_pEmptyContentWidget = new EmptyPropertyContentWidget(Zelk::Utils::Id(kEmptyId));
    setWidget(m_pEmptyContentWidget);
}

// QScrollArea deletes the widget it holds, so the current page is taken out first. A pooled page
// is left alive without a parent, while the empty page is deleted here whether it was showing or
// not.
PropertyScrollArea::~PropertyScrollArea()
{
    if (QWidget* current = takeWidget()) {
        current->hide();
        if (current != m_pEmptyContentWidget)
            current->setParent(nullptr);
    }
    delete m_pEmptyContentWidget;
}

void PropertyScrollArea::showContentWidget(IPropertyContentWidget* page)
{
    // setWidget() would delete the page it replaces, so the old one has to be taken out before.
    if (QWidget* previous = takeWidget()) {
        previous->setParent(nullptr);
        previous->hide();
    }
    IPropertyContentWidget* shown = page ? page : m_pEmptyContentWidget;
    setWidget(shown);
    shown->show();
    fitCurrentWidget();
    // Called last, so that the page is already visible and has its fitted size.
    shown->afterShow();
}

void PropertyScrollArea::fitCurrentWidget()
{
    auto* page = qobject_cast<IPropertyContentWidget*>(widget());
    if (!page)
        return;
    const QSize area = viewport()->size();
    if (page == m_pEmptyContentWidget) {
        page->resize(area);
        return;
    }
    // The page fills the viewport at least and may grow past it, which makes it scroll. In a
    // viewport of 300 by 400, a page with minimum width 320 and content height 900 becomes 320 by
    // 900.
    page->resize(qMax(area.width(), page->minimumWidth()), qMax(page->contentFixedHeight(), area.height()));
}

void PropertyScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fitCurrentWidget();
}

// --- IPropertySubWidget

IPropertySubWidget::IPropertySubWidget(const Zelk::Utils::Id& id, QWidget* parent) : ISideBarSubWidget(id, parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_pScrollArea = new PropertyScrollArea(this);
    column->addWidget(m_pScrollArea);
    if (auto* manager = Zelk::ExtensionSystem::PluginManager::instance())
        connect(manager, &Zelk::ExtensionSystem::PluginManager::objectAdded, this,
                &IPropertySubWidget::propertyContentWidgetAdded);
}

// While no pooled page is shown this returns the empty page, not null.
IPropertyContentWidget* IPropertySubWidget::currentContentWidget() const
{
    return qobject_cast<IPropertyContentWidget*>(m_pScrollArea->widget());
}

void IPropertySubWidget::setCurrentContentWidget(const Zelk::Utils::Id& id)
{
    m_pScrollArea->showContentWidget(pooledContentWidget(id));
}

void IPropertySubWidget::setNoDataFrameContent(const QString& text, Qt::Alignment alignment)
{
    m_pScrollArea->emptyContentWidget()->setDisplayContent(text, alignment);
}

void IPropertySubWidget::propertyContentWidgetAdded(QObject* object)
{
    // Objects that are no pages are ignored. With the scroll area as context the connection ends
    // when the area is destroyed. The lambda fits the page now shown, which need not be the
    // sender.
    if (auto* page = qobject_cast<IPropertyContentWidget*>(object))
        connect(page, &IPropertyContentWidget::signalContentResize, m_pScrollArea,
                [area = m_pScrollArea] { area->fitCurrentWidget(); });
}

} // namespace Widgets
} // namespace Korvo
