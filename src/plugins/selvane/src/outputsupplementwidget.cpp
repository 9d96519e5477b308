/*
 * Keeps a table of online outputs, a preview and three lazily built tab pages in step with the
 * model. Model signals lead to refreshOutputList, directly or through scheduleRefresh, which
 * rebuilds the rows, restores the row of the first selected output and has the built pages refill
 * through enterWindow. A click goes the other way: slot_currentItemChanged finds the output behind
 * the row and writes the model's selection. Rows are matched to outputs by key number and type
 * together. Tab bar, page stack, createPage and m_pages share one index, so their order must stay
 * the same.
 */
#include "outputsupplementwidget.h"

#include "outputhelpers.h"
#include "outputsupplementcolor.h"
#include "outputsupplementedid.h"
#include "outputsupplementgeneral.h"

#include <coreplugin/icore.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <korvowidgets/framesupplementdisplaywidget.h>
#include <korvowidgets/touchgraphicsview.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/output.h>

#include <QBoxLayout>
#include <QDebug>
#include <QFrame>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>

#include <algorithm>

namespace Selvane {
namespace Internal {

OutputSupplementWidget::OutputSupplementWidget(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
{
    m_modeId = "Selvane";

    m_outputList = new Korvo::Widgets::TouchTableWidget(this);
    m_outputList->setProperty("SupplementTable", true);
    m_outputList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_outputList->horizontalHeader()->hide();
    m_outputList->verticalHeader()->hide();
    m_outputList->setColumnCount(1);
    m_outputList->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_outputList->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_outputList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_outputList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_outputList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_outputList->setShowGrid(false);
    m_outputList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_outputList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // The table, this holder and m_content are separate children with no common layout; the holder
    // methods hand them out one by one.
    m_thumbnail = new QWidget(this);
    m_thumbnail->setProperty("SupplementTabarSubWidget", true);
    auto* thumbBox = new QHBoxLayout(m_thumbnail);
    thumbBox->setContentsMargins(0, 10, 0, 10);
    m_preview = new Korvo::Widgets::FrameSupplementDisplayWidget(m_thumbnail);
    m_preview->setProperty("SupplementDisplay", true);
    m_preview->setScaledContents(true);
    m_preview->setMinimumSize(100, 75);
    thumbBox->addStretch(0);
    thumbBox->addWidget(m_preview, 132);
    thumbBox->addStretch(0);

    m_content = new QWidget(this);
    m_content->setProperty("SupplementTabarSubWidget", true);
    auto* contentBox = new QVBoxLayout(m_content);
    contentBox->setContentsMargins(0, 10, 3, 3);
    contentBox->setSpacing(0);
    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 0, 0, 0);
    m_tabBar = new QTabBar(m_content);
    m_tabBar->setProperty("isNavigationTabBar", true);
    m_tabBar->insertTab(0, tr("General"));
    m_tabBar->insertTab(1, tr("Timing"));
    m_tabBar->insertTab(2, tr("Color"));
    // The two stretches take up the spare width on either side and so keep the tab bar centred.
    tabRow->addStretch(0);
    tabRow->addWidget(m_tabBar);
    tabRow->addStretch(0);
    contentBox->addLayout(tabRow);
    contentBox->addSpacing(10);
    m_separator = new QFrame(m_content);
    m_separator->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_separator->setFixedHeight(1);
    m_separator->setStyleSheet(QStringLiteral("background-color:black;"));
    m_separator->hide();
    contentBox->addWidget(m_separator);
    m_pageStack = new QStackedWidget(m_content);
    m_pageStack->setProperty("SupplementTabarSubWidget", true);
    m_pageStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Only empty scroll areas are made here. The first one added becomes the current page of the
    // stack, which matches the tab bar starting at index 0.
    for (int i = 0; i < 3; ++i) {
        auto* area = new QScrollArea(m_pageStack);
        area->setProperty("SupplementTabarSubWidget", true);
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &OutputSupplementWidget::updateSeparator);
        m_pageStack->addWidget(area);
    }
    contentBox->addWidget(m_pageStack);
    // Connected after the tabs are inserted, because inserting the first tab into an empty bar
    // already emits currentChanged, and the slot would then run during construction.
    connect(m_tabBar, &QTabBar::currentChanged, this, &OutputSupplementWidget::slot_currentChanged);

