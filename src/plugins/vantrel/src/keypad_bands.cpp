// The operator's keys (pressed, released, the console's own keys and lamps) and what the
// screen, layer, input and preset bands show on their keys.
#include <vantrel/keypad.h>

#include "keypadparts.h"
#include "ui_keypad.h"

#include <coreplugin/modemanager.h>
#include <custel/custelmodemanager.h>
#include <gulvar/commandmanager.h>
#include <gulvar/mixpresetcommand.h>
#include <gulvar/presetcommand.h>
#include <korvoutils/flickrframe.h>
#include <model/device.h>
#include <model/input.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/preset.h>
#include <model/screen.h>
#include <tarvik/presetcontrol.h>

#include <QCoreApplication>
#include <QtDebug>

#include <algorithm>
#include <functional>
#include <memory>

namespace Vantrel {
namespace Internal {

using KeypadParts::activeDevice;
using KeypadParts::KeyPage;

namespace {

// Both tables are indexed directly by a MODETYPE value, so their entries must stay in the order of
// that enumeration. NO_MODE has no entry: updateKeys() stops it before either table is read.
const char* const s_commands[] = {"ScreenCommand", "LayerCommand", "InputCommand", "MixPresetCommand"};
const keypad::key_e s_pageTextKeys[] = {keypad::SCREEN_UP, keypad::LAYER_UP, keypad::INPUT_UP, keypad::PRESET_UP};

} // namespace

// Paints one key from the console's cached LED colour and OLED text. A key found in m_pageKeys
// takes its text from the key it is mapped to, yet that text is written to its own OLED. Its
// colour goes through setPageKeyColor() as well, after the plain setKeyColor().
void keypad::showKey(unsigned key, QToolButton* button)
{
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    const Model::QzLedColor colour = console->getLedColorCache(key);
    setKeyColor(colour, button);
    const auto page = m_pageKeys.find(key_e(key));
    const unsigned textKey = page == m_pageKeys.end() ? key : unsigned(page->second);
    setOledText(console->getOledTextCache(textKey), int(key));
    if (page != m_pageKeys.end())
        setPageKeyColor(colour, int(key));
}

// Sends the key's code to the console and repaints the key afterwards, so that showKey() reads the
// caches as the dispatch left them. Virtual console mode goes on here and stays on until
// slot_buttonReleased() switches it off, so the two slots work as a pair.
void keypad::slot_buttonPressed(QToolButton* button)
{
    qDebug() << Q_FUNC_INFO << unsigned(keyOf(button));
    const unsigned key = keyOfButton(button);
    // The load key has no console action from the replica.
    if (key == PRESET_EDIT_LOAD)
        return;
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    console->setIsVirtualConsoleMode(true);
    // Interface jumps are held off only around the dispatch. The flag has to be set back, or it
    // would stay off for later commands.
    console->setJumpInterfaceEnable(false);
    console->dispatcher(key);
    console->setJumpInterfaceEnable(true);
    showKey(key, button);
}

void keypad::slot_buttonReleased(QToolButton* button)
{
    qDebug() << Q_FUNC_INFO << unsigned(keyOf(button));
    const unsigned key = keyOfButton(button);
    // Every release is sent, the load key's too (its press alone is held back).
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    console->setJumpInterfaceEnable(false);
    // A release is the press code plus 256: key 119 goes out as 375. The repaint below uses the
    // plain key number again, as the caches are read with that.
    console->dispatcher(key + 256);
    console->setJumpInterfaceEnable(true);
    console->setIsVirtualConsoleMode(false);
    showKey(key, button);
}

// Only keys listed in m_functionKeys are repainted; other key numbers are ignored.
void keypad::slot_ECKeyClicked(uint key)
{
    for (key_e k : m_functionKeys) {
        if (unsigned(k) == key) {
            refreshKey(key);
            return;
        }
    }
}

void keypad::slot_pageLedChanged(uint key, bool release)
{
    if (!isVirtualConsolePageCurrent())
        return;
    // The flag is inverted compared with the lamp: a release paints the page key white, anything
    // else green.
    setPageKeyColor(release ? Model::Led_White : Model::Led_Green, int(key));
}

void keypad::slot_pageOledTextChanged(uint key, const QString& text)
{
    setOledText(text, int(key));
}

void keypad::slot_updateKeyPanel(const QString& command)
{
    if (!isVirtualConsolePageCurrent())
        return;
    updateKeys(findModeTypeByEntry(command));
}

void keypad::updateKeys(MODETYPE type)
{
    switch (type) {
    case SCREEN_MODE:
        updateScreenKeys();
        break;
    case LAYER_MODE:
        updateLayerKeys();
        break;
    case INPUT_MODE:
        updateInputKeys();
        break;
    case MIXPRESET_MODE:
        updateMixPresetKeys();
        break;
    case NO_MODE:
        break;
    }
}

// The candidates are raw pointers, used only during this call. With no active device the list
// stays empty, and updateBandKeys() then turns the band's keys white and blanks them instead of
// leaving the old state.
void keypad::updateScreenKeys()
{
    QList<const Model::ECCommandItem*> candidates;
    if (const auto device = activeDevice()) {
        for (const auto& screen : device->getScreens())
            candidates << screen.get();
    }
    updateBandKeys(SCREEN_MODE, candidates);
}

void keypad::updateLayerKeys()
{
    QList<const Model::ECCommandItem*> candidates;
    const auto screen = Model::object_brige::instance()->activeScreen();
    // Layers need an active device and an active screen; if either is missing, the layer keys are
    // cleared.
    if (activeDevice() && screen) {
        for (const auto& layer : screen->getPVWLayers())
            candidates << layer.get();
    }
    updateBandKeys(LAYER_MODE, candidates);
}

void keypad::updateInputKeys()
{
    QList<const Model::ECCommandItem*> candidates;
    if (const auto device = activeDevice()) {
        for (const auto& ref : device->getInputs()) {
            // A reference to an input that is gone gives null and is left out.
            if (Model::Input* input = ref.data())
                candidates << input;
        }
    }
    updateBandKeys(INPUT_MODE, candidates);
}

// The desktop's presets and the media programs share the preset keys: the console
// layer's merged list says what each key shows.
void keypad::updateMixPresetKeys()
{
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    const unsigned page = unsigned(console->page(QLatin1String(s_commands[MIXPRESET_MODE])));
    Gulvar::MixPresetCommand* mix = console->mixPresetCommand();
    // The result points into the list passed in, so it is good only until that list is assigned
    // again. Both loops below are done with their pointers by then.
    const auto itemAt = [mix](const QList<Model::ECCommandItem>& items, const KeyPage& pair) -> const Model::ECCommandItem* {
        for (const Model::ECCommandItem& item : items) {
            if (item.getECKeyPageList().contains(pair))
                return &item;
        }
        return nullptr;
    };
    // Without a mix preset command the list is empty, so the preset keys turn white and lose their
    // text.
    QList<Model::ECCommandItem> items = mix ? mix->updateList() : QList<Model::ECCommandItem>();
    for (unsigned key : Gulvar::PresetCommand::Keys) {
        const Model::ECCommandItem* item = itemAt(items, KeyPage(page, key));
        setKeyLedColor(int(key), item ? item->getLedColor() : Model::Led_White);
    }
    items = mix ? mix->updateList() : QList<Model::ECCommandItem>();
    for (unsigned key : Gulvar::PresetCommand::Keys) {
        const Model::ECCommandItem* item = itemAt(items, KeyPage(page, key));
        setKeyOledText(int(key), item ? item->getOledText() : QString());
    }
    showPageText(MIXPRESET_MODE);
}

// The first candidate bound to (current page, key) gives the key both its colour and its text. As
// the page is part of the pair, an object bound to (1, key) does not show while page 0 is open. A
// key nothing is bound to turns white and blank; a key with no button here is skipped, text
// included.
void keypad::updateBandKeys(MODETYPE type, const QList<const Model::ECCommandItem*>& candidates)
{
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    const QString command = QLatin1String(s_commands[type]);
    const unsigned page = unsigned(console->page(command));
    for (unsigned key : console->getKeyPadList(command)) {
        QWidget* button = buttonOfKey(int(key));
        if (!button)
            continue;
        const auto bound = std::find_if(candidates.begin(), candidates.end(), [&](const Model::ECCommandItem* c) {
            return c->isBindKeyPad(KeyPage(page, key));
        });
        setKeyColor(bound == candidates.end() ? Model::Led_White : (*bound)->getLedColor(), button);
        setOledText(bound == candidates.end() ? QString() : (*bound)->getOledText(), int(key));
    }
    showPageText(type);
}

void keypad::showPageText(MODETYPE type)
{
    const int page = Gulvar::CommandManager::instance()->page(QLatin1String(s_commands[type]));
    // Pages count from 0 in the console and from 1 on the OLED: page 0 reads "Page 1".
    setKeyOledText(s_pageTextKeys[type], QCoreApplication::translate("Model", "Page %1").arg(page + 1));
}

} // namespace Internal
} // namespace Vantrel
