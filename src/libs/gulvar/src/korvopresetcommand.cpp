/*
 * Runs save, load and clear of presets from console keys and keeps key bindings and lamps in step
 * with the device. A preset key goes through presetFunctionMode, which acts on m_curMode, then
 * works out the selected number again and repaints the page; other keys change the mode. Bindings
 * of page and key live in the presets, and lookups scan the active device for them. Selections
 * announced on the shared hub come back in through slots, so this class cuts those connections
 * around its own selection announcements. Device signals are cut around a single create or remove,
 * which does its own binding work.
 */
#include <gulvar/korvopresetcommand.h>

#include "commandsupport.h"

#include <gulvar/commandmanager.h>
#include <gulvar/mixpresetcommand.h>
#include <gulvar/qzobject.h>

#include <model/objectbrige.h>

#include <tarvik/devicecontroler.h>
#include <tarvik/presetcontrol.h>
#include <tarvik/screencontrol.h>

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <utility>

namespace Gulvar {

namespace {

using Internal::hub;
using Internal::manager;
using Internal::tr_;

using KeyPage = QPair<unsigned int, unsigned int>;
using Model::Preset;



bool isPresetKey(unsigned key)
{
    return std::find(PresetCommand::Keys.begin(), PresetCommand::Keys.end(), key) != PresetCommand::Keys.end();
}

// Lamp colours and key bindings of presets are written through this one helper. A null preset
// gives false before anything is dereferenced, so callers may pass the result of a failed lookup.
bool setPresetInfo(const std::shared_ptr<Preset>& preset, const Tarvik::PresetParameters& map)
{
    return preset && Internal::updateChanged(*preset, map, [&preset](const Tarvik::PresetParameters& changed) {
               return Tarvik::PresetControl(preset).updatePresetInfo(changed);
           });
}

bool setColour(const std::shared_ptr<Preset>& preset, Model::QzLedColor colour)
{
    return setPresetInfo(preset, {{Preset::LedColor, any(colour)}});
}

// Darkens a removed preset's keys and releases each of its bindings.
void unbindAll(const std::shared_ptr<Preset>& preset)
{
    Tarvik::PresetParameters map{{Preset::LedColor, any(Model::Led_White)}};
    setPresetInfo(preset, map);
    // Each pass overwrites the same KeyPageRemove value, so every binding needs an update of its
    // own. The white colour stays in the map and goes along each time; a preset without bindings
    // gets only the update above.
    for (const KeyPage& binding : preset->getECKeyPageList()) {
        map[Preset::KeyPageRemove] = any(binding);
        setPresetInfo(preset, map);
    }
}

} // namespace

KorvoPresetCommand::KorvoPresetCommand()
{
    // The slots take presets as shared pointers by value. Qt can store an argument for a queued
    // connection only if its type is registered under the name used in the signature.
    qRegisterMetaType<std::shared_ptr<Model::Preset>>("std::shared_ptr<Model::Preset>");
    m_maxPage = 4;
    // The carrier only transports a number: code here sets its key number and announces it, and
    // slot_SelectPreset looks up the real preset by that number. Do not read other preset data
    // from it.
    m_carrier = std::make_shared<Preset>();
    m_carrier->setKeyNo(1);
    setCurPageLEDState(0, -1);
}

KorvoPresetCommand::~KorvoPresetCommand() = default;

QString KorvoPresetCommand::entry()
{
    return QStringLiteral("KorvoPresetCommand");
}

// The page comes from the manager under the name of the mix command, not from m_curPage, so that
// both commands agree on which page a pressed key belongs to.
int KorvoPresetCommand::mixPage() const
{
    return manager()->page(QStringLiteral("MixPresetCommand"));
}

// Preset keys are repainted on behalf of the mix command when there is one; this command is only
// the fallback.
void KorvoPresetCommand::refreshKeyPad()
{
    Command* mix = manager()->mixPresetCommand();
    manager()->updateKeyPad(mix ? mix : this, true);
}

// The same preset can arrive here from savePreset, slot_DeviceChange and slot_presetAdded. The
// unique flag keeps one rename from running the slot several times, and it works because the slot
// is a member function and not a lambda.
void KorvoPresetCommand::watchName(const std::shared_ptr<Model::Preset>& preset)
{
    if (preset)
        connect(preset.get(), &Preset::signal_ModelNameChanged, this, &KorvoPresetCommand::slot_PresetModelNameChanged,
                Qt::UniqueConnection);
}

bool KorvoPresetCommand::keyPressed(unsigned key, unsigned)
{
    if (Internal::keysBlocked())
        return false;
    // These two keys are reported as handled but do nothing here, on press and on release alike.
    if (key == 87 || key == 88)
        return true;
    qDebug() << " Received key=" << key;
    const bool virtualConsole = manager()->getVirtualConsoleMode();
    if (isPresetKey(key)) {
        // The release makes the key the current one (green) unless the press did nothing to
        // it: then the keys keep showing what the model holds.
        m_currentAfterRelease.reset();
        const QPair<int, int> before = m_curPageAndKey;
        // On the virtual console a save waits for the release. The press only remembers the
        // current pair, and keyReleased then calls presetFunctionMode.
        if (virtualConsole && m_curMode == PresetModeSave) {
            m_currentAfterRelease = before;
        } else {
            // Must be read before the call below: presetFunctionMode sets m_curMode back to
            // PresetModeNone after either kind of clear, so a later test could not tell what was
            // done. A preset still found on the key afterwards means that the clear left it in
            // place.
            const bool clearing = m_curMode == PresetModeClear || m_curMode == PresetModeClearAll;
            if (!presetFunctionMode(m_curMode, int(key)))
                m_currentAfterRelease = before;
            else if (clearing && getPresetByeKeyValue(int(key), mixPage()))
                m_currentAfterRelease = m_curPageAndKey;
        }
    } else if (key == 97) {
        m_selectedNumber = -1;
        presetEditSaveMode(int(key));
    } else if (key == 103) {
        presetEditClearModel(int(key));
    } else if (key == 104 && !virtualConsole) {
        // On a physical console clear-all is armed only while key 104 is held. A preset key
        // pressed meanwhile reaches presetClearAllModel, and the release of 104 ends the mode.
        m_curMode = PresetModeClearAll;
        setPresetModelLED(PresetModeClearAll);
    }
    return true;
}

bool KorvoPresetCommand::keyReleased(unsigned key, unsigned)
{
    if (Internal::keysBlocked())
        return false;
    if (key == 87 || key == 88)
        return true;
    qDebug() << " Received key=" << key;
    const bool virtualConsole = manager()->getVirtualConsoleMode();
    if (isPresetKey(key)) {
        // Takes the stored pair and empties the field in one step, so it cannot be applied to a
        // later release as well.
        const auto kept = std::exchange(m_currentAfterRelease, std::nullopt);
        // When the save path runs here, presetFunctionMode sets m_curPageAndKey itself. Putting
        // the remembered pair back after that would undo it, hence the test on acted below.
        const bool acted = virtualConsole && m_curMode == PresetModeSave && presetFunctionMode(PresetModeSave, int(key));
        if (kept && !acted)
            m_curPageAndKey = *kept;
    } else if (key == 104) {
        if (virtualConsole) {
            presetEditClearAllModel(int(key));
        } else {
            m_curMode = PresetModeNone;
            setPresetModelLED(PresetModeNone);
        }
    }
    return false;
}

void KorvoPresetCommand::createConnections()
{
    auto* hub = Model::object_brige::instance();
    if (!hub)
        return;
    // This connection is made outside connectModel on purpose: disConnectModel must not silence a
    // change of device.
    connect(hub, &Model::object_brige::signal_deviceChanged, this, &KorvoPresetCommand::slot_DeviceChange);
    connectModel();
}

// The handles are collected so that disConnectModel can cut exactly these connections. Two calls
// in a row without a disConnectModel between them would connect each slot twice and run it twice
// per signal.
void KorvoPresetCommand::connectModel()
{
    auto* hub = Model::object_brige::instance();
    if (!hub)
        return;
    m_modelConnections << connect(hub, &Model::object_brige::signal_SelectPreset, this,
                                  &KorvoPresetCommand::slot_SelectPreset);
    m_modelConnections << connect(hub, &Model::object_brige::signal_clearPreset, this,
                                  &KorvoPresetCommand::slot_clearPreset);
    m_modelConnections << connect(hub, &Model::object_brige::signal_clearPresetAll, this,
                                  &KorvoPresetCommand::slot_clearPresetAll);
}

void KorvoPresetCommand::disConnectModel()
{
    for (const auto& connection : m_modelConnections)
        disconnect(connection);
    m_modelConnections.clear();
}

// Works on m_device and not on the hub's active device, so that connections are later taken off
// the same object they were made on, even if another device has become active since.
void KorvoPresetCommand::connectDevice()
{
    const auto device = m_device.lock();
    if (!device)
        return;
    // Queued: the model announces a new preset before the device was asked to create it,
    // and drops it again when the device refuses. The binding and lamp follow once the
    // create is over, and only for a preset the device still holds. A preset that comes
    // back with a device read brings its own binding: that announcement is dropped where
    // it is made (a binding made later would be a second key for it).
    disconnect(m_presetAddedConnection);
    m_presetAddedConnection = connect(
        device.get(), &Model::Device::signal_presetAdded, this,
        [this](std::shared_ptr<Model::Preset> preset) {
            // Asked while the announcement is still running, which is why the outer connection is
            // direct. In a queued call the device read could already be over and the answer would
            // be wrong.
            if (Internal::takingInDeviceRead())
                return;
            // The captured shared pointer keeps the preset alive until the event loop runs the
            // call; slot_presetAdded then checks whether the device still holds it.
            QMetaObject::invokeMethod(this, [this, preset] { slot_presetAdded(preset); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(device.get(), &Model::Device::signal_presetAboutToRemove, this,
            &KorvoPresetCommand::slot_presetAboutToRemove, Qt::UniqueConnection);
}

void KorvoPresetCommand::disconnectDevice()
{
    const auto device = m_device.lock();
    if (!device)
        return;
    // The handler for added presets is a lambda, which cannot be named in a disconnect, so its
    // stored handle is used. The removal slot is a member function and can be named.
    disconnect(m_presetAddedConnection);
    disconnect(device.get(), &Model::Device::signal_presetAboutToRemove, this,
               &KorvoPresetCommand::slot_presetAboutToRemove);
}

std::weak_ptr<Model::Preset> KorvoPresetCommand::getLastSelectedPreset() const
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return {};
    return device->findPreset(quint8(m_selectedNumber));
}

void KorvoPresetCommand::setSelectPreset(const std::shared_ptr<Model::Preset>& preset)
{
    if (!preset) {
        qDebug() << "select preset is null";
        return;
    }
    // With the connections up, this object would hear its own announcement. In load mode
    // slot_SelectPreset would then call presetFunctionMode, which loads and announces again,
    // without end. The null check stands before the cut, so an early return leaves the connections
    // in place.
    disConnectModel();
    emit Model::object_brige::instance()->signal_SelectPreset(preset, false);
    connectModel();
}

void KorvoPresetCommand::resetToggles()
{
    m_loadToggle = m_saveToggle = m_clearToggle = 0;
}

void KorvoPresetCommand::leaveMode()
{
    resetToggles();
    m_curMode = PresetModeNone;
    setPresetModelLED(PresetModeNone);
}

// Pressing the same mode key twice enters and then leaves the mode, while another mode key
// switches over directly. Example: the save key sets m_saveToggle to 1; the clear key then finds
// m_clearToggle at 0, sets PresetModeClear and leaves m_saveToggle at 0 and m_clearToggle at 1.
void KorvoPresetCommand::toggleMode(enPresetMode mode, int& toggle)
{
    m_carrier->setKeyNo(Preset::kNoPreset);
    setSelectPreset(m_carrier);
    if (mode == PresetModeSave || mode == PresetModeClear)
        m_selectedNumber = -1;
    setCurPageLEDState(int(m_curPage), -1);
    if (toggle == 0) {
        m_curMode = mode;
        setPresetModelLED(mode);
    } else {
        m_curMode = PresetModeNone;
        setPresetModelLED(PresetModeNone);
    }
    // toggle refers to one of the fields that resetToggles zeroes, so the new value has to be
    // worked out before that call.
    const int flipped = toggle == 0 ? 1 : 0;
    resetToggles();
    toggle = flipped;
}

void KorvoPresetCommand::presetEditSaveMode(int)
{
    toggleMode(PresetModeSave, m_saveToggle);
}

void KorvoPresetCommand::presetEditClearModel(int)
{
    toggleMode(PresetModeClear, m_clearToggle);
}

void KorvoPresetCommand::presetEditLoadMode(int)
{
    toggleMode(PresetModeLoad, m_loadToggle);
}

void KorvoPresetCommand::presetEditClearAllModel(int key)
{
    qDebug() << "Clear all presets pressed." << key;
    m_carrier->setKeyNo(Preset::kNoPreset);
    setSelectPreset(m_carrier);
    setCurPageLEDState(int(m_curPage), -1);
    m_curMode = PresetModeClearAll;
    setPresetModelLED(PresetModeClearAll);
    // The clear-all mode is held only while the lamps are set. It is off again before the question
    // opens, so a selection that arrives while the user decides is not taken as a clear.
    m_curMode = PresetModeNone;
    resetToggles();
    if (!manager()->getVirtualConsoleMode())
        return;
    const int answer = Model::object_brige::instance()->signal_framelessmessageboxShowMsg(
        0, tr_(QT_TRANSLATE_NOOP("Model", "Are you sure you want to delete all the presets?")));
    // Only this answer deletes; any other result, including a closed question, just turns the mode
    // lamps back.
    if (answer == 0x4000)
        clearAllPresetData();
    else
        setPresetModelLED(PresetModeNone);
}

void KorvoPresetCommand::clearAllPresetData()
{
    qDebug() << "Clear all presets timeout.";
    presetClearAllModel(-1);
    setCurPageLEDState(int(m_curPage), -1);
}

// Runs one mode for one key and then brings mode, selection and lamps up to date. The result is
// false only when a screen in transition blocks a save or load; true means that the mode ran, not
// that the device accepted the work. Clearing is never blocked by screen states.
bool KorvoPresetCommand::presetFunctionMode(int mode, int key)
{
    if (mode != PresetModeClear && mode != PresetModeClearAll && !isAllowOperation()) {
        qDebug() << "the preset is not allow operation";
        return false;
    }
    bool stayInMode = false;
    switch (mode) {
    case PresetModeClear:
        presetClearModel(key);
        m_clearToggle = 0;
        // After a clear no key is current. With key at -1 the code at the end sets
        // m_selectedNumber to -1 and no preset lamp turns green.
        key = -1;
        break;
    case PresetModeClearAll:
        presetClearAllModel(key);
        key = -1;
        break;
    case PresetModeSave:
        presetSaveMode(key);
        break;
    case PresetModeLoad:
        presetLoadMode(key);
        // Load mode survives the key, so several presets can be loaded one after another.
        // PresetModeNone loads too, but then goes through the reset below.
        stayInMode = true;
        break;
    case PresetModeNone:
        presetLoadMode(key);
        break;
    default:
        break;
    }
    if (!stayInMode) {
        m_loadToggle = 0;
        m_curMode = PresetModeNone;
        setPresetModelLED(PresetModeNone);
    }
    const int page = mixPage();
    // Looked up after the action: a key that had no preset gave -1 before the save and gives the
    // new preset's number now.
    m_selectedNumber = key < 0 ? -1 : getPresetValueKey(key, page);
    m_curPageAndKey = qMakePair(page, key);
    setCurPageLEDState(page, m_selectedNumber);
    return true;
}

void KorvoPresetCommand::pageUp()
{
    if (!Model::object_brige::instance())
        return;
    // The page is not computed here. The manager holds it, so both page keys just read it, repaint
    // and announce it, and pageDown can share this code.
    const int page = mixPage();
    m_curPage = unsigned(page);
    setCurPageLEDState(page, m_selectedNumber);
    emit Model::object_brige::instance()->signal_KeyPresetPage(page);
}

void KorvoPresetCommand::pageDown()
{
    pageUp();
}

// Handles a selection announced on the hub. The argument may be a mere carrier of a number, so the
// real preset is looked up first. A bound preset is handled through its key and an unbound one by
// its number; a number without a preset moves the page and lets a pending save go ahead.
void KorvoPresetCommand::slot_SelectPreset(std::shared_ptr<Model::Preset> preset, bool load)
{
    if (auto* mix = manager()->mixPresetCommand())
        mix->setSelectPreset();
    if (!preset)
        return;
    const int f = mixPage();
    const auto found = getPreset(preset->getKeyNo());
    if (found) {
        m_selectedNumber = found->getKeyNo();
        const auto bindings = found->getECKeyPageList();
        if (!bindings.isEmpty()) {
            // Only the first binding counts: a preset bound to several keys is always selected
            // through that one.
            const int h = int(bindings.first().first);
            const int k = int(bindings.first().second);
            m_curPageAndKey = qMakePair(h, k);
            manager()->switchToPage(QStringLiteral("MixPresetCommand"), unsigned(h));
            // With load set, presetFunctionMode runs even in PresetModeNone, which loads the
            // preset just as a press of its key would. Without load and outside a mode the preset
            // is only marked as selected.
            if (m_curMode != PresetModeNone || load) {
                presetFunctionMode(m_curMode, k);
                return;
            }
            // Read again, because switchToPage above may have changed the page that was read into
            // f.
            const int p = mixPage();
            m_selectedNumber = getPresetValueKey(k, p);
            m_curPageAndKey = qMakePair(p, k);
            setCurPageLEDState(p, m_selectedNumber);
            return;
        }
        if (m_curMode == PresetModeClear) {
            presetClearByNumber(found->getKeyNo());
            m_curMode = PresetModeNone;
            setPresetModelLED(PresetModeNone);
        } else if (m_curMode == PresetModeLoad) {
            presetLoadByNumber(found->getKeyNo());
        }
        setCurPageLEDState(f, m_selectedNumber);
        m_curPageAndKey = qMakePair(f, -1);
        return;
    }
    const int number = preset->getKeyNo();
    // Numbers start at 1, pages at 0. With 16 keys per page, number 16 would lead to page 0 and
    // number 17 to page 1.
    manager()->switchToPage(QStringLiteral("MixPresetCommand"), unsigned((number - 1) / m_keysPerPage));
    if (m_curMode == PresetModeSave) {
        // The mode is left before the save is announced, so a selection raised during that save
        // does not come into this branch a second time.
        m_curMode = PresetModeNone;
        setPresetModelLED(PresetModeNone);
        resetToggles();
        emit Model::object_brige::instance()->signal_SavePreset();
        refreshKeyPad();
    } else {
        m_selectedNumber = -1;
        m_curPageAndKey = qMakePair(f, -1);
        setCurPageLEDState(f, -1);
    }
}

void KorvoPresetCommand::slot_clearPreset(std::shared_ptr<Model::Preset> preset)
{
    if (!preset)
        return;
    qDebug() << "preset cleared elsewhere:" << preset->getKeyNo();
    // presetClearAllModel emits this signal with the connections up, so the slot also hears this
    // object's own clears. It touches nothing but the mode, the toggles and the mode lamps.
    leaveMode();
}

void KorvoPresetCommand::slot_clearPresetAll()
{
    leaveMode();
}

// ---- Operations behind the keys ---------------------------------------------------

std::shared_ptr<Model::Preset> KorvoPresetCommand::getPreset(int number)
{
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    // Numbers outside the 16-bit range are refused before the scan; -1, used here for no
    // selection, is one of them and gives null.
    if (!device || number < 0 || number > 65535)
        return nullptr;
    for (const auto& preset : device->getPresets()) {
        if (preset && preset->getKeyNo() == number)
            return preset;
    }
    return nullptr;
}

bool KorvoPresetCommand::isAllowOperation()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return false;
    // One screen in Take, TBar or Cut is enough to block the whole device, whether or not the
    // preset concerns that screen.
    for (const auto& screen : device->getScreens()) {
        const int state = screen->getState();
        if (state == Model::Screen::Take || state == Model::Screen::TBar || state == Model::Screen::Cut) {
            qDebug() << "qz button pressd for loading preset failed:" << screen->getName() << screen->getStateString();
            qDebug() << "qz button press for loading preset failed:";
            return false;
        }
    }
    return true;
}

bool KorvoPresetCommand::getVailidofGeneralandAuxScreen(std::vector<std::shared_ptr<Model::Screen>>& screens,
                                                        std::vector<std::shared_ptr<Model::AuxScreen>>& auxScreens)
{
    // Both lists are output only and are emptied first, so old contents never mix in. True means
    // that at least one list has an entry. The two message names tell the receiver whether the
    // device has no screens at all or nothing usable was selected.
    screens.clear();
    auxScreens.clear();
    auto* hub = Model::object_brige::instance();
    const auto device = hub->activeDevice();
    if (!device)
        return false;
    if (device->getAllScreens().empty()) {
        emit manager()->signalShowMessageBox(QStringLiteral("KorvoPresetCommand"), QStringLiteral("Creat"));
        return false;
    }
    for (const auto& screen : hub->selectedScreen()) {
        if (Tarvik::ScreenControl(screen).checkScreenComplete())
            screens.push_back(screen);
        else
            qWarning() << "checkScreenComplete is false, screen id is " << screen->getKeyNo();
    }
    for (const auto& aux : device->getAuxScreens()) {
        if (aux->getFollowedPreset())
            auxScreens.push_back(aux);
    }
    if (screens.empty() && auxScreens.empty()) {
        emit manager()->signalShowMessageBox(QStringLiteral("KorvoPresetCommand"), QStringLiteral("Select"));
        return false;
    }
    return true;
}

int KorvoPresetCommand::creatPresetNum()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return -1;
    // Returns the lowest free number: with 1, 2 and 4 taken the answer is 3. When all 128 are in
    // use the result is -1, the same as without a device, and savePreset refuses anything below 1.
    for (int number = 1; number <= 128; ++number) {
        if (!device->findPreset(quint16(number)))
            return number;
    }
    return -1;
}

bool KorvoPresetCommand::savePreset(int key)
{
    const auto device = Model::object_brige::instance()->activeDevice();
    std::vector<std::shared_ptr<Model::Screen>> screens;
    std::vector<std::shared_ptr<Model::AuxScreen>> auxScreens;
    if (!device || !getVailidofGeneralandAuxScreen(screens, auxScreens))
        return false;
    // Taken once and used again for the binding below, so the new preset lands on the page where
    // the key was pressed even if the page changes while the device works.
    const int page = mixPage();
    // A key that already has a preset keeps its number and binding and only gets new content; no
    // new number is used up.
    if (const auto existing = getPresetByeKeyValue(key, page)) {
        m_carrier->setKeyNo(existing->getKeyNo());
        setSelectPreset(m_carrier);
        coverCurPreset(existing, Preset::FromPVW, screens, auxScreens);
        return true;
    }
    const int number = creatPresetNum();
    if (number <= 0)
        return false;
    m_carrier->setKeyNo(quint16(number));
    setSelectPreset(m_carrier);
    const bool online = device->getDeviceOnlineFlag();
    if (online)
        emit manager()->signalShowWaitingDialog(tr_(QT_TRANSLATE_NOOP("Model", "Please wait...")));
    // Creating a preset announces it, and slot_presetAdded would then bind it to a key picked by
    // getBindKeyPad, next to the binding made here for the pressed key.
    disconnectDevice();
    QString error;
    const auto preset =
        Tarvik::DeviceControler(device).createPreset(screens, auxScreens, Preset::FromPVW, quint8(number), error);
    emit manager()->signalHideWaitingDialog();
    if (preset) {
        setPresetInfo(preset, {{Preset::LedColor, any(Model::Led_Green)},
                               {Preset::KeyPageAdd, any(KeyPage(unsigned(page), unsigned(key)))}});
        refreshKeyPad();
        watchName(preset);
    } else {
        qWarning() << "create preset failed:" << error;
    }
    // Has to run after success and failure alike, or presets added or removed later would go
    // unnoticed. Put no return between the disconnect and this line.
    connectDevice();
    m_curMode = PresetModeNone;
    resetToggles();
    return preset != nullptr;
}

void KorvoPresetCommand::coverCurPreset(const std::shared_ptr<Model::Preset>& preset, Model::Preset::PresetType type,
                                        const std::vector<std::shared_ptr<Model::Screen>>& screens,
                                        const std::vector<std::shared_ptr<Model::AuxScreen>>& auxScreens)
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device || !preset)
        return;
    Tarvik::DeviceControler control(device);
    // Screen and auxiliary content are both built first so that they travel with the type in one
    // update, and signal_coverPreset goes out only if that update succeeded.
    const auto content = control.buildPresetInfo(screens, type);
    const auto auxContent = control.createAuxScreenElement(auxScreens, type);
    // The model preset takes the new content only once the device accepted it.
    if (setPresetInfo(preset, {{Preset::ScreenContent, any(content)},
                               {Preset::AuxContent, any(auxContent)},
                               {Preset::Type, any(type)}}))
        emit Model::object_brige::instance()->signal_coverPreset(preset);
}

