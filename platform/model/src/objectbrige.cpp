/*
 * Holds the shared selection state: the active device, screen and preset, and lists of selected
 * objects. Shared objects are kept as weak references, so being selected does not keep them alive,
 * and the getters return just those that still exist. The append and remove methods use the small
 * templates below, whose bool result tells whether a signal is due. Selected layers are grouped by
 * their screen. The forget methods take a departing object out of this state.
 */
#include <model/objectbrige.h>

#include <algorithm>

namespace Model {

namespace {

// Returned by reference so that instance() and destroyInstance() change the same pointer.
object_brige*& hubPointer()
{
    static object_brige* hub = nullptr;
    return hub;
}

// Compares ownership rather than addresses, so it still works once the object is gone and an
// expired entry can be matched and removed. Two empty references also count as the same.
template<class T>
bool sameObject(const std::weak_ptr<T>& a, const std::weak_ptr<T>& b)
{
    return !a.owner_before(b) && !b.owner_before(a);
}

// Keeps the order and skips expired entries; they stay in the source list.
template<class T>
std::vector<std::shared_ptr<T>> alive(const std::vector<std::weak_ptr<T>>& list)
{
    std::vector<std::shared_ptr<T>> result;
    for (const auto& w : list)
        if (auto s = w.lock())
            result.push_back(s);
    return result;
}

// Refuses expired, empty and already listed items. True means the list changed.
template<class T>
bool appendUnique(std::vector<std::weak_ptr<T>>& list, const std::weak_ptr<T>& item)
{
    if (item.expired() || std::any_of(list.begin(), list.end(), [&](const auto& w) { return sameObject(w, item); }))
        return false;
    list.push_back(item);
    return true;
}

template<class T>
bool removeItem(std::vector<std::weak_ptr<T>>& list, const std::weak_ptr<T>& item)
{
    const auto before = list.size();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& w) { return sameObject(w, item); }),
               list.end());
    return list.size() != before;
}

// Finds the list that belongs to key by a linear search. If there is none, create decides: false
// returns null and leaves the map alone, true adds an empty list unless the key has expired. The
// pointer holds only until the map gains or loses an entry, because that can move the lists.
template<class Key, class T>
std::vector<std::weak_ptr<T>>* entryFor(std::vector<std::pair<std::weak_ptr<Key>, std::vector<std::weak_ptr<T>>>>& map,
                                        const std::weak_ptr<Key>& key, bool create)
{
    for (auto& e : map)
        if (sameObject(e.first, key))
            return &e.second;
    if (!create || key.expired())
        return nullptr;
    map.emplace_back(key, std::vector<std::weak_ptr<T>>());
    return &map.back().second;
}

// The counterpart of appendUnique() for reference types that offer isNull() and ==.
template<class T>
bool appendUniqueRef(std::vector<T>& list, const T& item)
{
    if (item.isNull() || std::find(list.begin(), list.end(), item) != list.end())
        return false;
    list.push_back(item);
    return true;
}

// Removing the first match is enough, since appendUniqueRef() lets no duplicates in.
template<class T>
bool removeRef(std::vector<T>& list, const T& item)
{
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

} // namespace

// Creates the hub on first use. After destroyInstance() the next call makes a new, empty one, so
// the pointer should not be kept across that call.
object_brige* object_brige::instance()
{
    object_brige*& hub = hubPointer();
    if (!hub)
        hub = new object_brige;
    return hub;
}

void object_brige::destroyInstance()
{
    object_brige*& hub = hubPointer();
    delete hub;
    hub = nullptr;
}

// Emits nothing, so announcing the change is up to the caller. The active device is left as it is.
void object_brige::clearSelections()
{
    m_screens.clear();
    m_auxScreens.clear();
    m_layers.clear();
    m_auxLayers.clear();
    m_inputs.clear();
    m_outputs.clear();
    m_mvrItems.clear();
    m_activeScreen.reset();
    m_activeAuxScreen.reset();
    m_activePreset.reset();
}

