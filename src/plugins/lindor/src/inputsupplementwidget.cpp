/*
 * Shows the active device's inputs in a one-column table and the settings of the first selected
 * one on tabbed pages, which are created when first needed. The hub's selection is the shared
 * state: a click in the table writes to it, and a change made elsewhere is mirrored back into the
 * table with signals blocked, so the two don't trigger each other. Tabs and stacked scroll areas
 * must keep the same order, because a tab index is used directly as a stack index, while the page
 * type travels in the tab data. When the input or tab changes, the current page is left and then
 * the page to show is entered.
 */
#include "inputsupplementwidget.h"

#include "inputsupplementcolor.h"
#include "inputsupplementedit.h"
#include "inputsupplementgeneral.h"
#include "inputsupplementmatting.h"
#include "lindorhelpers.h"

#include <coreplugin/icore.h>
#include <coreplugin/propertypopupplaceholder.h>

#include <korvowidgets/thumbnailwidget.h>
#include <korvowidgets/touchgraphicsview.h>

#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QReadLocker>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace Lindor {
namespace Internal {

namespace {
// Each row carries key number and type, and lookups compare both, so two inputs with the same key
// but different types stay apart.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kTypeRole = Qt::UserRole + 1;
} // namespace

InputSupplementWidget::InputSupplementWidget(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
{
    m_modeId = "Lindor";
    // Widgets come before connections. The first insertTab() makes tab 0 current and emits
    // currentChanged; with nothing connected yet, the slot doesn't run while m_stack is still
    // unset. That is also why the General page has to be created later, in ensureGeneralPage().
    createWidgets();
    createConnects();
    // A click on bare background takes the focus, so an editor that was being typed in loses it
    // and can finish its edit. The holders get the same policy.
    setFocusPolicy(Qt::ClickFocus);
}

InputSupplementWidget::~InputSupplementWidget()
{
    // The holders are not children of the host; the pop-up hands them back on close.
    if (m_ownedEdidArea && !m_ownedEdidArea->parent())
        delete m_ownedEdidArea.data();
    // Deleting the content holder also deletes the stack, the scroll areas and the pages in them.
    // An EDID area that still has a parent goes with that parent, which is why only a parentless
    // one is deleted above.
    delete m_ownedTable.data();
    delete m_ownedContent.data();
}

void InputSupplementWidget::createWidgets()
{
    m_table = new Korvo::Widgets::TouchTableWidget;
    m_table->setProperty("SupplementTable", true);
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_table->horizontalHeader()->setVisible(false);
    m_table->verticalHeader()->setVisible(false);
    m_table->setColumnCount(1);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setShowGrid(false);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    // Unlike the table and the content holder, this one starts as a child of the host and has no
    // entry among the owned handles.
    m_thumbnailHolder = new QWidget(this);
    m_thumbnailHolder->setFocusPolicy(Qt::ClickFocus);
    m_thumbnailHolder->setProperty("SupplementTabarSubWidget", true);
    auto* thumbLayout = new QHBoxLayout(m_thumbnailHolder);
    thumbLayout->setContentsMargins(0, 10, 0, 10);
    m_preview = new Korvo::Widgets::ThumbnailWidget(this);
    m_preview->setMinimumSize(190, 140);
    m_preview->setMaximumHeight(300);
    m_preview->setThumbnailTolSize(QSize(1920, 1080));
    m_preview->setThumbnailRect(QRect(30, 30, 100, 100));
    // The layout reparents the preview from the host to this holder, so it moves along when the
    // holder is placed in the pop-up.
    thumbLayout->addWidget(m_preview, 0, Qt::AlignCenter);

    m_tabBar = new QTabBar;
    m_tabBar->setProperty("isNavigationTabBar", true);
    m_tabBar->insertTab(0, tr("General"));
    m_tabBar->setTabData(0, int(GeneralPage));
    m_tabBar->insertTab(1, tr("EDID"));
    m_tabBar->setTabData(1, int(EdidPage));
    m_tabBar->insertTab(2, tr("Color"));
    m_tabBar->setTabData(2, int(ColorPage));
    m_tabBar->insertTab(3, tr("Matting"));
    m_tabBar->setTabData(3, int(MattingPage));

    m_separator = new QFrame;
    m_separator->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_separator->setFixedHeight(1);
    m_separator->setStyleSheet(QStringLiteral("background-color:black;"));
    // All areas start scrolled to the top, where no line is wanted.
    m_separator->hide();

    m_stack = new QStackedWidget;
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_stack->setProperty("SupplementTabarSubWidget", true);
    // The areas stay empty here; slot_currentChanged() fills one when its tab is first opened.
    // Index i matches the tab order above, so the EDID area has to be number 1.
    for (int i = 0; i < 4; ++i) {
        auto* area = new QScrollArea;
        area->setProperty("SupplementTabarSubWidget", true);
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setProperty("SubWidgetType", i);
        QScrollBar* bar = area->verticalScrollBar();
        QFrame* separator = m_separator;
        // One separator serves all four areas and shows as soon as the reporting bar leaves its
        // minimum: value 0 with minimum 0 hides it, value 1 shows it. With the bar as context
        // object, the connection ends when the bar is destroyed.
        connect(bar, &QScrollBar::valueChanged, bar,
                [bar, separator](int value) { separator->setVisible(value != bar->minimum()); }, Qt::DirectConnection);
        m_stack->insertWidget(i, area);
        if (i == 1)
            m_edidArea = area;
    }

    m_contentHolder = new QWidget;
    m_contentHolder->setProperty("SupplementTabarSubWidget", true);
    m_contentHolder->setFocusPolicy(Qt::ClickFocus);
    auto* content = new QVBoxLayout(m_contentHolder);
    content->setContentsMargins(0, 10, 3, 3);
    content->setSpacing(0);
    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->addStretch();
    tabRow->addWidget(m_tabBar);
    tabRow->addStretch();
    content->addLayout(tabRow);
    content->addSpacing(10);
    content->addWidget(m_separator);
    content->addWidget(m_stack);
    m_ownedTable = m_table;
    m_ownedContent = m_contentHolder;
    m_ownedEdidArea = m_edidArea;
}

void InputSupplementWidget::createConnects()
{
    Model::object_brige* hub = Model::object_brige::instance();
    Model::DeviceList* list = Model::DeviceList::instance();
    connect(m_tabBar, &QTabBar::currentChanged, this, &InputSupplementWidget::slot_currentChanged);
    connect(hub, &Model::object_brige::signal_deviceChangedBegin, this, &InputSupplementWidget::slot_ActiveDeviceChangedBegin);
    connect(hub, &Model::object_brige::signal_deviceChanged, this, &InputSupplementWidget::slot_ActiveDeviceChanged);
    connect(list, &Model::DeviceList::signalDeviceModelChanged, this, &InputSupplementWidget::slot_DeviceModelChanged);
    connect(hub, &Model::object_brige::signal_SlotOnlineStateChanged, this, &InputSupplementWidget::slot_SlotOnlineStateChanged);
    connect(list, &Model::DeviceList::signalDeviceInputAdded, this, &InputSupplementWidget::slot_DeviceInputAdded);
    connect(list, &Model::DeviceList::signalDeviceInputRemoved, this, &InputSupplementWidget::slot_DeviceInputRemoved);
    connect(hub, &Model::object_brige::signal_selectedInputsChanged, this, &InputSupplementWidget::slot_SelectedInputChanged);
    connect(m_table, &QTableWidget::currentItemChanged, this, &InputSupplementWidget::slot_currentItemChanged);
    // A click on the row that is already current gives no currentItemChanged, so clicks are
    // handled too. A click on another row runs the slot twice; the second run finds the input
    // already first in the selection and only leaves and enters the page again.
    connect(m_table, &QTableWidget::itemClicked, this, &InputSupplementWidget::slot_itemClicked);
}

// The three holders are lent to the pop-up, which places them in its own layout and gives them
// back; the caller must not delete them.
QWidget* InputSupplementWidget::navigationHolder()
{
    return m_table;
}

QWidget* InputSupplementWidget::thumbnailHolder()
{
    return m_thumbnailHolder;
}

QWidget* InputSupplementWidget::contentHolder()
{
    return m_contentHolder;
}

bool InputSupplementWidget::modeTest() const
{
    return inputModeShown(isLevave());
}

// Stricter than modeTest(): the pop-up must also exist and be visible. Handlers that use it skip
// work while closed, as enterWindow() rebuilds the table on the next opening.
bool InputSupplementWidget::shownTest() const
{
    Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
    return modeTest() && popup && popup->isVisible();
}

// Null for an index outside the stack, -1 included, and for an area whose page hasn't been created
// yet. Callers rely on this to loop over all areas without further checks.
Core::PropertyPopupSubWidget* InputSupplementWidget::pageAt(int index) const
{
    auto* area = qobject_cast<QScrollArea*>(m_stack->widget(index));
    return area ? qobject_cast<Core::PropertyPopupSubWidget*>(area->widget()) : nullptr;
}

// Looks up by type, so the answer doesn't depend on whether the EDID area is in the stack and has
// shifted the others.
Core::PropertyPopupSubWidget* InputSupplementWidget::page(PageType type) const
{
    const auto it = m_pages.find(int(type));
    return it == m_pages.end() ? nullptr : it->second;
}

void InputSupplementWidget::enterPage(int index)
{
    if (Core::PropertyPopupSubWidget* p = pageAt(index))
        p->enterWindow();
}

void InputSupplementWidget::leavePage(int index)
{
    if (Core::PropertyPopupSubWidget* p = pageAt(index))
        p->leaveWindow();
}

// The area takes ownership of the page. An occupied area is left as it is, so callers test for an
// empty one first.
void InputSupplementWidget::setPageWidget(int index, Core::PropertyPopupSubWidget* page)
{
    auto* area = qobject_cast<QScrollArea*>(m_stack->widget(index));
    if (!area || area->widget())
        return;
    page->setProperty("SupplementTabarSubWidget", true);
    page->setMinimumWidth(790);
    area->setWidget(page);
}

// Type and index are separate because they don't move together: without the EDID area, the Color
// page belongs at index 1 instead of 2. The area at that index must still be empty.
void InputSupplementWidget::createPage(int type, int index)
{
    Core::PropertyPopupSubWidget* page = nullptr;
    switch (type) {
    case GeneralPage: {
        auto* general = new InputSupplementGeneral;
        // General and Matting draw on the same preview. It is handed over before the page goes
        // into its area, so the page has it by the time it is first entered.
        general->setThumbnailWidget(m_preview);
        page = general;
        break;
    }
    case EdidPage:
        page = new InputSupplementEdit;
        break;
    case ColorPage:
        page = new InputSupplementColor;
        break;
    case MattingPage: {
        auto* matting = new InputSupplementMatting;
        matting->setThumbnailWidget(m_preview);
        page = matting;
        break;
    }
    default:
        return;
    }
    setPageWidget(index, page);
    m_pages[type] = page;
}

void InputSupplementWidget::setPagesEnabled(bool enabled)
{
    for (int i = 0; i < m_stack->count(); ++i)
        if (Core::PropertyPopupSubWidget* p = pageAt(i))
            p->setEnabled(enabled);
}

bool InputSupplementWidget::isEdidAreaPresent() const
{
    return m_stack->indexOf(m_edidArea) >= 0;
}

// Brings the EDID tab and area in or out for this input. Both directions change the stack first
// and the tab bar second, since removing a tab can emit currentChanged at once and
// slot_currentChanged() must then find the area that matches the tab. In the opposite order,
// removing tab 1 would pair Color's tab data with the EDID area. A null input leaves the tabs
// alone.
void InputSupplementWidget::updateEdidTab(const Model::weak_RInput& input)
{
    if (!input)
        return;
    int edidTab = -1;
    // Searched by tab data, as the title depends on the language.
    for (int i = 0; i < m_tabBar->count(); ++i)
        if (m_tabBar->tabData(i).toInt() == EdidPage) {
            edidTab = i;
            break;
        }
    if (input->isAllowSetEDID()) {
        if (!isEdidAreaPresent()) {
            m_stack->insertWidget(1, m_edidArea);
            m_edidArea->setVisible(true);
        }
        if (edidTab < 0) {
            m_tabBar->insertTab(1, tr("EDID"));
            m_tabBar->setTabData(1, int(EdidPage));
        }
    } else {
        if (isEdidAreaPresent()) {
            // Taking the area out doesn't delete it; the page and its contents are kept for the
            // next input that allows EDID.
            m_stack->removeWidget(m_edidArea);
            m_edidArea->hide();
        }
        if (edidTab >= 0)
            m_tabBar->removeTab(edidTab);
    }
}

void InputSupplementWidget::enterWindow()
{
    PropertyPopupSubWidget::enterWindow();
    // Filling waits for the event loop, so code that runs right after enterWindow() can't count on
    // a filled table. Using this as receiver drops the call if the widget is destroyed first.
    QTimer::singleShot(1, this, &InputSupplementWidget::enterNow);
}

void InputSupplementWidget::ensureGeneralPage()
{
    // Index 0 is fixed for General, because the EDID area is put in and taken out behind it.
    if (!pageAt(0))
        createPage(GeneralPage, 0);
    const Model::weak_RInput first = firstSelectedInput();
    if (first)
        updateEdidTab(first);
}

// The page has to exist before the refresh, which enables and enters the pages it finds. The last
// call may enter the current page a second time, but without an active device the refresh returns
// early and this is the only entry.
void InputSupplementWidget::enterNow()
{
    ensureGeneralPage();
    refreshInputTable();
    enterPage(m_stack->currentIndex());
}

void InputSupplementWidget::leaveWindow()
{
    PropertyPopupSubWidget::leaveWindow();
    // Goes through the map and not the stack, so an EDID page whose area is currently taken out is
    // left as well.
    for (const auto& entry : m_pages)
        entry.second->leaveWindow();
}

// Rebuilds the rows from the active device, then matches the row and the pages' enabled state to
// the hub's first selected input. It never changes the hub's selection.
void InputSupplementWidget::refreshInputTable()
{
    m_table->clear();
    m_table->setRowCount(0);
    // Comes before the device check, so the preview is renewed even when the table stays empty.
    updateInputVideo();
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device) {
        setPagesEnabled(false);
        return;
    }
    const QList<Model::weak_RInput> inputs = onlineInputsByKey(device);
    m_table->setRowCount(inputs.size());
    for (int row = 0; row < inputs.size(); ++row) {
        const Model::weak_RInput& input = inputs.at(row);
        auto* item = new QTableWidgetItem(input->getName());
        item->setData(kKeyRole, int(input->getKeyNo()));
        item->setData(kTypeRole, int(input->getType()));
        item->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(row, 0, item);
        m_table->setRowHeight(row, 52);
        // Refreshes run again and again over the same inputs. Without the unique flag, three
        // refreshes would leave three connections, and one model change would run the slot three
        // times.
        connect(input.data(), &Model::IOProperty::signal_ModelChanged, this, &InputSupplementWidget::slot_InputModelChanged,
                Qt::UniqueConnection);
    }
    // Pages stay disabled unless the first selected input has a row; an input that is selected but
    // not listed doesn't count.
    bool enabled = false;
    const auto selection = Model::object_brige::instance()->selectedInputs();
    if (!selection.empty()) {
        const Model::weak_RInput first = selection.front();
        QTableWidgetItem* row = first ? findInputRow(int(first->getType()), first->getKeyNo()) : nullptr;
        if (row) {
            // Unblocked, setCurrentItem() would run slot_currentItemChanged(), which leaves and
            // enters the page and may write to the hub. The highlight still follows, as the
            // selection model is a separate object and isn't blocked.
            m_table->blockSignals(true);
            m_table->setCurrentItem(row);
            m_table->blockSignals(false);
            enabled = true;
        } else {
            m_table->clearSelection();
        }
    }
    setPagesEnabled(enabled);
    // Every page in the stack is entered, not just the current one, so hidden pages pick up the
    // new input as well.
    for (int i = 0; i < m_stack->count(); ++i)
        enterPage(i);
}

QTableWidgetItem* InputSupplementWidget::findInputRow(int ioType, quint8 keyNo) const
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem* item = m_table->item(row, 0);
        if (item && quint8(item->data(kKeyRole).toUInt()) == keyNo && item->data(kTypeRole).toInt() == ioType)
            return item;
    }
    return nullptr;
}