bool KorvoPresetCommand::presetSaveMode(int key)
{
    savePreset(key);
    // savePreset clears the toggles only at its end, which an overwrite or an early failure does
    // not reach. With the toggle left at 1 the next press of the save key would leave the mode and
    // not enter it.
    m_saveToggle = 0;
    return true;
}

void KorvoPresetCommand::loadPreset(int number)
{
    auto* hub = Model::object_brige::instance();
    const auto preset = getPreset(number);
    if (!preset || !hub || !hub->activeDevice())
        return;
    Tarvik::PresetControl control(preset);
    QString message;
    // Validity is checked before any progress or recall goes out, so an invalid preset costs only
    // a status message and changes nothing on the device.
    const auto verdict = control.validPreset(message);
    if (verdict != Tarvik::PresetControl::PresetValid) {
        emit hub->signal_showStatusBarMsg(2, message, 3000);
        return;
    }
    emit hub->signal_showStatusBarMsg(0, message, 3000);
    // Opens a pair that the last line closes with false. A return added in between would leave
    // listeners believing that a load is still running.
    emit hub->signal_loadPresetSchedule(true);
    std::vector<std::shared_ptr<Model::Screen>> screens;
    std::vector<std::shared_ptr<Model::AuxScreen>> auxScreens;
    control.presetScreenValidSelect(screens, auxScreens);
    Tarvik::PresetParameters map;
    if (preset->getPresetType() == Preset::FromPGM)
        map[Preset::RecallToPGM] = any(quint16(number));
    else if (preset->getPresetType() == Preset::FromPVW)
        map[Preset::RecallToPVW] = any(quint16(number));
    // A preset type other than the two above leaves the map empty, and then nothing is recalled.
    // Selection, source check and widget updates follow only after the device took the recall.
    if (!map.empty() && control.updatePresetInfo(map)) {
        control.presetAppendSelectedScreen(screens, auxScreens);
        QString sourceMessage;
        if (!control.checkSource(sourceMessage))
            emit hub->signal_showStatusBarMsg(2, sourceMessage, 3000);
        // The updates below may raise selection signals; while these are cut they cannot start
        // another load or clear here.
        disConnectModel();
        if (!preset->getScreenElements().isEmpty()) {
            hub->appendUpdateType(Model::object_brige::PresetScreen);
            QzObject::instance()->notifyUpdateLayerWidget(screens);
        }
        if (preset->isAuxPreset()) {
            hub->appendUpdateType(Model::object_brige::PresetAux);
            QzObject::instance()->notifyUpdateAuxLayerWidget(auxScreens);
        }
        connectModel();
    }
    emit hub->signal_loadPresetSchedule(false);
}

