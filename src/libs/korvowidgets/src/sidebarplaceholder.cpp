#include <korvowidgets/sidebarplaceholder.h>

#include <korvowidgets/isidebarsubwidget.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QPointer>
#include <QReadLocker>
#include <QSplitter>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

namespace {
constexpr int kStripWidth = 16;

void setFlag(QObject* object, const char* name)
{
    object->setProperty(name, true);
}
} // namespace

SideBarPlaceHolder::SideBarPlaceHolder(const PlaceType& type, QWidget* parent) : QFrame(parent), m_placeType(type)
{
    setFlag(this, "isForeground");
    auto* ownLayout = new QHBoxLayout(this);
    ownLayout->setContentsMargins(0, 0, 0, 0);
    ownLayout->setSpacing(0);

    m_pCloseButton = new QToolButton(this);
    setFlag(m_pCloseButton, "noCheckedBG");
    m_pCloseButton->setFixedWidth(kStripWidth);
    m_pCloseButton->setFocusPolicy(Qt::NoFocus);
    setFlag(m_pCloseButton, type == LeftPlace ? "isLeftCloseAction" : "isRightCloseAction");
    m_pCloseButton->setIconSize(QSize(16, 30));
    connect(m_pCloseButton, &QToolButton::clicked, this, &SideBarPlaceHolder::closeMe);

    m_pTopToolBarFrame = new QFrame(this);
    setFlag(m_pTopToolBarFrame, "isTopToolBarFrame");
    m_pTopToolBarFrame->setFixedHeight(32);
    m_pTopToolBarFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pTopToolBarLayout = new QHBoxLayout(m_pTopToolBarFrame);
    m_pTopToolBarLayout->setContentsMargins(0, 0, 0, 0);
    m_pTopToolBarLayout->setSpacing(0);

    if (type == RightPlace) {
        auto* closeFrame = new QFrame(m_pTopToolBarFrame);
        setFlag(closeFrame, "isEmptyTopToolBarFrame");
        auto* closeLayout = new QHBoxLayout(closeFrame);
        closeLayout->setContentsMargins(0, 0, 0, 0);
        closeLayout->setSpacing(0);
        closeLayout->addWidget(m_pCloseButton);
        closeFrame->setFixedWidth(m_pCloseButton->width());
        m_pTopToolBarLayout->addWidget(closeFrame);
    } else {
        m_pTopToolBarFrame->hide();
    }

    m_pSideBarContent = new QFrame(this);
    setFlag(m_pSideBarContent, "isForeground");
    setFlag(m_pSideBarContent, "isSideBarContent");
    m_pSideBarContent->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pContentLayout = new QHBoxLayout(m_pSideBarContent);
    m_pContentLayout->setContentsMargins(0, 0, 0, 0);
    m_pContentLayout->setSpacing(0);
    m_pContentColumn = new QVBoxLayout;
    m_pContentColumn->setContentsMargins(0, 0, 0, 0);
    m_pContentColumn->setSpacing(0);
    m_pContentLayout->addLayout(m_pContentColumn);
    m_pContentColumn->addWidget(m_pTopToolBarFrame);
    m_pFrameLine = new QFrame(m_pSideBarContent);
    m_pFrameLine->setFixedHeight(1);
    setFlag(m_pFrameLine, "isSpecialBackgroundSeparator");
    m_pFrameLine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pFrameLine->hide();
    m_pContentColumn->addWidget(m_pFrameLine);
    m_pStackedLayout = new QStackedLayout;
    m_pStackedLayout->setContentsMargins(0, 0, 0, 0);
    m_pStackedLayout->setSpacing(0);
    m_pContentColumn->addLayout(m_pStackedLayout);

    m_pNavigationSeparator = new QFrame(this);
    setFlag(m_pNavigationSeparator, "isNavigationSeparatorFrame");
    m_pNavigationSeparator->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pNavigationSeparator->setFixedHeight(0);
    m_pNavigationSeparator->hide();

    m_pShrinkFrame = new QFrame(this);
    setFlag(m_pShrinkFrame, "shrinkFrame");
    m_pShrinkFrame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_pShrinkFrame->setMinimumWidth(kStripWidth);
    m_pShrinkFrame->setMaximumWidth(kStripWidth);
    auto* shrinkLayout = new QVBoxLayout(m_pShrinkFrame);
    shrinkLayout->setContentsMargins(0, 0, 0, 0);
    shrinkLayout->setSpacing(0);
    auto* expandButton = new QToolButton(m_pShrinkFrame);
    expandButton->setFocusPolicy(Qt::NoFocus);
    setFlag(expandButton, type == LeftPlace ? "isRightCloseAction" : "isLeftCloseAction");
    expandButton->setIconSize(QSize(16, 30));
    connect(expandButton, &QToolButton::clicked, this, &SideBarPlaceHolder::showMe);
    shrinkLayout->addWidget(expandButton);
    shrinkLayout->addStretch();
    m_pShrinkFrame->hide();

    ownLayout->addWidget(m_pSideBarContent);
    setMinimumWidth(340);
    setMaximumWidth(680);
    setVisible(true);
    setMouseTracking(true);
}

SideBarPlaceHolder::~SideBarPlaceHolder()
{
    // Pages belong to the plug-ins that pooled them: hand them back instead of
    // deleting them with the stack.
    if (!m_pStackedLayout)
        return;
    while (m_pStackedLayout->count() > 0) {
        QWidget* page = m_pStackedLayout->widget(0);
        m_pStackedLayout->removeWidget(page);
        if (page) {
            page->hide();
            page->setParent(nullptr);
        }
    }
    // A detached (collapsed) content frame has no parent; it goes with us.
    if (m_pSideBarContent && !m_pSideBarContent->parent())
        delete m_pSideBarContent;
}

