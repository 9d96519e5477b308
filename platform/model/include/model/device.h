#pragma once
// A video processor: identity, state, slots and connectors, inputs and outputs,
// screens and AUX screens, presets, materials and the two multiviewers.
//
// Structural changes (adding and removing children) take the device's write lock,
// list getters and the serializer its read lock; signals are emitted after the lock
// is released. List getters return snapshots.

#include <model/auxscreen.h>
#include <model/deviceconfig.h>
#include <model/firmwareversion.h>
#include <model/devicediagnostics.h>
#include <model/input.h>
#include <model/materail.h>
#include <model/mvr.h>
#include <model/output.h>
#include <model/preset.h>
#include <model/screen.h>
#include <model/serailizable.h>
#include <model/slot.h>
#include <model/userkey.h>

#include <QList>
#include <QObject>
#include <QReadWriteLock>

#include <atomic>
#include <memory>
#include <vector>

namespace Model {

// One step of a long device task: [2] is the progress in percent, [3] and [4] the
// parts done and expected.
struct DeviceProcessDetail
{
    int values[5] = {0, 0, 0, 0, 0};
    int& operator[](int i) { return values[i]; }
    int operator[](int i) const { return values[i]; }
};

// A power supply of the chassis.
class Power
{
public:
    Power() = default;
    Power(int pos, bool present = true, bool ok = true) : m_pos(pos), m_present(present), m_ok(ok) {}
    int getPos() const { return m_pos; }
    bool isPresent() const { return m_present; }
    bool isOk() const { return m_ok; }

private:
    int m_pos = 0;
    bool m_present = false;
    bool m_ok = false;

public:
    // Input signal of the supply and its state (1 on and reporting, 2 on).
    bool getSignal() const { return m_signal; }
    void setSignal(bool signal) { m_signal = signal; }
    int getPowerStatus() const { return m_powerStatus; }
    void setPowerStatus(int status) { m_powerStatus = status; }

private:
    bool m_signal = false;
    int m_powerStatus = 0;
};

namespace Json {
class In;
}

class MODEL_EXPORT Device : public QObject, public Serailizable, public std::enable_shared_from_this<Device>
{
    Q_OBJECT
public:
    enum GenLockEnum { GenLock = 0, SyncInput = 1 };
    enum DevicResetOrder { NoReset = -1, KeepIP = 0, KeepIPAndEDID = 1, DefaultReset = 2, FactoryReset = 3 };
    enum DeviceShutDownType { Restart = 0, ShutDown = 1 };
    enum SourceTestCtrlType { ResetCounts = 0 };
    enum ParameterType {
        IPAddress = 2,
        Name = 3,
        NetMask = 4,
        GateWay = 5,
        MVREnable = 6,
        GenlockEnable = 7,
        GenlockValue = 8,
        SyncInputKey = 9,
        ResetOrder = 10,
        FirmwareUpdate = 11,
        BindVPU = 12,
        UnbindVPU = 13,
        SaveCommand = 14,
        ConnectorRead = 15,
        ShutDownKey = 16,
        BKGCapacityQuery = 17,
        SwapPgmPvw = 18,
        SelfCheck = 22,
        SelfCheckArgument = 23,
        FullDetail = 24,
        SourceTestControl = 25,
        SourceTestQuery = 26,
        GenlockQuery = 29,
        PowerQuery = 30
    };

    explicit Device(quint16 modelId = 0, QObject* parent = nullptr);
    ~Device() override;

    // Copies all data and keeps this object's identity, and that of every child whose key
    // the other device holds too (slots with the same card, connectors, inputs, outputs,
    // materials, screens and their layers, AUX screens, presets): those take the other's
    // data, the rest are replaced. Online flag, status, progress and sync success follow.
    Device& operator=(const Device& other);

    QReadWriteLock& lock() const { return m_lock; }

