/*
 * Runs the layer property pop-up: a PVW and a PGM table of layers, a preview picture and four
 * tabbed pages that are created when first needed. The selection itself lives in the hub; a click
 * on a row writes it there, and the hub's signals bring changes from elsewhere back into the
 * tables. Entering connects the hub's signals after a short delay and leaving drops them, and most
 * slots do nothing once the pop-up has been left. The tables and m_items, which maps each table
 * item to its layer, have to change together.
 */
#include "layersupplementwidget.h"

#include "inputvideopreviewwidget.h"
#include "layerpagefactory.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <korvowidgets/touchgraphicsview.h>
#include <model/device.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace Programming {
namespace Internal {

namespace {
Q_LOGGING_CATEGORY(lcPopup, "tiven.programming.layerpopup")

constexpr int kRowHeight = 52;

// Reaches only the children that exist at the time of the call, so it has to run after the widgets
// have been built.
void setClickFocus(QWidget* widget)
{
    widget->setFocusPolicy(Qt::ClickFocus);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->setFocusPolicy(Qt::ClickFocus);
}
} // namespace

// The three holders are created without a parent and so are not children of this widget, which is
// why each needs its own setClickFocus call. Both init methods have to run before retranslateUi,
// which writes the tab texts.
LayerSupplementWidget::LayerSupplementWidget(QWidget* parent) : Core::PropertyPopupSubWidget(parent)
{
    setObjectName(QStringLiteral("LayerSupplementWidget"));
    m_navigationHolder = new QWidget;
    m_thumbnailHolder = new QWidget;
    m_contentHolder = new QWidget;
    initContentWidget();
    initNavigationWidget();
    createTableConnects();
    retranslateUi();
    setClickFocus(this);
    setClickFocus(m_navigationHolder);
    setClickFocus(m_thumbnailHolder);
    setClickFocus(m_contentHolder);
}

LayerSupplementWidget::~LayerSupplementWidget()
{
    // Signals go first, so that no hub or screen change reaches a slot while the tables are being
    // deleted.
    destroyModelConnects();
    disconnectHeldScreen();
    // The content holder with the pages belongs to the pop-up frame once shown there;
    // it is ours only while it has no parent.
    delete m_navigationHolder;
    delete m_thumbnailHolder;
    if (!m_contentHolder->parentWidget())
        delete m_contentHolder;
    // The items died with their tables, so the keys are dangling by now; clearing the map does not
    // touch what they point to.
    m_items.clear();
    m_pages.clear();
}

void LayerSupplementWidget::initContentWidget()
{
    auto* thumbLayout = new QHBoxLayout(m_thumbnailHolder);
    thumbLayout->setContentsMargins(0, 10, 0, 10);
    m_preview = new InputVideoPreviewWidget(m_thumbnailHolder);
    m_preview->setMinimumSize(190, 140);
    m_preview->setMaximumHeight(300);
    thumbLayout->addStretch(0);
    thumbLayout->addWidget(m_preview, 132);
    thumbLayout->addStretch(0);
    m_thumbnailHolder->setProperty("SupplementTabarSubWidget", true);

    auto* content = new QVBoxLayout(m_contentHolder);
    content->setContentsMargins(0, 10, 3, 3);
    content->setSpacing(0);
    m_navigationTabBar = new QTabBar(m_contentHolder);
    m_navigationTabBar->setProperty("isNavigationTabBar", true);
    content->addWidget(m_navigationTabBar, 0, Qt::AlignHCenter);
    content->addSpacing(10);
    m_line = new QFrame(m_contentHolder);
    m_line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_line->setFixedHeight(1);
    m_line->setStyleSheet(QStringLiteral("background-color:black;"));
    m_line->hide();
    content->addWidget(m_line);
    m_pageStack = new QStackedWidget(m_contentHolder);
    m_pageStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    content->addWidget(m_pageStack);
    // Tabs and scroll areas are added in step, so the tab index, the stack index and the key in
    // m_pages are one and the same number.
    for (int i = 0; i < 4; ++i) {
        m_navigationTabBar->insertTab(i, QString());
        addPageScrollArea();
    }
    // Connected only after the tabs exist: inserting the first tab makes it current and emits
    // currentChanged, which would build the first page already in the constructor.
    connect(m_navigationTabBar, &QTabBar::currentChanged, this, &LayerSupplementWidget::slot_currentChanged);
}

void LayerSupplementWidget::addPageScrollArea()
{
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setProperty("SupplementTabarSubWidget", true);
    m_pageStack->addWidget(area);
    // The lambda passes its own area, so applySeparatorRule can ignore scrolling in an area that
    // is not on show.
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, area] { applySeparatorRule(area); });
}