    auto* hub = Model::object_brige::instance();
    auto* list = Model::DeviceList::instance();
    connect(hub, &Model::object_brige::signal_deviceChangedBegin, this, &OutputSupplementWidget::slot_ActiveDeviceChangedBegin);
    connect(hub, &Model::object_brige::signal_deviceChanged, this, &OutputSupplementWidget::slot_ActiveDeviceChanged);
    connect(list, &Model::DeviceList::signalDeviceModelChanged, this, &OutputSupplementWidget::slot_DeviceModelChanged);
    connect(list, &Model::DeviceList::signalDeviceOutputAdded, this, &OutputSupplementWidget::slot_DeviceOutputAdded);
    connect(list, &Model::DeviceList::signalDeviceOutputRemoved, this, &OutputSupplementWidget::slot_DeviceOutputRemoved);
    connect(hub, &Model::object_brige::signal_SlotOnlineStateChanged, this,
            &OutputSupplementWidget::slot_SlotOnlineStateChanged);
    connect(hub, &Model::object_brige::signal_selectedOutputsChanged, this,
            &OutputSupplementWidget::slot_SelectedOutputChanged);
    // itemClicked comes from the user's mouse only. The setCurrentItem calls in this class
    // therefore do not come back as clicks and do not write the model's selection again.
    connect(m_outputList, &QTableWidget::itemClicked, this, &OutputSupplementWidget::slot_itemClicked);

    setMinimumHeight(1150);
    setFocusPolicy(Qt::ClickFocus);
    // Reaches just the widgets that exist now. Pages built later by createPage keep the focus
    // policies they set themselves.
    for (QWidget* w : findChildren<QWidget*>())
        w->setFocusPolicy(Qt::ClickFocus);
}

QWidget* OutputSupplementWidget::navigationHolder()
{
    return m_outputList;
}

void OutputSupplementWidget::retranslateUi()
{
    m_tabBar->setTabText(0, tr("General"));
    m_tabBar->setTabText(1, tr("Timing"));
    m_tabBar->setTabText(2, tr("Color"));
    for (Core::PropertyPopupSubWidget* page : m_pages)
        page->retranslateUi();
}

// Builds the page for a tab on first use. A filled scroll area means the page exists and is
// returned as it is, so repeated calls, as from enterWindow, are cheap. An index outside 0 to 2
// gives null.
Core::PropertyPopupSubWidget* OutputSupplementWidget::createPage(int index)
{
    auto* area = qobject_cast<QScrollArea*>(m_pageStack->widget(index));
    if (!area)
        return nullptr;
    if (area->widget())
        return m_pages.value(index);
    Core::PropertyPopupSubWidget* page = nullptr;
    if (index == 0) {
        auto* general = new OutputSupplementGeneral(this, nullptr);
        connect(general, &OutputSupplementGeneral::sig_selectTestChanged, this,
                &OutputSupplementWidget::slot_selectTestChanged);
        page = general;
    } else if (index == 1) {
        page = new OutputSupplementEdid(nullptr);
    } else if (index == 2) {
        page = new OutputSupplementColor(nullptr);
    } else {
        return nullptr;
    }
    page->setProperty("SupplementTabarSubWidget", true);
    page->setMinimumWidth(790);
    // The scroll area becomes the page's parent and owner here; m_pages merely keeps a pointer for
    // lookup.
    area->setWidget(page);
    m_pages.insert(index, page);
    return page;
}

void OutputSupplementWidget::enterWindow()
{
    Core::PropertyPopupSubWidget::enterWindow();
    // With this as context, the timer is dropped if the pop-up is destroyed before it fires. The
    // General page has to exist before the refresh, since refreshOutputList enables and enters
    // only pages already built.
    QTimer::singleShot(1, this, [this] {
        createPage(0);
        refreshOutputList();
        // Needed when there is no active device, because refreshOutputList then returns before it
        // enters any page. With a device, the current page is entered a second time here.
        if (Core::PropertyPopupSubWidget* page = m_pages.value(m_pageStack->currentIndex()))
            page->enterWindow();
    });
}

void OutputSupplementWidget::leaveWindow()
{
    Core::PropertyPopupSubWidget::leaveWindow();
    for (Core::PropertyPopupSubWidget* page : m_pages)
        page->leaveWindow();
}

void OutputSupplementWidget::slot_currentChanged(int index)
{
    // The tab bar has already moved, but the stack still holds the old index, so the page being
    // left must be read before setCurrentIndex. Going from tab 0 to 2, page 0 is left, then page 2
    // is built if needed, shown and entered; page 1 is not touched.
    if (Core::PropertyPopupSubWidget* old = m_pages.value(m_pageStack->currentIndex()))
        old->leaveWindow();
    if (!m_pageStack->widget(index))
        return;
    createPage(index);
    m_pageStack->setCurrentIndex(index);
    if (Core::PropertyPopupSubWidget* page = m_pages.value(index))
        page->enterWindow();
    updateSeparator();
}

// Shows the line under the tabs once the current page is scrolled away from its top: with a
// minimum of 0, a value of 0 hides it and 40 shows it. Runs on scrolling and on a tab change, as
// each area has its own scroll position.
void OutputSupplementWidget::updateSeparator()
{
    auto* area = qobject_cast<QScrollArea*>(m_pageStack->currentWidget());
    m_separator->setVisible(area && area->verticalScrollBar()->value() != area->verticalScrollBar()->minimum());
}

void OutputSupplementWidget::setPagesEnabled(bool enabled)
{
    for (int i = 0; i < m_pageStack->count(); ++i)
        if (auto* area = qobject_cast<QScrollArea*>(m_pageStack->widget(i)))
            if (area->widget())
                area->widget()->setEnabled(enabled);
}

// Returns the first row whose stored key number and type both match, or -1 for a null output or no
// match. Key 3 of one type does not find the row for key 3 of another type.
int OutputSupplementWidget::rowOf(const Model::Output* output) const
{
    if (!output)
        return -1;
    for (int row = 0; row < m_outputList->rowCount(); ++row) {
        const QTableWidgetItem* item = m_outputList->item(row, 0);
        if (item && item->data(Qt::UserRole).toInt() == output->getKeyNo()
            && item->data(Qt::UserRole + 1).toInt() == int(output->getType()))
            return row;
    }
    return -1;
}

// Enters all the built pages, hidden ones included, so that a tab opened earlier does not keep old
// values. Areas without a page are passed over by the cast.
void OutputSupplementWidget::enterPages()
{
    for (int i = 0; i < m_pageStack->count(); ++i)
        if (auto* area = qobject_cast<QScrollArea*>(m_pageStack->widget(i)))
            if (auto* page = qobject_cast<Core::PropertyPopupSubWidget*>(area->widget()))
                page->enterWindow();
}

void OutputSupplementWidget::refreshOutputList()
{
    // Cleared first, so a timer still waiting from scheduleRefresh finds nothing to do after a
    // direct rebuild.
    m_refreshPending = false;
    ++m_refreshCount;
    m_outputList->clear();
    m_outputList->setRowCount(0);
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device) {
        setPagesEnabled(false);
        return;
    }
    QList<Model::Output*> online;
    for (const auto& ref : device->getOutputs())
        if (ref.data() && ref.data()->getIsOnline())
            online << ref.data();
    // Stable, so outputs sharing a key number keep the device's order: keys 3, 1 (first), 1
    // (second) become 1 (first), 1 (second), 3.
    std::stable_sort(online.begin(), online.end(),
                     [](const Model::Output* a, const Model::Output* b) { return a->getKeyNo() < b->getKeyNo(); });
    // The rows must exist before setItem, which ignores a row outside the table.
    m_outputList->setRowCount(online.size());
    for (int row = 0; row < online.size(); ++row) {
        Model::Output* output = online.at(row);
        auto* item = new QTableWidgetItem(output->getName());
        item->setData(Qt::UserRole, int(output->getKeyNo()));
        item->setData(Qt::UserRole + 1, int(output->getType()));
        // The object the row was made for: outputs of a device active before stay
        // connected and may share its key and type.
        item->setData(Qt::UserRole + 2, QVariant::fromValue(quintptr(output)));
        item->setTextAlignment(Qt::AlignCenter);
        m_outputList->setItem(row, 0, item);
        m_outputList->setRowHeight(row, 52);
        // The same output passes here on each rebuild. Without UniqueConnection, three rebuilds
        // would make one change run the slot three times.
        connect(output, &Model::IOProperty::signal_ModelChanged, this, &OutputSupplementWidget::slot_OutputModelChanged,
                Qt::UniqueConnection);
    }
    const int row = rowOf(firstSelectedOutput());
    if (row >= 0) {
        m_outputList->setCurrentItem(m_outputList->item(row, 0));
        setPagesEnabled(true);
    } else {
        m_outputList->clearSelection();
        setPagesEnabled(false);
    }
    enterPages();
}

