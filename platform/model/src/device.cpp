#include <model/connector.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/objectbrige.h>

#include <QCoreApplication>
#include <QReadLocker>
#include <QSet>
#include <QWriteLocker>

#include <algorithm>

namespace Model {

namespace {

template<class T>
QList<Strell::weak_refrence<T>> refsOf(const QList<Strell::object_container<T>>& list)
{
    QList<Strell::weak_refrence<T>> result;
    for (const auto& c : list)
        result.append(c.ref());
    return result;
}

int smallestFree(const QSet<int>& used, int first, int limit)
{
    for (int n = first; n < limit; ++n)
        if (!used.contains(n))
            return n;
    return limit;
}

// "Screen 3" -> 3 for the prefix "Screen "; 0 when the name has another form.
int numberAfter(const QString& name, const QString& prefix)
{
    if (!name.startsWith(prefix))
        return 0;
    bool ok = false;
    const int n = name.mid(prefix.size()).toInt(&ok);
    return ok ? n : 0;
}

} // namespace

Device::Device(quint16 modelId, QObject* parent) : QObject(parent)
{
    setModelID(modelId);
    for (int i = 0; i < 2; ++i) {
        m_mvrs[i] = Strell::object_container<MVR>::create();
        m_mvrs[i]->setName(QStringLiteral("MVR %1").arg(i + 1));
        m_mvrs[i]->setKeyNo(uchar(i));
    }
}

Device::~Device() = default;

std::shared_ptr<Device> Device::self() const
{
    return std::const_pointer_cast<Device>(weak_from_this().lock());
}

Device& Device::operator=(const Device& other)
{
    if (this == &other)
        return *this;
    const QJsonObject data = other.serailize();
    object_brige::instance()->forgetDevice(self());
    mergeDescription(data);
    m_powers = other.m_powers;
    m_processDetails = other.m_processDetails;
    m_diagnostics = other.m_diagnostics;
    m_diagnosticsMode = other.m_diagnosticsMode;
    // The state the device is in travels with its data.
    setDeivceTotalProgress(other.getDeivceTotalProgress());
    setSyncDataSuccess(other.isSyncDataSuccess());
    setDeviceOnlineFlag(other.getDeviceOnlineFlag());
    setDeviceStatus(other.getDeviceStatus());
    return *this;
}

void Device::setIPAddress(const QString& ip)
{
    if (!assignIfChanged(m_ip, ip))
        return;
    emit signal_deviceIPChanged();
    emit signal_ModelChanged();
}

void Device::setModelID(quint16 modelId)
{
    m_modelId = modelId;
    const s_DeviceConfig* config = DeviceConfigManager::instance()->findDeviceConfigByID(modelId);
    m_config = config ? *config : s_DeviceConfig();
    emit signal_ModelChanged();
}

QString Device::getTypeString() const
{
    return m_config.valid && !m_config.modelName.isEmpty() ? m_config.modelName
                                                            : DeviceConfigManager::defaultModelName();
}

QString Device::getDeviceInfo() const
{
    return QStringLiteral("%1 (%2)").arg(m_name, m_ip);
}

void Device::setDeviceOnlineFlag(bool online)
{
    if (!assignIfChanged(m_online, online))
        return;
    emit signal_onlineChanged(online);
    emit signal_ModelChanged();
}

void Device::setDeviceStatus(int status)
{
    if (!assignIfChanged(m_status, status))
        return;
    emit signal_updateDeviceLoadStatus();
    emit signal_ModelChanged();
}

void Device::setSwapPgmPvw(bool swap)
{
    if (!assignIfChanged(m_swap, swap))
        return;
    emit signal_swapPGMStateChanged(swap);
    emit signal_ModelChanged();
}

// ---- slots

QList<std::shared_ptr<Slot>> Device::getSlots() const
{
    QReadLocker lock(&m_lock);
    return m_slots;
}

std::shared_ptr<Slot> Device::getSlot(int pos) const
{
    QReadLocker lock(&m_lock);
    for (const auto& s : m_slots)
        if (s->getPos() == pos)
            return s;
    return {};
}

void Device::watchSlot(const std::shared_ptr<Slot>& slot)
{
    const std::weak_ptr<Slot> weak = slot;
    connect(slot.get(), &Slot::signal_onlineChanged, this, [this, weak] { emit signal_SlotOnlineStateChanged(weak); });
}

std::shared_ptr<Slot> Device::addSlot(int pos, Slot::Type type, quint16 modelId)
{
    auto slot = std::make_shared<Slot>();
    slot->setPos(uchar(pos));
    slot->setType(type);
    slot->setModelId(modelId);
    return addSlot(slot);
}

std::shared_ptr<Slot> Device::addSlot(const std::shared_ptr<Slot>& slot)
{
    if (!slot)
        return slot;
    {
        QWriteLocker lock(&m_lock);
        slot->setParent(self());
        m_slots.append(slot);
        std::stable_sort(m_slots.begin(), m_slots.end(),
                         [](const auto& a, const auto& b) { return a->getPos() < b->getPos(); });
    }
    watchSlot(slot);
    emit signal_ModelChanged();
    return slot;
}

bool Device::removeSlot(const std::shared_ptr<Slot>& slot)
{
    {
        QWriteLocker lock(&m_lock);
        if (!m_slots.removeOne(slot))
            return false;
    }
    disconnect(slot.get(), nullptr, this, nullptr);
    emit signal_ModelChanged();
    return true;
}

std::vector<std::pair<int, int>> Device::connectorOrder(bool inputs) const
{
    std::vector<std::pair<int, int>> order;
    for (const auto& s : getSlots()) {
        const bool wanted = inputs ? s->getType() == Slot::InputCard
                                   : (s->getType() == Slot::OutputCard || s->getType() == Slot::MVRCard
                                      || s->getType() == Slot::AuxOutputCard);
        if (!wanted)
            continue;
        for (const auto& c : s->getConnectors())
            order.emplace_back(s->getPos(), c->getPosition());
    }
    std::sort(order.begin(), order.end());
    return order;
}

// ---- inputs

QList<weak_RInput> Device::getInputs() const
{
    QReadLocker lock(&m_lock);
    return refsOf(m_inputs);
}

weak_RInput Device::findInput(uchar keyNo) const
{
    for (const auto& in : getInputs())
        if (in.data() && in.data()->getKeyNo() == keyNo)
            return in;
    return {};
}

weak_RInput Device::findInput(const QString& name) const
{
    for (const auto& in : getInputs())
        if (in.data() && in.data()->getName() == name)
            return in;
    return {};
}

weak_RInput Device::findInput(uchar slotPos, uchar connPos) const
{
    for (const auto& in : getInputs())
        for (const auto& p : in.data()->getSlotConnectors())
            if (p.first && p.second && p.first->getPos() == slotPos && p.second->getPosition() == connPos)
                return in;
    return {};
}

bool Device::isInputUsed(uchar keyNo) const
{
    for (const auto& screen : getScreens())
        for (const auto& l : screen->getLayers()) {
            Layer::LayerSourceType type;
            uchar key;
            l->getLayerSource(type, key);
            if (type == Layer::InputSource && key == keyNo)
                return true;
        }
    for (const auto& aux : getAuxScreens())
        for (const auto& l : aux->getLayers())
            if (l->getSourceType() == AuxLayer::InputSource && l->getSourceId() == keyNo)
                return true;
    for (int i = 0; i < 2; ++i)
        for (const auto& item : m_mvrs[i]->getItems())
            if (Input* in = item->getInputSource())
                if (in->getKeyNo() == keyNo)
                    return true;
    return false;
}

weak_RInput Device::addInput(const Strell::object_container<Input>& input)
{
    if (input.isNull())
        return {};
    {
        QWriteLocker lock(&m_lock);
        input->setParent(self());
        m_inputs.append(input);
    }
    const weak_RInput ref = input.ref();
    emit signal_InputAdded(ref);
    emit signal_ModelChanged();
    return ref;
}

bool Device::removeInput(const weak_RInput& input)
{
    Input* object = input.data();
    if (!object)
        return false;
    Strell::object_container<Input> keep;
    {
        QWriteLocker lock(&m_lock);
        const auto it = std::find_if(m_inputs.begin(), m_inputs.end(), [&](const auto& c) { return c.get() == object; });
        if (it == m_inputs.end())
            return false;
        keep = *it;
        m_inputs.erase(it);
    }
    // Announced while the input is still alive; it goes with `keep`.
    emit signal_InputRemoved(object);
    emit signal_ModelChanged();
    return true;
}

void Device::sortInputs()
{
    {
        QWriteLocker lock(&m_lock);
        std::stable_sort(m_inputs.begin(), m_inputs.end(),
                         [](const auto& a, const auto& b) { return a->getKeyNo() < b->getKeyNo(); });
    }
    emit signal_ModelChanged();
}

int Device::getInputKeyNo(uchar slotPos, uchar connPos) const
{
    const auto order = connectorOrder(true);
    const auto it = std::find(order.begin(), order.end(), std::make_pair(int(slotPos), int(connPos)));
    return it == order.end() ? -1 : int(it - order.begin());
}

QString Device::getInputName(uchar slotPos, uchar connPos) const
{
    const int card = m_config.valid ? slotPos - m_config.inputSlotStart + 1 : slotPos + 1;
    return QStringLiteral("Input %1-%2").arg(card).arg(connPos + 1);
}

// ---- outputs

QList<weak_ROutput> Device::getOutputs() const
{
    QReadLocker lock(&m_lock);
    return refsOf(m_outputs);
}

weak_ROutput Device::findOutput(uchar keyNo) const
{
    for (const auto& out : getOutputs())
        if (out.data() && out.data()->getKeyNo() == keyNo)
            return out;
    return {};
}

weak_ROutput Device::findOutput(const QString& name) const
{
    for (const auto& out : getOutputs())
        if (out.data() && out.data()->getName() == name)
            return out;
    return {};
}

weak_ROutput Device::findOutput(uchar slotPos, uchar connPos) const
{
    for (const auto& out : getOutputs())
        for (const auto& p : out.data()->getSlotConnectors())
            if (p.first && p.second && p.first->getPos() == slotPos && p.second->getPosition() == connPos)
                return out;
    return {};
}

QList<weak_ROutput> Device::findOutputs(const std::shared_ptr<Slot>& slot) const
{
    QList<weak_ROutput> result;
    for (const auto& out : getOutputs())
        if (out.data()->getSlot() == slot)
            result.append(out);
    return result;
}

weak_ROutput Device::addOutput(const Strell::object_container<Output>& output)
{
    if (output.isNull())
        return {};
    {
        QWriteLocker lock(&m_lock);
        output->setParent(self());
        m_outputs.append(output);
    }
    emit signal_OutputAdded(output.get());
    emit signal_ModelChanged();
    return output.ref();
}

bool Device::removeOutput(const weak_ROutput& output)
{
    Output* object = output.data();
    if (!object)
        return false;
    Strell::object_container<Output> keep;
    {
        QWriteLocker lock(&m_lock);
        const auto it =
            std::find_if(m_outputs.begin(), m_outputs.end(), [&](const auto& c) { return c.get() == object; });
        if (it == m_outputs.end())
            return false;
        keep = *it;
        m_outputs.erase(it);
    }
    for (const auto& s : getAllScreens())
        s->removeOutput(output);
    emit signal_OutputRemoved(object);
    emit signal_ModelChanged();
    return true;
}

void Device::sortOutput()
{
    {
        QWriteLocker lock(&m_lock);
        std::stable_sort(m_outputs.begin(), m_outputs.end(),
                         [](const auto& a, const auto& b) { return a->getKeyNo() < b->getKeyNo(); });
    }
    emit signal_ModelChanged();
}

int Device::getOutputKeyNo(uchar slotPos, uchar connPos) const
{
    const auto order = connectorOrder(false);
    const auto it = std::find(order.begin(), order.end(), std::make_pair(int(slotPos), int(connPos)));
    return it == order.end() ? -1 : int(it - order.begin());
}

QString Device::getOutputName(uchar slotPos, int printKeyNo, uchar connPos) const
{
    const int card = m_config.valid ? slotPos - m_config.outputSlotStart + 1 : slotPos + 1;
    return QStringLiteral("Output %1-%2").arg(card).arg(printKeyNo > 0 ? printKeyNo : connPos + 1);
}

QString Device::getAuxOutputName() const
{
    QSet<int> used;
    for (const auto& out : getOutputs())
        if (out.data()->getOutputType() == Output::AuxOutput)
            used.insert(numberAfter(out.data()->getName(), QStringLiteral("AUX ")));
    return QStringLiteral("AUX %1").arg(smallestFree(used, 1, 1 << 30));
}

// ---- screens

std::vector<std::shared_ptr<Screen>> Device::getScreens() const
{
    QReadLocker lock(&m_lock);
    return m_screens;
}

std::vector<std::shared_ptr<AuxScreen>> Device::getAuxScreens() const
{
    QReadLocker lock(&m_lock);
    return m_auxScreens;
}

std::vector<std::shared_ptr<ScreenBase>> Device::getAllScreens() const
{
    std::vector<std::shared_ptr<ScreenBase>> all;
    for (const auto& s : getScreens())
        all.push_back(s);
    for (const auto& s : getAuxScreens())
        all.push_back(s);
    return all;
}

std::shared_ptr<Screen> Device::findScreen(uchar keyNo) const
{
    for (const auto& s : getScreens())
        if (s->getKeyNo() == keyNo)
            return s;
    return {};
}

std::shared_ptr<Screen> Device::findScreen(const QString& name) const
{
    for (const auto& s : getScreens())
        if (s->getName() == name)
            return s;
    return {};
}

std::shared_ptr<AuxScreen> Device::findAuxScreen(uchar keyNo) const
{
    for (const auto& s : getAuxScreens())
        if (s->getKeyNo() == keyNo)
            return s;
    return {};
}

std::shared_ptr<AuxScreen> Device::findAuxScreen(const QString& name) const
{
    for (const auto& s : getAuxScreens())
        if (s->getName() == name)
            return s;
    return {};
}

QString Device::getNextScreenName() const
{
    QSet<int> used;
    for (const auto& s : getScreens())
        used.insert(numberAfter(s->getName(), QStringLiteral("Screen ")));
    return QStringLiteral("Screen %1").arg(smallestFree(used, 1, 1 << 30));
}

QString Device::getNextAuxScreenName() const
{
    QSet<int> used;
    for (const auto& s : getAuxScreens())
        used.insert(numberAfter(s->getName(), QStringLiteral("AUX Screen ")));
    return QStringLiteral("AUX Screen %1").arg(smallestFree(used, 1, 1 << 30));
}

std::shared_ptr<Screen> Device::addScreen(bool fixedIdentity, uchar keyNo, const QString& name, uint page, uint key)
{
    QSet<int> used;
    for (const auto& s : getScreens())
        used.insert(s->getKeyNo());
    const int chosenKey = fixedIdentity ? keyNo : smallestFree(used, 0, 255);
    if (chosenKey >= 255)
        return {};
    auto screen = std::make_shared<Screen>();
    screen->setKeyNo(uchar(chosenKey));
    screen->setName(fixedIdentity ? name : getNextScreenName());
    screen->setParent(self());
    if (page != 255 && key != 255)
        screen->setECKeyPageNo(qMakePair(page, key));
    {
        QWriteLocker lock(&m_lock);
        const auto it = std::find_if(m_screens.begin(), m_screens.end(),
                                     [&](const auto& s) { return s->getKeyNo() == chosenKey; });
        if (fixedIdentity && it != m_screens.end())
            *it = screen;
        else
            m_screens.push_back(screen);
    }
    emit signal_ScreenAdded(screen);
    emit signal_ModelChanged();
    return screen;
}

void Device::adoptScreen(const std::shared_ptr<Screen>& screen)
{
    screen->setParent(self());
    {
        QWriteLocker lock(&m_lock);
        m_screens.push_back(screen);
    }
    emit signal_ScreenAdded(screen);
    emit signal_ModelChanged();
}

void Device::adoptAuxScreen(const std::shared_ptr<AuxScreen>& screen)
{
    screen->setParent(self());
    {
        QWriteLocker lock(&m_lock);
        m_auxScreens.push_back(screen);
    }
    emit signal_AuxScreenAdded(screen);
    emit signal_ModelChanged();
}

bool Device::removeScreen(const std::weak_ptr<Screen>& weak)
{
    const auto screen = weak.lock();
    if (!screen)
        return false;
    {
        QWriteLocker lock(&m_lock);
        const auto it = std::find(m_screens.begin(), m_screens.end(), screen);
        if (it == m_screens.end())
            return false;
        m_screens.erase(it);
    }
    object_brige::instance()->forgetScreen(screen);
    emit signal_ScreenRemoved(screen);
    emit signal_ModelChanged();
    return true;
}

// Listeners were never told the screen left, so its return is not announced either.
void Device::restoreScreen(std::size_t index, const std::shared_ptr<Screen>& screen)
{
    QWriteLocker lock(&m_lock);
    m_screens.insert(m_screens.begin() + std::ptrdiff_t(std::min(index, m_screens.size())), screen);
}

std::shared_ptr<AuxScreen> Device::addAuxScreen(const std::weak_ptr<AuxScreen>& templ)
{
    const auto from = templ.lock();
    auto screen = addAuxScreen(false, 255, QString());
    if (screen && from) {
        screen->setRect(from->rect());
        screen->setFrameRate(from->getFrameRate());
        screen->setRefreshRate(from->getRefreshRate());
    }
    return screen;
}

std::shared_ptr<AuxScreen> Device::addAuxScreen(bool fixedIdentity, uchar keyNo, const QString& name)
{
    QSet<int> used;
    for (const auto& s : getAuxScreens())
        used.insert(s->getKeyNo());
    const int chosenKey = fixedIdentity ? keyNo : smallestFree(used, 0, 255);
    if (chosenKey >= 255)
        return {};
    auto screen = std::make_shared<AuxScreen>();
    screen->setKeyNo(uchar(chosenKey));
    screen->setName(fixedIdentity ? name : getNextAuxScreenName());
    screen->setParent(self());
    {
        QWriteLocker lock(&m_lock);
        const auto it = std::find_if(m_auxScreens.begin(), m_auxScreens.end(),
                                     [&](const auto& s) { return s->getKeyNo() == chosenKey; });
        if (fixedIdentity && it != m_auxScreens.end())
            *it = screen;
        else
            m_auxScreens.push_back(screen);
    }
    emit signal_AuxScreenAdded(screen);
    emit signal_ModelChanged();
    return screen;
}

bool Device::removeAuxScreen(const std::weak_ptr<AuxScreen>& weak)
{
    const auto screen = weak.lock();
    if (!screen)
        return false;
    {
        QWriteLocker lock(&m_lock);
        const auto it = std::find(m_auxScreens.begin(), m_auxScreens.end(), screen);
        if (it == m_auxScreens.end())
            return false;
        m_auxScreens.erase(it);
    }
    object_brige::instance()->forgetAuxScreen(screen);
    emit signal_AuxScreenRemoved(screen);
    emit signal_ModelChanged();
    return true;
}

void Device::sortAuxScreens()
{
    {
        QWriteLocker lock(&m_lock);
        std::stable_sort(m_auxScreens.begin(), m_auxScreens.end(),
                         [](const auto& a, const auto& b) { return a->getKeyNo() < b->getKeyNo(); });
    }
    emit signal_ModelChanged();
}

// ---- presets

QList<std::shared_ptr<Preset>> Device::getPresets() const
{
    QReadLocker lock(&m_lock);
    return m_presets;
}

std::shared_ptr<Preset> Device::findPreset(quint16 number) const
{
    for (const auto& p : getPresets())
        if (p->getKeyNo() == number)
            return p;
    return {};
}

bool Device::containsPreset(const QString& name) const
{
    const auto presets = getPresets();
    return std::any_of(presets.begin(), presets.end(), [&](const auto& p) { return p->getPresetName() == name; });
}

std::shared_ptr<Preset> Device::addPreset(quint16 number, Preset::PresetType type)
{
    auto preset = std::make_shared<Preset>();
    preset->setKeyNo(number);
    preset->setPresetType(type);
    preset->setOwnerDevice(self());
    {
        QWriteLocker lock(&m_lock);
        m_presets.append(preset);
    }
    emit signal_presetAdded(preset);
    emit signal_ModelChanged();
    return preset;
}

void Device::adoptPreset(const std::shared_ptr<Preset>& preset)
{
    preset->setOwnerDevice(self());
    {
        QWriteLocker lock(&m_lock);
        m_presets.append(preset);
    }
    emit signal_presetAdded(preset);
    emit signal_ModelChanged();
}

bool Device::removePreset(const std::shared_ptr<Preset>& preset)
{
    if (!preset || !getPresets().contains(preset))
        return false;
    emit signal_presetAboutToRemove(preset);
    {
        QWriteLocker lock(&m_lock);
        m_presets.removeOne(preset);
    }
    emit signal_ModelChanged();
    return true;
}

void Device::clearPreset()
{
    for (const auto& p : getPresets())
        removePreset(p);
}

// ---- materials

std::vector<weak_materail> Device::getBKGs() const
{
    QReadLocker lock(&m_lock);
    const auto list = refsOf(m_bkgs);
    return std::vector<weak_materail>(list.begin(), list.end());
}

std::vector<weak_materail> Device::getLogos() const
{
    QReadLocker lock(&m_lock);
    const auto list = refsOf(m_logos);
    return std::vector<weak_materail>(list.begin(), list.end());
}

weak_materail Device::findBKG(uchar keyNo) const
{
    for (const auto& m : getBKGs())
        if (m.data()->getKeyNo() == keyNo)
            return m;
    return {};
}

weak_materail Device::findLogo(uchar keyNo) const
{
    for (const auto& m : getLogos())
        if (m.data()->getKeyNo() == keyNo)
            return m;
    return {};
}

weak_materail Device::addMaterial(QList<Strell::object_container<Materail>>& list, Materail::Type type, uchar keyNo)
{
    auto material = Strell::object_container<Materail>::create();
    {
        QWriteLocker lock(&m_lock);
        QSet<int> used;
        for (const auto& m : list)
            used.insert(m->getKeyNo());
        const int key = keyNo == 255 ? smallestFree(used, 0, 255) : keyNo;
        if (key >= 255)
            return {};
        material->setType(type);
        material->setKeyNo(uchar(key));
        material->setParent(self());
        list.append(material);
    }
    emit signal_ModelChanged();
    return material.ref();
}

weak_materail Device::adoptMaterial(bool bkg, const Strell::object_container<Materail>& material)
{
    {
        QWriteLocker lock(&m_lock);
        material->setParent(self());
        (bkg ? m_bkgs : m_logos).append(material);
    }
    emit signal_ModelChanged();
    if (bkg)
        emit signal_BKGAdded();
    else
        emit signal_LogoAdded();
    return material.ref();
}

weak_materail Device::addBKG(uchar keyNo)
{
    const auto m = addMaterial(m_bkgs, Materail::BKG, keyNo);
    if (!m.isNull())
        emit signal_BKGAdded();
    return m;
}

weak_materail Device::addLogo(uchar keyNo)
{
    const auto m = addMaterial(m_logos, Materail::LOGO, keyNo);
    if (!m.isNull())
        emit signal_LogoAdded();
    return m;
}

bool Device::removeMaterial(QList<Strell::object_container<Materail>>& list, const weak_materail& material)
{
    Strell::object_container<Materail> keep;
    {
        QWriteLocker lock(&m_lock);
        const auto it =
            std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == material.data(); });
        if (!material.data() || it == list.end())
            return false;
        keep = *it;
        list.erase(it);
    }
    emit signal_ModelChanged();
    return true;
}