bool KorvoPresetCommand::presetLoadMode(int key)
{
    // A key without a preset gives -1. loadPreset then finds nothing and returns, and the carrier
    // is announced with quint16(-1), which is 65535.
    const int number = getPresetValueKey(key, mixPage());
    m_carrier->setKeyNo(quint16(number));
    loadPreset(number);
    qDebug() << "keyNo:" << m_carrier->getKeyNo();
    setSelectPreset(m_carrier);
    return true;
}

bool KorvoPresetCommand::presetLoadByNumber(int number)
{
    qDebug() << "load preset number:" << number;
    m_carrier->setKeyNo(quint16(number));
    setSelectPreset(m_carrier);
    loadPreset(number);
    return true;
}

bool KorvoPresetCommand::removeOne(const std::shared_ptr<Model::Preset>& preset)
{
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    if (!preset || !device)
        return false;
    // Without the cut, slot_presetAboutToRemove would release the bindings before the device has
    // answered. Here unbindAll runs only after a confirmed removal, so a refused one keeps its key
    // and lamp.
    disconnectDevice();
    const bool online = device->getDeviceOnlineFlag();
    if (online)
        emit manager()->signalShowWaitingDialog(tr_(QT_TRANSLATE_NOOP("Model", "Please wait...")));
    const bool removed = Tarvik::DeviceControler(device).removePreset(preset);
    if (online)
        emit manager()->signalHideWaitingDialog();
    connectDevice();
    if (removed) {
        // The preset has left the device, but the shared pointer held by the caller keeps it alive
        // for this clean-up.
        unbindAll(preset);
        refreshKeyPad();
    }
    // The caller learns whether the device removed it.
    return removed;
}