void SideBarPlaceHolder::applyStoredSize(int width)
{
    if (width == 0)
        return;
    if (!m_pShrinkFrame->isHidden())
        setMinimumWidth(kStripWidth);
    else
        setMinimumWidth(m_placeType == LeftPlace ? m_nLeftWidth : m_nRightWidth);
    if (QSplitter* splitter = parentSplitter()) {
        QList<int> sizes = splitter->sizes();
        const int index = splitter->indexOf(this);
        if (index >= 0 && index < sizes.size()) {
            sizes[index] = width;
            splitter->setSizes(sizes);
        }
    } else {
        resize(width, height());
    }
}

QSize SideBarPlaceHolder::visibleAreaSize() const
{
    return m_bShown ? size() : m_pSideBarContent->size();
}

void SideBarPlaceHolder::closeMe()
{
    m_bShown = false;
    m_pSideBarContent->setParent(nullptr);
    m_pSideBarContent->resize(0, m_pShrinkFrame->height());
    m_pSideBarContent->hide();
    if (!hasSideBarShower())
        layout()->addWidget(m_pShrinkFrame);
    m_pShrinkFrame->show();
    m_bFloating = false;
    applyStoredSize(kStripWidth);
}

void SideBarPlaceHolder::showMe()
{
    m_bShown = true;
    if (!hasSideBarContent())
        layout()->addWidget(m_pSideBarContent);
    if (hasSideBarShower())
        layout()->removeWidget(m_pShrinkFrame);
    m_pShrinkFrame->hide();
    m_pSideBarContent->show();
    applyStoredSize(m_placeType == LeftPlace ? m_nLeftWidth : m_nRightWidth);
    emit changSplitterHandleState(false);
}

ISideBarSubWidget* SideBarPlaceHolder::appendSubWidget(const Zelk::Utils::Id& id)
{
    if (!m_pStackedLayout)
        return nullptr;
    if (ISideBarSubWidget* page = findSubWidget(id))
        return page;
    ISideBarSubWidget* found = nullptr;
    {
        QReadLocker lock(Zelk::ExtensionSystem::PluginManager::listLock());
        for (QObject* object : Zelk::ExtensionSystem::PluginManager::allObjects()) {
            auto* page = qobject_cast<ISideBarSubWidget*>(object);
            if (page && page->id() == id) {
                found = page;
                break;
            }
        }
    }
    if (found)
        m_pStackedLayout->addWidget(found);
    return found;
}

bool SideBarPlaceHolder::containsSubWidget(const Zelk::Utils::Id& id) const
{
    return indexOfSubWidget(id) >= 0;
}

ISideBarSubWidget* SideBarPlaceHolder::findSubWidget(const Zelk::Utils::Id& id) const
{
    const int index = indexOfSubWidget(id);
    return index < 0 ? nullptr : qobject_cast<ISideBarSubWidget*>(m_pStackedLayout->widget(index));
}

int SideBarPlaceHolder::indexOfSubWidget(const Zelk::Utils::Id& id) const
{
    if (!m_pStackedLayout)
        return -1;
    for (int i = 0; i < m_pStackedLayout->count(); ++i) {
        auto* page = qobject_cast<ISideBarSubWidget*>(m_pStackedLayout->widget(i));
        if (page && page->id() == id)
            return i;
    }
    return -1;
}

void SideBarPlaceHolder::removeSubWidget(const Zelk::Utils::Id& id)
{
    const int index = indexOfSubWidget(id);
    if (index < 0)
        return;
    QLayoutItem* item = m_pStackedLayout->takeAt(index);
    if (item && item->widget())
        item->widget()->hide();
    delete item;
}

ISideBarSubWidget* SideBarPlaceHolder::currentSubWidget() const
{
    return m_pStackedLayout ? qobject_cast<ISideBarSubWidget*>(m_pStackedLayout->currentWidget()) : nullptr;
}

void SideBarPlaceHolder::setCurrentSubWidget(const Zelk::Utils::Id& id)
{
    if (!m_pStackedLayout || !id.isValid()) {
        hide();
        return;
    }
    setVisible(true);
    ISideBarSubWidget* page = findSubWidget(id);
    if (!page)
        page = appendSubWidget(id);
    if (!page) {
        hide();
        return;
    }
    qDebug() << "side bar page" << page;
    m_pStackedLayout->setCurrentWidget(page);
    if (m_bShown)
        page->raiseWindow();
}

QSplitter* SideBarPlaceHolder::parentSplitter() const
{
    return qobject_cast<QSplitter*>(parentWidget());
}

bool SideBarPlaceHolder::hasSideBarContent() const
{
    return layout()->indexOf(m_pSideBarContent) >= 0;
}

bool SideBarPlaceHolder::hasSideBarShower() const
{
    return layout()->indexOf(m_pShrinkFrame) >= 0;
}

QFrame* SideBarPlaceHolder::createVerLine()
{
    auto* lineLayout = new QHBoxLayout;
    lineLayout->setSpacing(0);
    lineLayout->setContentsMargins(0, 0, 0, 0);
    auto* line = new QFrame(this);
    line->setFixedWidth(1);
    setFlag(line, "isSideBarPlaceBorder");
    lineLayout->addWidget(line);
    return line;
}

} // namespace Widgets
} // namespace Korvo
