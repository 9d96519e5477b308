/*
 * Puts the device's inputs on 16 console keys with two pages and feeds the selected layers from
 * the input whose key is pressed. When a device becomes active, each of its inputs passes through
 * slot_inputAdded, which gives an unbound one the next free page and key and follows its name and
 * signal changes. A key press looks up the input by that pair, checks the resources for all layers
 * concerned and only then binds them. LED colours are stored as a property of the input, and
 * updateKeyPad is called after changes to refresh the keypad.
 */
#include <gulvar/inputcommand.h>

#include "commandsupport.h"

#include <gulvar/commandmanager.h>

#include <model/connector.h>
#include <model/objectbrige.h>

#include <tarvik/inputcontrol.h>
#include <tarvik/layercontrol.h>
#include <tarvik/resourcechecks.h>

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>

namespace Gulvar {

namespace {

using Internal::hub;
using Internal::manager;
using Internal::tr_;

using KeyPage = QPair<unsigned int, unsigned int>;

void updateInput(Model::Input* input, const Tarvik::InputParameters& map)
{
    Internal::updateChanged(*input, map, [input](const Tarvik::InputParameters& changed) {
        return Tarvik::InputControl(input).updateGernalProperty(changed);
    });
}

} // namespace

// The order counts: free keys are handed out from left to right, so 41 to 48 are used up before 9
// to 16.
const std::array<unsigned, 16> InputCommand::Keys = {41, 42, 43, 44, 45, 46, 47, 48, 9, 10, 11, 12, 13, 14, 15, 16};

QString InputCommand::entry()
{
    return QStringLiteral("InputCommand");
}

QList<unsigned> InputCommand::keyPadLists()
{
    return Internal::keyList(Keys);
}

bool InputCommand::isSwitchToProgramming(unsigned key)
{
    return std::find(Keys.begin(), Keys.end(), key) != Keys.end();
}

// Bindings are stored as page first, key second, the reverse of the parameter order here. If
// several inputs share a pair, the first in the device's list is returned; a null reference means
// that the key is free or no device is active.
Model::weak_RInput InputCommand::findInput(unsigned key, unsigned page) const
{
    const auto device = hub()->activeDevice();
    if (!device)
        return {};
    for (const auto& input : device->getInputs()) {
        if (input && input->isBindKeyPad(KeyPage(page, key)))
            return input;
    }
    return {};
}

// Fills page 0 before page 1: with 41 and 42 taken on page 0 the result is (0, 43), and with all
// of page 0 taken it is (1, 41). On false the pair is left untouched.
bool InputCommand::getNextUnusedInputKeyPadNo(QPair<unsigned, unsigned>& pair) const
{
    // Without this test findInput would return null for every pair, and the first one would be
    // reported as free.
    if (!hub()->activeDevice())
        return false;
    for (unsigned page = 0; page < 2; ++page) {
        for (unsigned key : Keys) {
            if (findInput(key, page).isNull()) {
                pair = KeyPage(page, key);
                return true;
            }
        }
    }
    return false;
}

// Binds the key's input to the selected layers of the active screen. The return value is false on
// every path, also after a successful bind, so it says nothing about the outcome.
bool InputCommand::keyPressed(unsigned key, unsigned page)
{
    const auto screen = hub()->activeScreen();
    if (Internal::keysBlocked() || !screen)
        return false;
    const auto selected = hub()->selectedLayer(screen);
    const Model::weak_RInput input = findInput(key, page);
    if (input.isNull()) {
        qDebug().noquote() << QStringLiteral("unable to find input by page %1, key %2").arg(page).arg(key);
        return false;
    }
    if (selected.empty()) {
        emit hub()->signal_showStatusBarMsg(1, QCoreApplication::translate("Model", "Please select a layer first."),
                                            3000);
        return false;
    }
    const Model::CapacityMode mode = Tarvik::InputControl::getLayerCapacity(input);
    const auto pvw = screen->getPVWLayers();
    // The key acts only if at least one selected layer is a PVW layer that the screen currently
    // lists as such. With only PGM layers selected nothing happens, even if PGM editing is
    // enabled.
    const bool anyOnPVW = std::any_of(selected.begin(), selected.end(), [&](const auto& layer) {
        return layer->getSceneType() == Model::Layer::PVWScene && std::find(pvw.begin(), pvw.end(), layer) != pvw.end();
    });
    if (!anyOnPVW)
        return false;
    // PGM layers change only while the screen allows editing its PGM.
    std::vector<std::shared_ptr<Model::Layer>> layers;
    // A PGM layer is left out without a message while editing is off. The list still cannot end up
    // empty, because the PVW layer found above passes this filter.
    for (const auto& layer : selected) {
        if (layer->getSceneType() != Model::Layer::PGMScene || screen->getPGMEditEnable())
            layers.push_back(layer);
    }
    // All checks come before the first bind, so a shortage leaves every layer as it was. Two
    // layers on a screen with three outputs take six checks, and a failure in the sixth still
    // stops both layers.
    for (const auto& layer : layers) {
        for (const auto& output : screen->getOutputs()) {
            if (!CheckOperationResources(screen, output, QRectF(layer->getWindowRect()), Model::Layer::MixLayer, mode,
                                         layer, false, false, layer->getSceneType())) {
                qWarning() << "Layer resource out, failed to switch layer input source.";
                emit hub()->signal_showStatusBarMsg(1, QCoreApplication::translate("Model", "Not enough resources."),
                                                    3000);
                manager()->updateKeyPad(this, true);
                return false;
            }
        }
    }
    for (const auto& layer : layers) {
        // The bind frees the old source only once the device took the new one; the
        // capacity changes with it, in the same update.
        Tarvik::LayerControl(layer).bindInput(input, {{Model::Layer::Capacity, any(mode)}});
    }
    manager()->updateKeyPad(this, true);
    return false;
}

bool InputCommand::keyReleased(unsigned, unsigned)
{
    return false;
}

void InputCommand::createConnections()
{
    connect(hub(), &Model::object_brige::signal_deviceChanged, this, &InputCommand::slot_deviceChanged);
    // Queued, so the slot runs from the event loop after the code that changed the selection has
    // returned. It reads the selection as it is then, not as it was when the signal was sent.
    connect(hub(), &Model::object_brige::signal_selectedLayersChanged, this, &InputCommand::slot_selectedLayersChanged,
            Qt::QueuedConnection);
    connect(hub(), &Model::object_brige::signal_setActiveScreen, this, &InputCommand::slot_activeScreenChanged);
}

// Works out the input's colour and stores it in the input, but only if the given page is the one
// now shown for this command; otherwise the old colour stays.
void InputCommand::updateInputLed(const Model::weak_RInput& input, unsigned page, unsigned key)
{
    (void)key;
    const auto source = input.lock();
    if (!source || int(page) != manager()->page(entry()))
        return;
    bool feeds = false;
    if (const auto screen = hub()->activeScreen()) {
        // Only selected PVW layers of the active screen count; a PGM layer fed by the same input
        // does not change the colour.
        for (const auto& layer : hub()->selectedLayer(screen)) {
            const auto [type, keyNo] = layer->getLayerSource();
            if (layer->getSceneType() == Model::Layer::PVWScene && type == Model::Layer::InputSource
                && keyNo == source->getKeyNo())
                feeds = true;
        }
    }
    const auto connectors = source->getConnectors();
    // The first connector alone decides whether the input counts as active; an input without
    // connectors is inactive.
    const bool active = !connectors.isEmpty() && connectors.first() && connectors.first()->isActived();
    Model::QzLedColor colour = Model::Led_White;
    // Green is in use with a signal, red in use without one, yellow has a signal but is not in
    // use, and white is neither. An input feeding a selected PVW layer thus turns from green to
    // red when its signal is lost.
    if (feeds)
        colour = active ? Model::Led_Green : Model::Led_Red;
    else if (active)
        colour = Model::Led_Yellow;
    updateInput(source.get(), {{Model::Input::LedColor, any(colour)}});
}

// Serves both inputs added later and those already present when the device becomes active. An
// input that already has a binding keeps it.
void InputCommand::slot_inputAdded(Model::weak_RInput input)
{
    const auto source = input.lock();
    if (!hub()->activeDevice() || !source)
        return;
    QPair<unsigned, unsigned> pair;
    // With all 32 pairs taken the input stays unbound.
    if (!source->isBindKeyPad() && getNextUnusedInputKeyPadNo(pair))
        updateInput(source.get(), {{Model::Input::KeyPageAdd, any(pair)}});
    for (const KeyPage& binding : source->getECKeyPageList())
        updateInputLed(input, binding.first, binding.second);
    manager()->updateKeyPad(this, true);
    // Kept in a list so that slot_deviceChanged can cut the connections of all inputs at once.
    m_inputConnections << connect(source.get(), &Model::IOProperty::signal_nameChanged, this,
                                  [this] { manager()->updateKeyPad(this, true); });
    for (const auto& connector : source->getConnectors()) {
        if (!connector)
            continue;
        m_inputConnections << connect(connector.get(), &Model::Connector::signal_connectorSignalChanged, this,
                                      [this, input] {
                                          // The lambda holds only the weak reference, so the
                                          // connection does not keep a removed input alive.
                                          if (const auto s = input.lock()) {
                                              for (const KeyPage& binding : s->getECKeyPageList())
                                                  updateInputLed(input, binding.first, binding.second);
                                          }
                                          manager()->updateKeyPad(this, true);
                                      });
    }
}

// The old connections are cut before the new ones are made. Otherwise the former device would go
// on triggering updates, and one that becomes active again would be connected twice.
void InputCommand::slot_deviceChanged()
{
    for (const auto& c : m_deviceConnections)
        disconnect(c);
    for (const auto& c : m_inputConnections)
        disconnect(c);
    m_deviceConnections.clear();
    m_inputConnections.clear();
    const auto device = hub()->activeDevice();
    if (!device)
        return;
    m_deviceConnections << connect(device.get(), &Model::Device::signal_InputAdded, this, &InputCommand::slot_inputAdded);
    for (const auto& input : device->getInputs())
        slot_inputAdded(input);
    manager()->updateKeyPad(this, true);
}

void InputCommand::slot_activeScreenChanged()
{
    if (hub()->activeScreen())
        manager()->updateKeyPad(this, true);
}

// With exactly one layer selected, the keypad turns to the page on which its input is bound. With
// several layers there is no single page to show, so the page stays.
void InputCommand::slot_selectedLayersChanged()
{
    const auto device = hub()->activeDevice();
    const auto screen = hub()->activeScreen();
    if (device && screen) {
        const auto selected = hub()->selectedLayer(screen);
        if (selected.size() == 1) {
            const auto [type, keyNo] = selected.front()->getLayerSource();
            if (type == Model::Layer::InputSource) {
                const Model::weak_RInput input = device->findInput(keyNo);
                if (const auto source = input.lock(); source && source->isBindKeyPad()) {
                    const KeyPage first = source->getECKeyPageList().first();
                    // The page is switched first because updateInputLed ignores inputs on a page
                    // that is not shown.
                    manager()->switchToPage(entry(), first.first);
                    updateInputLed(input, first.first, first.second);
                }
            }
        }
    }
    manager()->updateKeyPad(this, true);
}

QList<Model::ECCommandItem> InputCommand::updateList()
{
    const auto device = hub()->activeDevice();
    if (!device)
        return {};
    const auto inputs = device->getInputs();
    // Colours are brought up to date before the items are built from the same inputs. Unbound
    // inputs are skipped, as they have no first binding to read.
    for (const auto& input : inputs) {
        if (input && input->isBindKeyPad()) {
            const KeyPage first = input->getECKeyPageList().first();
            updateInputLed(input, first.first, first.second);
        }
    }
    return Internal::labelledItems(inputs);
}

} // namespace Gulvar
