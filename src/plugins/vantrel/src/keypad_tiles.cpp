// The tiles of the band strip and binding a dropped tile or a command to a key, moving the
// binding from the object that held it.
#include <vantrel/keypad.h>

#include "qzflickritem.h"

#include "keypadparts.h"
#include "ui_keypad.h"

#include <coreplugin/modemanager.h>
#include <custel/custelmodemanager.h>
#include <gulvar/commandmanager.h>
#include <gulvar/mixpresetcommand.h>
#include <korvoutils/flickrframe.h>
#include <korvowidgets/textticker.h>
#include <model/device.h>
#include <model/input.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/preset.h>
#include <model/screen.h>
#include <tarvik/inputcontrol.h>
#include <tarvik/layercontrol.h>
#include <tarvik/presetcontrol.h>
#include <tarvik/screencontrol.h>

#include <QtDebug>

#include <algorithm>
#include <functional>
#include <memory>

namespace Vantrel {
namespace Internal {

using KeypadParts::activeDevice;
using KeypadParts::KeyPage;

namespace {

// One object that a key of a band can show, with its binding calls.
struct Candidate
{
    // A negative number means the object cannot be picked as a target; moveBinding() may still
    // release it if it holds the key.
    int keyNo;
    std::function<bool()> isBound;
    // True adds the key pair to the object, false removes it. The result tells whether the call
    // was accepted, and moveBinding() relies on it to decide on a rollback.
    std::function<bool(bool add)> bind;
};

// Moves the binding of (page, key) to the candidate with the key number. The old
// holders are unbound first; the new one is bound only when all of them let go, and a
// refused bind gives the key back to them. The index of the candidate that took the
// key, or -1 (none has the number, it holds the key already, or a call was refused).
int moveBinding(const std::vector<Candidate>& candidates, unsigned keyNo)
{
    // The sign is tested before the cast: -1 would otherwise turn into 4294967295 and could match
    // a requested number.
    const auto target = std::find_if(candidates.begin(), candidates.end(),
                                     [keyNo](const Candidate& c) { return c.keyNo >= 0 && unsigned(c.keyNo) == keyNo; });
    // A target that already holds the pair ends the call before the other holders are touched.
    if (target == candidates.end() || target->isBound())
        return -1;
    // Holders already released, kept for the way back. Example: objects numbered 3, 5 and 7, with
    // 3 holding the key and 5 requested. Object 3 is released, 5 is bound and the result is index
    // 1. If 5 refuses, 3 is bound again and the result is -1.
    std::vector<const Candidate*> released;
    for (const Candidate& c : candidates) {
        // Compared by address, not by number, so a second object with the same key number still
        // counts as a holder to release.
        if (&c == &*target || !c.isBound())
            continue;
        if (!c.bind(false)) {
            for (const Candidate* back : released)
                back->bind(true);
            return -1;
        }
        released.push_back(&c);
    }
    if (!target->bind(true)) {
        for (const Candidate* back : released)
            back->bind(true);
        return -1;
    }
    return int(target - candidates.begin());
}

// A model object as a candidate for (page, key): its key number, whether it holds the
// pair, and the model-control call that adds or removes the pair.
template <typename Object, typename Update>
Candidate candidate(Object object, const QPair<unsigned, unsigned>& pair, Update update)
{
    // The lambdas copy the object handle and the pair, so they do not depend on the caller's loop
    // variable. A shared_ptr copied this way keeps its object alive as long as the candidate; an
    // input is copied as a plain pointer and gets no such hold.
    return {int(object->getKeyNo()), [object, pair] { return object->isBindKeyPad(pair); },
            [object, pair, update](bool add) { return update(object, add, any(pair)); }};
}

} // namespace

// Empties the strip and fills it from the model for one band. The add functions test m_bandChosen
// themselves, so until a band is chosen the strip ends up empty. With no active device it returns
// before clearing, and the strip stays as it was.
void keypad::showTiles(MODETYPE type)
{
    const std::shared_ptr<Model::Device> device = activeDevice();
    if (!device)
        return;
    ui->frame_3->clear();
    switch (type) {
    case SCREEN_MODE:
        for (const auto& screen : device->getScreens())
            addScreenTile(screen);
        break;
    case LAYER_MODE:
        if (const auto screen = Model::object_brige::instance()->activeScreen()) {
            for (const auto& layer : screen->getPVWLayers())
                addLayerTile(layer);
        }
        break;
    case INPUT_MODE:
        for (const auto& ref : device->getInputs())
            addInputTile(ref);
        break;
    case MIXPRESET_MODE:
        for (const auto& preset : device->getPresets())
            addPresetTile(preset);
        break;
    case NO_MODE:
        break;
    }
}

// The isScreenExit() test makes adding repeatable: a screen already on the strip does not get a
// second tile when its signal arrives after showTiles().
void keypad::addScreenTile(const std::shared_ptr<Model::Screen>& screen)
{
    if (m_bandChosen && screen && !isScreenExit(screen))
        addTile(QStringLiteral("ScreenCommand"), "ScreenKeyNo", screen->getKeyNo(), screen->getName());
}

void keypad::addLayerTile(const std::shared_ptr<Model::Layer>& layer)
{
    // Layers of other scene types are turned away here, whichever caller brings them.
    if (m_bandChosen && layer && layer->getSceneType() == Model::Layer::PVWScene && !isLayerExit(layer))
        addTile(QStringLiteral("LayerCommand"), "LayerKeyNo", layer->getKeyNo(), layer->getName());
}

void keypad::addInputTile(const Model::weak_RInput& input)
{
    Model::Input* in = input.data();
    if (m_bandChosen && in && !isInputExit(in))
        addTile(QStringLiteral("InputCommand"), "InputKeyNo", in->getKeyNo(), in->getName());
}

// Preset key numbers are 16-bit: each preset gets its own tile.
void keypad::addPresetTile(const std::shared_ptr<Model::Preset>& preset)
{
    if (m_bandChosen && preset && !isPresetExit(preset))
        addTile(QStringLiteral("MixPresetCommand"), "PresetKeyNo", preset->getKeyNo(), preset->getPresetName());
}

// Tells whether the strip already has a tile with the screen's key number. No command name is
// needed, as only screen tiles carry the ScreenKeyNo property.
bool keypad::isScreenExit(const std::shared_ptr<Model::Screen>& screen) const
{
    return screen && findTile(QString(), "ScreenKeyNo", screen->getKeyNo());
}

bool keypad::isLayerExit(const std::shared_ptr<Model::Layer>& layer) const
{
    return layer && findTile(QStringLiteral("LayerCommand"), "LayerKeyNo", layer->getKeyNo());
}

bool keypad::isInputExit(const Model::Input* input) const
{
    return input && findTile(QString(), "InputKeyNo", input->getKeyNo());
}

bool keypad::isPresetExit(const std::shared_ptr<Model::Preset>& preset) const
{
    return preset && findTile(QString(), "PresetKeyNo", preset->getKeyNo());
}

// Finds the item's tile by its real type and takes it off the strip. The selected band is not
// consulted: if another band is showing, no tile matches and the result is false.
bool keypad::removeTile(Model::ECCommandItem* item)
{
    if (!item || !isVirtualConsolePageCurrent())
        return false;
    // The casts leave -1 for the types the item is not. A layer with key number 4 gives -1, 4, -1,
    // -1, so only a LayerCommand tile with LayerKeyNo 4 is looked for.
    const struct
    {
        const char* entry;
        const char* keyProperty;
        int keyNo;
    } kinds[] = {
        {"ScreenCommand", "ScreenKeyNo", dynamic_cast<Model::Screen*>(item) ? dynamic_cast<Model::Screen*>(item)->getKeyNo() : -1},
        {"LayerCommand", "LayerKeyNo", dynamic_cast<Model::Layer*>(item) ? dynamic_cast<Model::Layer*>(item)->getKeyNo() : -1},
        {"InputCommand", "InputKeyNo", dynamic_cast<Model::Input*>(item) ? dynamic_cast<Model::Input*>(item)->getKeyNo() : -1},
        {"MixPresetCommand", "PresetKeyNo",
         dynamic_cast<Model::Preset*>(item) ? dynamic_cast<Model::Preset*>(item)->getKeyNo() : -1},
    };
    for (const auto& kind : kinds) {
        if (kind.keyNo < 0)
            continue;
        if (Korvo::Utils::FlickrItem* tile = findTile(QLatin1String(kind.entry), kind.keyProperty, kind.keyNo))
            return ui->frame_3->removeItem(tile);
    }
    return false;
}

// Expects exactly a command and a number: "LayerCommand,4" binds layer number 4 to the key. Text
// with more or fewer than two fields is ignored.
void keypad::bindDroppedItem(unsigned key, const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return;
    // A number that is none reads as 0, as the console's own parsing does.
    bindCommandToKey(parts[0], key, parts[1].toUInt());
}

void keypad::bindCommandToKey(const QString& command, unsigned key, unsigned number)
{
    if (!activeDevice())
        return;
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    // The binding is to the page now open for this command, so the same key can hold another
    // object on another page.
    const KeyPage pair(unsigned(console->page(command)), key);
    switch (findModeTypeByEntry(command)) {
    case SCREEN_MODE:
        bindScreenToKey(pair, number);
        break;
    case LAYER_MODE:
        bindLayerToKey(pair, number);
        break;
    case INPUT_MODE:
        bindInputToKey(pair, number);
        break;
    case MIXPRESET_MODE:
        bindMixPresetToKey(pair, number);
        break;
    case NO_MODE:
        break;
    }
    // Runs after an accepted and after a refused binding alike, so the keys are brought in line
    // with the model in both cases.
    console->updateKeyPad(command, true);
}

// Binds the screen with this key number and makes it the active one. If moveBinding() returns -1,
// for instance because the screen holds the key already, the active screen is left alone.
void keypad::bindScreenToKey(const QPair<unsigned, unsigned>& pair, unsigned number)
{
    const auto device = activeDevice();
    if (!device)
        return;
    const auto screens = device->getScreens();
    std::vector<Candidate> candidates;
    for (const auto& screen : screens)
        candidates.push_back(candidate(screen, pair, [](const auto& s, bool add, const any& value) {
            return Tarvik::ScreenControl(s).updateModelData(
                {{add ? Model::Screen::KeyPageAdd : Model::Screen::KeyPageRemove, value}});
        }));
    const int bound = moveBinding(candidates, number);
    // The index fits because the candidates were built from this same list, in order and with no
    // entry skipped. A filter in the loop above would break that.
    if (bound >= 0)
        Model::object_brige::instance()->setActivedScreen(screens[size_t(bound)]);
}

// Only layers of the active screen take part, so a binding held by a layer of another screen is
// not released here.
void keypad::bindLayerToKey(const QPair<unsigned, unsigned>& pair, unsigned number)
{
    const auto screen = Model::object_brige::instance()->activeScreen();
    if (!activeDevice() || !screen)
        return;
    std::vector<Candidate> candidates;
    for (const auto& layer : screen->getLayers())
        candidates.push_back(candidate(layer, pair, [](const auto& l, bool add, const any& value) {
            return Tarvik::LayerControl(l).updateLayerData(
                {{add ? Model::Layer::KeyPageAdd : Model::Layer::KeyPageRemove, value}});
        }));
    moveBinding(candidates, number);
}

void keypad::bindInputToKey(const QPair<unsigned, unsigned>& pair, unsigned number)
{
    const auto device = activeDevice();
    if (!device)
        return;
    std::vector<Candidate> candidates;
    for (const auto& ref : device->getInputs()) {
        // Dead references are skipped, so a candidate's index need not match its place in the
        // device's list. That does no harm, as the result of moveBinding() is not used as an index
        // here.
        if (Model::Input* input = ref.data())
            candidates.push_back(candidate(input, pair, [](Model::Input* i, bool add, const any& value) {
                return Tarvik::InputControl(i).updateGernalProperty(
                    {{add ? Model::Input::KeyPageAdd : Model::Input::KeyPageRemove, value}});
            }));
    }
    moveBinding(candidates, number);
}

// Follows the same steps as bindScreenToKey(): the preset that takes the key also becomes the
// active one, and the list must stay unfiltered for the index to fit.
void keypad::bindMixPresetToKey(const QPair<unsigned, unsigned>& pair, unsigned number)
{
    const auto device = activeDevice();
    if (!device)
        return;
    const auto presets = device->getPresets();
    std::vector<Candidate> candidates;
    for (const auto& preset : presets)
        candidates.push_back(candidate(preset, pair, [](const auto& p, bool add, const any& value) {
            return Tarvik::PresetControl(p).updatePresetInfo(
                {{add ? Model::Preset::KeyPageAdd : Model::Preset::KeyPageRemove, value}});
        }));
    const int bound = moveBinding(candidates, number);
    if (bound >= 0)
        Model::object_brige::instance()->setActivedPreset(presets[size_t(bound)]);
}

QList<QWidget*> keypad::tiles() const
{
    QList<QWidget*> out;
    for (Korvo::Utils::FlickrItem* item : ui->frame_3->items())
        out.append(item);
    return out;
}

// Tiles are told apart by key number (and the command, where given); only the strip's
// command tiles count.
Korvo::Utils::FlickrItem* keypad::findTile(const QString& entry, const char* keyProperty, int keyNo) const
{
    for (Korvo::Utils::FlickrItem* item : ui->frame_3->items()) {
        // Other items that may sit on the strip are passed over; the cast is checked against the
        // class's meta object.
        if (!QzFlickrItem::staticMetaObject.cast(item))
            continue;
        if (!entry.isEmpty() && item->property("Entry").toString() != entry)
            continue;
        // The flag tells a missing property from a real 0: a tile of another band lacks this
        // property, so its conversion fails and it cannot match key number 0.
        bool ok = false;
        const int value = item->property(keyProperty).toInt(&ok);
        if (ok && value == keyNo)
            return item;
    }
    return nullptr;
}

// The key number and "Entry" are what findTile() searches by, so both are set before the tile
// joins the strip. An empty name is allowed; for inputs and presets the model-changed slots can
// fill it in later.
void keypad::addTile(const QString& entry, const char* keyProperty, int keyNo, const QString& name)
{
    auto* tile = new QzFlickrItem;
    tile->setText(name);
    tile->setProperty(keyProperty, keyNo);
    tile->setProperty("Entry", entry);
    tile->setAttribute(Qt::WA_AcceptTouchEvents);
    ui->frame_3->addItem(tile);
}

} // namespace Internal
} // namespace Vantrel
