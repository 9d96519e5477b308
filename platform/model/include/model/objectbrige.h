/*
 * Keeps one shared picture of what the user is working on, so pages and console code can cooperate
 * without knowing each other. Callers change the active objects or the selections here, and
 * listeners react to the signals and read the new state back through the getters. Nearly all of
 * that state is held weakly, so the model keeps ownership and a getter can return null at any
 * time. Layer refreshes take a separate path: callers collect bits with appendUpdateType(), then a
 * notify call sends the affected screens out together with those bits.
 */
#pragma once
// The model's hub: the active device, screen, AUX screen and preset, the current
// selections and the notifications the pages listen to. Selections are ordered lists
// without duplicates; every change emits the list's signal after the change, and
// clear...(false) clears silently.

#include <model/auxscreen.h>
#include <model/device.h>
#include <model/input.h>
#include <model/layer.h>
#include <model/mvritem.h>
#include <model/output.h>
#include <model/preset.h>
#include <model/screen.h>

#include <QMap>
#include <QObject>

#include <memory>
#include <vector>

namespace Model {

// Constructed only from inside the class, since the constructor is private; other code reaches the
// hub through instance(). A pointer kept across destroyInstance() would dangle, so fetch it again
// instead of storing it.
class MODEL_EXPORT object_brige : public QObject
{
    Q_OBJECT
public:
    // Each value is a separate bit, so several reasons can travel in one int: PVW | PGM is 3, and
    // PresetScreen | PresetAux is 4 + 32 = 36. A combined value matches no enumerator, so test it
    // with & and not with ==.
    enum UpdateType { PVW = 1, PGM = 2, PresetScreen = 4, AuxOther = 8, AuxLayer = 16, PresetAux = 32 };
    Q_ENUM(UpdateType)

    static object_brige* instance();
    // Drops the hub; the next instance() makes a fresh one (tests).
    static void destroyInstance();

    // Null when no device was set or the device has since been destroyed. Keep the returned
    // pointer in a local while using it; a second call may return null even if the first did not.
    std::shared_ptr<Device> activeDevice() const { return m_activeDevice.lock(); }
    // Announces the change even for the same device; a different device clears every
    // selection and the active screens and preset first.
    void setActiveDevice(const std::weak_ptr<Device>& device);
    std::shared_ptr<Device> operatorDevice() const { return m_operatorDevice.lock(); }
    // Only stores the reference: no signal is emitted and no selection is cleared, unlike
    // setActiveDevice(). Code that depends on the operator device has to ask for it when needed.
    void setOperatorDevice(const std::weak_ptr<Device>& device) { m_operatorDevice = device; }

    std::shared_ptr<Screen> activeScreen() const { return m_activeScreen.lock(); }
    // Returns the base class pointer, for callers that need only what ScreenBase offers;
    // activeScreen() gives the full Screen type.
    std::shared_ptr<ScreenBase> getActiveScreen() const;
    int getActiveScreenType() const;
    void setActivedScreen(const std::weak_ptr<Screen>& screen);
    std::shared_ptr<AuxScreen> activeAuxScreen() const { return m_activeAuxScreen.lock(); }
    void setActivedAuxScreen(const std::weak_ptr<AuxScreen>& screen);
    std::shared_ptr<Preset> activedPreset() const { return m_activePreset.lock(); }
    void setActivedPreset(const std::weak_ptr<Preset>& preset);

    // Hands out shared pointers in a new vector, so the screens in it stay alive while the caller
    // holds it, and the caller can change the selection while looping over the result.
    std::vector<std::shared_ptr<Screen>> selectedScreen() const;
    void appendSelectedScreen(const std::weak_ptr<Screen>& screen);
    void appendSelectedScreen(const std::vector<std::shared_ptr<Screen>>& screens);
    void removeSelectedScreen(const std::weak_ptr<Screen>& screen);
    void clearScreenList(bool announce = true);