    uchar getId() const { return m_id; }
    void setId(uchar id) { change(m_id, id); }
    QString getName() const { return m_name; }
    void setName(const QString& name) { change(m_name, name); }
    QString getSN() const { return m_sn; }
    void setSN(const QString& sn) { change(m_sn, sn); }
    QString getIPAddress() const { return m_ip; }
    void setIPAddress(const QString& ip);
    QString getNetMask() const { return m_netMask; }
    void setNetMask(const QString& mask) { change(m_netMask, mask); }
    QString getGateWay() const { return m_gateway; }
    void setGateWay(const QString& gateway) { change(m_gateway, gateway); }
    QString getMAC() const { return m_mac; }
    void setMAC(const QString& mac) { change(m_mac, mac); }
    quint16 getModelID() const { return m_modelId; }
    // Reloads deviceConfig() from the catalogue.
    void setModelID(quint16 modelId);
    QString getTypeString() const;
    QString getDeviceInfo() const;
    double getCommunicationProtocolNumber() const { return m_protocol; }
    void setCommunicationProtocol(double protocol) { change(m_protocol, protocol); }

    // The device's own copy of its model's description; invalid when the model has none.
    s_DeviceConfig& deviceConfig() { return m_config; }
    const s_DeviceConfig& deviceConfig() const { return m_config; }

    bool getDeviceOnlineFlag() const { return m_online; }
    void setDeviceOnlineFlag(bool online);
    int getDeviceStatus() const { return m_status; }
    void setDeviceStatus(int status);
    QList<DeviceProcessDetail> getDeviceProcessDetail() const { return m_processDetails; }
    void setDeviceProcessDetail(const QList<DeviceProcessDetail>& details) { m_processDetails = details; }
    QList<Power> powers() const { return m_powers; }
    void setPowers(const QList<Power>& powers) { m_powers = powers; }
    quint8 getDeivceTotalProgress() const { return m_progress; }
    void setDeivceTotalProgress(quint8 percent) { change(m_progress, percent); }
    bool isTaking() const { return m_taking.load(); }
    // Each take or cut that sets the mark gets a new serial, so that a timeout armed for one
    // take can tell whether a later take set the mark again.
    void startTake() { m_takeSerial.fetch_add(1); m_taking.store(true); }
    quint64 takeSerial() const { return m_takeSerial.load(); }
    void endTake() { m_taking.store(false); }
    bool isSwapPgmPvw() const { return m_swap; }
    // Several screens are selected and operated together.
    bool isMultiScreens() const { return m_multiScreens; }
    void setMultiScreens(bool multi) { change(m_multiScreens, multi); }
    void setSwapPgmPvw(bool swap);
    // While a program upgrade runs, console keys are dropped.
    bool getIsDeviceUpgrading() const { return m_upgrading.load(); }
    void setIsDeviceUpgrading(bool upgrading) { m_upgrading.store(upgrading); }
    // A recalled preset is taken to PGM at once.
    bool getPresetAutoTakeFlag() const { return m_presetAutoTake; }
    void setPresetAutoTakeFlag(bool on) { change(m_presetAutoTake, on); }

    bool getGenlockEnabled() const { return m_genlockEnabled; }
    void setGenlockEnabled(bool enabled) { change(m_genlockEnabled, enabled); }
    GenLockEnum getGenLockValue() const { return m_genlockValue; }
    void setGenLockValue(GenLockEnum value) { change(m_genlockValue, value); }
    uchar getSyncInputID() const { return m_syncInput; }
    void setSyncInpurID(uchar id) { change(m_syncInput, id); }
    int getGenlockOnEnum() const { return m_genlockState; }
    void setGenlockOnEnum(int state) { change(m_genlockState, state); }
    DevicResetOrder getDeviceResetOrder() const { return m_resetOrder; }
    void setDeviceResetOrder(DevicResetOrder order) { change(m_resetOrder, order); }

    QList<std::shared_ptr<Slot>> getSlots() const;
    std::shared_ptr<Slot> getSlot(int pos) const;
    bool isExistSlot(int pos) const { return getSlot(pos) != nullptr; }
    std::shared_ptr<Slot> addSlot(int pos, Slot::Type type, quint16 modelId = 0);
    std::shared_ptr<Slot> addSlot(const std::shared_ptr<Slot>& slot);
    bool removeSlot(const std::shared_ptr<Slot>& slot);

    QList<weak_RInput> getInputs() const;
    weak_RInput findInput(uchar keyNo) const;
    weak_RInput findInput(const QString& name) const;
    weak_RInput findInput(uchar slotPos, uchar connPos) const;
    bool containsInput(uchar keyNo) const { return !findInput(keyNo).isNull(); }
    // Shown by a layer, an AUX layer or a multiviewer window.
    bool isInputUsed(uchar keyNo) const;
    weak_RInput addInput(const Strell::object_container<Input>& input);
    bool removeInput(const weak_RInput& input);
    void sortInputs();
    int getInputKeyNo(uchar slotPos, uchar connPos) const;
    QString getInputName(uchar slotPos, uchar connPos) const;