void object_brige::setActiveDevice(const std::weak_ptr<Device>& device)
{
    // Sent before anything changes, so directly connected slots still see the old device and its
    // selections.
    emit signal_deviceChangedBegin();
    // Setting the same device again keeps the selections, yet both signals are still sent.
    if (!sameObject(device, m_activeDevice))
        clearSelections();
    m_activeDevice = device;
    emit signal_deviceChanged();
}

// The main screen comes first; the aux screen is used when that one is unset or gone.
std::shared_ptr<ScreenBase> object_brige::getActiveScreen() const
{
    if (auto s = m_activeScreen.lock())
        return s;
    return m_activeAuxScreen.lock();
}

// Returns 1 while the active aux screen is alive, otherwise 0, which also covers having no active
// screen.
int object_brige::getActiveScreenType() const
{
    return m_activeAuxScreen.lock() ? 1 : 0;
}

void object_brige::setActivedScreen(const std::weak_ptr<Screen>& screen)
{
    // A main and an aux screen are not active together: setting one resets the other first, and
    // just the signal of the new kind is sent.
    m_activeAuxScreen.reset();
    m_activeScreen = screen;
    emit signal_setActiveScreen();
}

void object_brige::setActivedAuxScreen(const std::weak_ptr<AuxScreen>& screen)
{
    m_activeScreen.reset();
    m_activeAuxScreen = screen;
    emit signal_activedAuxScreenChanged();
}

void object_brige::setActivedPreset(const std::weak_ptr<Preset>& preset)
{
    m_activePreset = preset;
    emit signal_activedPresetChanged();
}

std::vector<std::shared_ptr<Screen>> object_brige::selectedScreen() const
{
    return alive(m_screens);
}

void object_brige::appendSelectedScreen(const std::weak_ptr<Screen>& screen)
{
    if (appendUnique(m_screens, screen))
        emit signal_selectedScreensChanged();
}

void object_brige::appendSelectedScreen(const std::vector<std::shared_ptr<Screen>>& screens)
{
    bool changed = false;
    // appendUnique() must stand left of the ||. The other way round, the first success would
    // short-circuit the rest, and of three new screens only one would be added. The whole batch
    // gives one signal at most.
    for (const auto& s : screens)
        changed = appendUnique(m_screens, std::weak_ptr<Screen>(s)) || changed;
    if (changed)
        emit signal_selectedScreensChanged();
}

void object_brige::removeSelectedScreen(const std::weak_ptr<Screen>& screen)
{
    if (removeItem(m_screens, screen))
        emit signal_selectedScreensChanged();
}

// With announce set, the signal is sent even if the list was empty already.
void object_brige::clearScreenList(bool announce)
{
    m_screens.clear();
    if (announce)
        emit signal_selectedScreensChanged();
}

std::vector<std::shared_ptr<AuxScreen>> object_brige::selectedAuxScreen() const
{
    return alive(m_auxScreens);
}

void object_brige::appendSelectedAuxScreen(const std::weak_ptr<AuxScreen>& screen)
{
    if (appendUnique(m_auxScreens, screen))
        emit signal_selectedAuxScreensChanged();
}

void object_brige::appendSelectedAuxScreen(const std::vector<std::shared_ptr<AuxScreen>>& screens)
{
    bool changed = false;
    for (const auto& s : screens)
        changed = appendUnique(m_auxScreens, std::weak_ptr<AuxScreen>(s)) || changed;
    if (changed)
        emit signal_selectedAuxScreensChanged();
}

void object_brige::removeSelectedAuxScreen(const std::weak_ptr<AuxScreen>& screen)
{
    if (removeItem(m_auxScreens, screen))
        emit signal_selectedAuxScreensChanged();
}

void object_brige::clearAuxScreenList(bool announce)
{
    m_auxScreens.clear();
    if (announce)
        emit signal_selectedAuxScreensChanged();
}