// The table has no parent yet; it gets one when it is put into the table stack. Its single column
// stretches over the full width, which is why the horizontal scroll bar can stay off.
Korvo::Widgets::TouchTableWidget* LayerSupplementWidget::makeTable()
{
    auto* table = new Korvo::Widgets::TouchTableWidget;
    table->setProperty("SupplementTable", true);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setColumnCount(1);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setShowGrid(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    return table;
}

void LayerSupplementWidget::initNavigationWidget()
{
    auto* layout = new QVBoxLayout(m_navigationHolder);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    m_busTabBar = new QTabBar(m_navigationHolder);
    m_busTabBar->setProperty("layerSupplement", true);
    m_busTabBar->addTab(QStringLiteral("PVW"));
    m_busTabBar->addTab(QStringLiteral("PGM"));
    m_tableStack = new QStackedWidget(m_navigationHolder);
    m_pvwTable = makeTable();
    m_pgmTable = makeTable();
    // The positions in the stack equal the tab indexes, 0 for PVW and 1 for PGM;
    // slot_TabTarChanged passes the index straight on.
    m_tableStack->insertWidget(0, m_pvwTable);
    m_tableStack->insertWidget(1, m_pgmTable);
    layout->addWidget(m_busTabBar);
    layout->addWidget(m_tableStack);
    // Connected after both tabs were added, because the first addTab emits currentChanged while
    // the table stack does not exist yet.
    connect(m_busTabBar, &QTabBar::currentChanged, this, &LayerSupplementWidget::slot_TabTarChanged);
    m_busTabBar->show();
    m_tableStack->setCurrentIndex(0);
    createTableConnects();
}

// Unique connections make a repeated call harmless; otherwise one click would reach the slot
// several times.
void LayerSupplementWidget::createTableConnects()
{
    connect(m_pvwTable, &QTableWidget::itemClicked, this, &LayerSupplementWidget::slot_currentItemChanged,
            Qt::UniqueConnection);
    connect(m_pgmTable, &QTableWidget::itemClicked, this, &LayerSupplementWidget::slot_currentItemChanged,
            Qt::UniqueConnection);
}

QTableWidget* LayerSupplementWidget::pvwTable() const
{
    return m_pvwTable;
}

QTableWidget* LayerSupplementWidget::pgmTable() const
{
    return m_pgmTable;
}

// Null for an index outside the stack, so callers have to test the result.
QScrollArea* LayerSupplementWidget::pageScrollArea(int index) const
{
    return qobject_cast<QScrollArea*>(m_pageStack->widget(index));
}

// Null until the page of that tab has been created.
Core::PropertyPopupSubWidget* LayerSupplementWidget::page(int index) const
{
    const auto it = m_pages.find(index);
    return it == m_pages.end() ? nullptr : it->second;
}

std::shared_ptr<Model::Layer> LayerSupplementWidget::layerOfItem(QTableWidgetItem* item) const
{
    const auto it = m_items.find(item);
    return it == m_items.end() ? nullptr : it->second;
}

void LayerSupplementWidget::retranslateUi()
{
    m_navigationTabBar->setTabText(0, tr("General"));
    m_navigationTabBar->setTabText(1, tr("Layout"));
    m_navigationTabBar->setTabText(2, tr("Color"));
    m_navigationTabBar->setTabText(3, tr("Input"));
    // Only pages created so far are in the map; on the call from the constructor it is still
    // empty.
    for (const auto& entry : m_pages)
        entry.second->retranslateUi();
}

void LayerSupplementWidget::enterWindow()
{
    Core::PropertyPopupSubWidget::enterWindow();
    // The hook-up waits for the event loop, so the pop-up may be left again before it runs;
    // delayedEnterWindow checks for that.
    QTimer::singleShot(1, this, &LayerSupplementWidget::delayedEnterWindow);
}

void LayerSupplementWidget::leaveWindow()
{
    Core::PropertyPopupSubWidget::leaveWindow();
    // Drops only the hub's signals. Those of the held screen stay connected until
    // slot_ActiveScreen takes another screen or the widget is destroyed.
    destroyModelConnects();
    // All created pages are told to leave, not just the current one.
    for (const auto& entry : m_pages)
        entry.second->leaveWindow();
    m_lastClicked = nullptr;
}

// Hiding counts as leaving, so the hub connections do not outlast the visible pop-up even if the
// host never calls leaveWindow itself.
void LayerSupplementWidget::hideEvent(QHideEvent* event)
{
    Core::PropertyPopupSubWidget::hideEvent(event);
    leaveWindow();
}

// The order matters. Old hub connections go first, so that entering twice does not double them.
// The screen and its rows must be in place before the selection can be marked in them, and the
// General page must exist before the current page is entered.
void LayerSupplementWidget::delayedEnterWindow()
{
    // Left again before the timer fired: nothing to hook up.
    if (isLevave())
        return;
    m_lastClicked = nullptr;
    destroyModelConnects();
    slot_ActiveScreen();
    updateLayerList();
    slot_selectedLayersChanged();
    createModelConnects();
    slot_screenFrozen();
    createGeneralPage();
    enterCurrentPage(m_pageStack->currentIndex());
}

// Each connection is stored so that destroyModelConnects can drop it again. Calling this twice
// without that step in between would run every slot twice per signal.
void LayerSupplementWidget::createModelConnects()
{
    Model::object_brige* hub = Model::object_brige::instance();
    if (!hub)
        return;
    m_hubConnections.push_back(connect(hub, &Model::object_brige::signal_setActiveScreen, this,
                                       &LayerSupplementWidget::slot_ActiveScreen));
    m_hubConnections.push_back(connect(hub, &Model::object_brige::signal_selectedLayersChanged, this,
                                       &LayerSupplementWidget::slot_selectedLayersChanged));
    m_hubConnections.push_back(
        connect(hub, &Model::object_brige::signal_deviceChanged, this, &LayerSupplementWidget::slot_DeviceChange));
    m_hubConnections.push_back(connect(hub, &Model::object_brige::signal_notifyUpdateLayer, this,
                                       &LayerSupplementWidget::slot_notifyUpdateLayer));
}

void LayerSupplementWidget::destroyModelConnects()
{
    for (const QMetaObject::Connection& c : m_hubConnections)
        disconnect(c);
    m_hubConnections.clear();
}

// Needs a non-null m_screen. Any layer bound to or removed from either bus rebuilds the whole
// list, whatever arguments the signal carries, while a change of the screen itself only applies
// the selection again.
void LayerSupplementWidget::connectHeldScreen()
{
    Model::Screen* s = m_screen.get();
    m_screenConnections.push_back(connect(s, &Model::Screen::signal_PVWRemoved, this, [this] { slot_UpDataLayer(); }));
    m_screenConnections.push_back(connect(s, &Model::Screen::signal_PGMRemoved, this, [this] { slot_UpDataLayer(); }));
    m_screenConnections.push_back(connect(s, &Model::Screen::signal_PVWBind, this, [this] { slot_UpDataLayer(); }));
    m_screenConnections.push_back(connect(s, &Model::Screen::signal_PGMBind, this, [this] { slot_UpDataLayer(); }));
    m_screenConnections.push_back(
        connect(s, &Model::ScreenBase::signal_ModelChanged, this, &LayerSupplementWidget::slot_screenFrozen));
}

void LayerSupplementWidget::disconnectHeldScreen()
{
    for (const QMetaObject::Connection& c : m_screenConnections)
        disconnect(c);
    m_screenConnections.clear();
}

void LayerSupplementWidget::connectLayer(const std::shared_ptr<Model::Layer>& layer)
{
    // Disconnecting first keeps a layer that is selected repeatedly at one connection. Layers
    // selected earlier stay connected; their signals do no more than a refresh, because
    // slot_layerModelChanged reads the hub's first selected layer and not the sender.
    disconnect(layer.get(), &Model::Layer::signal_ModelChanged, this, &LayerSupplementWidget::slot_layerModelChanged);
    connect(layer.get(), &Model::Layer::signal_ModelChanged, this, &LayerSupplementWidget::slot_layerModelChanged,
            Qt::DirectConnection);
}

// Entering again finds the page in its scroll area and reuses it.
void LayerSupplementWidget::createGeneralPage()
{
    QScrollArea* area = pageScrollArea(0);
    if (area && qobject_cast<Core::PropertyPopupSubWidget*>(area->widget()))
        return;
    installPage(0, createLayerSupplementPage(0));
}

// Takes over the page: it is deleted when there is no scroll area for the index, and otherwise
// belongs to the area once setWidget has run. m_pages holds plain pointers and owns nothing.
void LayerSupplementWidget::installPage(int index, Core::PropertyPopupSubWidget* page)
{
    QScrollArea* area = pageScrollArea(index);
    if (!page || !area) {
        delete page;
        return;
    }
    if (!area->widget()) {
        page->setProperty("SupplementTabarSubWidget", true);
        // In a narrower pop-up the area scrolls sideways instead of squeezing the page below this
        // width.
        page->setMinimumWidth(790);
        area->setWidget(page);
    }
    m_pages[index] = page;
}

void LayerSupplementWidget::enterCurrentPage(int index)
{
    if (Core::PropertyPopupSubWidget* p = page(index))
        p->enterWindow();
}

void LayerSupplementWidget::leaveCurrentPage(int index)
{
    if (Core::PropertyPopupSubWidget* p = page(index))
        p->leaveWindow();
}

void LayerSupplementWidget::setPagesEnabled(bool enabled)
{
    for (const auto& entry : m_pages)
        entry.second->setEnabled(enabled);
}

void LayerSupplementWidget::slot_currentChanged(int index)
{
    // The stack still shows the old page here, although the tab bar has already moved to index.
    // Leaving therefore has to come before setCurrentIndex below.
    leaveCurrentPage(m_pageStack->currentIndex());
    QScrollArea* area = pageScrollArea(index);
    // First visit to this tab: its page is created now and then kept.
    if (area && !qobject_cast<Core::PropertyPopupSubWidget*>(area->widget()))
        installPage(index, createLayerSupplementPage(index));
    m_pageStack->setCurrentIndex(index);
    enterCurrentPage(m_pageStack->currentIndex());
    // A page keeps its scroll position while another is shown, so the line has to be set anew for
    // the one now visible.
    applySeparatorRule(pageScrollArea(m_pageStack->currentIndex()));
}

// The line under the tabs shows only while the current page is scrolled away from its top.
void LayerSupplementWidget::applySeparatorRule(QScrollArea* area)
{
    if (!area || area != m_pageStack->currentWidget())
        return;
    QScrollBar* bar = area->verticalScrollBar();
    m_line->setVisible(bar->value() != bar->minimum());
}

void LayerSupplementWidget::slot_TabTarChanged(int index)
{
    m_tableStack->setCurrentIndex(index);
}

void LayerSupplementWidget::clearTables()
{
    // The map is emptied before the tables, because clearing a table deletes the items that serve
    // as its keys.
    m_items.clear();
    for (QTableWidget* table : {static_cast<QTableWidget*>(m_pvwTable), static_cast<QTableWidget*>(m_pgmTable)}) {
        table->clear();
        table->clearContents();
        table->setRowCount(0);
    }
}

QTableWidgetItem* LayerSupplementWidget::makeItem(const std::shared_ptr<Model::Layer>& layer, int row)
{
    auto* item = new QTableWidgetItem(layer->getName());
    // The row number is kept in the item so that removeLayerRow can find the row; whoever moves
    // rows has to rewrite it.
    item->setData(Qt::UserRole, row);
    item->setTextAlignment(Qt::AlignCenter);
    m_items[item] = layer;
    return item;
}

// Fills each table from the screen's own list for that bus, with the row equal to the position in
// the list; a null entry leaves its row empty. It does not mark the selected rows, which is the
// work of slot_selectedLayersChanged.
void LayerSupplementWidget::updateLayerList()
{
    Model::object_brige* hub = Model::object_brige::instance();
    if (!hub)
        return;
    clearTables();
    // Disabled up front, so every early return below leaves the pages off; they come back on only
    // when the screen has a selected layer.
    setPagesEnabled(false);
    const std::shared_ptr<Model::Screen> screen = hub->activeScreen();
    if (!screen)
        return;
    const auto pvw = screen->getPVWLayers();
    const auto pgm = screen->getPGMLayers();
    if (pvw.empty() && pgm.empty())
        return;
    m_pvwTable->setRowCount(int(pvw.size()));
    m_pgmTable->setRowCount(int(pgm.size()));
    for (int row = 0; row < int(pvw.size()); ++row) {
        if (!pvw[row])
            continue;
        m_pvwTable->setItem(row, 0, makeItem(pvw[row], row));
        m_pvwTable->setRowHeight(row, kRowHeight);
    }
    for (int row = 0; row < int(pgm.size()); ++row) {
        if (!pgm[row].first)
            continue;
        m_pgmTable->setItem(row, 0, makeItem(pgm[row].first, row));
        m_pgmTable->setRowHeight(row, kRowHeight);
    }
    if (!hub->selectedLayer(screen).empty())
        setPagesEnabled(true);
}

// Differs from updateLayerList in that each layer goes to the table of its own scene type, and
// null entries are skipped without a gap. From a PVW list of A, null, B the layers land in rows 0
// and 1, where updateLayerList would use rows 0 and 2. It also marks the first selected layer
// itself. The slots that call it hold m_listMutex.
void LayerSupplementWidget::rebuildLayerList()
{
    // The item this points to is about to be deleted with the old rows, and a new item must not be
    // taken for it.
    m_lastClicked = nullptr;
    Model::object_brige* hub = Model::object_brige::instance();
    if (!hub)
        return;
    setPagesEnabled(false);
    const std::shared_ptr<Model::Screen> screen = hub->activeScreen();
    if (!screen)
        return;
    clearTables();
    const auto pvw = screen->getPVWLayers();
    const auto pgm = screen->getPGMLayers();
    m_pvwTable->setRowCount(int(pvw.size()));
    m_pgmTable->setRowCount(int(pgm.size()));
    std::vector<std::shared_ptr<Model::Layer>> all(pvw.begin(), pvw.end());
    for (const auto& entry : pgm)
        all.push_back(entry.first);
    int pvwRow = 0;
    int pgmRow = 0;
    for (const auto& layer : all) {
        if (!layer)
            continue;
        if (layer->getSceneType() == Model::Layer::PVWScene) {
            m_pvwTable->setItem(pvwRow, 0, makeItem(layer, pvwRow));
            m_pvwTable->setRowHeight(pvwRow, kRowHeight);
            ++pvwRow;
        } else if (layer->getSceneType() == Model::Layer::PGMScene) {
            m_pgmTable->setItem(pgmRow, 0, makeItem(layer, pgmRow));
            m_pgmTable->setRowHeight(pgmRow, kRowHeight);
            ++pgmRow;
        }
    }
    const auto selected = hub->selectedLayer(screen);
    if (!selected.empty()) {
        const std::shared_ptr<Model::Layer>& first = selected.front();
        if (QTableWidgetItem* item = findLayerItem(first)) {
            if (first->getSceneType() == Model::Layer::PVWScene)
                m_pvwTable->setCurrentItem(item);
            else if (first->getSceneType() == Model::Layer::PGMScene)
                m_pgmTable->setCurrentItem(item);
        }
        setPagesEnabled(true);
    }
}

// Searches the map backwards, from layer to item, one entry after the other. A null layer finds
// nothing, since only real layers get an item.
QTableWidgetItem* LayerSupplementWidget::findLayerItem(const std::shared_ptr<Model::Layer>& layer) const
{
    for (const auto& entry : m_items)
        if (entry.second == layer)
            return entry.first;
    return nullptr;
}

void LayerSupplementWidget::removeLayerRow(QTableWidgetItem* item, int bus)
{
    // The lookup compares pointers only, so an item no longer in the list is turned away before
    // anything is read from it.
    if (!item || m_items.find(item) == m_items.end())
        return;
    QTableWidget* table = bus == 0 ? static_cast<QTableWidget*>(m_pvwTable) : static_cast<QTableWidget*>(m_pgmTable);
    // The row must be read and the map entry erased before removeRow, which deletes the item.
    const int row = item->data(Qt::UserRole).toInt();
    m_items.erase(item);
    if (m_lastClicked == item)
        m_lastClicked = nullptr;
    table->removeRow(row);
    if (m_items.empty()) {
        table->setRowCount(0);
        table->clearContents();
    }
    // Rows below the removed one have moved up, so their stored numbers are rewritten: after
    // removing row 1 of four, the former rows 2 and 3 have to hold 1 and 2.
    for (int r = 0; r < table->rowCount(); ++r)
        if (QTableWidgetItem* rest = table->item(r, 0))
            rest->setData(Qt::UserRole, r);
}

void LayerSupplementWidget::refreshLayerNames()
{
    for (const auto& entry : m_items)
        entry.first->setText(entry.second->getName());
}

// Looks only at the freeze, and not at the PGM edit switch as isLayerEditable does. Without a
// layer or an active screen the answer is false.
bool LayerSupplementWidget::firstIsFrozenPGM(const std::shared_ptr<Model::Layer>& layer) const
{
    Model::object_brige* hub = Model::object_brige::instance();
    const std::shared_ptr<Model::Screen> screen = hub ? hub->activeScreen() : nullptr;
    return layer && screen && layer->getSceneType() == Model::Layer::PGMScene && screen->isPGMFrozen();
}

// Puts a still picture into the preview when no live one is due, and notes the input whose frames
// updateInputVideo will fetch. A layer fed by an input gets the scale pixmap, any other source an
// empty one. With checkOnline, an offline device counts like a missing signal, but only for a
// layer with an input source.
void LayerSupplementWidget::applyPreviewRule(const std::shared_ptr<Model::Layer>& layer, bool checkOnline)
{
    Model::object_brige* hub = Model::object_brige::instance();
    const std::shared_ptr<Model::Device> device = hub ? hub->activeDevice() : nullptr;
    if (!layer)
        return;
    const auto source = layer->getLayerSource();
    const bool signal = Core::ICore::isHaveInputVideoSignal();
    if (source.first == Model::Layer::InputSource) {
        const Model::weak_RInput input = device ? device->findInput(source.second) : Model::weak_RInput();
        const bool offline = checkOnline && device && !device->getDeviceOnlineFlag();
        if (!signal || offline) {
            m_preview->setVideoFrame(Model::Layer::scalePixmap());
            m_preview->refreshVideo();
        }
        // Callers reset the key to -1 beforehand, so it stays at -1 for a layer without a valid
        // input.
        if (input.isValid())
            m_selectedInputKey = input->getKeyNo();
    } else if (!signal) {
        m_preview->setVideoFrame(QPixmap());
        m_preview->refreshVideo();
    }
}

void LayerSupplementWidget::slot_itemClicked(QTableWidgetItem* item)
{
    m_selectedInputKey = -1;
    // The pages stay off unless the item leads to a layer on the active screen.
    setPagesEnabled(false);
    Model::object_brige* hub = Model::object_brige::instance();
    if (!item || !hub || !hub->activeDevice())
        return;
    const std::shared_ptr<Model::Screen> screen = hub->activeScreen();
    if (!screen)
        return;
    const std::shared_ptr<Model::Layer> layer = layerOfItem(item);
    if (!layer)
        return;
    connectLayer(layer);
    qCDebug(lcPopup) << "row clicked:" << layer->getName();
    // The hub's selection is cleared and filled again in two steps. With the slot still connected,
    // this widget would answer its own change by resetting both tables in the middle of the click.
    disconnect(hub, &Model::object_brige::signal_selectedLayersChanged, this,
               &LayerSupplementWidget::slot_selectedLayersChanged);
    hub->clearLayerList();
    hub->appendSelectedLayer(std::weak_ptr<Model::Layer>(layer), std::weak_ptr<Model::Screen>(screen));
    // Connected again only while the pop-up is in use, as a click handled after leaving would
    // otherwise bring back a hub connection that leaveWindow has dropped. The new handle joins the
    // list so that the next leave finds it.
    if (!isLevave())
        m_hubConnections.push_back(connect(hub, &Model::object_brige::signal_selectedLayersChanged, this,
                                           &LayerSupplementWidget::slot_selectedLayersChanged, Qt::UniqueConnection));
    applyPreviewRule(layer, true);
    // A click selects exactly one layer, so the mark in the other bus's table has to go.
    if (layer->getSceneType() == Model::Layer::PVWScene)
        m_pgmTable->setCurrentItem(nullptr);
    else if (layer->getSceneType() == Model::Layer::PGMScene)
        m_pvwTable->setCurrentItem(nullptr);
    // Must follow applyPreviewRule, which sets the input key used here.
    updateInputVideo();
    setPagesEnabled(true);
    // A layer of a frozen PGM can be selected and previewed, but its pages stay disabled.
    if (firstIsFrozenPGM(layer))
        setPagesEnabled(false);
}

void LayerSupplementWidget::slot_currentItemChanged(QTableWidgetItem* current)
{
    qCDebug(lcPopup) << "item clicked:" << current;
    // A second click on the same row does nothing. Changes of the selection and rebuilds of the
    // list reset m_lastClicked, after which the row reacts again.
    if (current == m_lastClicked)
        return;
    slot_itemClicked(current);
    m_lastClicked = current;
}

void LayerSupplementWidget::slot_ActiveScreen()
{
    if (isLevave())
        return;
    // The old screen's connections go before m_screen is replaced, so signals arrive from one
    // screen at a time. The shared pointer keeps that screen alive while it is connected.
    disconnectHeldScreen();
    Model::object_brige* hub = Model::object_brige::instance();
    m_screen = hub ? hub->activeScreen() : nullptr;
    updateLayerList();
    if (m_screen)
        connectHeldScreen();
}

// Carries the hub's selection into the tables. The first selected layer supplies the current row,
// the preview and the frozen check; the other selected layers are only marked.
void LayerSupplementWidget::slot_selectedLayersChanged()
{
    if (isLevave())
        return;
    m_selectedInputKey = -1;
    m_pvwTable->setCurrentItem(nullptr);
    m_pgmTable->setCurrentItem(nullptr);
    m_pvwTable->clearSelection();
    m_pgmTable->clearSelection();
    // Once the selection has changed from elsewhere, a click on the row clicked last has to count
    // again.
    m_lastClicked = nullptr;
    Model::object_brige* hub = Model::object_brige::instance();
    if (!hub || !hub->activeDevice())
        return;
    setPagesEnabled(false);
    const std::shared_ptr<Model::Screen> screen = hub->activeScreen();
    if (!screen)
        return;
    const auto selected = hub->selectedLayer(screen);
    if (selected.empty())
        return;
    const std::shared_ptr<Model::Layer>& first = selected.front();
    if (QTableWidgetItem* item = findLayerItem(first)) {
        item->setText(first->getName());
        if (first->getSceneType() == Model::Layer::PVWScene) {
            m_pvwTable->setCurrentItem(item);
            m_busTabBar->setCurrentIndex(0);
        } else if (first->getSceneType() == Model::Layer::PGMScene) {
            m_pgmTable->setCurrentItem(item);
            m_busTabBar->setCurrentIndex(1);
        }
    }
    connectLayer(first);
    // Each layer with a row also switches the bus tab, so the last one decides: for a PVW layer
    // followed by a PGM layer, the PGM table ends up in front.
    for (const auto& layer : selected) {
        QTableWidgetItem* item = findLayerItem(layer);
        if (!layer || !item)
            continue;
        if (layer->getSceneType() == Model::Layer::PVWScene) {
            m_busTabBar->setCurrentIndex(0);
            item->setSelected(true);
        } else if (layer->getSceneType() == Model::Layer::PGMScene) {
            m_busTabBar->setCurrentIndex(1);
            item->setSelected(true);
        }
    }
    applyPreviewRule(first, true);
    updateInputVideo();
    setPagesEnabled(true);
    if (firstIsFrozenPGM(first))
        setPagesEnabled(false);
}

void LayerSupplementWidget::removeLayerOfBus(const std::weak_ptr<Model::Layer>& layer, int bus)
{
    if (isLevave())
        return;
    // A layer that has already been destroyed cannot be looked up, and its row is left alone.
    const std::shared_ptr<Model::Layer> strong = layer.lock();
    if (!strong)
        return;
    QMutexLocker lock(&m_listMutex);
    removeLayerRow(findLayerItem(strong), bus);
}

void LayerSupplementWidget::slot_layerPVWRemoved(std::weak_ptr<Model::Layer> layer)
{
    removeLayerOfBus(layer, 0);
}

void LayerSupplementWidget::slot_layerPGMRemoved(std::weak_ptr<Model::Layer> layer)
{
    removeLayerOfBus(layer, 1);
}

// Which layer was added does not matter, since the list is rebuilt from the active screen as a
// whole.
void LayerSupplementWidget::slot_layerAdded(std::weak_ptr<Model::Layer> layer)
{
    Q_UNUSED(layer)
    if (isLevave())
        return;
    QMutexLocker lock(&m_listMutex);
    rebuildLayerList();
}

void LayerSupplementWidget::slot_screenFrozen()
{
    if (isLevave())
        return;
    // Applying the selection again is what turns the pages off or on when the PGM is frozen or
    // released.
    if (m_screen)
        slot_selectedLayersChanged();
}

void LayerSupplementWidget::slot_DeviceChange()
{
    if (isLevave())
        return;
    setFocus(Qt::OtherFocusReason);
    Model::object_brige* hub = Model::object_brige::instance();
    // Without an active device the tables keep their present rows.
    if (hub && hub->activeDevice()) {
        updateLayerList();
        slot_selectedLayersChanged();
    }
}

// Refreshes the name and preview of the first selected layer without touching the selection or the
// enabled state of the pages. The device's online state is not considered here.
void LayerSupplementWidget::slot_layerModelChanged()
{
    if (isLevave())
        return;
    m_selectedInputKey = -1;
    Model::object_brige* hub = Model::object_brige::instance();
    if (!hub || !hub->activeDevice())
        return;
    const std::shared_ptr<Model::Screen> screen = hub->activeScreen();
    if (!screen)
        return;
    const auto selected = hub->selectedLayer(screen);
    if (selected.empty())
        return;
    if (QTableWidgetItem* item = findLayerItem(selected.front()))
        item->setText(selected.front()->getName());
    applyPreviewRule(selected.front(), false);
    updateInputVideo();
}

void LayerSupplementWidget::slot_PVWBind(std::weak_ptr<Model::Layer> layer)
{
    if (isLevave())
        return;
    slot_layerAdded(layer);
}

void LayerSupplementWidget::slot_PvwToPgm()
{
    if (isLevave())
        return;
    refreshLayerNames();
}

// Does not ask whether the pop-up has been left: the held screen's signals stay connected after
// leaving, and the list goes on following them.
void LayerSupplementWidget::slot_UpDataLayer()
{
    QMutexLocker lock(&m_listMutex);
    rebuildLayerList();
}

void LayerSupplementWidget::slot_notifyUpdateLayer(std::vector<std::shared_ptr<Model::Screen>> screens, int bits)
{
    Q_UNUSED(screens)
    Q_UNUSED(bits)
    if (isLevave())
        return;
    // Neither the screens nor the bits narrow the work; any notification refills both tables.
    updateLayerList();
}

Model::weak_RInput LayerSupplementWidget::previewInput(const std::shared_ptr<Model::Device>& device, int key)
{
    // No selected input (key -1) asks for no input at all, never for input 255.
    if (!device || key < 0 || key > 255)
        return Model::weak_RInput();
    // The range check above keeps the cast lossless; a key of 256 would otherwise turn into input
    // 0.
    return device->findInput(uchar(key));
}

// Fetches a frame only when it can be seen: in the Programming section of the Configuration mode,
// with a video signal present and the pop-up visible. In all other cases the preview keeps the
// picture it has.
void LayerSupplementWidget::updateInputVideo()
{
    if (isLevave())
        return;
    if (!(Core::ModeManager::currentMode() == "Configuration"))
        return;
    auto* section = Configuration::ConfigurationModeManager::instance();
    if (!section || !(section->currentMode() == "Programming"))
        return;
    if (!Core::ICore::isHaveInputVideoSignal())
        return;
    Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
    if (!popup || !popup->isVisible())
        return;
    // A reference to the preview's own pixmap, so the frame goes straight into it and refreshVideo
    // is all that has to follow. With a key of -1 the request carries an invalid input.
    QPixmap& frame = m_preview->getVideoFrame();
    Model::object_brige* hub = Model::object_brige::instance();
    const std::shared_ptr<Model::Device> device = hub ? hub->activeDevice() : nullptr;
    Core::ICore::getInputVideoFrame(previewInput(device, m_selectedInputKey), frame);
    m_preview->refreshVideo();
}

} // namespace Internal
} // namespace Programming