    QList<weak_ROutput> getOutputs() const;
    weak_ROutput findOutput(uchar keyNo) const;
    weak_ROutput findOutput(const QString& name) const;
    weak_ROutput findOutput(uchar slotPos, uchar connPos) const;
    QList<weak_ROutput> findOutputs(const std::shared_ptr<Slot>& slot) const;
    weak_ROutput addOutput(const Strell::object_container<Output>& output);
    bool removeOutput(const weak_ROutput& output);
    void sortOutput();
    int getOutputKeyNo(uchar slotPos, uchar connPos) const;
    QString getOutputName(uchar slotPos, int printKeyNo, uchar connPos = 0) const;
    QString getAuxOutputName() const;

    std::vector<std::shared_ptr<Screen>> getScreens() const;
    std::vector<std::shared_ptr<AuxScreen>> getAuxScreens() const;
    std::vector<std::shared_ptr<ScreenBase>> getAllScreens() const;
    std::shared_ptr<Screen> findScreen(uchar keyNo) const;
    std::shared_ptr<Screen> findScreen(const QString& name) const;
    std::shared_ptr<AuxScreen> findAuxScreen(uchar keyNo) const;
    std::shared_ptr<AuxScreen> findAuxScreen(const QString& name) const;
    bool containsScreen(const QString& name) const { return findScreen(name) != nullptr; }
    // fixedIdentity false: the next free key and name; true: the given ones (a screen
    // holding that key is replaced in place). page and key other than 255 bind the
    // console key. Null when no key is free.
    std::shared_ptr<Screen> addScreen(bool fixedIdentity = false, uchar keyNo = 255, const QString& name = QString(),
                                      uint page = 255, uint key = 255);
    bool removeScreen(const std::weak_ptr<Screen>& screen);
    // Puts a screen back at a place in the list without announcing it (undoing a refused replacement).
    void restoreScreen(std::size_t index, const std::shared_ptr<Screen>& screen);
    std::shared_ptr<AuxScreen> addAuxScreen(const std::weak_ptr<AuxScreen>& templ = std::weak_ptr<AuxScreen>());
    std::shared_ptr<AuxScreen> addAuxScreen(bool fixedIdentity, uchar keyNo, const QString& name);
    bool removeAuxScreen(const std::weak_ptr<AuxScreen>& screen);
    void sortAuxScreens();
    QString getNextScreenName() const;
    QString getNextAuxScreenName() const;
    uchar getPVWLayerId(uchar keyNo) const { return uchar(keyNo % 256); }

    QList<std::shared_ptr<Preset>> getPresets() const;
    std::shared_ptr<Preset> findPreset(quint16 number) const;
    bool containsPreset(const QString& name) const;
    std::shared_ptr<Preset> addPreset(quint16 number, Preset::PresetType type);
    bool removePreset(const std::shared_ptr<Preset>& preset);
    void clearPreset();

    std::vector<weak_materail> getBKGs() const;
    std::vector<weak_materail> getLogos() const;
    weak_materail findBKG(uchar keyNo) const;
    weak_materail findLogo(uchar keyNo) const;
    // 255 takes the smallest free key.
    weak_materail addBKG(uchar keyNo = 255);
    weak_materail addLogo(uchar keyNo = 255);
    bool removeBKG(const weak_materail& material);
    bool removeLogo(const weak_materail& material);
    void clearMaterial();

    // User keys; the device keeps its own copies (model only).
    UserKey* addUserKey(const UserKey& key);
    bool removeUserKey(UserKey* key);
    bool isUserKeyExsits(const QString& name) const;
    QList<UserKey*> getUserKeys() const;

    std::shared_ptr<MVR> getMVR1() const { return getMVR(0); }
    std::shared_ptr<MVR> getMVR2() const { return getMVR(1); }
    std::shared_ptr<MVR> getMVR(int index) const;
    std::shared_ptr<MVR> getMVRByKeyNo(uchar keyNo) const;
    bool getMVREnabled() const { return m_mvrEnabled; }
    void setMVREnabled(bool enabled) { change(m_mvrEnabled, enabled); }
    // Empties both multiviewers' windows and connectors; with resetNames their names
    // become "MVR 1" and "MVR 2".
    void resetMVRs(bool resetNames);