std::vector<std::shared_ptr<Layer>> object_brige::selectedLayer(const std::weak_ptr<Screen>& screen) const
{
    // entryFor() takes a non-const map because it can add entries; with create false it does not
    // modify it, so the cast changes nothing here.
    auto* self = const_cast<object_brige*>(this);
    const auto* list = entryFor(self->m_layers, screen, false);
    return list ? alive(*list) : std::vector<std::shared_ptr<Layer>>();
}

// The screen's entry is created first and remains even if the layer is then refused. An expired
// screen gives no list, and nothing happens.
void object_brige::appendSelectedLayer(const std::weak_ptr<Layer>& layer, const std::weak_ptr<Screen>& screen)
{
    auto* list = entryFor(m_layers, screen, true);
    if (list && appendUnique(*list, layer))
        emit signal_selectedLayersChanged();
}

void object_brige::appendSelectedLayer(const std::vector<std::shared_ptr<Layer>>& layers,
                                       const std::weak_ptr<Screen>& screen)
{
    // The pointer stays good through the loop, which grows the inner list and not m_layers itself.
    auto* list = entryFor(m_layers, screen, true);
    if (!list)
        return;
    bool changed = false;
    for (const auto& l : layers)
        changed = appendUnique(*list, std::weak_ptr<Layer>(l)) || changed;
    if (changed)
        emit signal_selectedLayersChanged();
}

void object_brige::removeSelectedLayer(const std::weak_ptr<Layer>& layer, const std::weak_ptr<Screen>& screen)
{
    // Looking up without create keeps a removal from adding an entry for an unknown screen. An
    // entry whose last layer goes stays behind with an empty list.
    auto* list = entryFor(m_layers, screen, false);
    if (list && removeItem(*list, layer))
        emit signal_selectedLayersChanged();
}

void object_brige::removeSelectedLayer(const std::vector<std::shared_ptr<Layer>>& layers,
                                       const std::weak_ptr<Screen>& screen)
{
    auto* list = entryFor(m_layers, screen, false);
    if (!list)
        return;
    bool changed = false;
    // As with appending, the call comes before the || so that every layer is tried.
    for (const auto& l : layers)
        changed = removeItem(*list, std::weak_ptr<Layer>(l)) || changed;
    if (changed)
        emit signal_selectedLayersChanged();
}

// Drops the selected layers of every screen, and signals even if there were none.
void object_brige::clearLayerList()
{
    m_layers.clear();
    emit signal_selectedLayersChanged();
}

std::vector<std::shared_ptr<Model::AuxLayer>> object_brige::selectedAuxLayer(const std::weak_ptr<AuxScreen>& screen) const
{
    auto* self = const_cast<object_brige*>(this);
    const auto* list = entryFor(self->m_auxLayers, screen, false);
    return list ? alive(*list) : std::vector<std::shared_ptr<Model::AuxLayer>>();
}

void object_brige::appendSelectedAuxLayer(const std::weak_ptr<Model::AuxLayer>& layer,
                                          const std::weak_ptr<AuxScreen>& screen)
{
    // Works like the layer selection above, with aux screens as keys in a map of their own.
    auto* list = entryFor(m_auxLayers, screen, true);
    if (list && appendUnique(*list, layer))
        emit signal_selectedAuxLayersChanged();
}

void object_brige::removeSelectedAuxLayer(const std::weak_ptr<Model::AuxLayer>& layer,
                                          const std::weak_ptr<AuxScreen>& screen)
{
    auto* list = entryFor(m_auxLayers, screen, false);
    if (list && removeItem(*list, layer))
        emit signal_selectedAuxLayersChanged();
}

void object_brige::clearAuxLayerList()
{
    m_auxLayers.clear();
    emit signal_selectedAuxLayersChanged();
}

// A null reference or an input already in the list is ignored without a signal.
void object_brige::appendSelectedInput(const weak_RInput& input)
{
    if (appendUniqueRef(m_inputs, input))
        emit signal_selectedInputsChanged();
}

