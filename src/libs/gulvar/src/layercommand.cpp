/*
 * Lets console keys add, select, remove, reorder, enlarge and clear layers of the active screen.
 * keyPressed finds a handler in a static table, and some keys act on the release instead. Each
 * layer stores its own binding of page and key; the slots give unbound PVW layers a free key, set
 * lamp colours and repaint the keypad when the active screen, the selection or the layers change.
 * Timers are held as ids with -1 for none, so code that cancels or fires one has to reset or
 * replace the id.
 */
#include <gulvar/layercommand.h>

#include "commandsupport.h"

#include <gulvar/commandmanager.h>
#include <gulvar/led.h>
#include <gulvar/qzobject.h>

#include <model/objectbrige.h>

#include <tarvik/auxscreencontrol.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/inputcontrol.h>
#include <tarvik/layercontrol.h>
#include <tarvik/resourcechecks.h>
#include <tarvik/screencontrol.h>

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <cmath>

namespace Gulvar {

namespace {

using Internal::hub;
using Internal::manager;
using Internal::tr_;

using KeyPage = QPair<unsigned int, unsigned int>;
using Model::Layer;
using Model::Screen;




void statusBar(int type, const QString& text)
{
    emit hub()->signal_showStatusBarMsg(type, text, 3000);
}

// Colours, bindings and window changes of existing layers share this path. A null layer gives
// false without any call to the device control.
bool updateLayer(const std::shared_ptr<Layer>& layer, const Tarvik::LayerParameters& map)
{
    return layer && Internal::updateChanged(*layer, map, [&layer](const Tarvik::LayerParameters& changed) {
               return Tarvik::LayerControl(layer).updateLayerData(changed, true);
           });
}

// Darkens a layer's keys and releases each of its bindings, one update per binding.
void unbindLayer(const std::shared_ptr<Layer>& layer)
{
    for (const KeyPage& binding : layer->getECKeyPageList())
        updateLayer(layer, {{Layer::LedColor, any(Model::Led_White)}, {Layer::KeyPageRemove, any(binding)}});
}

} // namespace

// The order matters: findUnbindedKey tries the keys as listed, so the first layer without a
// binding gets key 24 on page 0 and the second key 23.
const std::array<unsigned, 16> LayerCommand::Keys = {24, 23, 22, 21, 20, 19, 18, 17, 56, 55, 54, 53, 52, 51, 50, 49};

// Built once at start-up from Keys, so Keys has to stay defined above it. A key without an entry
// here is logged as undefined and ignored.
const std::map<unsigned, LayerCommand::Handler> LayerCommand::Procs = [] {
    std::map<unsigned, Handler> procs;
    for (unsigned key : Keys)
        procs[key] = &LayerCommand::layerKeyPressed;
    procs[96] = &LayerCommand::removeSelectedLayer;
    procs[93] = &LayerCommand::buttonClearAll;
    procs[90] = &LayerCommand::topSelectedLayerZOrder;
    procs[89] = &LayerCommand::bottomSelectedLayerZOrder;
    procs[95] = &LayerCommand::fullScreenSelectedLayer;
    procs[138] = &LayerCommand::mixPressed;
    procs[110] = &LayerCommand::timePressed;
    procs[91] = &LayerCommand::freezePVW;
    procs[117] = &LayerCommand::freezePGM;
    procs[100] = &LayerCommand::cutToPGM;
    procs[99] = &LayerCommand::takeToPGM;
    procs[120] = &LayerCommand::matchPGM;
    procs[92] = &LayerCommand::layerTemplateChanged;
    procs[94] = &LayerCommand::runFTBFunction;
    return procs;
}();

int LayerCommand::s_timeRepeatInterval = 350;

LayerCommand::LayerCommand()
{
    auto* mgr = manager();
    // In this constructor each change of a text or lamp is followed by updateConsoleLed for the
    // same key. Keep the two together and in this order, or the console is told before the change
    // is made.
    LED::setOLEDText(92, tr_(QT_TRANSLATE_NOOP("Model", "SL")));
    mgr->updateConsoleLed(92);
    LED::setOLEDText(95, tr_(QT_TRANSLATE_NOOP("Model", "Full screen")));
    mgr->updateConsoleLed(95);
    LED::setOLEDText(138, tr_(QT_TRANSLATE_NOOP("Model", "Fade")));
    mgr->updateConsoleLed(138);
    LED::setLedGreen(138, false, false);
    mgr->updateConsoleLed(138);
}

LayerCommand::~LayerCommand() = default;

QString LayerCommand::entry()
{
    return QStringLiteral("LayerCommand");
}

// Keys whose lamp turns green on the press and goes dark on the release. Key 138 is listed, but
// keyReleased leaves its lamp on. Keys 94 and 117 have handlers but are not listed, so the common
// lamp code skips them.
bool LayerCommand::isFunKey(unsigned key)
{
    switch (key) {
    case 89: case 90: case 91: case 92: case 93: case 95: case 96: case 99: case 100: case 110: case 120: case 138:
        return true;
    default:
        return false;
    }
}

// True for the layer keys and a few editing keys. Keys such as 91, 99 and 100 have handlers as
// well but give false here.
bool LayerCommand::isSwitchToProgramming(unsigned key)
{
    if (std::find(Keys.begin(), Keys.end(), key) != Keys.end())
        return true;
    switch (key) {
    case 89: case 90: case 93: case 95: case 96: case 120: case 138:
        return true;
    default:
        return false;
    }
}

double LayerCommand::effectSpeed() const
{
    // The value is copied under the lock, so the caller gets a consistent number that may already
    // be out of date when it is used.
    std::lock_guard<std::mutex> guard(m_effectSpeedMutex);
    return m_effectSpeed;
}

bool LayerCommand::keyPressed(unsigned key, unsigned page)
{
    qDebug() << "LayerCommand::keyPressed" << key;
    // The guards stand before the lamp code, so a press that is refused here does not light its
    // key.
    if (!hub()->activeDevice())
        return false;
    if (Internal::keysBlocked())
        return false;
    auto it = Procs.find(key);
    if (it == Procs.end()) {
        qDebug() << "undefined key [" << key << "].";
        return false;
    }
    if (isFunKey(key)) {
        bool light = hub()->activeScreen() != nullptr;
        // Keys 99 and 100 can also work on selected screens or auxiliary screens, so they light up
        // even without an active screen; the other function keys need one.
        if (!light && (key == 99 || key == 100))
            light = !hub()->selectedAuxScreen().empty() || !hub()->selectedScreen().empty();
        if (light) {
            LED::setLedGreen(key, false, false);
            manager()->updateConsoleLed(key);
        }
    }
    // On the virtual console these two keys run on the release. Without this return their handler
    // would run twice for one click.
    if (manager()->getVirtualConsoleMode() && (key == 99 || key == 93))
        return false;
    return (this->*(it->second))(key, page);
}

bool LayerCommand::keyReleased(unsigned key, unsigned page)
{
    qDebug() << "LayerCommand::keyReleased" << key;
    const bool virtualConsole = manager()->getVirtualConsoleMode();
    if (key == 93 && !virtualConsole) {
        qDebug() << "Clear all layers released.";
        // On a physical console key 93 has to be held: a release before the 3000 ms timer fires
        // cancels the clear. Once the timer has fired the id is -1 and there is nothing left to
        // cancel.
        if (m_clearTimerId >= 0) {
            manager()->cancelTimer(unsigned(m_clearTimerId));
            m_clearTimerId = -1;
        }
    }
    if (key == 110) {
        // Only the effect-time key's own release ends its repeat. A press that the
        // guards refused (a modal window open) read no time: its release sends nothing.
        const bool pressed = !m_timeKeyReleased;
        // Set only after pressed was read above; the other way round every release would look like
        // one without a press.
        m_timeKeyReleased = true;
        if (m_keyTimerId >= 0) {
            manager()->cancelTimer(unsigned(m_keyTimerId));
            m_keyTimerId = -1;
        }
        if (!hub()->activeScreen())
            return false;
        if (pressed)
            commitEffectTime();
    }
    if (isFunKey(key) && key != 138) {
        LED::turnOffLed(key, false);
        manager()->updateConsoleLed(key);
    }
    auto it = Procs.find(key);
    if (it == Procs.end()) {
        qDebug() << "undefined key [" << key << "].";
    } else if (virtualConsole && (key == 99 || key == 93)) {
        return (this->*(it->second))(key, page);
    }
    return false;
}

void LayerCommand::createConnections()
{
    auto* h = hub();
    // Qt calls the receivers of a signal in the order they were connected, so this repaint runs
    // before slot_deviceChanged, which is connected to the same signal below.
    connect(h, &Model::object_brige::signal_deviceChanged, this, [this] {
        if (hub()->activeDevice())
            manager()->updateKeyPad(this, true);
    });
    connect(h, &Model::object_brige::signal_setActiveScreen, this, &LayerCommand::slot_activeScreenChange);
    connect(h, &Model::object_brige::signal_selectedLayersChanged, this, &LayerCommand::slot_layerSelected);
    connect(h, &Model::object_brige::signal_deviceChanged, this, &LayerCommand::slot_deviceChanged);
    connect(h, &Model::object_brige::signal_selectedScreensChanged, this, &LayerCommand::slot_selectedScreensChanged);
    connect(h, &Model::object_brige::signal_notifyUpdateLayer, this, &LayerCommand::slot_notifyUpdateLayer);
    connect(QzObject::instance(), &QzObject::signal_softwareFtbEnableChanged, this,
            &LayerCommand::slot_ftbStateChanged);
    connect(QzObject::instance(), &QzObject::signal_softwarefreezePGMEnableChanged, this,
            &LayerCommand::slot_freezePgmStateChanged);
}

void LayerCommand::pageUp()
{
    manager()->updateKeyPad(this, true);
}

void LayerCommand::pageDown()
{
    if (hub()->activeDevice())
        manager()->updateKeyPad(this, true);
}

QList<unsigned> LayerCommand::keyPadLists()
{
    return Internal::keyList(Keys);
}

QList<Model::ECCommandItem> LayerCommand::updateList()
{
    const auto screen = hub()->activeScreen();
    if (!hub()->activeDevice() || !screen)
        return {};
    return Internal::labelledItems(screen->getPVWLayers());
}

void LayerCommand::retranslateUi()
{
    LED::setOLEDText(95, tr_(QT_TRANSLATE_NOOP("Model", "Full screen")));
    manager()->updateConsoleLed(95);
    LED::setOLEDText(138, tr_(QT_TRANSLATE_NOOP("Model", "Fade")));
    manager()->updateConsoleLed(138);
}

// ---- Layer keys ---------------------------------------------------------------------

std::shared_ptr<Layer> LayerCommand::findLayer(unsigned page, unsigned key,
                                               const std::shared_ptr<Screen>& screen) const
{
    if (!screen)
        return nullptr;
    for (const auto& layer : screen->getPVWLayers()) {
        // Only PVW layers of the given screen are compared, so layers on other screens may use the
        // same page and key without a clash.
        if (layer->isBindKeyPad(KeyPage(page, key)))
            return layer;
    }
    return nullptr;
}

QPair<unsigned, unsigned> LayerCommand::findUnbindedKey(const std::shared_ptr<Screen>& screen) const
{
    if (!hub()->activeDevice())
        return {unsigned(-1), unsigned(-1)};
    // All 16 keys of one page are tried before the next page. A pair of unsigned(-1) says that no
    // key is free or that there is no device.
    for (unsigned page = 0; page < m_maxPage; ++page) {
        for (unsigned key : Keys) {
            if (!findLayer(page, key, screen))
                return {page, key};
        }
    }
    return {unsigned(-1), unsigned(-1)};
}

void LayerCommand::watchLayerName(const std::shared_ptr<Layer>& layer)
{
    // Connections to lambdas cannot be made unique, so the earlier one is dropped first; otherwise
    // each call would add another handler for the same layer.
    disconnect(layer.get(), &Layer::signal_layerNameChanged, this, nullptr);
    // The lambda lives in a connection owned by the layer. A shared pointer captured there would
    // keep the layer alive for good, so it gets a weak one.
    std::weak_ptr<Layer> weak = layer;
    connect(layer.get(), &Layer::signal_layerNameChanged, this, [this, weak] { slot_layerModelChanged(weak); });
}

// A taken key selects its layer, and a free key first adds a layer and binds it to exactly that
// key. The result is false on every path, after success too, so it tells the caller nothing about
// the outcome.
bool LayerCommand::layerKeyPressed(unsigned key, unsigned page)
{
    const auto screen = hub()->activeScreen();
    if (!screen) {
        qDebug() << "layer key [" << key << "] pressed but no active screen.";
        return false;
    }
    if (screen->isFrozen()) {
        qDebug() << "screen is frozen,add layer failed.";
        return false;
    }
    if (!Tarvik::ScreenControl(screen).checkScreenComplete()) {
        qWarning() << "layer key [" << key << "] pressed but screen is not Complete.";
        return false;
    }
    auto layer = findLayer(page, key, screen);
    if (!layer) {
        layer = addLayer();
        if (!layer)
            return false;
        // addLayer returns a layer that got no key from slot_layerAdded, so the pressed key can be
        // bound here and not the first free one.
        updateLayer(layer, {{Layer::KeyPageAdd, any(KeyPage(page, key))}});
    }
    disconnect(layer.get(), &Layer::signal_ModelChanged, this, nullptr);
    std::weak_ptr<Layer> weak = layer;
    connect(layer.get(), &Layer::signal_ModelChanged, this, [this, weak] { slot_layerModelChanged(weak); });
    emit hub()->signal_addLayerFocusOut();
    // The old selection is emptied first, so a layer key always ends with this one layer selected.
    hub()->clearLayerList();
    hub()->appendSelectedLayer(layer, screen);
    for (const auto& selected : hub()->selectedLayer(screen))
        selected->setLayerSelect(1);
    return false;
}

// Creates nothing until the screen state, the layer limit, an input source and a free position
// have all been settled. From createLayer on, a failed step takes the new layer off again, so null
// means that no layer was kept.
std::shared_ptr<Layer> LayerCommand::addLayer()
{
    qDebug() << "add layer";
    const auto screen = hub()->activeScreen();
    if (!screen) {
        qWarning() << "can not add layer, current Screen is nullptr.";
        return nullptr;
    }
    if (screen->getOutputs().isEmpty()) {
        qWarning() << "can not add layer, current Screen output count is 0.";
        return nullptr;
    }
    // ResourceOut is let through besides Idle, so the user can try again right after a shortage
    // without waiting for the timer to reset the state.
    if (screen->getState() != Screen::Idle && screen->getState() != Screen::ResourceOut) {
        qWarning() << "can not add layer, Screen state is" << screen->getStateString();
        statusBar(1, tr_(QT_TRANSLATE_NOOP("Model", "The current operation cannot be completed during the screen taking.")));
        return nullptr;
    }
    const auto device = screen->getParent();
    if (device && Tarvik::DeviceControler(device).isLayerLimited(Layer::PVWScene)) {
        qWarning() << "can not add layer, layer number is bigger than the max.";
        statusBar(2, tr_(QT_TRANSLATE_NOOP("Model", "The number of layers exceeds the limit.")));
        return nullptr;
    }
    const Model::weak_RInput input = getMachingInput();
    const auto source = input.lock();
    if (!source) {
        qWarning() << "can not add layer, Unable to find matching input source!";
        statusBar(2, tr_(QT_TRANSLATE_NOOP("Model", "No matching input source found.")));
        return nullptr;
    }
    QSize size = source->getActualFrameRate();
    // The new window takes half the source size in each direction: a 1920 x 1080 source starts as
    // 960 x 540.
    size = QSize(size.width() / 2, size.height() / 2);
    const QPoint position = getNextPostition(size);
    if (position == QPoint(-1, -1)) {
        // Marks the screen as short of resources for about two seconds; the timer then calls
        // cancelScreenResourceOutState. An older timer is cancelled first because it could end the
        // new period early.
        if (screen->getState() == Screen::Idle) {
            screen->setState(Screen::ResourceOut);
            if (m_resourceOutTimerId >= 0)
                manager()->cancelTimer(unsigned(m_resourceOutTimerId));
            m_resourceOutTimerId = int(manager()->timer([this] { cancelScreenResourceOutState(); }, 2002));
        }
        return nullptr;
    }
    Tarvik::ScreenControl control(screen);
    // Counted before the layer is created, so that the new one is not included. With three PVW
    // layers the new layer gets ZOrder 3.
    const int before = int(screen->getPVWLayers().size());
    const auto layer = control.createLayer({{Screen::NewLayerType, any(Layer::MixLayer)},
                                            {Screen::NewLayerCapacity, any(Model::CapacityMode(m_layerTemplate))}},
                                           false, Layer::PVWScene);
    if (!layer) {
        qDebug() << "unable to add layer to screen, because device return error.";
        return nullptr;
    }
    Tarvik::LayerControl layerControl(layer);
    layerControl.resetLayer();
    if (!layerControl.bindInput(input, {{Layer::ZOrder, any(before)}, {Layer::WindowRect, any(QRect(position, size))}})) {
        // The device holds no source or place for the layer: it does not go on PVW.
        qDebug() << "unable to add layer, because device refused its source and place.";
        control.removeLayer(layer);
        return nullptr;
    }
    // Putting the layer on PVW raises this signal, and slot_layerAdded would bind the layer to the
    // first free key. layerKeyPressed has to bind it to the pressed key, so the slot is off for
    // this one call.
    disconnect(screen.get(), &Screen::signal_PVWBind, this, nullptr);
    const bool onPVW = control.addLayer2PVW(layer, true, true, false, 255);
    // Comes before the failure check below, so that layers put on PVW later are noticed whether or
    // not this one was accepted.
    connect(screen.get(), &Screen::signal_PVWBind, this, &LayerCommand::slot_layerAdded, Qt::DirectConnection);
    if (!onPVW) {
        // A layer the device did not put on PVW is not kept, bound or selected.
        qDebug() << "unable to add layer to PVW.";
        control.removeLayer(layer);
        return nullptr;
    }
    return layer;
}

void LayerCommand::cancelScreenResourceOutState()
{
    // Runs both as the timer's callback and as a direct call, so the id is cleared here for either
    // case.
    if (m_resourceOutTimerId >= 0) {
        manager()->cancelTimer(unsigned(m_resourceOutTimerId));
        m_resourceOutTimerId = -1;
    }
    const auto device = hub()->activeDevice();
    if (!device) {
        qWarning() << "current Device is nullptr.";
        return;
    }
    // Puts back every screen of the active device that is still in ResourceOut, not just the one
    // that started the timer. Screens in other states are not touched.
    for (const auto& screen : device->getScreens()) {
        if (screen->getState() == Screen::ResourceOut)
            screen->setState(Screen::Idle);
    }
}

Model::weak_RInput LayerCommand::getMachingInput()
{
    const auto device = hub()->activeDevice();
    if (!device)
        return {};
    QList<Model::weak_RInput> inputs = device->getInputs();
    // Sorting by key number makes the choice predictable: the lowest number wins whatever order
    // the device lists its inputs in.
    std::stable_sort(inputs.begin(), inputs.end(), [](const Model::weak_RInput& a, const Model::weak_RInput& b) {
        return a->getKeyNo() < b->getKeyNo();
    });
    Model::weak_RInput chosen;
    for (const auto& input : inputs) {
        if (input->isActive() && int(Tarvik::InputControl::getLayerCapacity(input)) == int(m_layerTemplate)) {
            chosen = input;
            break;
        }
    }
    // An inactive input of the right capacity is taken only when no active one fits. Example: with
    // input 1 inactive and input 3 active, both fitting, 3 is chosen; if 3 were inactive too, the
    // choice would be 1.
    if (chosen.isNull()) {
        for (const auto& input : inputs) {
            if (int(Tarvik::InputControl::getLayerCapacity(input)) == int(m_layerTemplate)) {
                chosen = input;
                break;
            }
        }
    }
    if (!chosen.isNull()) {
        LED::setLedGreen(92, false, false);
    } else {
        // Indexed by m_layerTemplate, so the order must stay the same as the names in
        // layerTemplateChanged: 0 for SL, 1 for DL, 2 for 4K.
        static const char* const texts[] = {QT_TRANSLATE_NOOP("Model", "No SL input source, this operation cannot be completed."),
                                            QT_TRANSLATE_NOOP("Model", "No DL input source, this operation cannot be completed."),
                                            QT_TRANSLATE_NOOP("Model", "No 4K input source, this operation cannot be completed.")};
        statusBar(2, tr_(texts[m_layerTemplate]));
        LED::setLedRed(92, false, false);
    }
    // The colour has to be sent before the lamp is turned off and sent again; with a single update
    // at the end, neither green nor red would reach key 92.
    manager()->updateConsoleLed(92);
    LED::turnOffLed(92, false);
    manager()->updateConsoleLed(92);
    return chosen;
}

// Looks for an output with room for a window of this size and returns its top left corner in
// screen coordinates. The pair -1, -1 stands for no place, and addLayer tests for exactly that
// value.
QPoint LayerCommand::getNextPostition(const QSize& size)
{
    const auto screen = hub()->activeScreen();
    if (!screen || screen->getOutputs().isEmpty())
        return {-1, -1};
    const auto pvw = screen->getPVWLayers();
    const int n = int(pvw.size());
    QList<Model::weak_ROutput> outputs = screen->getOutputs();
    std::stable_sort(outputs.begin(), outputs.end(), [](const Model::weak_ROutput& a, const Model::weak_ROutput& b) {
        return a->getOrder() < b->getOrder();
    });
    const int count = outputs.size();
    // The starting output moves on with the number of layers, which spreads them out: with two
    // outputs and three layers the search starts at index 1, then wraps to index 0.
    const int start = n % count;
    for (int step = 0; step < count; ++step) {
        const auto& output = outputs.at((start + step) % count);
        const QRect area = screen->getMosaicRect(output).toRect();
        int c = 0;
        // Counts the layers whose top left corner lies in this output and shifts the new window by
        // 60 pixels for each. With two such layers it starts 120 pixels right of and below the
        // corner, so it does not hide them.
        for (const auto& layer : pvw)
            c += area.contains(layer->getWindowRect().topLeft()) ? 1 : 0;
        const QPoint candidate = area.topLeft() + QPoint(60 * c, 60 * c);
        const QRect rect(candidate, size);
        bool fits = true;
        // The shifted window can reach into neighbouring outputs, so each output it touches must
        // have the resources. One that lacks them rules out this candidate, and the next output is
        // tried.
        for (const auto& other : screen->getOutputs()) {
            if (!screen->getMosaicRect(other).intersects(QRectF(rect)))
                continue;
            if (!::CheckOperationResources(screen, other, QRectF(rect), Layer::MixLayer,
                                                 Model::CapacityMode(m_layerTemplate), {}, false, false,
                                                 Layer::PVWScene)) {
                fits = false;
                break;
            }
        }
        if (fits)
            return candidate;
    }
    qWarning() << "Layer resource out, failed to get next layer position.";
    statusBar(1, tr_(QT_TRANSLATE_NOOP("Model", "Not enough resources.")));
    return {-1, -1};
}

// ---- Upkeep of the bindings ---------------------------------------------------------

void LayerCommand::slot_activeScreenChange()
{
    if (!hub()->activeDevice())
        return;
    // The connections belong to the screen that was active before. Kept, they would let that
    // screen's layer changes act on the keys of the new one.
    for (const auto& connection : m_screenConnections)
        disconnect(connection);
    m_screenConnections.clear();
    const auto screen = hub()->activeScreen();
    if (screen) {
        const auto selected = hub()->selectedLayer(screen);
        for (const auto& layer : screen->getPVWLayers()) {
            // Bound layers keep their key and only change colour. Unbound ones get the next free
            // key, which is searched anew for each layer and so sees the bindings made just
            // before.
            if (layer->isBindKeyPad()) {
                const bool isSelected = std::find(selected.begin(), selected.end(), layer) != selected.end();
                updateLayer(layer, {{Layer::LedColor, any(isSelected ? Model::Led_Green : Model::Led_Yellow)}});
            } else {
                updateLayer(layer, {{Layer::KeyPageAdd, any(findUnbindedKey(screen))},
                                    {Layer::LedColor, any(Model::Led_Yellow)}});
            }
        }
        manager()->updateKeyPad(this, true);
        initScreenParm(screen);
        // Connected after the loop above, which has already bound the layers present; from here on
        // the slot deals with layers that arrive later. The handles are kept for the next change
        // of screen.
        m_screenConnections << connect(screen.get(), &Screen::signal_PVWBind, this, &LayerCommand::slot_layerAdded,
                                       Qt::DirectConnection);
        m_screenConnections << connect(screen.get(), &Screen::signal_PVWRemoved, this,
                                       &LayerCommand::slot_layerRemoved);
        m_screenConnections << connect(screen.get(), &Model::ScreenBase::signal_ModelChanged, this,
                                       &LayerCommand::slot_screenModelChanged);
        m_ftbState = screen->getFtbEnable();
        setFTBLedColor();
    } else {
        clearScreenData();
        m_ftbState = false;
        setFTBLedColor();
        manager()->updateKeyPad(this, true);
    }
}

void LayerCommand::slot_layerAdded(std::weak_ptr<Layer> weak)
{
    qDebug() << "slot_layerAdded start";
    const auto layer = weak.lock();
    if (!layer)
        return;
    // The name watch is set before the common update, so a layer that the update skips still
    // reports its renames.
    watchLayerName(layer);
    slot_layerModelChanged(layer);
}

void LayerCommand::slot_layerModelChanged(std::weak_ptr<Layer> weak)
{
    const auto layer = weak.lock();
    const auto screen = hub()->activeScreen();
    // The lambdas stay connected when the screen changes, so calls may come in for layers of
    // another screen or for layers no longer on PVW. Those must not take a key here.
    if (!layer || !screen || layer->getParent() != screen)
        return;
    const auto pvw = screen->getPVWLayers();
    if (std::find(pvw.begin(), pvw.end(), layer) == pvw.end())
        return;
    if (!layer->isBindKeyPad())
        updateLayer(layer, {{Layer::KeyPageAdd, any(findUnbindedKey(screen))}, {Layer::LedColor, any(Model::Led_Yellow)}});
    // The flag holds back only the repaint; the binding above is made either way.
    if (layer->getUpdateKeyPadEnable())
        manager()->updateKeyPad(this, true);
}

void LayerCommand::slot_layerRemoved(std::shared_ptr<Layer> layer)
{
    if (!layer)
        return;
    // The binding is released even if repaints are held back, which frees the key for the next
    // layer.
    if (layer->isBindKeyPad())
        unbindLayer(layer);
    if (layer->getUpdateKeyPadEnable())
        manager()->updateKeyPad(this, true);
}

void LayerCommand::slot_layerSelected()
{
    const auto screen = hub()->activeScreen();
    if (!hub()->activeDevice() || !screen)
        return;
    // Each layer gets its final colour in one update: a selected layer goes green
    // straight away instead of yellow first.
    const auto selected = hub()->selectedLayer(screen);
    const auto isSelected = [&selected](const std::shared_ptr<Layer>& layer) {
        return std::find(selected.begin(), selected.end(), layer) != selected.end();
    };
    for (const auto& layer : screen->getPVWLayers()) {
        const any colour(isSelected(layer) ? Model::Led_Green : Model::Led_Yellow);
        // A layer without a key gets its binding and its colour in the same update, so the loop
        // below can rely on the binding to find the page.
        if (layer->isBindKeyPad())
            updateLayer(layer, {{Layer::LedColor, colour}});
        else
            updateLayer(layer, {{Layer::KeyPageAdd, any(findUnbindedKey(screen))}, {Layer::LedColor, colour}});
    }
    for (const auto& layer : selected) {
        if (!layer->isBindKeyPad())
            continue;
        // Turns to the page of the selected layer's first binding. With several layers selected,
        // the last one in the list decides which page stays.
        manager()->switchToPage(entry(), layer->getECKeyPageList().first().first);
        updateLayer(layer, {{Layer::LedColor, any(Model::Led_Green)}});
    }
    manager()->updateKeyPad(this, true);
}

void LayerCommand::slot_notifyUpdateLayer(const std::vector<std::shared_ptr<Screen>>& screens, int bits)
{
    qDebug() << "Start updating the layer interface button color" << bits;
    for (const auto& screen : screens) {
        if (!screen)
            continue;
        for (const auto& layer : screen->getPVWLayers()) {
            if (!layer->isBindKeyPad())
                updateLayer(layer, {{Layer::KeyPageAdd, any(findUnbindedKey(screen))},
                                    {Layer::LedColor, any(Model::Led_Yellow)}});
        }
    }
    // Repaints only if bit 0 or bit 2 is set: 1, 4 and 5 lead to a repaint, 2 does not. The
    // bindings above are made whatever the bits say.
    if (!screens.empty() && (bits & 5))
        manager()->updateKeyPad(this, true);
    if (const auto active = hub()->activeScreen()) {
        // Covers all layers of the active screen, not just those on PVW. watchLayerName drops its
        // earlier connection first, so repeated notifications do not pile up.
        for (const auto& layer : active->getLayers())
            watchLayerName(layer);
    }
}

void LayerCommand::slot_screenModelChanged()
{
    initScreenParm(hub()->activeScreen());
}

// ---- Editing keys -------------------------------------------------------------------

bool LayerCommand::getLayerOperationAllowed(const std::vector<std::shared_ptr<Layer>>& layers) const
{
    const auto screen = hub()->activeScreen();
    // An empty selection is refused here, which lets callers take the first layer without a check
    // of their own.
    if (layers.empty() || !screen)
        return false;
    // With PGM editing on, any mix of layers may be changed. With it off, a single PGM layer in
    // the selection blocks the whole group, the PVW layers included.
    if (screen->getPGMEditEnable())
        return true;
    return std::none_of(layers.begin(), layers.end(),
                        [](const std::shared_ptr<Layer>& l) { return l->getSceneType() == Layer::PGMScene; });
}

bool LayerCommand::removeSelectedLayer(unsigned, unsigned)
{
    qDebug() << Q_FUNC_INFO;
    const auto screen = hub()->activeScreen();
    if (!screen) {
        qWarning() << "remove layer failed, because no active screen.";
        return false;
    }
    const auto selected = hub()->selectedLayer(screen);
    if (!getLayerOperationAllowed(selected))
        return false;
    const int state = screen->getState();
    if (state == Screen::Take || state == Screen::TBar || state == Screen::Cut || state == Screen::Match) {
        qWarning() << "can not remove layer, Screen state is" << screen->getStateString();
        statusBar(1, tr_(QT_TRANSLATE_NOOP("Model", "The current operation cannot be completed during the screen taking.")));
        return false;
    }
    // The device takes layers off each scene with a separate call, so the selection is split. A
    // layer of neither scene goes into no list, but is still removed from the model below.
    std::vector<std::shared_ptr<Layer>> pgm;
    std::vector<std::shared_ptr<Layer>> pvw;
    for (const auto& layer : selected) {
        if (layer->getSceneType() == Layer::PGMScene)
            pgm.push_back(layer);
        else if (layer->getSceneType() == Layer::PVWScene)
            pvw.push_back(layer);
    }
    Tarvik::ScreenControl control(screen);
    if (!pvw.empty() && !control.removeLayerFromPVW(pvw, true)) {
        qCritical() << "remove layer from PVW failed";
        return false;
    }
    if (!pgm.empty() && !control.removeLayerFromPGM(pgm, true)) {
        qCritical() << "remove layer from PGM failed";
        return false;
    }
    // The device has taken the layers off; every one of them leaves the model, and the
    // ones that fail are reported instead of leaving the rest behind.
    int failures = 0;
    for (const auto& layer : selected) {
        // The keys are released while the layer is still part of the model; the binding list is
        // read from the layer itself.
        unbindLayer(layer);
        if (!control.removeLayer(layer)) {
            qDebug() << "remove layer from all layers failed" << layer->getName();
            ++failures;
        }
    }
    // Only a scene that lost layers is put in order again.
    if (!pvw.empty())
        control.reorderPVW();
    if (!pgm.empty())
        control.reorderPGM();
    // Walks the local copy of the selection, because the hub's own list changes in the loop. The
    // successor is asked for before the layer leaves the selection, and the new selection is made
    // only after the old entry is gone.
    for (const auto& layer : selected) {
        const auto next = control.getNextSelectedLayer(layer);
        hub()->removeSelectedLayer(layer, screen);
        if (next)
            hub()->appendSelectedLayer(next, screen);
    }
    if (failures) {
        qCritical() << "remove layer:" << failures << "of" << selected.size() << "layers stayed in the model";
        return false;
    }
    return true;
}

bool LayerCommand::buttonClearAll(unsigned, unsigned)
{
    qDebug() << "Clear all layers pressed.";
    if (manager()->getVirtualConsoleMode()) {
        // The virtual console asks first, since a click cannot be held like a key. This runs on
        // the release of key 93.
        if (hub()->signal_framelessmessageboxShowMsg(0, tr_(QT_TRANSLATE_NOOP("Model", "Do you want to remove all the layers from PVW?"))) == 0x4000)
            clearAllLayer();
        return false;
    }
    // An earlier timer is cancelled before its id is overwritten; otherwise it could no longer be
    // stopped by the release.
    if (m_clearTimerId >= 0)
        manager()->cancelTimer(unsigned(m_clearTimerId));
    m_clearTimerId = int(manager()->timer(
        [this] {
            // Cleared before the work starts: the timer has fired, and a release that follows must
            // not cancel an id that is no longer this command's.
            m_clearTimerId = -1;
            clearAllLayer();
        },
        3000));
    return false;
}

void LayerCommand::clearAllLayer()
{
    qDebug() << "Clear all layers timeout.";
    const auto device = hub()->activeDevice();
    const auto screen = hub()->activeScreen();
    if (!device || !screen)
        return;
    if (screen->getState() != Screen::Idle) {
        qWarning() << "can not clear layer, Screen state is" << screen->getStateString();
        return;
    }
    if (device->getDeviceOnlineFlag())
        emit manager()->signalShowWaitingDialog(tr_(QT_TRANSLATE_NOOP("Model", "Please wait...")));
    Tarvik::ScreenControl control(screen);
    // Clears the scene that the screen currently works on. PGM is cleared only with PGM editing
    // on; in other cases nothing is removed and no signal goes out, but the waiting dialog is
    // still closed below.
    if (screen->getOperationTarget() == Model::ScreenBase::TargetPVW) {
        control.clearPVW(true);
        hub()->clearLayerList();
        emit hub()->signal_layerClearAll();
    } else if (screen->getOperationTarget() == Model::ScreenBase::TargetPGM && screen->getPGMEditEnable()) {
        control.clearPGM();
        hub()->clearLayerList();
        emit hub()->signal_layerClearAll();
    }
    emit manager()->signalHideWaitingDialog();
}

bool LayerCommand::topSelectedLayerZOrder(unsigned key, unsigned)
{
    return moveSelectedLayer(key);
}

bool LayerCommand::bottomSelectedLayerZOrder(unsigned key, unsigned)
{
    return moveSelectedLayer(key);
}

// Key 90 moves the one selected layer to the top, key 89 to the bottom.
bool LayerCommand::moveSelectedLayer(unsigned key)
{
    const auto screen = hub()->activeScreen();
    if (!hub()->activeDevice() || !screen)
        return false;
    const auto selected = hub()->selectedLayer(screen);
    // Exactly one layer must be selected, since moving several would leave their order among each
    // other open.
    if (selected.size() != 1 || !getLayerOperationAllowed(selected))
        return false;
    Tarvik::ScreenControl control(screen);
    if (key == 90)
        control.TopZOrder(selected.front());
    else
        control.BottomZOrder(selected.front(), false);
    return true;
}

bool LayerCommand::fullScreenSelectedLayer(unsigned, unsigned)
{
    // Counts the presses within one 200 ms window. The first press starts the timer and later ones
    // only raise the count; fullnSelectedLayer then decides by the number.
    ++fullScreenPressCnt;
    if (m_fullScreenTimerId >= 0)
        return true;
    m_fullScreenTimerId = int(manager()->timer([this] { fullnSelectedLayer(); }, 200));
    return true;
}

bool LayerCommand::fullnSelectedLayer()
{
    if (m_fullScreenTimerId >= 0) {
        manager()->cancelTimer(unsigned(m_fullScreenTimerId));
        m_fullScreenTimerId = -1;
    }
    const int count = fullScreenPressCnt;
    // Reset before any return below, so that presses from an attempt that is given up do not count
    // towards the next one.
    fullScreenPressCnt = 0;
    const auto screen = hub()->activeScreen();
    if (!screen)
        return false;
    const auto selected = hub()->selectedLayer(screen);
    if (!getLayerOperationAllowed(selected))
        return false;
    const auto layer = selected.front();
    Tarvik::ScreenControl control(screen);
    const auto outputs = control.getOutputsUnderLayer(layer);
    if (outputs.isEmpty())
        return false;
    QRect target;
    // Two or more presses fill the whole mosaic from its origin, while one press fills only the
    // outputs that the layer lies on.
    if (count > 1) {
        target = QRect(QPoint(0, 0), control.getScreenMosaicSize().toSize());
    } else if (count == 1) {
        // united() on an empty rectangle gives the other one, so the first output sets the start.
        // Outputs of 1920 x 1080 at 0,0 and 1920,0 add up to 3840 x 1080.
        for (const auto& output : outputs)
            target = target.united(QRect(output->getOrgPoint(), output->getFrameRate()));
    } else {
        qWarning() << "full layer failed, fullScreenPressCnt is" << count;
        return false;
    }
    // Checked before the update, because a larger window can need more than the outputs have left;
    // on refusal the layer keeps its place.
    if (!::CheckOperationResources(screen, QRectF(target), layer, layer->getSceneType())) {
        qWarning() << "Layer resource out, failed to full screen layer.";
        statusBar(1, tr_(QT_TRANSLATE_NOOP("Model", "Not enough resources.")));
        return false;
    }
    // The present rectangle is stored in the same update that replaces it, so the layer still
    // knows its former place after it has been enlarged.
    updateLayer(layer, {{Layer::OriginalWindowRect, any(layer->getWindowRect())},
                        {Layer::FullScreen, any(true)},
                        {Layer::WindowRect, any(target)}});
    return true;
}

bool LayerCommand::layerTemplateChanged(unsigned, unsigned)
{
    if (!hub()->activeScreen())
        return false;
    static const char* const names[] = {QT_TRANSLATE_NOOP("Model", "SL"), QT_TRANSLATE_NOOP("Model", "DL"),
                                        QT_TRANSLATE_NOOP("Model", "4K")};
    // Goes round 0, 1, 2 and back to 0, that is SL, DL, 4K and SL again. The choice affects layers
    // added from now on, through the input search and the resource check; existing layers stay as
    // they are.
    m_layerTemplate = LAYERTEMPLATE((int(m_layerTemplate) + 1) % 3);
    LED::setOLEDText(92, tr_(names[m_layerTemplate]));
    manager()->updateConsoleLed(92);
    return false;
}

bool LayerCommand::freezePVW(unsigned, unsigned)
{
    qDebug() << "freeze PVW is no longer supported.";
    return false;
}

} // namespace Gulvar
