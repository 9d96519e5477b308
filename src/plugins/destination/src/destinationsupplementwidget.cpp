/*
 * Fills the pop-up's navigation table with the active device's screens and keeps it, the detail
 * view and the shared selection in the hub in step. Hub and device signals lead to a rebuild of
 * the table, and a row chosen by the user goes the other way, making its screen active and
 * selecting one of its outputs. The table's change signal is cut during a rebuild, so that the two
 * directions do not feed each other. Rebuilds are skipped while the page is not shown, and
 * enterWindow catches up on them.
 */
#include "destinationsupplementwidget.h"

#include "screendetailview.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <korvowidgets/touchgraphicsview.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QHeaderView>
#include <QTimer>

namespace Destination {
namespace Internal {

namespace {

// Each row keeps a shared pointer to its screen under this role, so the screen lives at least as
// long as its row.
constexpr int kScreenRole = Qt::UserRole + 1;
constexpr int kRowHeight = 68;

Model::object_brige* hub()
{
    return Model::object_brige::instance();
}

// Gives an empty pointer for a null item or one that carries no screen, so callers need just one
// check.
std::shared_ptr<Model::ScreenBase> screenOf(const QTableWidgetItem* item)
{
    if (!item)
        return {};
    const QVariant value = item->data(kScreenRole);
    if (value.userType() != qMetaTypeId<std::shared_ptr<Model::ScreenBase>>())
        return {};
    return value.value<std::shared_ptr<Model::ScreenBase>>();
}

// Outputs are matched by key number and not by address, and entries that no longer point to an
// output are skipped.
bool holdsOutput(const std::shared_ptr<Model::ScreenBase>& screen, const Model::weak_ROutput& output)
{
    if (!output)
        return false;
    for (const Model::weak_ROutput& o : screen->getOutputs())
        if (o && o->getKeyNo() == output->getKeyNo())
            return true;
    return false;
}

} // namespace

DestinationSupplementWidget::DestinationSupplementWidget(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
{
    m_modeId = Zelk::Utils::Id::fromString(QStringLiteral("Destination"));
    Model::object_brige* h = hub();
    connect(h, &Model::object_brige::signal_deviceChangedBegin, this,
            &DestinationSupplementWidget::slot_deviceChangedBegin);
    connect(h, &Model::object_brige::signal_deviceChanged, this, &DestinationSupplementWidget::slot_deviceChanged);
    Model::DeviceList* list = Model::DeviceList::instance();
    connect(list, &Model::DeviceList::signalDeviceScreenAdded, this,
            &DestinationSupplementWidget::slot_deviceScreenChanged);
    connect(list, &Model::DeviceList::signalDeviceScreenRemoved, this,
            &DestinationSupplementWidget::slot_deviceScreenChanged);
    // These signals can come in bursts and also while a row change is being handled, so they ask
    // for a later rebuild instead of running one directly.
    connect(h, &Model::object_brige::signal_setActiveScreen, this, &DestinationSupplementWidget::scheduleScreenList);
    connect(h, &Model::object_brige::signal_activedAuxScreenChanged, this,
            &DestinationSupplementWidget::scheduleScreenList);
    connect(h, &Model::object_brige::signal_selectedScreensChanged, this,
            &DestinationSupplementWidget::scheduleScreenList);
}

// Both widgets are created without a parent, so they are deleted here.
DestinationSupplementWidget::~DestinationSupplementWidget()
{
    delete m_navigationTable;
    delete m_screenDetailView;
}

void DestinationSupplementWidget::retranslateUi()
{
    if (m_screenDetailView)
        m_screenDetailView->retranslateUi();
}

// The table is made on the first call and the same one is returned afterwards. It stays empty
// until updateScreenList fills it.
QWidget* DestinationSupplementWidget::navigationHolder()
{
    if (m_navigationTable)
        return m_navigationTable;
    m_navigationTable = new Korvo::Widgets::TouchTableWidget;
    Korvo::Widgets::TouchTableWidget* table = m_navigationTable;
    table->setProperty("navigat", true);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    table->verticalHeader()->hide();
    table->horizontalHeader()->hide();
    table->setColumnCount(1);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setShowGrid(true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // updateScreenList cuts this connection while it works, so each of its ways out after that
    // point has to restore it, or clicks would stop having an effect.
    connect(table, &QTableWidget::currentItemChanged, this, &DestinationSupplementWidget::slot_currentItemChanged);
    return table;
}

QWidget* DestinationSupplementWidget::contentHolder()
{
    if (!m_screenDetailView)
        m_screenDetailView = new ScreenDetailView;
    return m_screenDetailView;
}

// The page counts as shown only when it has not been left, the main mode is Configuration, the
// section inside it is Destination and the pop-up frame is visible.
bool DestinationSupplementWidget::isDestinationPageShown() const
{
    if (isLevave())
        return false;
    if (Core::ModeManager::currentMode() != Zelk::Utils::Id::fromString(QStringLiteral("Configuration")))
        return false;
    Configuration::ConfigurationModeManager* section = Configuration::ConfigurationModeManager::instance();
    if (!section || section->currentMode() != Zelk::Utils::Id::fromString(QStringLiteral("Destination")))
        return false;
    Core::PropertyPopupPlaceHolder* frame = Core::PropertyPopupPlaceHolder::getInstance();
    return frame && frame->isVisible();
}

// A selection that already includes an output of this screen is kept, so a rebuild does not undo
// the user's choice. With outputs 3 and 4 on the screen, a selected 4 stays, while a selected 7 is
// replaced by 3. A screen without outputs changes nothing here.
void DestinationSupplementWidget::applyOutputSelection(const std::shared_ptr<Model::ScreenBase>& screen)
{
    const QList<Model::weak_ROutput> outputs = screen->getOutputs();
    if (outputs.isEmpty())
        return;
    for (const Model::weak_ROutput& selected : hub()->selectedOutputs())
        if (holdsOutput(screen, selected))
            return;
    hub()->clearOutputList(false);
    hub()->appendSelectedOutput(outputs.first());
}

// Many requests within one turn of the event loop end in one rebuild. The delay also protects
// slot_currentItemChanged: a rebuild deletes the table's items, among them the one whose change is
// being handled.
void DestinationSupplementWidget::scheduleScreenList()
{
    if (m_listPending)
        return;
    m_listPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the rebuild, so that a request raised during it is scheduled again and
        // not lost.
        m_listPending = false;
        updateScreenList();
    });
}

// Deletes and recreates all rows, so no item pointer may be kept across a call.
void DestinationSupplementWidget::updateScreenList()
{
    if (!isDestinationPageShown() || !m_navigationTable)
        return;
    Korvo::Widgets::TouchTableWidget* table = m_navigationTable;
    const auto device = hub()->activeDevice();
    // The rebuild is not a click.
    disconnect(table, &QTableWidget::currentItemChanged, this, &DestinationSupplementWidget::slot_currentItemChanged);
    table->clear();
    if (!device) {
        // Clearing a table widget removes its items but keeps its rows, so the empty rows have to
        // be removed separately.
        table->setRowCount(0);
        connect(table, &QTableWidget::currentItemChanged, this, &DestinationSupplementWidget::slot_currentItemChanged);
        return;
    }
    // Regular screens come first and AUX screens follow in the same list; the row number therefore
    // says nothing about the kind of screen.
    QList<std::shared_ptr<Model::ScreenBase>> screens;
    for (const auto& s : device->getScreens())
        screens << s;
    for (const auto& s : device->getAuxScreens())
        screens << s;
    table->setRowCount(screens.size());
    const auto active = hub()->getActiveScreen();
    QTableWidgetItem* current = nullptr;
    for (int row = 0; row < screens.size(); ++row) {
        const std::shared_ptr<Model::ScreenBase>& screen = screens.at(row);
        auto* item = new QTableWidgetItem(screen->getName());
        item->setTextAlignment(Qt::AlignCenter);
        item->setData(kScreenRole, QVariant::fromValue(screen));
        table->setItem(row, 0, item);
        table->setRowHeight(row, kRowHeight);
        // Rebuilds meet the same screens again, and the unique connection keeps a rename from
        // being handled several times.
        connect(screen.get(), &Model::ScreenBase::singal_screenNameChanged, this,
                &DestinationSupplementWidget::slot_screenNameChanged, Qt::UniqueConnection);
        if (active && screen == active)
            current = item;
    }
    if (active && !active->getOutputs().isEmpty())
        applyOutputSelection(active);
    // Done before the signal is connected again, so that marking the active screen does not count
    // as a choice by the user. With no matching row the pointer is null and no row is current.
    table->setCurrentItem(current);
    connect(table, &QTableWidget::currentItemChanged, this, &DestinationSupplementWidget::slot_currentItemChanged);
}

// The type decides which pair of hub calls is used, and the cast must agree with it; otherwise
// nothing in the hub changes. The local shared pointer keeps the screen alive even if its row
// disappears on the way.
void DestinationSupplementWidget::slot_currentItemChanged(QTableWidgetItem* current, QTableWidgetItem*)
{
    // The screen is read before anything changes: the list is rebuilt afterwards.
    const auto screen = screenOf(current);
    if (!screen)
        return;
    if (screen->getScreenType() == Model::ScreenBase::NormalScreen) {
        const auto regular = std::dynamic_pointer_cast<Model::Screen>(screen);
        if (!regular)
            return;
        hub()->setActivedScreen(regular);
        hub()->clearScreenList(false);
        hub()->appendSelectedScreen(regular);
    } else if (screen->getScreenType() == Model::ScreenBase::AuxScreenType) {
        const auto aux = std::dynamic_pointer_cast<Model::AuxScreen>(screen);
        if (!aux)
            return;
        hub()->setActivedAuxScreen(aux);
        hub()->clearAuxScreenList(false);
        hub()->appendSelectedAuxScreen(aux);
    } else {
        return;
    }
    // applyOutputSelection leaves the selection alone for a screen without outputs, so it is
    // cleared here; otherwise an output of the previous screen would stay selected.
    if (screen->getOutputs().isEmpty())
        hub()->clearOutputList(false);
    else
        applyOutputSelection(screen);
}

// Only the text of the matching row is replaced, which keeps the current row and sends no
// selection. The screen comes from sender(), so a direct call does nothing. Rows are compared by
// screen address, since names need not be unique.
void DestinationSupplementWidget::slot_screenNameChanged()
{
    if (isLevave() || !m_navigationTable)
        return;
    auto* screen = qobject_cast<Model::ScreenBase*>(sender());
    if (!screen)
        return;
    for (int row = 0; row < m_navigationTable->rowCount(); ++row) {
        QTableWidgetItem* item = m_navigationTable->item(row, 0);
        if (screenOf(item).get() == screen) {
            item->setText(screen->getName());
            return;
        }
    }
}

// Releases the name signals of the device that is being left. This works only while the hub still
// returns that device as the active one.
void DestinationSupplementWidget::slot_deviceChangedBegin()
{
    if (isLevave())
        return;
    const auto device = hub()->activeDevice();
    if (!device)
        return;
    for (const auto& s : device->getScreens())
        disconnect(s.get(), &Model::ScreenBase::singal_screenNameChanged, this, nullptr);
    for (const auto& s : device->getAuxScreens())
        disconnect(s.get(), &Model::ScreenBase::singal_screenNameChanged, this, nullptr);
}

void DestinationSupplementWidget::slot_deviceChanged()
{
    if (!isDestinationPageShown())
        return;
    // The list comes first because rebuilding it may change the selected output; the detail view
    // is then left and entered again so that it loads with that selection.
    updateScreenList();
    if (m_screenDetailView) {
        m_screenDetailView->setEnabled(bool(hub()->activeDevice()));
        m_screenDetailView->leaveWindow();
        m_screenDetailView->enterWindow();
    }
}

void DestinationSupplementWidget::slot_deviceScreenChanged(std::weak_ptr<Model::Device> weak,
                                                           std::shared_ptr<Model::Screen>)
{
    if (!isDestinationPageShown())
        return;
    updateScreenList();
    // The view stays usable while the device has any screen, AUX screens included.
    const auto device = weak.lock();
    if (m_screenDetailView)
        m_screenDetailView->setEnabled(device
                                       && (!device->getScreens().empty() || !device->getAuxScreens().empty()));
}

void DestinationSupplementWidget::enterWindow()
{
    Core::PropertyPopupSubWidget::enterWindow();
    // The work waits for the event loop because updateScreenList does nothing until the pop-up
    // frame is visible. The detail view is entered one timer later, after the list has settled the
    // output selection.
    QTimer::singleShot(1, this, [this] {
        if (m_navigationTable)
            updateScreenList();
        QTimer::singleShot(1, this, [this] {
            if (m_screenDetailView)
                m_screenDetailView->enterWindow();
        });
    });
}

void DestinationSupplementWidget::leaveWindow()
{
    Core::PropertyPopupSubWidget::leaveWindow();
    // The view exists only once contentHolder has been called, so it may still be missing here.
    if (m_screenDetailView)
        m_screenDetailView->leaveWindow();
}

} // namespace Internal
} // namespace Destination