void object_brige::removeSelectedInput(const weak_RInput& input)
{
    if (removeRef(m_inputs, input))
        emit signal_selectedInputsChanged();
}

void object_brige::clearInputList(bool announce)
{
    m_inputs.clear();
    if (announce)
        emit signal_selectedInputsChanged();
}

void object_brige::appendSelectedOutput(const weak_ROutput& output)
{
    if (appendUniqueRef(m_outputs, output))
        emit signal_selectedOutputsChanged();
}

void object_brige::removeSelectedOutput(const weak_ROutput& output)
{
    if (removeRef(m_outputs, output))
        emit signal_selectedOutputsChanged();
}

void object_brige::clearOutputList(bool announce)
{
    m_outputs.clear();
    if (announce)
        emit signal_selectedOutputsChanged();
}

std::vector<std::shared_ptr<MVRItem>> object_brige::selectedMVRItems() const
{
    return alive(m_mvrItems);
}

void object_brige::appendSelectedMVRItem(const std::weak_ptr<MVRItem>& item)
{
    if (appendUnique(m_mvrItems, item))
        emit signal_selectedMVRItemsChanged();
}

void object_brige::removeSelectedMVRItem(const std::weak_ptr<MVRItem>& item)
{
    if (removeItem(m_mvrItems, item))
        emit signal_selectedMVRItemsChanged();
}

void object_brige::clearMVRItems()
{
    m_mvrItems.clear();
    emit signal_selectedMVRItemsChanged();
}

void object_brige::clearMVRList()
{
    clearMVRItems();
}

void object_brige::notifyUpdateLayerWidget(const std::vector<std::shared_ptr<Screen>>& screens)
{
    // The bits are taken and reset before the signal, so bits that a slot sets while handling it
    // are kept for the next notification. The aux variant below shares the same field: whichever
    // runs first takes the pending bits.
    const int bits = m_updateBits;
    m_updateBits = 0;
    emit signal_notifyUpdateLayer(screens, bits);
}

void object_brige::notifyUpdateAuxLayerWidget(const std::vector<std::shared_ptr<AuxScreen>>& screens)
{
    const int bits = m_updateBits;
    m_updateBits = 0;
    emit signal_notifyUpdateAuxLayer(screens, bits);
}

// Removes the screen from the selection, then its group of layers, then the active role. Dropping
// the layer group sends no signal of its own.
void object_brige::forgetScreen(const std::shared_ptr<Screen>& screen)
{
    const std::weak_ptr<Screen> weak = screen;
    if (removeItem(m_screens, weak))
        emit signal_selectedScreensChanged();
    m_layers.erase(std::remove_if(m_layers.begin(), m_layers.end(),
                                  [&](const auto& e) { return sameObject(e.first, weak); }),
                   m_layers.end());
    // Going through setActivedScreen() announces the loss; it resets the active aux screen as
    // well.
    if (sameObject(m_activeScreen, weak))
        setActivedScreen(std::weak_ptr<Screen>());
}

// Mirrors forgetScreen() for the aux lists.
void object_brige::forgetAuxScreen(const std::shared_ptr<AuxScreen>& screen)
{
    const std::weak_ptr<AuxScreen> weak = screen;
    if (removeItem(m_auxScreens, weak))
        emit signal_selectedAuxScreensChanged();
    m_auxLayers.erase(std::remove_if(m_auxLayers.begin(), m_auxLayers.end(),
                                     [&](const auto& e) { return sameObject(e.first, weak); }),
                      m_auxLayers.end());
    if (sameObject(m_activeAuxScreen, weak))
        setActivedAuxScreen(std::weak_ptr<AuxScreen>());
}

void object_brige::forgetDevice(const std::shared_ptr<Device>& device)
{
    // Without the null check, an empty reference would match an unset active device and clear the
    // selections. Devices other than the active one are ignored, and the clearing is silent.
    if (device && sameObject(m_activeDevice, std::weak_ptr<Device>(device)))
        clearSelections();
}

} // namespace Model