// Needed after a tab switch, because the bars report only their own movement: going from a page
// scrolled to 40 to one at the top moves no bar, yet the line must go.
void InputSupplementWidget::updateSeparator()
{
    auto* area = qobject_cast<QScrollArea*>(m_stack->currentWidget());
    if (!area)
        return;
    const QScrollBar* bar = area->verticalScrollBar();
    m_separator->setVisible(bar->value() != bar->minimum());
}

void InputSupplementWidget::slot_currentChanged(int index)
{
    // The stack is moved only further down, so on a tab click its current index still names the
    // page being left, while the argument names the new one.
    leavePage(m_stack->currentIndex());
    const int type = m_tabBar->tabData(index).toInt();
    auto* area = qobject_cast<QScrollArea*>(m_stack->widget(index));
    if (!area)
        return;
    // The page is created before the stack switches to it, so enterPage() below has something to
    // enter.
    if (!area->widget())
        createPage(type, index);
    m_stack->setCurrentIndex(index);
    enterPage(index);
    updateSeparator();
}

// A null item, as reported when the table loses its current row, is ignored and leaves the hub's
// selection untouched.
void InputSupplementWidget::slot_currentItemChanged(QTableWidgetItem* current, QTableWidgetItem* previous)
{
    Q_UNUSED(previous)
    if (!current)
        return;
    // Left before the hub's selection changes, so the page can still finish its work on the old
    // input.
    leavePage(m_stack->currentIndex());
    Model::object_brige* hub = Model::object_brige::instance();
    const auto device = hub->activeDevice();
    if (!device)
        return;
    const quint8 keyNo = quint8(current->data(kKeyRole).toUInt());
    const int ioType = current->data(kTypeRole).toInt();
    Model::weak_RInput found;
    {
        // The lock covers just the search. It is released before the hub calls, whose signals run
        // slots in other code that may want the same lock.
        QReadLocker locker(&device->lock());
        for (const auto& input : device->getInputs())
            if (input && input->getKeyNo() == keyNo && int(input->getType()) == ioType) {
                found = input;
                break;
            }
    }
    const auto selection = hub->selectedInputs();
    if (selection.empty()) {
        if (found)
            hub->appendSelectedInput(found);
        else
            hub->clearInputList(true);
    } else {
        // If the clicked input is already first, the selection stays whole: with A and B selected,
        // a click on A keeps both, while a click on C leaves C alone. If the input has gone from
        // the device since the table was filled, nothing stays selected.
        const Model::weak_RInput first = selection.front();
        if (!(first && first->getKeyNo() == keyNo && int(first->getType()) == ioType)) {
            hub->clearInputList(false);
            if (found)
                hub->appendSelectedInput(found);
            else
                hub->clearInputList(true);
        }
    }
    enterPage(m_stack->currentIndex());
}