    std::vector<std::shared_ptr<AuxScreen>> selectedAuxScreen() const;
    void appendSelectedAuxScreen(const std::weak_ptr<AuxScreen>& screen);
    void appendSelectedAuxScreen(const std::vector<std::shared_ptr<AuxScreen>>& screens);
    void removeSelectedAuxScreen(const std::weak_ptr<AuxScreen>& screen);
    void clearAuxScreenList(bool announce = true);

    // The selected layers of one screen; element 0 is the edited layer.
    std::vector<std::shared_ptr<Layer>> selectedLayer(const std::weak_ptr<Screen>& screen) const;
    // The screen is the key under which the layer is filed, so pass the same screen to append,
    // remove and read. Order matters: the first layer in a screen's list is the one being edited.
    void appendSelectedLayer(const std::weak_ptr<Layer>& layer, const std::weak_ptr<Screen>& screen);
    void appendSelectedLayer(const std::vector<std::shared_ptr<Layer>>& layers, const std::weak_ptr<Screen>& screen);
    void removeSelectedLayer(const std::weak_ptr<Layer>& layer, const std::weak_ptr<Screen>& screen);
    void removeSelectedLayer(const std::vector<std::shared_ptr<Layer>>& layers, const std::weak_ptr<Screen>& screen);
    // Takes neither a screen nor an announce flag, so a caller cannot limit it to one screen or
    // ask for silence as with clearScreenList(false).
    void clearLayerList();

    std::vector<std::shared_ptr<Model::AuxLayer>> selectedAuxLayer(const std::weak_ptr<AuxScreen>& screen) const;
    void appendSelectedAuxLayer(const std::weak_ptr<Model::AuxLayer>& layer, const std::weak_ptr<AuxScreen>& screen);
    void removeSelectedAuxLayer(const std::weak_ptr<Model::AuxLayer>& layer, const std::weak_ptr<AuxScreen>& screen);
    void clearAuxLayerList();

    // Returns the weak handles as they are stored, not shared pointers as selectedScreen() does.
    // Holding the result does not make an input stay, so resolve each handle before use.
    std::vector<weak_RInput> selectedInputs() const { return m_inputs; }
    void appendSelectedInput(const weak_RInput& input);
    void removeSelectedInput(const weak_RInput& input);
    void clearInputList(bool announce = true);

    std::vector<weak_ROutput> selectedOutputs() const { return m_outputs; }
    void appendSelectedOutput(const weak_ROutput& output);
    void removeSelectedOutput(const weak_ROutput& output);
    void clearOutputList(bool announce = true);

    std::vector<std::shared_ptr<MVRItem>> selectedMVRItems() const;
    void appendSelectedMVRItem(const std::weak_ptr<MVRItem>& item);
    void removeSelectedMVRItem(const std::weak_ptr<MVRItem>& item);
    void clearMVRItems();
    void clearMVRList();

    // ORs update bits into the accumulator that the next notification carries.
    void appendUpdateType(int bits) { m_updateBits |= bits; }
    // Reading leaves the bits in place, and appendUpdateType() can only add to them: after
    // appending 1 and then 4 this returns 5.
    int updateType() const { return m_updateBits; }
    void notifyUpdateLayerWidget(const std::vector<std::shared_ptr<Screen>>& screens);
    // Another name for notifyUpdateLayerWidget() with the same effect; calling both for one change
    // notifies the listeners twice.
    void emitUpdateLayerWidget(const std::vector<std::shared_ptr<Screen>>& screens) { notifyUpdateLayerWidget(screens); }
    void notifyUpdateAuxLayerWidget(const std::vector<std::shared_ptr<AuxScreen>>& screens);
    void emitUpdateAuxLayerWidget(const std::vector<std::shared_ptr<AuxScreen>>& screens)
    {
        notifyUpdateAuxLayerWidget(screens);
    }