bool KorvoPresetCommand::presetClearModel(int key)
{
    return removeOne(getPresetByeKeyValue(key, mixPage()));
}

bool KorvoPresetCommand::presetClearByNumber(int number)
{
    return removeOne(getPreset(number));
}

bool KorvoPresetCommand::presetClearAllModel(int key)
{
    qDebug() << "clear all presets, key" << key;
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    if (!device)
        return false;
    // While the flag is up, slot_presetAboutToRemove only darkens the lamp and skips the release
    // of bindings and the repaint for each preset. The keypads are sent and repainted once after
    // the loop.
    device->setRemovePresetFlag(true);
    const bool online = device->getDeviceOnlineFlag();
    if (online)
        emit manager()->signalShowWaitingDialog(tr_(QT_TRANSLATE_NOOP("Model", "Please wait...")));
    Tarvik::DeviceControler control(device);
    QList<std::shared_ptr<Model::Preset>> removed;
    bool complete = true;
    for (const auto& preset : device->getPresets()) {
        // The first refusal ends the walk; presets after it stay, and those already removed are
        // still announced below.
        if (!control.removePreset(preset)) {
            complete = false;
            break;
        }
        removed << preset;
    }
    if (online)
        emit manager()->signalHideWaitingDialog();
    // Only what was removed is announced: all of them, or one by one when the walk stopped.
    if (complete) {
        emit hub->signal_clearPresetAll();
    } else {
        for (const auto& preset : removed)
            emit hub->signal_clearPreset(preset);
    }
    Tarvik::PresetControl::execSendPresetKeypads();
    refreshKeyPad();
    // Lowered only after the last repaint. Any exit added after the flag was raised must lower it
    // too, or later single removals would keep their bindings.
    device->setRemovePresetFlag(false);
    return complete;
}