void InputSupplementWidget::slot_itemClicked(QTableWidgetItem* item)
{
    slot_currentItemChanged(item, item);
}

// Mirrors a selection made elsewhere. By now the hub already holds the new selection, so here,
// unlike in slot_currentItemChanged(), the page is left after the change.
void InputSupplementWidget::slot_SelectedInputChanged()
{
    if (!shownTest())
        return;
    leavePage(m_stack->currentIndex());
    const auto selection = Model::object_brige::instance()->selectedInputs();
    if (selection.empty()) {
        m_table->clearSelection();
        setPagesEnabled(false);
    } else {
        const Model::weak_RInput first = selection.front();
        QTableWidgetItem* row = first ? findInputRow(int(first->getType()), first->getKeyNo()) : nullptr;
        if (row) {
            m_table->blockSignals(true);
            m_table->setCurrentItem(row);
            m_table->blockSignals(false);
            setPagesEnabled(true);
        } else {
            m_table->clearSelection();
            setPagesEnabled(false);
        }
        // Done even when the input has no row. This can switch tabs and so change the stack's
        // current index, which is why the index is read again for enterPage() below.
        updateEdidTab(first);
    }
    updateInputVideo();
    enterPage(m_stack->currentIndex());
}

void InputSupplementWidget::slot_InputModelChanged()
{
    if (isLevave())
        return;
    // The input comes from sender(), so this slot has to be run by a signal; a direct call updates
    // no row name.
    if (auto* input = qobject_cast<Model::Input*>(sender()))
        if (QTableWidgetItem* row = findInputRow(int(input->getType()), input->getKeyNo()))
            row->setText(input->getName());
    // While Matting is current, a model change updates the row's name and no page is entered
    // again. The test uses the tab data because the Matting index is 3 with the EDID tab and 2
    // without it.
    if (m_tabBar->tabData(m_tabBar->currentIndex()).toInt() == MattingPage)
        return;
    for (int i = 0; i < m_stack->count(); ++i)
        enterPage(i);
}