    // Drop references to objects leaving the model (called by the model itself).
    void forgetScreen(const std::shared_ptr<Screen>& screen);
    void forgetAuxScreen(const std::shared_ptr<AuxScreen>& screen);
    void forgetDevice(const std::shared_ptr<Device>& device);

signals:
    // A slot on one of the signals without arguments has to read the new state from the getters.
    void signal_deviceChangedBegin();
    void signal_deviceChanged();
    void signal_setActiveScreen();
    void signal_activedAuxScreenChanged();
    void signal_activedPresetChanged();
    void signal_selectedScreensChanged();
    void signal_selectedAuxScreensChanged();
    void signal_selectedLayersChanged();
    void signal_selectedAuxLayersChanged();
    void signal_selectedInputsChanged();
    void signal_selectedOutputsChanged();
    void signal_selectedMVRItemsChanged();
    // The bits travel as an int because they may be a combination of UpdateType values. The
    // argument types are written with their namespace because Qt compares and looks up signal
    // types by their text, in string-based connections and in queued ones.
    void signal_notifyUpdateLayer(const std::vector<std::shared_ptr<Model::Screen>>& screens, int bits);
    void signal_notifyUpdateAuxLayer(const std::vector<std::shared_ptr<Model::AuxScreen>>& screens, int bits);
    void signal_showStatusBarMsg(int type, const QString& text, int ms);
    // The int is the return value of a connected slot, which reaches the emitter only if that slot
    // runs directly or through a blocking connection. With several slots the last result counts;
    // with none the emitter gets 0.
    int signal_framelessmessageboxShowMsg(int type, const QString& text);
    // Carries a weak pointer, so a slot that runs later must lock it and handle null: the slot
    // object may be gone by then.
    void signal_SlotOnlineStateChanged(std::weak_ptr<Model::Slot> slot);
    void signal_connectorSignalChanged(std::weak_ptr<Model::Connector> connector);
    // Asks the console layer to restate the keys of the named command.
    void signal_updateKeyPad(const QString& entryName);
    // Preset selection and editing between the console and the preset page.
    void signal_SelectPreset(std::shared_ptr<Model::Preset> preset, bool load);
    void signal_clearPreset(std::shared_ptr<Model::Preset> preset);
    void signal_clearPresetAll();
    void signal_KeyPresetPage(int page);
    void signal_SavePreset();
    void signal_coverPreset(std::shared_ptr<Model::Preset> preset);
    void signal_loadPresetSchedule(bool running);
    // Layer edits made on the console.
    void signal_addLayerFocusOut();
    void signal_layerClearAll();

private:
    object_brige() = default;
    void clearSelections();

    std::weak_ptr<Device> m_activeDevice;
    std::weak_ptr<Device> m_operatorDevice;
    std::weak_ptr<Screen> m_activeScreen;
    std::weak_ptr<AuxScreen> m_activeAuxScreen;
    std::weak_ptr<Preset> m_activePreset;
    std::vector<std::weak_ptr<Screen>> m_screens;
    std::vector<std::weak_ptr<AuxScreen>> m_auxScreens;
    // A vector of pairs, since a weak pointer offers no operator< or hash to serve as a plain map
    // key. Finding a screen's entry means walking the list, and an entry whose screen has expired
    // no longer matches a living screen.
    std::vector<std::pair<std::weak_ptr<Screen>, std::vector<std::weak_ptr<Layer>>>> m_layers;
    std::vector<std::pair<std::weak_ptr<AuxScreen>, std::vector<std::weak_ptr<Model::AuxLayer>>>> m_auxLayers;
    std::vector<weak_RInput> m_inputs;
    std::vector<weak_ROutput> m_outputs;
    std::vector<std::weak_ptr<MVRItem>> m_mvrItems;
    int m_updateBits = 0;
};

} // namespace Model

// Lets the enum be stored in a QVariant. The macro specializes a Qt template, so it has to stand
// outside the namespace.
Q_DECLARE_METATYPE(Model::object_brige::UpdateType)