// ---- Keys and colours -------------------------------------------------------------

int KorvoPresetCommand::getKeyValue(int number, int& key)
{
    static const std::map<int, int> table = Tarvik::PresetControl::getKeyPandMap();
    // Splits a number that starts at 1 into a page that starts at 0 and a position that starts at
    // 1. With 16 keys per page, 16 would give page 0, position 16, and 17 would give page 1,
    // position 1.
    const int page = (number - 1) / m_keysPerPage;
    const int position = (number - 1) % m_keysPerPage + 1;
    // Zero and negative numbers are looked up as position 0, since the formula can go negative for
    // them. A position that the table lacks gives -1 both as page and as key.
    auto it = table.find(number <= 0 ? 0 : position);
    if (it == table.end()) {
        key = -1;
        return -1;
    }
    key = it->second;
    return page;
}

std::shared_ptr<Model::Preset> KorvoPresetCommand::getPresetByeKeyValue(int key, int page)
{
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    // Negative values must be refused before the casts below: as unsigned, -1 would turn into a
    // huge page or key number.
    if (!device || key < 0 || page < 0)
        return nullptr;
    const KeyPage wanted{unsigned(page), unsigned(key)};
    for (const auto& preset : device->getPresets()) {
        if (preset && preset->isBindKeyPad() && preset->isBindKeyPad(wanted))
            return preset;
    }
    return nullptr;
}