    // Removes screens, AUX screens, presets and materials, and unless keepSlots also
    // inputs, outputs and slots.
    void clearAll(bool keepSlots);

    QJsonObject serailize() const override;
    // Reads a description; one that is refused (see readDescription) is logged and the
    // device stays as it was.
    void unserailize(const QJsonObject& object) override;
    // Every value of a description is checked against its field's type and range before
    // the device takes any of it. A refused description gives false with the place and
    // the reason in `error`, and leaves the device as it was.
    bool readDescription(const QJsonObject& object, QString* error = nullptr);
    // A new device read from a description; null, with the reason, when it is refused.
    static std::shared_ptr<Device> fromDescription(const QJsonObject& object, QString& error);

    // Set while every preset is being deleted: removal notifications then skip the
    // per-key unbinding.
    void setRemovePresetFlag(bool on) { m_removePresetFlag.store(on); }
    bool getRemovePresetFlag() const { return m_removePresetFlag.load(); }

signals:
    void signal_ModelChanged();
    void signal_onlineChanged(bool online);
    void signal_deviceIPChanged();
    void signal_updateDeviceLoadStatus();
    void signal_syncFinished();
    void signal_ScreenAdded(std::shared_ptr<Model::Screen> screen);
    void signal_ScreenRemoved(std::shared_ptr<Model::Screen> screen);
    void signal_AuxScreenAdded(std::shared_ptr<Model::AuxScreen> screen);
    void signal_AuxScreenRemoved(std::shared_ptr<Model::AuxScreen> screen);
    void signal_InputAdded(Model::weak_RInput input);
    void signal_InputRemoved(Model::Input* input);
    void signal_OutputAdded(Model::Output* output);
    void signal_OutputRemoved(Model::Output* output);
    void signal_presetAdded(std::shared_ptr<Model::Preset> preset);
    void signal_presetAboutToRemove(std::shared_ptr<Model::Preset> preset);
    void signal_BKGAdded();
    void signal_BKGRemoved();
    void signal_LogoAdded();
    void signal_LogoRemoved();
    void signal_swapPGMStateChanged(bool swap);
    void signal_SlotOnlineStateChanged(std::weak_ptr<Model::Slot> slot);

private:
    // The children a merge keeps by key while it reads the other device's description.
    struct Kept;
    // Reads a description that passed the checks, keeping the children it names again.
    void mergeDescription(const QJsonObject& object);
    void adoptScreen(const std::shared_ptr<Screen>& screen);
    void adoptAuxScreen(const std::shared_ptr<AuxScreen>& screen);
    void adoptPreset(const std::shared_ptr<Preset>& preset);
    weak_materail adoptMaterial(bool bkg, const Strell::object_container<Materail>& material);
    // Reads the description into this device; throws Json::BadValue at the first value
    // that does not fit.
    void readChecked(const Json::In& o);
    template<class T>
    void change(T& field, const T& value)
    {
        if (assignIfChanged(field, value))
            emit signal_ModelChanged();
    }
    std::shared_ptr<Device> self() const;
    weak_materail addMaterial(QList<Strell::object_container<Materail>>& list, Materail::Type type, uchar keyNo);
    bool removeMaterial(QList<Strell::object_container<Materail>>& list, const weak_materail& material);
    std::vector<std::pair<int, int>> connectorOrder(bool inputs) const;
    void watchSlot(const std::shared_ptr<Slot>& slot);

    mutable QReadWriteLock m_lock{QReadWriteLock::Recursive};
    uchar m_id = 0;
    QString m_name;
    QString m_sn;
    QString m_ip;
    QString m_netMask;
    QString m_gateway;
    QString m_mac;
    quint16 m_modelId = 0;
    double m_protocol = 1.0;
    s_DeviceConfig m_config;
    bool m_online = false;
    int m_status = 0;
    quint8 m_progress = 0;
    std::atomic<bool> m_taking{false};
    std::atomic<quint64> m_takeSerial{0};
    std::atomic<bool> m_upgrading{false};
    bool m_multiScreens = false;
    bool m_swap = false;
    bool m_presetAutoTake = false;
    bool m_genlockEnabled = false;
    GenLockEnum m_genlockValue = GenLock;
    uchar m_syncInput = 0;
    int m_genlockState = 0;
    DevicResetOrder m_resetOrder = NoReset;
    bool m_mvrEnabled = false;