// The first call sets the flag and starts a zero timer; further calls return until a rebuild
// clears it. Three outputs added in a row thus cost one rebuild. The flag is tested again in the
// timer because refreshOutputList may have run directly in the meantime.
void OutputSupplementWidget::scheduleRefresh()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_refreshPending)
            refreshOutputList();
    });
}

bool OutputSupplementWidget::popupVisible() const
{
    Core::PropertyPopupPlaceHolder* frame = Core::PropertyPopupPlaceHolder::getInstance();
    return frame && frame->isVisible();
}

void OutputSupplementWidget::slot_itemClicked(QTableWidgetItem* item)
{
    slot_currentItemChanged(item, item);
}

// Makes the output of the clicked row the selected one. The row holds just key and type for this
// lookup, so the output is searched afresh in the active device and may no longer be there, in
// which case the selection is emptied.
void OutputSupplementWidget::slot_currentItemChanged(QTableWidgetItem* current, QTableWidgetItem*)
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!current || !device)
        return;
    const quint8 keyNo = quint8(current->data(Qt::UserRole).toUInt());
    const int type = current->data(Qt::UserRole + 1).toInt();
    Model::weak_ROutput found;
    for (const auto& ref : device->getOutputs())
        if (ref.data() && ref.data()->getKeyNo() == keyNo && int(ref.data()->getType()) == type) {
            found = ref;
            break;
        }
    auto* hub = Model::object_brige::instance();
    Model::Output* first = firstSelectedOutput();
    if (hub->selectedOutputs().empty()) {
        if (found.data())
            hub->appendSelectedOutput(found);
        else
            hub->clearOutputList(true);
        return;
    }
    // Only the first selected output is compared. With keys 2 and 5 selected in that order, a
    // click on 2 leaves both selected, while a click on 5 reduces the selection to 5.
    if (first && first->getKeyNo() == keyNo && int(first->getType()) == type)
        return;
    if (found.data()) {
        // Takes false where an append follows at once, and true in the branches where the list is
        // left empty.
        hub->clearOutputList(false);
        hub->appendSelectedOutput(found);
    } else {
        hub->clearOutputList(true);
    }
}