bool Device::removeBKG(const weak_materail& material)
{
    if (!removeMaterial(m_bkgs, material))
        return false;
    emit signal_BKGRemoved();
    return true;
}

bool Device::removeLogo(const weak_materail& material)
{
    if (!removeMaterial(m_logos, material))
        return false;
    emit signal_LogoRemoved();
    return true;
}

void Device::clearMaterial()
{
    for (const auto& m : getBKGs())
        removeBKG(m);
    for (const auto& m : getLogos())
        removeLogo(m);
}

// ---- multiviewers

std::shared_ptr<MVR> Device::getMVR(int index) const
{
    if (index != 0 && index != 1)
        return {};
    // The multiviewers exist from construction, before the device is owned.
    if (!m_mvrs[index]->getParent())
        m_mvrs[index]->setParent(self());
    return m_mvrs[index].shared();
}

std::shared_ptr<MVR> Device::getMVRByKeyNo(uchar keyNo) const
{
    for (int i = 0; i < 2; ++i)
        if (m_mvrs[i]->getKeyNo() == keyNo)
            return getMVR(i);
    return {};
}

void Device::resetMVRs(bool resetNames)
{
    for (int i = 0; i < 2; ++i) {
        m_mvrs[i]->clearItems();
        m_mvrs[i]->clearConnectors();
        if (resetNames)
            m_mvrs[i]->setName(QStringLiteral("MVR %1").arg(i + 1));
    }
    emit signal_ModelChanged();
}

