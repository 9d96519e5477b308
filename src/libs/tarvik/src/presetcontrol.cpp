/*
 * Checks a preset against the device that owns it, recalls it by rebuilding the model's screens,
 * and sends preset data and console keys to the device. A recall request goes through
 * updatePresetInfo, which tests the layer limit, runs the device task, stores new content in the
 * preset and only then rebuilds PVW and AUX layers from it. The checks that fill a message can
 * also be called alone, before a recall is attempted. Screens are matched by key number, and the
 * owning device is looked up afresh in each step. The key functions work on the active device
 * instead of on the preset's owner.
 */
#include <tarvik/presetcontrol.h>

#include <tarvik/inputcontrol.h>
#include <tarvik/resourcechecks.h>

#include <control/operationinterface.h>
#include <model/deviceconfigmanager.h>
#include <model/eccommanditem.h>
#include <model/objectbrige.h>

#include <QDebug>

namespace Tarvik {

using Model::Preset;
using KeyPage = QPair<unsigned int, unsigned int>;

namespace {

constexpr int kPages = 4;

// Returns the first match in the device's own order and null when there is none; null entries in
// the list are skipped.
std::shared_ptr<Model::Screen> firstScreenWithKey(const Model::Device& device, uchar keyNo)
{
    for (const auto& screen : device.getScreens()) {
        if (screen && screen->getKeyNo() == keyNo)
            return screen;
    }
    return nullptr;
}

} // namespace

PresetControl::PresetControl(std::shared_ptr<Model::Preset> preset) : m_pPreset(std::move(preset)) {}

PresetControl::~PresetControl() = default;

std::shared_ptr<Model::Device> PresetControl::device() const
{
    // Null without a preset as well as without an owner, so a method that has tested the device
    // may use m_pPreset without a test of its own.
    return m_pPreset ? m_pPreset->getOwnerDevice() : nullptr;
}

std::shared_ptr<Model::Screen> PresetControl::getSrceen(uchar keyNo) const
{
    const auto d = device();
    return d ? firstScreenWithKey(*d, keyNo) : nullptr;
}

// ---- Validation -------------------------------------------------------------------

bool PresetControl::checkIsGeneralPreset() const
{
    return m_pPreset && !m_pPreset->getScreenElements().isEmpty();
}

bool PresetControl::checkIsAuxPreset() const
{
    return m_pPreset && !m_pPreset->getAuxScreenElement().isEmpty();
}

bool PresetControl::validGeneralPreset(QString& message)
{
    // Stores the text for the caller, logs it and yields false, so each check below can end in one
    // return statement.
    const auto fail = [&](const QString& text) {
        message = text;
        qCritical().noquote() << message;
        return false;
    };
    if (!m_pPreset)
        return fail(tr("Invalid preset object"));
    const auto d = device();
    if (!d)
        return fail(tr("Invalid parent object"));
    const auto elements = m_pPreset->getScreenElements();
    if (elements.isEmpty())
        return fail(tr("Invalid parent object"));
    for (const auto& e : elements) {
        // Key numbers start at 0 but are shown starting at 1, so key 0 that is not found is
        // reported as screen 1.
        const auto screen = firstScreenWithKey(*d, e.m_keyNo);
        if (!screen)
            return fail(tr("this preset screen: %1 is not found in current device.").arg(int(e.m_keyNo) + 1));
        // A damaged record may hold grid values whose product only matches by sign or overflow.
        const qint64 n = qint64(screen->getOutputs().size());
        // The grid must account for exactly the outputs the screen has now: 2 rows by 3 columns
        // need 6 outputs. The multiplication is done in 64 bits, and a screen without outputs is
        // refused.
        if (e.m_rows <= 0 || e.m_cols <= 0 || n != qint64(e.m_rows) * e.m_cols || n == 0)
            return fail(tr("(the number of output interfaces does not match)."));
        // Set for each screen that passes, and replaced by the error text if a later one fails, so
        // the message always belongs to the result.
        message = tr("General screen content loaded successfully.");
    }
    return true;
}

bool PresetControl::validAuxPreset(QString& message)
{
    const auto d = device();
    // Without a device or without AUX elements the check fails and the message is left as it was;
    // only mismatches found in the loop put an error text there.
    if (!d)
        return false;
    const auto elements = m_pPreset->getAuxScreenElement();
    if (elements.isEmpty()) {
        qCritical() << "PresetAuxScreenElement is empty";
        return false;
    }
    for (const auto& e : elements) {
        const auto aux = d->findAuxScreen(e.m_keyNo);
        if (!aux) {
            message = tr("There is no %1 Aux screen").arg(int(e.m_keyNo) + 1);
            qCritical().noquote() << message;
            return false;
        }
        const int n = aux->getOutputs().size();
        // The AUX element stores a plain output count and no grid, so the two numbers are compared
        // directly. An AUX screen with no outputs fails even if the stored count is also 0.
        if (n != e.m_outputCount || n == 0) {
            message = tr("(The number of output interfaces is inconsistent!).");
            qCritical().noquote() << message << " auxscreen element output size is " << e.m_outputCount
                                  << " auxscreen output size is " << n;
            return false;
        }
        message = tr("aux screen content loaded successfully.");
    }
    return true;
}

PresetControl::PresetMsgType PresetControl::validPreset(QString& message)
{
    // Which parts the preset has decides which checks run, so a missing part is not treated as an
    // error. The partly invalid result is possible only when both parts are present.
    const bool general = checkIsGeneralPreset();
    const bool aux = checkIsAuxPreset();
    if (general && !aux) {
        if (validGeneralPreset(message))
            return PresetValid;
        // The check has already filled the message, so the general heading is put in front of the
        // detail.
        message = tr("general screen content failed to load") + message;
        return PresetInvalid;
    }
    if (!general && aux) {
        if (validAuxPreset(message))
            return PresetValid;
        message = tr("aux screen content failed to load") + message;
        return PresetInvalid;
    }
    // Only a preset with neither part gets past the two branches above and stops here. There is
    // nothing to compare, so it is valid, and the message is not changed.
    if (!general)
        return PresetValid;
    QString g;
    QString a;
    // Both checks run in full with separate texts, so that the result can tell one failure from
    // two.
    const bool gOk = validGeneralPreset(g);
    const bool aOk = validAuxPreset(a);
    if (gOk && aOk) {
        message = g + a;
        return PresetValid;
    }
    if (gOk || aOk) {
        // Only the text of the part that failed is added: if the general part passed, that is the
        // AUX text.
        message = tr("preset failed to load") + (gOk ? a : g);
        return PresetPartlyInvalid;
    }
    message = tr("general screen content failed to load") + g + tr("aux screen content failed to load") + a;
    return PresetInvalid;
}

bool PresetControl::checkSource(QString& message)
{
    // Goes through the layers of the general screens and stops at the first one whose input is
    // missing or has another capacity. AUX layers are not examined.
    if (!m_pPreset) {
        message = tr("Invalid preset object");
        qCritical().noquote() << message;
        return false;
    }
    const auto d = device();
    if (!d) {
        message = tr("Invalid parent object");
        qCritical().noquote() << message;
        return false;
    }
    for (const auto& e : m_pPreset->getScreenElements()) {
        for (const auto& layer : e.m_layers) {
            // Layers that show something other than an input have no input to look up, and empty
            // entries are passed over.
            if (!layer || layer->getLayerSource().first != Model::Layer::InputSource)
                continue;
            const uchar key = layer->getLayerSource().second;
            const auto input = d->findInput(key);
            if (!input.data()) {
                qWarning() << "prset play can't find input";
                message = tr("The current source was not found!");
                return false;
            }
            // The capacity saved with the layer must be the one its input calls for now. They can
            // differ when the input has changed since the preset was saved.
            if (layer->getCapacity() == InputControl::getLayerCapacity(input))
                continue;
            qWarning().noquote() << QStringLiteral("current input id=%1, Capacity is %2  layer Capacity %3")
                                        .arg(int(key))
                                        .arg(int(input->getConnectCapacity()))
                                        .arg(int(layer->getCapacity()));
            message = tr("The current input source %1 type is incorrect").arg(input->getName());
            return false;
        }
    }
    return true;
}

bool PresetControl::validPresetResources(QString& message)
{
    if (!m_pPreset)
        return false;
    const auto d = device();
    if (!d) {
        message = tr("Invalid parent object");
        qCritical().noquote() << message;
        return false;
    }
    // Pairs each screen with the layers the preset would put on it. The resource check gets these
    // together with all screens of the device, so it can also see the screens that the preset
    // leaves alone.
    PresetLayouts layouts;
    for (const auto& e : m_pPreset->getScreenElements()) {
        const auto screen = d->findScreen(e.m_keyNo);
        if (!screen) {
            message = tr("this preset screen: %1 is not found in current device.").arg(int(e.m_keyNo) + 1);
            qCritical().noquote() << message;
            return false;
        }
        layouts.emplace_back(screen, e.m_layers);
    }
    if (CheckPresetOperationResources(d->getScreens(), layouts))
        return true;
    message = tr("this preset resource invalid!");
    return false;
}

// ---- Recall -----------------------------------------------------------------------

bool PresetControl::presetScreenTbar()
{
    // True when a preset may be loaded. A single screen in the Take, TBar or Cut state blocks it,
    // even if the preset does not use that screen.
    const auto d = device();
    if (!d)
        return false;
    for (const auto& screen : d->getScreens()) {
        const int state = screen->getState();
        if (state == Model::Screen::Take || state == Model::Screen::TBar || state == Model::Screen::Cut) {
            qDebug() << "preset button clicked for loading preset failed:" << screen->getName()
                     << screen->getStateString();
            qDebug() << "preset button clicked for loading preset failed.";
            return false;
        }
    }
    return true;
}

bool PresetControl::presetScreenValidSelect(std::vector<std::shared_ptr<Model::Screen>>& screens,
                                            std::vector<std::shared_ptr<Model::AuxScreen>>& auxScreens)
{
    const auto d = device();
    if (!d)
        return false;
    // Found screens are added to whatever the caller's lists already hold, and keys without a
    // screen are skipped. The result is true even when nothing was found, so callers must look at
    // the lists.
    for (const auto& e : m_pPreset->getScreenElements()) {
        if (auto screen = d->findScreen(e.m_keyNo))
            screens.push_back(screen);
    }
    for (const auto& e : m_pPreset->getAuxScreenElement()) {
        if (auto aux = d->findAuxScreen(e.m_keyNo))
            auxScreens.push_back(aux);
    }
    return true;
}

bool PresetControl::presetAppendSelectedScreen(std::vector<std::shared_ptr<Model::Screen>>& screens,
                                               std::vector<std::shared_ptr<Model::AuxScreen>>& auxScreens)
{
    auto* hub = Model::object_brige::instance();
    // Each selection is replaced only if there is something to put in its place; an empty list
    // keeps the current one. The first entry becomes the active screen.
    if (!screens.empty()) {
        hub->clearScreenList(false);
        hub->appendSelectedScreen(screens);
        hub->setActivedScreen(screens.front());
    }
    if (!auxScreens.empty()) {
        hub->clearAuxScreenList(false);
        hub->appendSelectedAuxScreen(auxScreens);
        hub->setActivedAuxScreen(auxScreens.front());
    }
    // Read back from the hub after the selection has been changed, so the flag matches what is
    // selected now, including a selection that was kept.
    if (const auto d = device())
        d->setMultiScreens(hub->selectedScreen().size() > 1);
    return true;
}

// The preset's layers on PVW (for a PGM recall also the PVW that the recall rebuilds)
// with the layers of the screens it leaves alone must stay within the device's limit.
bool PresetControl::layerCountFits(bool toPGM) const
{
    const auto d = device();
    // Without a device or its configuration the limit is unknown, and the answer is no.
    const auto* config = d ? Model::DeviceConfigManager::instance()->findDeviceConfigByID(d->getModelID()) : nullptr;
    if (!config)
        return false;
    // Totals over all screens; the part that belongs to the preset's screens is taken out again
    // below.
    int pvw = 0;
    int pgm = 0;
    for (const auto& screen : d->getScreens()) {
        pvw += int(screen->getPVWLayers().size());
        pgm += int(screen->getPGMLayers().size());
    }
    int stored = 0;
    int namedPVW = 0;
    int namedPGM = 0;
    for (const auto& e : m_pPreset->getScreenElements()) {
        stored += int(e.m_layers.size());
        // A screen that is not found has no present layers to subtract, but its stored layers
        // still count.
        if (const auto screen = firstScreenWithKey(*d, e.m_keyNo)) {
            namedPVW += int(screen->getPVWLayers().size());
            namedPGM += int(screen->getPGMLayers().size());
        }
    }
    const int limit = config->maxLayerCount;
    // The layers on the preset's screens are replaced, not added to. With a limit of 16, 10 layers
    // on PVW, 4 of them on the preset's screens, and 8 stored, the result is 10 - 4 + 8 = 14 and
    // fits; with 11 stored it is 17 and does not. Reaching the limit exactly is allowed.
    if (pvw - namedPVW + stored > limit)
        return false;
    return !toPGM || pgm - namedPGM + stored <= limit;
}

bool PresetControl::applyScreens(bool toPGM)
{
    // Shared by both recalls. Each one rebuilds PVW; the flag selects the logo position, whether
    // the take state is set around the work, and whether the layer selection is cleared.
    const auto d = device();
    if (!d)
        return false;
    auto* hub = Model::object_brige::instance();
    for (const auto& e : m_pPreset->getScreenElements()) {
        const auto screen = firstScreenWithKey(*d, e.m_keyNo);
        if (!screen)
            return false;
        const auto log = [&] {
            qDebug().noquote() << QStringLiteral(
                                      "[preset] player scrren info: [%1] [%2] [%3] [%4] [pvw:(x:%5,y:%6)],[pgm:(x:%7,y:%8)]")
                                      .arg(int(e.m_keyNo))
                                      .arg(int(e.m_layers.size()))
                                      .arg(e.m_bkgKey)
                                      .arg(e.m_logoKey)
                                      .arg(e.m_pvwLogoPos.x())
                                      .arg(e.m_pvwLogoPos.y())
                                      .arg(e.m_pgmLogoPos.x())
                                      .arg(e.m_pgmLogoPos.y());
        };
        if (toPGM)
            log();
        else
            screen->setScreenTakeState(true);
        for (const auto& layer : screen->getPVWLayers()) {
            // The old layer is taken out of the key pages, the PVW list, the screen and the
            // selection, so that none of them still refers to it when the new layers arrive.
            layer->clearECKeyPageNo();
            screen->removeFromPVW(layer);
            screen->removeLayer(layer);
            hub->removeSelectedLayer(layer, screen);
        }
        // Unbound before the tests below, so a preset without a background or logo leaves the
        // screen without one instead of showing the previous one.
        screen->unbindPVWBKG();
        screen->unbindPVWLogo();
        if (e.m_bkg.data())
            screen->bindBKG2PVW(e.m_bkg);
        if (e.m_logo.data()) {
            screen->bindLogo2PVW(e.m_logo);
            screen->setPVWLogoPos(toPGM ? e.m_pgmLogoPos : e.m_pvwLogoPos);
        }
        if (!toPGM) {
            log();
            hub->clearLayerList();
        }
        for (const auto& stored : e.m_layers) {
            if (!stored)
                continue; // a missing entry has nothing to rebuild
            const auto layer = screen->addLayer();
            if (!layer) {
                if (!toPGM)
                    screen->setScreenTakeState(false);
                return false;
            }
            // The assignment copies the stored layer over the new one, including its unique
            // number. The number that addLayer gave is saved and put back, or the screen's layer
            // would carry the number of the stored layer.
            const uint unique = layer->getUniqueNo();
            *layer = *stored;
            layer->setUniqueNo(unique);
            screen->bind2PVW(layer);
            // The source is set again once the layer is bound to PVW, using the stored type and
            // key.
            const auto source = stored->getLayerSource();
            layer->setLayerSource(source.first, source.second);
        }
        if (!toPGM)
            screen->setScreenTakeState(false);
    }
    return true;
}

bool PresetControl::applyGeneralPVWPresetToDevice()
{
    return m_pPreset && applyScreens(false);
}

bool PresetControl::applyGeneralPGMPresetToDevice()
{
    return m_pPreset && applyScreens(true);
}

bool PresetControl::applyAuxPresetToDevice()
{
    const auto d = device();
    if (!m_pPreset || !d)
        return false;
    const auto all = d->getAuxScreens();
    // Taken while the layers are replaced; cleared however the recall ends.
    struct Unmark
    {
        // Refers to the list declared just before it, which therefore has to outlive this object.
        // Being declared later, the object is destroyed first.
        const std::vector<std::shared_ptr<Model::AuxScreen>>& screens;
        ~Unmark()
        {
            for (const auto& s : screens) {
                s->setScreenTakeState(false);
                s->setScreenBeenTaked(false);
            }
        }
    } unmark{all};
    // Marks every AUX screen of the device, not only those the preset names, so the destructor
    // clears them all too.
    for (const auto& s : all)
        s->setScreenBeenTaked(true);
    auto* hub = Model::object_brige::instance();
    for (const auto& e : m_pPreset->getAuxScreenElement()) {
        const auto aux = d->findAuxScreen(e.m_keyNo);
        // Stops at the first unknown key. The destructor still clears the marks, including those
        // of screens not reached yet.
        if (!aux)
            return false;
        aux->setScreenTakeState(true);
        for (const auto& layer : aux->getPVWLayers()) {
            aux->removeFromPVW(layer);
            aux->removeFromAllList(layer);
            hub->removeSelectedAuxLayer(layer, aux);
        }
        for (const auto& stored : e.m_layers) {
            const auto layer = aux->addLayer(stored);
            // The window is fitted to the AUX screen as it is now, whatever rectangle was stored,
            // and before the layer is bound to PVW.
            layer->setWindowRect(aux->getScreenMosaicRect());
            aux->bind2PVW(layer);
        }
        aux->setScreenTakeState(false);
        aux->setScreenBeenTaked(false);
        aux->setFollowedPreset(true);
    }
    return true;
}

// ---- Information updates ----------------------------------------------------------

bool PresetControl::sendKeypads(Model::Device& device, QString& error)
{
    // The item is new and the map holds only the key list entry, with the enum value itself as its
    // content, so no single binding is passed along.
    Model::ECCommandItem item;
    std::map<Model::ECCommandItem::ParameterType, any> map;
    map[Model::ECCommandItem::KeyPadList] = Model::ECCommandItem::KeyPadList;
    return OperationInterface::instance()
        ->execCreateTask<Model::ECCommandItem::ParameterType, Model::ECCommandItem, Model::Device>(map, item, device,
                                                                                                  error);
}

bool PresetControl::updatePresetInfo(const PresetParameters& map)
{
    const auto d = device();
    if (!d)
        return false;
    if (!Model::DeviceConfigManager::instance()->findDeviceConfigByID(d->getModelID())) {
        qWarning().noquote() << "No device configuration information found. The device ModelId="
                                    + QString::number(d->getModelID());
        return false;
    }
    const auto has = [&](Preset::ParameterType key) { return hasParameter(map, key); };
    const bool toPVW = has(Preset::RecallToPVW);
    const bool toPGM = has(Preset::RecallToPGM);
    // Tested before the device task runs, so a recall that does not fit is refused while device
    // and model are both still unchanged. Requests without a recall skip the test.
    if ((toPVW || toPGM) && !layerCountFits(toPGM)) {
        qCritical() << "preset play layer count too large";
        return false;
    }
    QString error;
    if (!OperationInterface::instance()->execUpdateTask<Preset::ParameterType, Preset>(map, *m_pPreset, error)) {
        qCritical().noquote() << error;
        return false;
    }
    Preset& p = *m_pPreset;
    // The model follows only after the device task has succeeded. New content must be stored
    // before the recall below, because the recall reads the screens and layers from the preset.
    if (has(Preset::Name))
        p.setPresetName(getParameter<QString>(Preset::Name, map));
    if (has(Preset::StartTime))
        p.setStartTime(getParameter<QString>(Preset::StartTime, map));
    if (has(Preset::ScreenContent))
        p.initPreset(getParameter<QList<Model::PresetScreenElement>>(Preset::ScreenContent, map));
    if (has(Preset::AuxContent))
        p.initAuxParameter(getParameter<QList<Model::PresetAuxScreenElement>>(Preset::AuxContent, map));
    bool applied = true;
    // PVW is handled before PGM. A request naming both runs the loop body twice, and the PGM pass
    // then has the last word on the logo position.
    for (const bool pgm : {false, true}) {
        if (!(pgm ? toPGM : toPVW))
            continue;
        QString message;
        // A part that fails its check is skipped without changing the result. This has to be so,
        // since a preset with only AUX content does not pass the general check.
        if (checkIsAuxPreset() && validAuxPreset(message))
            applied = applyAuxPresetToDevice() && applied;
        // The rebuild stands to the left of the && so that it runs even when the AUX part has
        // failed; the failure is still kept in the result.
        if (validGeneralPreset(message))
            applied = (pgm ? applyGeneralPGMPresetToDevice() : applyGeneralPVWPresetToDevice()) && applied;
    }
    if (has(Preset::Type))
        p.setPresetType(getParameter<Preset::PresetType>(Preset::Type, map));
    if (has(Preset::KeyPageAdd))
        p.setECKeyPageNo(getParameter<KeyPage>(Preset::KeyPageAdd, map));
    if (has(Preset::LedBlink))
        p.setIsLedBlink(getParameter<bool>(Preset::LedBlink, map));
    if (has(Preset::LedColor))
        p.setLedColor(getParameter<Model::QzLedColor>(Preset::LedColor, map));
    if (has(Preset::KeyPageRemove))
        p.resetECKeyPageNo(getParameter<KeyPage>(Preset::KeyPageRemove, map));
    // Sent once after both key changes have reached the model. A failure here is only logged and
    // does not alter the return value, since the preset itself has been updated.
    if (has(Preset::KeyPageRemove) || has(Preset::KeyPageAdd)) {
        QString keyError;
        if (!sendKeypads(*d, keyError))
            qWarning().noquote() << "Save preset button color to device failed." << keyError;
    }
    if (!applied)
        qCritical() << "preset recall could not rebuild every screen:" << p.getKeyNo();
    return applied;
}

// ---- Binary to the device --------------------------------------------------------

bool PresetControl::updatePresetFullDetail(std::weak_ptr<Model::Preset> weakPreset)
{
    // Fails for a preset that no longer exists, for one that cannot be turned into bytes and for a
    // refused device task. In the first two cases nothing is sent.
    const auto preset = weakPreset.lock();
    if (!preset)
        return false;
    QByteArray binary;
    if (!presetFullDetail2Binary(preset, binary) || binary.isEmpty()) {
        qCritical() << "preset binary could not be built:" << preset->getKeyNo();
        return false;
    }
    PresetParameters map;
    map[Model::Preset::Binary] = binary;
    QString error;
    if (OperationInterface::instance()->execUpdateTask<Model::Preset::ParameterType, Model::Preset>(map, *preset,
                                                                                                    error))
        return true;
    qCritical().noquote() << error;
    return false;
}

bool PresetControl::updatePresetFullDetail(std::vector<std::shared_ptr<Model::Preset>> presets)
{
    // Sends the presets one by one and stops at the first failure, so those before it have already
    // been sent. An empty list succeeds, and a null entry fails.
    for (const auto& preset : presets) {
        if (!updatePresetFullDetail(preset))
            return false;
    }
    return true;
}

// ---- Console keys -----------------------------------------------------------------

std::map<int, int> PresetControl::getKeyPandMap()
{
    // Maps positions 1 to 32 to key codes in four groups of eight: 1 to 8 give 40 down to 33, 9 to
    // 16 give 8 down to 1, 17 to 24 give 73 up to 80, and 25 to 32 give 72 down to 65. No code
    // occurs twice.
    std::map<int, int> table;
    for (int i = 1; i <= 8; ++i)
        table[i] = 41 - i;
    for (int i = 9; i <= 16; ++i)
        table[i] = 17 - i;
    for (int i = 17; i <= 24; ++i)
        table[i] = 56 + i;
    for (int i = 25; i <= 32; ++i)
        table[i] = 97 - i;
    return table;
}

std::shared_ptr<Model::Preset> PresetControl::getKeyValue(int keyCode, int page)
{
    const auto d = Model::object_brige::instance()->activeDevice();
    if (!d)
        return nullptr;
    for (const auto& preset : d->getPresets()) {
        // Presets that report no key binding are skipped before their list is read.
        if (!preset || !preset->isBindKeyPad())
            continue;
        for (const auto& binding : preset->getECKeyPageList()) {
            // The first half of a binding is the page and the second the key code. If two presets
            // held the same pair, the one earlier in the device's list would be returned.
            if (int(binding.first) == page && int(binding.second) == keyCode)
                return preset;
        }
    }
    return nullptr;
}

int PresetControl::getBindKeyPad(int& page)
{
    const int start = page;
    // A page outside 0 to 3 gives -1 and leaves the argument alone.
    if (start < 0 || start >= kPages)
        return -1;
    // Built on the first call that gets this far and then kept, as the table does not change.
    static const std::map<int, int> table = getKeyPandMap();
    for (int p = start; p < kPages; ++p) {
        page = p;
        // The map is ordered by position, so position 1 with key code 40 is tried first on each
        // page. The search moves on to later pages but does not return to those before the start,
        // and the page argument tells the caller where the free key was found.
        for (const auto& entry : table) {
            if (!getKeyValue(entry.second, p))
                return entry.second;
        }
    }
    // Put back because the loop has moved it to the last page; with -1 the caller gets its own
    // page number back.
    page = start;
    return -1;
}

void PresetControl::execSendPresetKeypads()
{
    // Uses the active device and needs no preset. The outcome is only logged, so a caller cannot
    // tell whether the keys arrived.
    const auto d = Model::object_brige::instance()->activeDevice();
    if (!d) {
        qDebug() << "device is null";
        return;
    }
    QString error;
    if (!sendKeypads(*d, error))
        qCritical().noquote() << "send preset Keypadlist failed." << error;
}

} // namespace Tarvik