    QList<std::shared_ptr<Slot>> m_slots;
    QList<Strell::object_container<Input>> m_inputs;
    QList<Strell::object_container<Output>> m_outputs;
    std::vector<std::shared_ptr<Screen>> m_screens;
    std::vector<std::shared_ptr<AuxScreen>> m_auxScreens;
    QList<std::shared_ptr<Preset>> m_presets;
    QList<Strell::object_container<Materail>> m_bkgs;
    QList<Strell::object_container<Materail>> m_logos;
    Strell::object_container<MVR> m_mvrs[2];
    std::vector<std::unique_ptr<UserKey>> m_userKeys;
    QList<DeviceProcessDetail> m_processDetails;
    QList<Power> m_powers;
    std::atomic<bool> m_removePresetFlag{false};
    Kept* m_kept = nullptr;
public:
    // The power supply at that position; a default (absent) record when there is none.
    Power getPower(int index) const
    {
        for (const Power& p : m_powers)
            if (p.getPos() == index)
                return p;
        return Power();
    }
    bool isExistPower(int index) const
    {
        for (const Power& p : m_powers)
            if (p.getPos() == index && p.isPresent())
                return true;
        return false;
    }


public:
    // The last self-test result, filled by a successful self-test request.
    const s_DeviceDiagnostics& getDeviceDiagnostics() const { return m_diagnostics; }
    void setDeviceDiagnostics(const s_DeviceDiagnostics& record) { m_diagnostics = record; }
    // Set by the pages that lead a service engineer from the self-test into the
    // automated test.
    bool getDeviceDiagnosticsMode() const { return m_diagnosticsMode; }
    void setDeviceDiagnosticsMode(bool on) { change(m_diagnosticsMode, on); }

private:
    s_DeviceDiagnostics m_diagnostics;
    bool m_diagnosticsMode = false;

public:
    // Whether the desktop reads the device by itself when it comes online or finishes
    // loading (on by default; a run-time switch, off while a project file runs, never
    // written to the device file).
    bool getAutoSyncDataEnabled() const { return m_autoSyncData.load(); }
    void setAutoSyncDataEnabled(bool enabled)
    {
        if (m_autoSyncData.exchange(enabled) != enabled)
            emit signal_ModelChanged();
    }
    // The same flag, read from the threads that run project files.
    bool isAutoSyncDataEnabled() const { return m_autoSyncData.load(); }
    // Whether the device's data was read successfully since the desktop last found it.
    bool isSyncDataSuccess() const { return m_syncDataSuccess; }
    void setSyncDataSuccess(bool success) { m_syncDataSuccess = success; }

private:
    std::atomic<bool> m_autoSyncData{true};
    std::atomic<bool> m_syncDataSuccess{false};

public:
    // Writes an input's crop into the per-input crop of every layer that shows the input:
    // the given rectangle (enabled), or the input's own crop and crop switch.
    void updateLayerCrops(uchar keyNo, const QRect& crop);
    void updateLayerCrops(const weak_RInput& input);

public:
    // The program version the device reports; the device pages show it as its hardware
    // version.
    s_FirmwareVersion firmwareVersion() const { return m_firmwareVersion; }
    void setFirmwareVersion(const s_FirmwareVersion& version) { m_firmwareVersion = version; }

private:
    s_FirmwareVersion m_firmwareVersion;
};

} // namespace Model

Q_DECLARE_METATYPE(Model::Device::ParameterType)
Q_DECLARE_METATYPE(Model::Device::GenLockEnum)
Q_DECLARE_METATYPE(Model::Device::DevicResetOrder)
Q_DECLARE_METATYPE(std::shared_ptr<Model::Device>)
Q_DECLARE_METATYPE(std::weak_ptr<Model::Device>)
Q_DECLARE_METATYPE(std::weak_ptr<Model::Slot>)
Q_DECLARE_METATYPE(std::shared_ptr<Model::Slot>)
Q_DECLARE_METATYPE(std::shared_ptr<Model::Connector>)
