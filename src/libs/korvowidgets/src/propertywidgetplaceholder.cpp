/*
 * Drives the property pane, a singleton created hidden whose tab row decides which pooled content
 * page the current sub-widget shows. showContentWidgetTabs rebuilds the row from a list of
 * identifiers; checking a different button then makes the button group raise currentChanged, which
 * changPropertyContent turns into an identifier, a page change and a signal. Button ids count from
 * 0 in the order of adding and double as tab indexes, and the data read on a switch is stored per
 * index. Functions that go through instance() share its row and remembered index.
 */
#include <korvowidgets/propertywidgetplaceholder.h>

#include "propertyscrollarea.h"
#include "propertytabwidget.h"

#include <korvowidgets/ipropertysubwidget.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QToolButton>

namespace Korvo {
namespace Widgets {

namespace {
const char kEmptyId[] = "Korvo.Property.Empty";

// No left border here: only the first tab adds one, so neighbouring tabs share a single line
// instead of drawing two.
const char kBorders[] = "QToolButton{border-right:1px solid #08070c;}QToolButton{border-top:1px solid #08070c;}"
                        "QToolButton{border-bottom:1px solid #08070c;}";
const char kStates[] = "QToolButton::hover{background-color:rgb(43,43,51);}QToolButton::hover{color:rgb(253,253,253);}"
                       "QToolButton::checked{border-bottom:0px solid #08070c;}"
                       "QToolButton::checked{background-color:#23252a;}QToolButton::checked{color:rgb(230,112,7);}";
const char kBackground[] = "QToolButton{background-color:#24242b;}";

QString firstTabStyle()
{
    return QStringLiteral("QToolButton{border-left:1px solid #08070c;}") + kBorders + kBackground
           + "QToolButton{border-top-left-radius:4px;}" + kStates;
}

QString lastTabStyle()
{
    return QString(kBorders) + "QToolButton{border-top-right-radius:4px;}" + kBackground + kStates;
}

QString middleTabStyle()
{
    return QString(kBorders) + kBackground + kStates;
}

} // namespace

// --- PropertyTabWidget

PropertyTabWidget::PropertyTabWidget(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setProperty("propertyTabWidget", true);
    setFixedHeight(29);
    connect(m_pButtonGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &PropertyTabWidget::slot_propertyButtonGroupClicked);
    // When the check moves from 0 to 1, the group reports 0 going off while checkedId() is already
    // 1, so currentChanged(1) fires; the report for 1 going on equals the current index and is
    // dropped. Checking a button when none was checked raises no signal.
    connect(m_pButtonGroup, &QButtonGroup::idToggled, this, [this](int id, bool) {
        if (id != currentIndex())
            emit currentChanged(currentIndex());
    });
}

// Returns the index of the first tab carrying this identifier, which for a repeated one is an
// earlier tab and not the new button.
int PropertyTabWidget::addTab(const QString& title, const QVariant& tabId)
{
    auto* button = new QToolButton(this);
    button->setCheckable(true);
    button->setProperty("TabId", tabId);
    button->setFixedHeight(29);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    button->setText(title);
    m_pLayout->addWidget(button);
    // The size before adding becomes the id, so ids stay dense from 0. This holds because tabs are
    // removed all together, in clearTabs.
    m_pButtonGroup->addButton(button, m_pButtonGroup->buttons().size());
    // Restyles the whole row, since a tab that was last until now may have to lose its rounded
    // right corner.
    updateTabStyles();
    for (QAbstractButton* each : m_pButtonGroup->buttons()) {
        if (each->property("TabId") == tabId)
            return m_pButtonGroup->id(each);
    }
    return m_pButtonGroup->id(button);
}

// buttons() returns its own list, so removing from the group does not disturb the loop. Afterwards
// there is no current index, and no currentChanged is emitted.
void PropertyTabWidget::clearTabs()
{
    for (QAbstractButton* button : m_pButtonGroup->buttons()) {
        m_pButtonGroup->removeButton(button);
        m_pLayout->removeWidget(button);
        delete button;
    }
}

int PropertyTabWidget::count() const
{
    return m_pButtonGroup->buttons().size();
}

int PropertyTabWidget::currentIndex() const
{
    return m_pButtonGroup->checkedId();
}

void PropertyTabWidget::setCurrentIndex(int index)
{
    if (QAbstractButton* button = m_pButtonGroup->button(index))
        button->setChecked(true);
}

void PropertyTabWidget::setTabData(int index, const QVariant& value)
{
    if (QAbstractButton* button = m_pButtonGroup->button(index))
        button->setProperty(QByteArray::number(index).constData(), value);
}

QVariant PropertyTabWidget::tabData(int index) const
{
    QAbstractButton* button = m_pButtonGroup->button(index);
    return button ? button->property(QByteArray::number(index).constData()) : QVariant();
}

// Index 0 is tested first, so a lone tab gets the first-tab style and not the last-tab one.
void PropertyTabWidget::updateTabStyles()
{
    const QList<QAbstractButton*> buttons = m_pButtonGroup->buttons();
    for (QAbstractButton* button : buttons) {
        const int index = m_pButtonGroup->id(button);
        if (index == 0)
            button->setStyleSheet(firstTabStyle());
        else if (index == buttons.size() - 1)
            button->setStyleSheet(lastTabStyle());
        else
            button->setStyleSheet(middleTabStyle());
    }
}

// Runs for clicks, not for setChecked(), so clicking the tab that is already current still raises
// this signal while currentChanged stays quiet.
void PropertyTabWidget::slot_propertyButtonGroupClicked(QAbstractButton* pButton)
{
    emit signal_buttonClicked(m_pButtonGroup->id(pButton));
}

// --- PropertyWidgetPlaceHolder

PropertyWidgetPlaceHolder* PropertyWidgetPlaceHolder::instance()
{
    // Built on first use, so a QApplication must exist by then. Nothing here deletes it.
    static PropertyWidgetPlaceHolder* s_instance = [] {
        auto* holder = new PropertyWidgetPlaceHolder;
        holder->hide();
        return holder;
    }();
    return s_instance;
}

PropertyWidgetPlaceHolder::PropertyWidgetPlaceHolder(QWidget* parent) : SideBarPlaceHolder(RightPlace, parent)
{
    auto* tabLayout = new QHBoxLayout;
    tabLayout->setContentsMargins(0, 3, 0, 0);
    tabLayout->setSpacing(0);
    m_pPropertyTabWidget = new PropertyTabWidget(m_pTopToolBarFrame);
    m_pPropertyTabWidget->setProperty("isPropertyFirstTabBar", true);
    m_pPropertyTabWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    tabLayout->addWidget(m_pPropertyTabWidget);
    m_pTopToolBarLayout->addLayout(tabLayout);
    m_pPropertyTabWidget->hide();

    auto* filler = new QFrame(m_pTopToolBarFrame);
    filler->setProperty("isEmptyTopToolBarFrame", true);
    filler->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    filler->setMinimumWidth(5);
    filler->setFixedHeight(32);
    m_pTopToolBarLayout->addWidget(filler);

    m_pNavigationSeparator->hide();
    m_pFrameLine->hide();
    fitTabRow();
}

// Gives the row the visible width less 21, but not below 0: 300 gives 279 and 15 gives 0. A
// pending layout request is dropped and any posted resize is delivered at once, without waiting
// for the event loop.
void PropertyWidgetPlaceHolder::fitTabRow()
{
    m_pPropertyTabWidget->setFixedWidth(qMax(0, visibleAreaSize().width() - 21));
    QCoreApplication::removePostedEvents(m_pPropertyTabWidget, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(m_pPropertyTabWidget, QEvent::Resize);
}

void PropertyWidgetPlaceHolder::resizeEvent(QResizeEvent* event)
{
    SideBarPlaceHolder::resizeEvent(event);
    fitTabRow();
}

void PropertyWidgetPlaceHolder::sideBarContentGeometryChanging(const QVariant&)
{
    fitTabRow();
}

ISideBarSubWidget* PropertyWidgetPlaceHolder::appendPropertySubWidget(const Zelk::Utils::Id& id)
{
    return instance()->appendSubWidget(id);
}

bool PropertyWidgetPlaceHolder::containsPropertySubWidget(const Zelk::Utils::Id& id)
{
    return instance()->containsSubWidget(id);
}

void PropertyWidgetPlaceHolder::removePropertySubWidget(const Zelk::Utils::Id& id)
{
    instance()->removeSubWidget(id);
}

void PropertyWidgetPlaceHolder::setCurrentPropertySubWidget(const Zelk::Utils::Id& id)
{
    instance()->setCurrentSubWidget(id);
}

IPropertySubWidget* PropertyWidgetPlaceHolder::currentPropertySubWidget()
{
    return qobject_cast<IPropertySubWidget*>(instance()->currentSubWidget());
}

IPropertyContentWidget* PropertyWidgetPlaceHolder::currentPropertyContentWidget()
{
    IPropertySubWidget* sub = currentPropertySubWidget();
    return sub ? sub->currentContentWidget() : nullptr;
}

void PropertyWidgetPlaceHolder::setNoDataFrameContent(const QString& text, Qt::Alignment alignment)
{
    if (IPropertySubWidget* sub = currentPropertySubWidget())
        sub->setNoDataFrameContent(text, alignment);
}

void PropertyWidgetPlaceHolder::showContentWidgetTabs(const Zelk::Utils::Id& subWidgetId,
                                                      const QList<Zelk::Utils::Id>& contentIds,
                                                      std::shared_ptr<Model::Device>)
{
    PropertyWidgetPlaceHolder* pane = instance();
    PropertyTabWidget* row = pane->m_pPropertyTabWidget;
    // Cut before the row is rebuilt so that filling it cannot switch pages. It also keeps the
    // connect at the end from piling up: without it, a second call would make each switch run the
    // slot twice.
    disconnect(row, &PropertyTabWidget::currentChanged, pane, &PropertyWidgetPlaceHolder::changPropertyContent);
    row->clearTabs();

    setCurrentPropertySubWidget(subWidgetId);
    auto* sub = qobject_cast<IPropertySubWidget*>(appendPropertySubWidget(subWidgetId));
    if (!sub) {
        row->hide();
        return;
    }

    auto addPageTab = [row](IPropertyContentWidget* page, const Zelk::Utils::Id& id) {
        const int index = row->addTab(page->propertyTitle(), id.toString());
        // A repeated identifier answers the first tab's index; the new tab is the last
        // one and gets its own data, so choosing it shows its page too.
        row->setTabData(index, id.toString());
        // For identifiers A, B, A the third addTab answers 0, while count() - 1 is 2: the first
        // tab's data is rewritten unchanged and the new tab gets its entry.
        row->setTabData(row->count() - 1, id.toString());
    };
    // Identifiers without a pooled page are skipped, so tab indexes can differ from positions in
    // contentIds.
    for (const Zelk::Utils::Id& id : contentIds) {
        if (IPropertyContentWidget* page = pooledContentWidget(id))
            addPageTab(page, id);
    }
    // The fallback selects the empty page directly. With real pages present, this method chooses
    // none and leaves that to a later tab change.
    if (row->count() == 0) {
        const Zelk::Utils::Id emptyId(kEmptyId);
        if (IPropertyContentWidget* page = pooledContentWidget(emptyId))
            addPageTab(page, emptyId);
        sub->setCurrentContentWidget(emptyId);
    }

    connect(row, &PropertyTabWidget::currentChanged, pane, &PropertyWidgetPlaceHolder::changPropertyContent);
    row->setVisible(row->count() > 0);
}

void PropertyWidgetPlaceHolder::changPropertyContent(int index)
{
    IPropertySubWidget* sub = currentPropertySubWidget();
    if (!sub)
        return;
    // Remembered so setCurrentContentWidgetTab can restore it; it stays unchanged when there is no
    // sub-widget.
    m_nCurTabIndex = index;
    const Zelk::Utils::Id id = Zelk::Utils::Id::fromString(m_pPropertyTabWidget->tabData(index).toString());
    sub->setCurrentContentWidget(id);
    emit signalCurrentPropertyContentChanged(id);
}

void PropertyWidgetPlaceHolder::setCurrentContentWidgetTab(const Zelk::Utils::Id&)
{
    PropertyWidgetPlaceHolder* pane = instance();
    // The page is switched directly first, because checking a button when none was checked raises
    // no currentChanged.
    pane->changPropertyContent(pane->m_nCurTabIndex);
    pane->m_pPropertyTabWidget->setCurrentIndex(pane->m_nCurTabIndex);
}

QString PropertyWidgetPlaceHolder::getCurrentContentWidgetTab()
{
    PropertyTabWidget* row = instance()->m_pPropertyTabWidget;
    const int index = row->currentIndex();
    return index < 0 ? QString() : row->tabData(index).toString();
}

int PropertyWidgetPlaceHolder::getTabCount() const
{
    return m_pPropertyTabWidget->count();
}

QFrame* PropertyWidgetPlaceHolder::tabRow() const
{
    return m_pPropertyTabWidget;
}

// --- PropertyTabBar

PropertyTabBar::PropertyTabBar(QWidget* parent) : QTabBar(parent)
{
    setFixedHeight(29);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::NoFocus);
    setMinimumWidth(360);
    setExpanding(false);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideRight);
}

void PropertyTabBar::clearTabs()
{
    for (int i = count() - 1; i >= 0; --i)
        removeTab(i);
}

// Picks the first tab whose data matches the identifier as text, else tab 0; an empty bar is left
// alone.
void PropertyTabBar::setCurrentIndex(const Zelk::Utils::Id& id)
{
    for (int i = 0; i < count(); ++i) {
        if (tabData(i).toString() == id.toString()) {
            QTabBar::setCurrentIndex(i);
            return;
        }
    }
    if (count() > 0)
        QTabBar::setCurrentIndex(0);
}

// The width is the text plus 20, at least 70, so text of 40 gives 70. With averaging on, 21 is
// taken off the bar's width and the rest is shared out. A bar of 371 with three short tabs leaves
// 350, average 116: the first two get 116 and the last 350 - 232 = 118, taking the division
// remainder. Text wider than the average keeps its own width, so the tabs can then exceed the bar
// and need the scroll buttons.
QSize PropertyTabBar::tabSizeHint(int index) const
{
    if (index < 0 || index >= count())
        return QTabBar::tabSizeHint(index);
    int width = qMax(fontMetrics().horizontalAdvance(tabText(index)) + 20, 70);
    if (m_bAverageEnable) {
        const int avail = this->width() - 21;
        const int tabs = count();
        if (tabs == 1) {
            width = avail;
        } else {
            const int avg = avail / tabs;
            if (index < tabs - 1)
                width = qMax(width, avg);
            else if (width < avg)
                width = avail - avg * (tabs - 1);
        }
    }
    return QSize(width, height());
}

} // namespace Widgets
} // namespace Korvo