int KorvoPresetCommand::getPresetValueKey(int key, int page)
{
    const auto preset = getPresetByeKeyValue(key, page);
    return preset ? preset->getKeyNo() : -1;
}

// Repaints one page: the preset whose number equals selected turns green, the others on that page
// yellow. Callers pass -1 for no selection. Keys without a preset are left alone.
void KorvoPresetCommand::setCurPageLEDState(int page, int selected)
{
    auto* mgr = manager();
    if (!mgr) {
        qWarning() << "CommandManager::instance() == NULL";
        return;
    }
    static const std::map<int, int> table = Tarvik::PresetControl::getKeyPandMap();
    for (const auto& [position, key] : table) {
        (void)position;
        if (const auto preset = Tarvik::PresetControl::getKeyValue(key, page))
            setColour(preset, preset->getKeyNo() == selected ? Model::Led_Green : Model::Led_Yellow);
    }
    qDebug() << "updateKeyPad";
    refreshKeyPad();
    qDebug() << "updateKeyPad end";
}

void KorvoPresetCommand::slot_DeviceChange()
{
    setCurPageLEDState(0, -1);
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    // Must come before m_device changes, since disconnectDevice works on the old device through
    // that field. Otherwise the old device would keep calling in.
    disconnectDevice();
    m_device = device;
    for (const auto& preset : device->getPresets()) {
        int key = -1;
        const int page = getKeyValue(preset->getKeyNo(), key);
        // Only presets without a binding get the key that follows from their number; a binding
        // that came with the device is kept.
        if (page >= 0 && !preset->isBindKeyPad())
            setPresetInfo(preset, {{Preset::LedColor, any(Model::Led_Yellow)},
                                   {Preset::KeyPageAdd, any(KeyPage(unsigned(page), unsigned(key)))}});
        watchName(preset);
    }
    connectDevice();
    refreshKeyPad();
}

