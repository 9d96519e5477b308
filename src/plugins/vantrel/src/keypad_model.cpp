// The keypad following the model: the active device, its screens, layers, inputs and
// presets coming and going, and the FTB and PGM freeze lamps.
#include <vantrel/keypad.h>

#include "keypadparts.h"
#include "ui_keypad.h"

#include <coreplugin/modemanager.h>
#include <custel/custelmodemanager.h>
#include <gulvar/commandmanager.h>
#include <gulvar/qzobject.h>
#include <korvoutils/flickrframe.h>
#include <korvowidgets/textticker.h>
#include <model/device.h>
#include <model/input.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/preset.h>
#include <model/screen.h>
#include <tarvik/screencontrol.h>

#include <QtDebug>

#include <functional>
#include <memory>

namespace Vantrel {
namespace Internal {

using KeypadParts::activeDevice;

// With an active device the old signals are disconnected before the new ones are connected, so
// that a repeated call does not leave a slot connected twice. The strip is not refilled on that
// path.
void keypad::slot_deviceChanged()
{
    if (!isVirtualConsolePageCurrent())
        return;
    if (activeDevice()) {
        disconnectDeviceSignals();
        connectDeviceSignals();
        return;
    }
    // The device that went is let go of; the hub is still heard for the next one.
    for (const QMetaObject::Connection& c : qAsConst(m_deviceConnections))
        disconnect(c);
    m_deviceConnections.clear();
    ui->frame_3->clear();
    // The widgets are looked up by the band still selected, so this has to happen before
    // m_modeType is reset below.
    const QVector<QWidget*> band = bandWidgets(m_modeType);
    if (!band.isEmpty())
        setGroupSelected(band, false);
    m_modeType = NO_MODE;
    slot_FtbEnableChanged(false);
    slot_softwarefreezePGMEnableChanged(false);
}

// Moves the layer signals to the active screen, sets the FTB and freeze lamps from that screen's
// state, and rebuilds the strip if it is showing layers.
void keypad::slot_screenChanged()
{
    if (!isVirtualConsolePageCurrent())
        return;
    const std::shared_ptr<Model::Screen> screen = Model::object_brige::instance()->activeScreen();
    if (!screen) {
        slot_FtbEnableChanged(false);
        return;
    }
    // Only the active screen's layers reach the strip: the connections to the screen
    // followed before go.
    for (const QMetaObject::Connection& c : qAsConst(m_screenConnections))
        disconnect(c);
    m_screenConnections.clear();
    // The handles are stored so that the next screen change can cut exactly these connections and
    // no others to this object.
    m_screenConnections << connect(screen.get(), &Model::Screen::signal_PVWBind, this, &keypad::slot_addLayer)
                        << connect(screen.get(), &Model::Screen::signal_PVWRemoved, this, &keypad::slot_removeLayer);
    slot_FtbEnableChanged(screen->getFtbEnable());
    slot_softwarefreezePGMEnableChanged(screen->isPGMFrozen());
    if (m_modeType == LAYER_MODE)
        showTiles(LAYER_MODE);
}

void keypad::slot_addScreen(std::shared_ptr<Model::Screen> screen)
{
    if (isVirtualConsolePageCurrent() && screen && m_modeType == SCREEN_MODE)
        addScreenTile(screen);
}

// The layer arrives as a weak pointer and may be gone already; the lock keeps it alive while its
// tile is made.
void keypad::slot_addLayer(std::weak_ptr<Model::Layer> layer)
{
    const std::shared_ptr<Model::Layer> live = layer.lock();
    if (live && m_modeType == LAYER_MODE)
        addLayerTile(live);
}

void keypad::slot_addInput(Model::weak_RInput input)
{
    if (!isVirtualConsolePageCurrent() || !input.data() || m_modeType != INPUT_MODE)
        return;
    addInputTile(input);
    // An input can arrive before it has a name, which leaves its tile blank. The lambda holds only
    // the weak reference, and inputModelChanged() returns if the input has gone by the time the
    // signal comes.
    connect(input.data(), &Model::IOProperty::signal_ModelChanged, this, [this, input] { inputModelChanged(input); });
}

void keypad::slot_addPreset(std::shared_ptr<Model::Preset> preset)
{
    if (!isVirtualConsolePageCurrent() || !preset || m_modeType != MIXPRESET_MODE)
        return;
    addPresetTile(preset);
    // Weak: the preset's own connection must not keep it alive.
    const std::weak_ptr<Model::Preset> weak = preset;
    connect(preset.get(), &Model::Preset::signal_ModelChanged, this, [this, weak] {
        if (const auto live = weak.lock())
            slot_presetModelChanged(live);
    });
}

// Fills in a missing text and nothing more: a tile that already shows a text keeps it, so a later
// rename does not reach the strip through this path. An input without a tile is ignored.
void keypad::inputModelChanged(const Model::weak_RInput& input)
{
    Model::Input* in = input.data();
    if (!in || !isInputExit(in))
        return;
    Korvo::Utils::FlickrItem* tile = findTile(QString(), "InputKeyNo", in->getKeyNo());
    if (tile && tile->text().isEmpty() && !in->getName().isEmpty())
        tile->setText(in->getName());
}

// Works like inputModelChanged(), but fills the blank tile with the preset's OLED text, whereas
// addPresetTile() starts it with the preset name.
void keypad::slot_presetModelChanged(std::shared_ptr<Model::Preset> preset)
{
    if (!preset || !isVirtualConsolePageCurrent() || !isPresetExit(preset))
        return;
    Korvo::Utils::FlickrItem* tile = findTile(QString(), "PresetKeyNo", preset->getKeyNo());
    if (tile && tile->text().isEmpty() && !preset->getOledText().isEmpty())
        tile->setText(preset->getOledText());
}

void keypad::slot_removeLayer(std::shared_ptr<Model::Layer> layer)
{
    if (layer)
        removeTile(layer.get());
}

void keypad::slot_removePreset(std::shared_ptr<Model::Preset> preset)
{
    // A null preset needs no check here, because removeTile() returns false for null.
    removeTile(preset.get());
}

// Rebuilds the strip from the active screen's PVW layers instead of just emptying it, so layers
// that are still there get their tiles again.
void keypad::slot_layerClearAll()
{
    if (isVirtualConsolePageCurrent() && m_modeType == LAYER_MODE)
        showTiles(LAYER_MODE);
}

// The arguments are not used: showTiles() reads the layers from the model itself.
void keypad::slot_notifyUpdateLayer(const std::vector<std::shared_ptr<Model::Screen>>&, int)
{
    slot_layerClearAll();
}

// Lights the FTB key green while enabled and white otherwise. It is called directly as well as a
// slot, so that a device or screen change can set the lamp at once.
void keypad::slot_FtbEnableChanged(bool enable)
{
    if (QWidget* key = buttonOfKey(FTB))
        setKeyColor(enable ? Model::Led_Green : Model::Led_White, key);
}

// Same pattern as the FTB lamp, but the active colour is red.
void keypad::slot_softwarefreezePGMEnableChanged(bool enable)
{
    if (QWidget* key = buttonOfKey(FREEZE_PGM))
        setKeyColor(enable ? Model::Led_Red : Model::Led_White, key);
}

} // namespace Internal
} // namespace Vantrel