void InputSupplementWidget::slot_ActiveDeviceChangedBegin()
{
    // Also while the pop-up is closed: the next show connects the new device's inputs
    // only, and the old device's must not keep writing into its rows.
    disconnectDeviceInputs(Model::object_brige::instance()->activeDevice(), this);
}

void InputSupplementWidget::slot_ActiveDeviceChanged()
{
    if (shownTest())
        refreshInputTable();
}

// Uses modeTest(), so unlike the other handlers it rebuilds the table even when the pop-up isn't
// visible. The rows come from the active device, whichever device sent the signal.
void InputSupplementWidget::slot_DeviceModelChanged(std::weak_ptr<Model::Device> device)
{
    Q_UNUSED(device)
    if (modeTest())
        refreshInputTable();
}

void InputSupplementWidget::slot_DeviceInputAdded(std::weak_ptr<Model::Device> device, Model::weak_RInput input)
{
    Q_UNUSED(device)
    Q_UNUSED(input)
    if (shownTest())
        refreshInputTable();
}

// The pointer is ignored on purpose of the full rebuild: the device's current list decides which
// rows exist, and nothing is read from the removed input.
void InputSupplementWidget::slot_DeviceInputRemoved(std::weak_ptr<Model::Device> device, Model::Input* input)
{
    Q_UNUSED(device)
    Q_UNUSED(input)
    if (shownTest())
        refreshInputTable();
}