void KorvoPresetCommand::slot_presetAdded(std::shared_ptr<Model::Preset> preset)
{
    const auto device = m_device.lock();
    // The call was queued, so much may have changed. Comparing pointers, not just numbers, rejects
    // a preset that was dropped as well as one whose number now belongs to another.
    if (!preset || !device || device->findPreset(preset->getKeyNo()) != preset)
        return;
    int page = mixPage();
    const int key = Tarvik::PresetControl::getBindKeyPad(page);
    if (key <= 0)
        return;
    setPresetInfo(preset, {{Preset::LedColor, any(Model::Led_Green)},
                           {Preset::KeyPageAdd, any(KeyPage(unsigned(page), unsigned(key)))}});
    m_selectedNumber = preset->getKeyNo();
    m_curPageAndKey = qMakePair(page, key);
    refreshKeyPad();
    leaveMode();
    watchName(preset);
}

void KorvoPresetCommand::slot_presetAboutToRemove(std::shared_ptr<Model::Preset> preset)
{
    if (!preset)
        return;
    Tarvik::PresetParameters map{{Preset::LedColor, any(Model::Led_White)}};
    setPresetInfo(preset, map);
    const auto device = Model::object_brige::instance()->activeDevice();
    // During a clear of all presets the lamp still goes dark, but the binding work and the repaint
    // are left out for each single preset.
    if (device && !device->getRemovePresetFlag()) {
        for (const KeyPage& binding : preset->getECKeyPageList()) {
            map[Preset::KeyPageRemove] = any(binding);
            setPresetInfo(preset, map);
        }
        refreshKeyPad();
    }
}

void KorvoPresetCommand::slot_LoadPreset(std::shared_ptr<Model::Preset> preset)
{
    if (preset)
        setColour(preset, Model::Led_Green);
    refreshKeyPad();
    leaveMode();
}

void KorvoPresetCommand::slot_PresetModelNameChanged()
{
    // sender() is null when the slot is called directly and not through a signal, hence the check.
    qDebug() << "preset name changed:" << (sender() ? sender()->objectName() : QString());
    refreshKeyPad();
}

QList<Model::ECCommandItem> KorvoPresetCommand::updateList()
{
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    return device ? Internal::labelledItems(device->getPresets()) : QList<Model::ECCommandItem>();
}

} // namespace Gulvar