void OutputSupplementWidget::slot_SelectedOutputChanged()
{
    // A change ignored here is not lost: enterWindow rebuilds the list and takes the selection
    // from the model again.
    if (isLevave() || !isOutputModeLive())
        return;
    const int row = rowOf(firstSelectedOutput());
    if (row >= 0) {
        m_outputList->setCurrentItem(m_outputList->item(row, 0));
        setPagesEnabled(true);
    } else {
        m_outputList->clearSelection();
        setPagesEnabled(false);
    }
}

void OutputSupplementWidget::slot_OutputModelChanged()
{
    // The slot has no argument, so the output is known through sender() alone; a direct call finds
    // none and returns.
    auto* output = qobject_cast<Model::Output*>(sender());
    if (!output)
        return;
    const int row = rowOf(output);
    if (row >= 0) {
        QTableWidgetItem* item = m_outputList->item(row, 0);
        // An equal key and type is not enough, since an output of an earlier device could
        // otherwise write its name into this row. The pointers are compared as numbers and the
        // stored one is never dereferenced.
        if (item->data(Qt::UserRole + 2).value<quintptr>() == quintptr(output))
            item->setText(output->getName());
    }
    enterPages();
}

void OutputSupplementWidget::slot_ActiveDeviceChangedBegin()
{
    if (isLevave())
        return;
    // Goes through all outputs, not just the online ones, because an output may have gone offline
    // since its row was connected. The null slot removes every connection from that signal to this
    // object.
    if (const auto device = Model::object_brige::instance()->activeDevice())
        for (const auto& ref : device->getOutputs())
            if (ref.data())
                disconnect(ref.data(), &Model::IOProperty::signal_ModelChanged, this, nullptr);
}

void OutputSupplementWidget::slot_ActiveDeviceChanged()
{
    // Rebuilds at once instead of scheduling, so the rows of the former device do not stay
    // clickable until the next event-loop turn.
    if (!isLevave() && isOutputModeLive() && popupVisible())
        refreshOutputList();
}

void OutputSupplementWidget::slot_DeviceOutputAdded(std::weak_ptr<Model::Device>, Model::Output*)
{
    // The device is not looked at: a change on another device costs a rebuild but adds no rows,
    // since the list is read from the active device.
    if (!isLevave() && isOutputModeLive() && popupVisible())
        scheduleRefresh();
}

void OutputSupplementWidget::slot_DeviceOutputRemoved(std::weak_ptr<Model::Device>, Model::Output*)
{
    if (!isLevave() && isOutputModeLive() && popupVisible())
        scheduleRefresh();
}

void OutputSupplementWidget::slot_SlotOnlineStateChanged(std::weak_ptr<Model::Slot> slot)
{
    // The list holds online outputs only, so a change of state can add or drop rows. A slot that
    // has already expired is ignored.
    if (!slot.expired() && !isLevave() && isOutputModeLive() && popupVisible())
        scheduleRefresh();
}

void OutputSupplementWidget::slot_DeviceModelChanged(std::weak_ptr<Model::Device>)
{
    if (!isLevave() && isOutputModeLive())
        scheduleRefresh();
}

void OutputSupplementWidget::slot_selectTestChanged(QIcon icon)
{
    if (icon.isNull()) {
        m_preview->setPixmap(QPixmap(Core::ICore::resourcePath() + QStringLiteral("/images/programming_input_default-1.png")));
        return;
    }
    qDebug() << Q_FUNC_INFO << "preview size" << m_preview->size();
    // Rendered for the preview's size at this moment. QIcon may return a smaller pixmap than asked
    // for, but not a larger one, and the preview is set to scale its contents.
    m_preview->setPixmap(icon.pixmap(m_preview->size(), QIcon::Normal, QIcon::Off));
}

} // namespace Internal
} // namespace Selvane