void InputSupplementWidget::slot_SlotOnlineStateChanged(std::weak_ptr<Model::Slot> slot)
{
    if (!slot.expired() && shownTest())
        refreshInputTable();
}

// The frame request names the preview's own frame object and shown size, so it has to come before
// refreshVideo(). With nothing selected, the input passed on may be null.
void InputSupplementWidget::updateInputVideo()
{
    if (!shownTest())
        return;
    Core::ICore::getInputVideoFrame(firstSelectedInput(), m_preview->getVideoFrame(), shownSize(m_preview));
    m_preview->refreshVideo();
}

// Titles are set by position, so the order must match createWidgets() and updateEdidTab(): without
// the EDID area, Color moves from 2 to 1 and Matting from 3 to 2.
void InputSupplementWidget::retranslateUi()
{
    m_tabBar->setTabText(0, tr("General"));
    if (isEdidAreaPresent()) {
        m_tabBar->setTabText(1, tr("EDID"));
        m_tabBar->setTabText(2, tr("Color"));
        m_tabBar->setTabText(3, tr("Matting"));
    } else {
        m_tabBar->setTabText(1, tr("Color"));
        m_tabBar->setTabText(2, tr("Matting"));
    }
    for (int i = 0; i < m_stack->count(); ++i)
        if (Core::PropertyPopupSubWidget* p = pageAt(i))
            p->retranslateUi();
}

} // namespace Internal
} // namespace Lindor
