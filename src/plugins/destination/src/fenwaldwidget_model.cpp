// Following the model: the device change, screens and AUX screens added, placed,
// removed, changed and selected, and their grids and mosaic rectangles.
#include "createscreenwidget.h"
#include "fenwaldwidget.h"
#include "fenwaldwidgetparts.h"

#include "flickrscreenitem.h"
#include "screenscalewidget.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <fenwald/panel.h>
#include <fenwald/screenitemwidget.h>
#include <fenwald/screenlayoutwidget.h>
#include <gulvar/qzobject.h>
#include <korvowidgets/navisliderframe.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <tarvik/auxscreencontrol.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/screencontrol.h>
#include <zelkactionmanager/actionmanager.h>
#include <korvowidgets/waitingdialog.h>
#include <quisp/localwidget.h>

#include <QAbstractButton>
#include <QDebug>

#include <algorithm>

namespace Destination {
namespace Internal {

using FenwaldParts::hasScreens;
using FenwaldParts::kDefaultItemSize;

// Takes the page down and builds it again for the active device. The list and the buttons are
// disabled first and enabled again only as far as the new device gives them something to act on.
// The device's signals are connected after initScreens, so an addition reported during the rebuild
// does not reach the add slots through these connections.
void FenwaldWidget::slot_deviceChanged()
{
    if (isLevave())
        return;
    // The application mode and the section inside it both have to match; a device change met
    // elsewhere leaves the page as it was.
    if (Core::ModeManager::currentMode() != Zelk::Utils::Id("Configuration"))
        return;
    auto* section = Configuration::ConfigurationModeManager::instance();
    if (!section || section->currentMode() != Zelk::Utils::Id("Destination"))
        return;
    m_screenList->setEnabled(false);
    m_buttonDetails->setEnabled(false);
    m_buttonClear->setEnabled(false);
    m_screenList->clear();
    // The device connected last time, whichever it was, stops reaching the page.
    if (auto old = m_connectedDevice.lock())
        disconnect(old.get(), nullptr, this, nullptr);
    m_connectedDevice.reset();
    const auto device = Model::object_brige::instance()->activeDevice();
    // Without a device the page stays empty, with the list and both buttons disabled and no
    // connected device remembered.
    if (!device) {
        resetPanel();
        addNoScreenTip();
        return;
    }
    // Null for signal and method drops every connection from this device to the page, so the
    // connects below cannot make a slot run twice for one signal.
    disconnect(device.get(), nullptr, this, nullptr);
    resetPanel();
    connectModelHub();
    initScreens();
    m_screenList->setEnabled(true);
    connect(device.get(), &Model::Device::signal_ScreenAdded, this, &FenwaldWidget::slot_screenAdded);
    // The lambda converts the pointer to the base type that the common removal slot takes. Because
    // this is given as its context, the disconnect calls above reach the lambda as well.
    connect(device.get(), &Model::Device::signal_ScreenRemoved, this,
            [this](std::shared_ptr<Model::Screen> s) { slot_screenRemoved(s); });
    connect(device.get(), &Model::Device::signal_AuxScreenAdded, this, &FenwaldWidget::slot_auxScreenAdded);
    connect(device.get(), &Model::Device::signal_AuxScreenRemoved, this,
            [this](std::shared_ptr<Model::AuxScreen> s) { slot_screenRemoved(s); });
    connect(device.get(), &Model::Device::signal_SlotOnlineStateChanged, this,
            &FenwaldWidget::slot_SlotOnlineStateChanged);
    m_connectedDevice = device;
    // A screen that is already active in the hub keeps its place and is only marked; otherwise the
    // first list entry, if there is one, is activated.
    if (Model::object_brige::instance()->activeScreen())
        slot_screenChanged();
    else if (!m_screenList->getContentButtons().isEmpty())
        m_screenList->setActivatedItem(0);
    addScaleWidget();
    addNoScreenTip();
    // The buttons were disabled at the top, so an empty device needs no further step for them and
    // only loses the scale controls.
    if (hasScreens(device)) {
        m_noScreenTip->hide();
        m_buttonDetails->setEnabled(true);
        m_buttonClear->setEnabled(true);
    } else if (m_scaleWidget) {
        m_scaleWidget->hide();
    }
}

// m_connectedDevice follows the hub only when slot_deviceChanged runs, so for a while the two can
// name different devices. A screen of either one passes.
bool FenwaldWidget::belongsToPage(const std::shared_ptr<Model::ScreenBase>& screen) const
{
    const auto device = m_connectedDevice.lock();
    const auto parent = screen->getParent();
    // A screen of another device is never shown; one without a parent counts as the
    // active device's (it is being built).
    return !parent || parent == Model::object_brige::instance()->activeDevice() || parent == device;
}

// The lambdas capture a weak pointer on purpose: a shared one would be stored in the screen's own
// connection and keep the screen alive as long as that connection exists. They test isLevave() as
// well, since the connections can outlast the time the page is entered.
void FenwaldWidget::connectScreen(const std::shared_ptr<Model::ScreenBase>& screen, bool gridConnection)
{
    std::weak_ptr<Model::ScreenBase> weak = screen;
    // Creates the list on first use. A second call for the same screen would append a second set
    // of connections, and each signal would then be handled twice, so the call belongs once to
    // each time a screen joins the page.
    QList<QMetaObject::Connection>& list = m_screenConnections[screen.get()];
    list.append(connect(screen.get(), &Model::ScreenBase::signal_OutputAdded, this, [this, weak](Model::weak_ROutput o) {
        if (auto s = weak.lock(); s && !isLevave())
            slot_outputAdded(s, o);
    }));
    list.append(connect(screen.get(), &Model::ScreenBase::signal_OutputRemoved, this, [this, weak](Model::weak_ROutput o) {
        if (auto s = weak.lock(); s && !isLevave())
            slot_outputRemoved(s, o);
    }));
    list.append(connect(screen.get(), &Model::ScreenBase::singal_screenNameChanged, this, [this, weak] {
        auto s = weak.lock();
        if (!s || isLevave())
            return;
        if (Fenwald::ScreenLayoutWidget* item = findScreenLayoutWidget(s))
            item->setCaption(s->getName());
    }));
    // A screen follows either its grid or its mosaic rectangle, not both. slot_screenAdded chooses
    // the grid unless placement is free.
    if (gridConnection) {
        list.append(connect(screen.get(), &Model::ScreenBase::signal_gridChanged, this, [this, weak] {
            auto s = std::dynamic_pointer_cast<Model::Screen>(weak.lock());
            if (s && !isLevave())
                slot_gridChanged(s);
        }));
    } else {
        list.append(connect(screen.get(), &Model::ScreenBase::signal_screenMosaicRectChanged, this,
                            &FenwaldWidget::slot_mosaicRectChanged));
    }
}

// Adds the list entry, the canvas item with its tiles and the floating widgets, and connects the
// screen last. What placeScreen changes on the way therefore does not come back through the
// connections of connectScreen.
void FenwaldWidget::slot_screenAdded(std::shared_ptr<Model::Screen> screen)
{
    qDebug() << "enter add screen slot";
    if (isLevave()) {
        qDebug() << "not in this mode";
        return;
    }
    if (!screen) {
        qDebug() << "screen is nullptr";
        return;
    }
    if (!belongsToPage(screen))
        return;
    qDebug() << "add screen slot";
    const auto device = Model::object_brige::instance()->activeDevice();
    // A rebuild shows screens the device already holds, so their order in the model is left alone.
    if (device && !m_initialising)
        Tarvik::DeviceControler(device).reorderScreens();
    addScreenListItem(screen);
    placeScreen(screen);
    addNoScreenTip();
    if (!m_scaleWidget)
        addScaleWidget();
    showFloatingWidgets();
    connectScreen(screen, !freePlacement());
}

// Takes the same steps as slot_screenAdded but does not reorder the screens. It passes false to
// connectScreen, so an AUX screen follows its mosaic rectangle whatever the placement mode is.
void FenwaldWidget::slot_auxScreenAdded(std::shared_ptr<Model::AuxScreen> screen)
{
    if (isLevave()) {
        qDebug() << "not in current Mode,isLeave is:" << int(isLevave());
        return;
    }
    if (!screen || !belongsToPage(screen))
        return;
    addScreenListItem(screen);
    placeScreen(screen);
    addNoScreenTip();
    if (!m_scaleWidget)
        addScaleWidget();
    showFloatingWidgets();
    connectScreen(screen, false);
}

void FenwaldWidget::placeScreen(const std::shared_ptr<Model::ScreenBase>& screen)
{
    // A screen being created is not drawn yet, so this sends no rectangle before the
    // device holds it; the new-screen dialog has it placed once it does.
    if (screen->rect().isNull())
        initScreenRect(screen);
    addScreenGraphicsItem(screen);
    // The screen's output signals are not connected yet, so the outputs it already has are handed
    // to the slot directly.
    for (const auto& output : screen->getOutputs())
        slot_outputAdded(screen, output);
    // A screen the device already holds without a rectangle (the page is being rebuilt)
    // is placed once its item and tiles exist, so that the rectangle takes their size.
    // Only the first rebuild that shows it asks: a place the device refused is not asked
    // again at the next one.
    if (m_initialising && screen->rect().isNull() && m_placedOnEntry.insert(screen).second)
        initScreenRect(screen);
}

// Works out a size and a position, offers them to the model through the controller for the
// screen's class, and then lets the item follow what the model took. m_screenItemSize is changed
// along the way.
void FenwaldWidget::initScreenRect(std::weak_ptr<Model::ScreenBase> weak)
{
    const auto screen = weak.lock();
    if (!screen || !m_pScreenControl)
        return;
    Fenwald::ScreenLayoutWidget* item = findScreenLayoutWidget(screen);
    if (!item)
        return;
    const auto device = Model::object_brige::instance()->activeDevice();
    m_screenItemSize = kDefaultItemSize;
    QSizeF size = m_screenItemSize;
    const bool aux = screen->getScreenType() == Model::ScreenBase::AuxScreenType;
    // Freely placed screens and AUX screens take their size from the item's own tiles; without
    // outputs the default size stands. Screens in the grid layout copy the size of another item
    // instead.
    if (freePlacement() || aux) {
        if (!screen->getOutputs().isEmpty()) {
            size = item->tangentRectangleRect().size();
            m_screenItemSize = size;
        }
    } else {
        const auto items = m_pScreenControl->getItems();
        // The new screen's own item does not count: it takes the size of the others. An
        // item without a size (its place was refused and it fell back to the device's empty
        // one) gives none, so the default stands.
        for (Fenwald::ScreenLayoutWidget* other : items) {
            // Only the first other item decides. With the items new, A and B, the size of A is
            // used if it is not empty, and B is not looked at in either case, because the break
            // follows the test.
            if (other != item) {
                if (!other->getItemSize().isEmpty())
                    m_screenItemSize = other->getItemSize();
                break;
            }
        }
        size = m_screenItemSize;
    }
    // Each normal screen of the device shifts the start by 32 in both directions, so that new
    // screens do not cover each other exactly: with three screens the top left corner is (96, 96).
    // AUX screens are not counted, and without a device the corner is (0, 0).
    const int n = device ? int(device->getScreens().size()) : 0;
    const QRect rect(QPoint(32 * n, 32 * n), size.toSize());
    if (auto regular = std::dynamic_pointer_cast<Model::Screen>(screen))
        Tarvik::ScreenControl(regular).updateModelData({{Model::Screen::CanvasRect, rect}}, true);
    else if (auto auxScreen = std::dynamic_pointer_cast<Model::AuxScreen>(screen))
        Tarvik::AuxScreenControl(auxScreen).updateModelData({{Model::AuxScreen::Rect, rect}}, true);
    // The item follows the rectangle the model now holds.
    item->setPos(screen->rect().topLeft());
    // Only a normal screen in the grid layout is resized to the model's rectangle here; other
    // items are just moved.
    if (screen->getScreenType() == Model::ScreenBase::NormalScreen && !freePlacement())
        item->resizeByItem(QSizeF(screen->rect().size()), true);
}

// Undoes the work of both add slots, for normal and AUX screens alike. The shared pointer passed
// in keeps the screen alive to the end, so its key, connections and outputs can still be read
// after the device has let it go.
void FenwaldWidget::slot_screenRemoved(std::shared_ptr<Model::ScreenBase> screen)
{
    if (isLevave())
        return;
    qDebug() << "enter slot_screenRemoved";
    if (!screen || !m_pScreenControl)
        return;
    qDebug() << "remove screen keyNo:" << screen->getKeyNo();
    if (FlickrScreenItem* entry = findListItem(screen)) {
        m_screenList->removeItem(entry);
        qDebug() << Q_FUNC_INFO << " ui screenList delete screenItem succeed";
    }
    if (Fenwald::ScreenLayoutWidget* item = findScreenLayoutWidget(screen)) {
        // QGraphicsScene::removeItem hands the ownership of the item back to the caller, so it has
        // to be deleted here.
        m_pScreenControl->scene()->removeItem(item);
        delete item;
    }
    if (const auto device = Model::object_brige::instance()->activeDevice())
        Tarvik::DeviceControler(device).reorderScreens();
    // value() gives an empty list for a screen that was never connected, so the loop then does
    // nothing. Disconnecting by handle leaves connections made elsewhere in place.
    for (const auto& c : m_screenConnections.value(screen.get()))
        disconnect(c);
    m_screenConnections.remove(screen.get());
    // The index signal of an output is not among the handles in m_screenConnections, so it is cut
    // separately for each output the screen still has.
    for (const auto& output : screen->getOutputs())
        if (output)
            disconnect(output.get(), &Model::Output::signal_indexChanged, this, nullptr);
    repaintCanvas();
    addNoScreenTip();
    const auto device = Model::object_brige::instance()->activeDevice();
    // The device decides, not the list: the tip stays hidden as long as the device has screens,
    // and the scale controls go when it has none.
    if (hasScreens(device))
        m_noScreenTip->hide();
    else if (m_scaleWidget)
        m_scaleWidget->hide();
}

// Shows the hub's active screen as selected on the canvas and in the list, hands its outputs to
// the tiles again, and sets the two buttons by whether the device has screens. It reads the hub
// but does not write a selection back to it.
void FenwaldWidget::slot_screenChanged()
{
    qDebug() << Q_FUNC_INFO;
    const auto device = Model::object_brige::instance()->activeDevice();
    if (isLevave() || !device)
        return;
    if (const auto active = Model::object_brige::instance()->getActiveScreen()) {
        Fenwald::ScreenLayoutWidget* activeItem = findScreenLayoutWidget(active);
        if (!m_pScreenControl)
            return;
        qDebug() << "m_pScreenControl item size = " << m_pScreenControl->getItems().size();
        for (Fenwald::ScreenLayoutWidget* item : m_pScreenControl->getItems()) {
            // Without this cut, setSelected could run slot_screenSelected, which writes the active
            // screen to the hub and so could start this slot again. The connection is restored for
            // each item right after the change.
            disconnect(item, &Fenwald::ScreenLayoutWidget::selected, this, &FenwaldWidget::slot_screenSelected);
            item->setSelected(item == activeItem);
            connect(item, &Fenwald::ScreenLayoutWidget::selected, this, &FenwaldWidget::slot_screenSelected);
        }
        if (FlickrScreenItem* entry = findListItem(active)) {
            // The same guard for the list: setChecked would otherwise reach
            // slot_flickrItemToggled, which clears the output selection and selects the screen
            // anew.
            disconnect(m_screenList, &Korvo::Widgets::NaviSliderFrame::itemToggled, this,
                       &FenwaldWidget::slot_flickrItemToggled);
            entry->setChecked(true);
            connect(m_screenList, &Korvo::Widgets::NaviSliderFrame::itemToggled, this,
                    &FenwaldWidget::slot_flickrItemToggled);
        }
        // These outputs may already have tiles, so slot_outputAdded has to cope with an output it
        // has seen before.
        for (const auto& output : active->getOutputs())
            slot_outputAdded(active, output);
    }
    m_buttonDetails->setEnabled(false);
    m_buttonClear->setEnabled(false);
    if (hasScreens(device)) {
        m_buttonDetails->setEnabled(true);
        m_buttonClear->setEnabled(true);
    }
}

// The common end of a selection on the canvas and in the list. It makes the screen active and
// replaces the selected screens of its kind with this one. Both callers clear the output list
// beforehand, so the first output appended at the end is not added to an older choice.
void FenwaldWidget::selectScreen(const std::shared_ptr<Model::ScreenBase>& screen)
{
    auto* hub = Model::object_brige::instance();
    if (screen->getScreenType() == Model::ScreenBase::NormalScreen) {
        auto regular = std::dynamic_pointer_cast<Model::Screen>(screen);
        if (!regular)
            return;
        hub->setActivedScreen(regular);
        hub->clearScreenList(false);
        hub->appendSelectedScreen(regular);
        // Only a normal screen is raised in the model's order; the AUX branch has no such step.
        if (const auto device = hub->activeDevice())
            Tarvik::DeviceControler(device).topScreenZorder(regular);
    } else if (screen->getScreenType() == Model::ScreenBase::AuxScreenType) {
        auto aux = std::dynamic_pointer_cast<Model::AuxScreen>(screen);
        if (!aux)
            return;
        hub->setActivedAuxScreen(aux);
        hub->clearAuxScreenList(false);
        hub->appendSelectedAuxScreen(aux);
    } else {
        return;
    }
    // first() needs a list that is not empty, so a screen without outputs adds nothing.
    if (!screen->getOutputs().isEmpty())
        hub->appendSelectedOutput(screen->getOutputs().first());
}

// Acts only when an item becomes selected. Losing the selection changes nothing in the hub,
// because the item selected next brings its own call.
void FenwaldWidget::slot_screenSelected(Fenwald::ScreenLayoutWidget* item, bool selected)
{
    qDebug() << "screen selected";
    const auto screen = layoutScreen(item);
    if (!item || !screen || !selected)
        return;
    Model::object_brige::instance()->clearOutputList(false);
    const auto type = screen->getScreenType();
    // selectScreen returns nothing, so a mismatch of type and class is caught here first;
    // otherwise the item would be raised although no screen had been selected.
    if ((type == Model::ScreenBase::NormalScreen && !std::dynamic_pointer_cast<Model::Screen>(screen))
        || (type == Model::ScreenBase::AuxScreenType && !std::dynamic_pointer_cast<Model::AuxScreen>(screen))
        || (type != Model::ScreenBase::NormalScreen && type != Model::ScreenBase::AuxScreenType))
        return;
    selectScreen(screen);
    topWidget(item);
}

// Puts the item one above the highest z value found, its own included. With the item at 2 and
// others at 5 and 3 it gets 6. An item already on top rises by one as well, so the values keep
// growing with each selection.
void FenwaldWidget::topWidget(Fenwald::ScreenLayoutWidget* item)
{
    qDebug() << "top widget";
    if (!item || !m_pScreenControl)
        return;
    int top = int(item->zValue());
    for (Fenwald::ScreenLayoutWidget* other : m_pScreenControl->getItems()) {
        qDebug() << "item zvalue:" << other->zValue();
        // Dropping the fraction does no harm because of the one added below: 5.5 counts as 5, and
        // the result 6 still lies above it.
        top = std::max(top, int(other->zValue()));
    }
    item->setZValue(top + 1);
}

void FenwaldWidget::slot_flickrItemToggled(QAbstractButton* pButton, bool checked)
{
    auto* hub = Model::object_brige::instance();
    // A null button stands for no entry at all and clears the selected screens; the active screen
    // is not touched here.
    if (!pButton) {
        hub->clearScreenList(true);
        return;
    }
    auto* entry = qobject_cast<FlickrScreenItem*>(pButton);
    const auto screen = entry ? entry->getScreen().lock() : nullptr;
    if (!screen)
        return;
    hub->clearOutputList(false);
    // An entry that is switched off only clears the output selection; choosing a screen is left to
    // the entry that is switched on.
    if (!checked)
        return;
    selectScreen(screen);
}

// Brings the item to the model's grid, position and size, in that order. The check against the
// scene comes last because it needs the final geometry.
void FenwaldWidget::slot_gridChanged(std::weak_ptr<Model::Screen> weak)
{
    qDebug() << "screen grid changed";
    const auto screen = weak.lock();
    Fenwald::ScreenLayoutWidget* item = findScreenLayoutWidget(screen);
    if (!screen || !item)
        return;
    item->setGrid(screen->getGrid().first, screen->getGrid().second);
    item->setPos(screen->rect().topLeft());
    item->resizeByItem(QSizeF(screen->rect().size()), true);
    // Keeps this screen's size as the page's current item size.
    m_screenItemSize = QSizeF(screen->rect().size());
    if (isOutsideScene(item))
        fixScreenSize(item);
}

// Derives the canvas rectangle from the mosaic rectangle: the position stays, the size is replaced
// and written to the model, and the tiles are laid out again. A screen without a canvas item is
// left out, so nothing is written for it.
void FenwaldWidget::slot_mosaicRectChanged()
{
    qDebug() << "screen mosaic rect changed";
    if (m_writingMosaic)
        return;
    // The screen that changed is the one to redraw.
    std::shared_ptr<Model::ScreenBase> screen;
    // sender() is set only while the slot runs for a signal; when it names no screen, as in a
    // direct call, the active screen is used.
    if (auto* sender = qobject_cast<Model::ScreenBase*>(QObject::sender()))
        screen = sender->shared_from_this();
    else
        screen = Model::object_brige::instance()->getActiveScreen();
    if (!screen || !findScreenLayoutWidget(screen))
        return;
    QRect rect = screen->rect();
    const QRect mosaic = screen->getScreenMosaicRect();
    // The canvas shows a tenth of the mosaic size, with fractions cut off: 1920 x 1080 gives 192 x
    // 108, and 1366 x 768 gives 136 x 76.
    rect.setSize(QSize(int(mosaic.width() / 10.0), int(mosaic.height() / 10.0)));
    if (auto regular = std::dynamic_pointer_cast<Model::Screen>(screen)) {
        Tarvik::ScreenControl(regular).updateModelData({{Model::Screen::CanvasRect, rect}}, true);
    } else if (auto aux = std::dynamic_pointer_cast<Model::AuxScreen>(screen)) {
        // The flag has to be lowered right after the write, otherwise every later mosaic change
        // would be ignored.
        m_writingMosaic = true;
        Tarvik::AuxScreenControl(aux).updateModelData({{Model::AuxScreen::Rect, rect}}, true);
        m_writingMosaic = false;
    } else {
        return;
    }
    // Runs after the write, so that the tiles are laid out with the rectangle the model holds by
    // then.
    layoutTiles(screen);
}

} // namespace Internal
} // namespace Destination