UserKey* Device::addUserKey(const UserKey& key)
{
    UserKey* copy = nullptr;
    {
        QWriteLocker locker(&m_lock);
        m_userKeys.push_back(std::make_unique<UserKey>(key));
        copy = m_userKeys.back().get();
    }
    emit signal_ModelChanged();
    return copy;
}

bool Device::removeUserKey(UserKey* key)
{
    {
        QWriteLocker locker(&m_lock);
        const auto it = std::find_if(m_userKeys.begin(), m_userKeys.end(),
                                     [key](const std::unique_ptr<UserKey>& k) { return k.get() == key; });
        if (!key || it == m_userKeys.end())
            return false;
        m_userKeys.erase(it);
    }
    emit signal_ModelChanged();
    return true;
}

bool Device::isUserKeyExsits(const QString& name) const
{
    QReadLocker locker(&m_lock);
    return std::any_of(m_userKeys.begin(), m_userKeys.end(),
                       [&name](const std::unique_ptr<UserKey>& k) { return k->getName() == name; });
}

QList<UserKey*> Device::getUserKeys() const
{
    QReadLocker locker(&m_lock);
    QList<UserKey*> keys;
    for (const auto& k : m_userKeys)
        keys.append(k.get());
    return keys;
}

void Device::clearAll(bool keepSlots)
{
    for (const auto& s : getScreens())
        removeScreen(s);
    for (const auto& s : getAuxScreens())
        removeAuxScreen(s);
    clearPreset();
    clearMaterial();
    resetMVRs(false);
    if (keepSlots)
        return;
    for (const auto& in : getInputs())
        removeInput(in);
    for (const auto& out : getOutputs())
        removeOutput(out);
    for (const auto& s : getSlots())
        removeSlot(s);
}

} // namespace Model
