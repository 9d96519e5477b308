#pragma once
// The controller of one device as a whole: creating and removing its inputs, outputs,
// slots, connectors, screens, AUX screens and user keys, switching its multiviewer,
// device settings and connector information, clearing screens, the queries the pages
// ask before they offer an operation, and the per-object checks of a device refresh.
// Objects are created and removed device first; slots, connectors and user keys are
// model only. Callers build it on the stack around the device and drop it.

#include <tarvik/tarvik_global.h>

#include <control/controlenum.h>
#include <control/controlstruct.h>
#include <model/auxscreen.h>
#include <model/cardconnector.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/input.h>
#include <model/layer.h>
#include <model/materail.h>
#include <model/mvr.h>
#include <model/mvritem.h>
#include <model/output.h>
#include <model/preset.h>
#include <model/presetelement.h>
#include <model/screen.h>
#include <model/screenswitcheffect.h>
#include <model/slot.h>
#include <model/userkey.h>
#include <publicfiles/parameter.h>
#include <zelkvesa/dmtschemadata.h>

#include <QList>
#include <QMap>
#include <QImage>
#include <QObject>
#include <QPair>
#include <QPixmap>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Tarvik {

using DeviceParameters = std::map<Model::Device::ParameterType, any>;
using SlotConnector = std::pair<std::shared_ptr<Model::Slot>, std::shared_ptr<Model::Connector>>;

class TARVIK_EXPORT DeviceControler : public QObject
{
    Q_OBJECT
public:
    // Connectors an output card needs to carry the multiviewer.
    static const int MAXCONNECOTRS = 4;
    // Size of the device's background-picture store in bytes (512 MiB).
    static constexpr quint64 kBkgStoreBytes = 0x20000000ull;

    explicit DeviceControler(std::shared_ptr<Model::Device> device);
    ~DeviceControler() override;

    std::shared_ptr<Model::Device> device() const { return m_pDevice; }

    ControlStruct::ST_AdapterSetting createReadDeviceRequest(unsigned char unused);

    // Identity and order rules of the device refresh and of device comparison.
    static bool isSameScreen(const std::shared_ptr<Model::Screen>& a, const std::shared_ptr<Model::Screen>& b);
    static bool isSameAuxScreen(const std::shared_ptr<Model::AuxScreen>& a, const std::shared_ptr<Model::AuxScreen>& b);
    static bool isSamePreset(const std::shared_ptr<Model::Preset>& a, const std::shared_ptr<Model::Preset>& b);
    static bool isSameSlot(const std::shared_ptr<Model::Slot>& a, const std::shared_ptr<Model::Slot>& b);
    // Stable, by ascending z-order.
    static void sortScreensByZOrder(std::vector<std::shared_ptr<Model::Screen>>& screens);

    // Slots, connectors, inputs and outputs.
    std::shared_ptr<Model::Slot> addSlot(int pos, Model::Slot::Type type, unsigned short id);
    bool addConnector(int slotPos, int position, int connectorNumber, Model::ConnectorType type,
                      Model::CapacityMode capacity, Model::WorkMode workMode, const unsigned int& margin,
                      int printKeyNo, bool visible);
    Model::weak_RInput addInput(const std::vector<QPair<int, int>>& connectors);
    Model::weak_ROutput addOutput(const std::vector<QPair<int, int>>& connectors);
    // True when the input (output) was created on the device and in the model.
    bool addInputForConnector(unsigned short slotPos, unsigned short connectorPos);
    bool addOutputputForConnector(unsigned short slotPos, unsigned short connectorPos);
    bool addAllInput();
    bool addAllOutput();
    // False when nothing was created, or while another call runs.
    bool addAllInputOutput();
    void deleteInterface(unsigned char slotPos, unsigned char connectorPos);

    // Screens, AUX screens and user keys.
    std::shared_ptr<Model::Screen> addScreen(bool fixedIdentity, unsigned char keyNo, QString name, unsigned int page,
                                             unsigned int key);
    std::shared_ptr<Model::AuxScreen> addAuxScreen(std::weak_ptr<Model::AuxScreen> templ);
    std::shared_ptr<Model::AuxScreen> addAuxScreen(bool fixedIdentity, unsigned char keyNo, QString name);
    void createScreen(QList<Model::weak_ROutput> outputs, int rows, int cols);
    QString getNextScreenName(Model::ScreenBase::ScreenType type);
    Model::UserKey* createUserKey();
    QString newUserKeyName();

    // Multiviewer.
    std::pair<bool, QString> canMVEEnable();
    // False with the reason in `error`, also while another call runs.
    bool enableMVR(bool enable, QString& error);
    bool checkAuxOutputOnMVRSlot(Model::weak_ROutput output);
    QList<std::shared_ptr<Model::MVRItem>> getMVRItems(std::weak_ptr<Model::MVR> mvr, Model::weak_RInput input);
    bool isExistenceMVRScreen(std::shared_ptr<Model::Screen> screen);
    bool isScreenUsedInMvr(std::shared_ptr<Model::Screen> screen);
    bool mvrScreenLayerSelectChanged(std::shared_ptr<Model::Screen> screen);
    bool isMvrExist(QString name);
    void clearMVRScreensLayerSelected();

    // Queries.
    bool findDeviceBaseInfo();
    QList<std::shared_ptr<Model::Layer>> findInpurLayers(Model::weak_RInput input);
    bool interceptEnabled(Model::weak_RInput input);
    Model::weak_ROutput findOutputCompare(Model::weak_ROutput reference);
    Model::weak_ROutput findOutputfirstNoBusy(bool aux);
    QList<Model::weak_ROutput> findOutputsNoBusy(Model::weak_ROutput reference);
    int getLayerCounts(Model::Layer::SceneType scene);
    int getLayerCounts();
    int getValidLayerCount();
    int getValidScreenCount();
    bool isLayerLimited(Model::Layer::SceneType scene);
    bool isLayerLimited();
    bool isScreenLimited();
    int getOutputInterfaceCount(Model::Output::OutputType type, Model::ConnectorType connectorType, bool fixed);
    int getMaxAuxOutputInterfaceCount();
    static Model::Slot::Type getSubcardType(unsigned short subcardId);
    bool getSourceTestResult();
    bool isInputExist(QString name);
    bool isInputExist(Model::Input* input);
    bool isOutputExist(QString name);
    bool isOutputExist(Model::Output* output);
    bool isScreenExist(QString name, Model::ScreenBase::ScreenType type);
    bool isScreenExist(std::shared_ptr<Model::Screen> screen);
    static bool isVPUBindTo(std::weak_ptr<Model::Slot> vpu, std::weak_ptr<Model::Slot> slot);
    bool needAddInputOutput();

    // Removals: device first, then the model.
    bool removeInput(Model::weak_RInput input);
    bool removeOutput(Model::weak_ROutput output);
    bool removeMaterail(Model::weak_materail material);
    // False while another removal runs.
    bool removePreset(std::weak_ptr<Model::Preset> preset);
    bool removeScreen(std::shared_ptr<Model::Screen> screen);
    bool removeAuxScreen(std::weak_ptr<Model::AuxScreen> screen);
    // Clears the screen's content first and fixes the selection and the active screen.
    bool removeScreen(std::shared_ptr<Model::ScreenBase> screen);
    bool removeSlot(std::weak_ptr<Model::Slot> slot);
    bool removeConnector(int slotPos, int connectorIndex);
    bool removeUserKey(Model::UserKey* key);
    void removeCancelOpertion(std::pair<unsigned char, unsigned char> codes);

    // VPU binding.
    bool setVPU(std::weak_ptr<Model::Slot> vpu, std::weak_ptr<Model::Slot> slot);
    bool resetVPU(std::weak_ptr<Model::Slot> vpu, std::weak_ptr<Model::Slot> slot);

    // Device settings, capacity and connector information.
    bool updateDeviceInfo(const DeviceParameters& map);
    bool updateDeviceFullDetail();
    bool updateDeviceFirwareVersion(QString& error);
    bool updateDeviceSelfChecking(QString& error);
    bool setDeviceSpecialMode(bool on, int value, ControlEnum::enum_SpecialOperType type);
    void setPresetAutoTakeFlag(bool on);
    void sortInputs();
    void sortOutput();
    bool updateBKGCapacity();
    // Bytes of the background-picture store in use: rows of 16-pixel multiples, 4 bytes a
    // pixel.
    quint64 usedCapacity();
    // Free bytes of the store; 0 when it is full or over-full.
    quint64 getBkgLeftCap();
    void setConnectorInfo(const unsigned char& slotPos, QMap<unsigned char, Model::s_ConnectorInfo> infos,
                          QMap<unsigned char, Model::s_CardConnector> cards);
    void updateConnectorsInfo(const unsigned short& slotPos, QMap<unsigned char, Model::s_CardConnector>& cards);
    void setOutputType(Model::weak_ROutput output, int slotPos, int connectorIndex);
    bool slotContainsOutput(int slotPos);
    // The refresh rate a timing is sent with: the requested one when positive, else the
    // one its pixel clock and totals give (rounded; left at the requested one when they
    // cannot give one).
    static void setTimingRefreshRate(Zelk::VESA::s_DMTSchemaData& timing, float rate);

    // Clearing screens and usage checks.
    bool clearScreenContents(std::shared_ptr<Model::Screen> screen);
    bool clearScreenContents(std::shared_ptr<Model::ScreenBase> screen);
    bool getClearScreenContentTips(std::shared_ptr<Model::ScreenBase> screen, QString& text);
    void cleanAllSCreen();
    void clearAllAuxScreen();
    bool checkInputUsed(unsigned char keyNo);
    bool isScreenUsedInAux(std::shared_ptr<Model::Screen> screen);
    bool isScreenUsedInLayer(std::shared_ptr<Model::Screen> screen);

    // Presets and the screens a take acts on.
    QList<Model::PresetScreenElement> buildPresetInfo(std::vector<std::shared_ptr<Model::Screen>> screens,
                                                      Model::Preset::PresetType type);
    QList<Model::PresetAuxScreenElement> createAuxScreenElement(std::vector<std::shared_ptr<Model::AuxScreen>> screens,
                                                                Model::Preset::PresetType type);
    std::shared_ptr<Model::Preset> createPreset(std::vector<std::shared_ptr<Model::Screen>> screens,
                                                std::vector<std::shared_ptr<Model::AuxScreen>> auxScreens,
                                                Model::Preset::PresetType type, unsigned char number, QString& error);
    bool isPresetExist(const QString& name);
    // The selected screens of the active device that a take, cut or T-bar move may act
    // on, followed by stand-ins (screen type 1, never added to the device) for the
    // selected AUX screens.
    static std::vector<std::shared_ptr<Model::Screen>> getTakeScreens(Model::ScreenswitchEffect effect, bool tbar);
    // A take mark whose confirmation never comes would block every later take: the mark set
    // by the take just started is dropped after the effect time and a grace period, unless a
    // later take or cut set it again. The timer lives as long as the context.
    static void dropUnconfirmedTakeMark(QObject* context, const std::weak_ptr<Model::Device>& device, int effectMs);

    // Materials.
    // The picture is stored by a worker the call waits for (events keep running, at most
    // kMaterialStoreTimeoutMs); false-like empty reference on any refusal, also while
    // another material is being created.
    Model::weak_materail createMaterailFromImage(const QImage& image, Model::Materail::Type type, QString& error,
                                                 int source, QSize size, QString name, unsigned char keyNo);
    void createMaterail(bool flag, Model::weak_materail material, bool keep);
    QString createBKGName();
    QString createLOGOName();
    bool isBKGExist(const QString& name);
    bool isLOGOExist(const QString& name);
    int getBKGsCount();
    bool addBkgMaterailEnabled(quint64 bytes);
    static int getThumbSize(const QSize& size);
    int calLogoMaterailCapacity(Model::weak_materail except, Model::Materail::Type type);
    bool addLogoMaterailEnabled(const QImage& image, Model::Materail::Type type);
    bool isMaterailCapacityFull(Model::Materail::Type type);
    QPixmap generateScreenCapture(Model::ScreenBase::OperationTarget target);
    // The thumbnail a file picture of that size gets (each side at least 1).
    static QSize thumbnailSize(const QSize& picture);
    // How long createMaterailFromImage waits for the stored picture.
    static int kMaterialStoreTimeoutMs;
    // How a picture is stored and its key made (the picture store by default; an empty
    // function restores it). Tests put a slow or failing store here.
    static void setPictureStore(std::function<QString(const QImage&)> store);

    // Copying a model to the device, and saving.
    bool copyModelToDevice();
    bool copyDeviceAttributeToDevice();
    bool copyInputDataToDevice(QList<Model::weak_RInput>& inputs);
    bool copyOutputDataToDevice(QList<Model::weak_ROutput>& outputs);
    bool copyScreenDataToDevice();
    bool copyAUXDataToDevice();
    bool copyLayerDataToDevice();
    bool copyLogoAndBkgDataToDevice();
    bool copyPresetDataToDevice();
    bool copySlotDataToDevice(std::weak_ptr<Model::Device> source);
    bool copyMVRItemDataToDevice();
    // False when the device is not ready or refused; waits about 3 s with events running
    // for an online device; false while another save runs.
    bool deviceSave();
    // True while a save runs (its wait processes events, so a second request can come in).
    static bool isSaving();
    static bool compareDevice(std::weak_ptr<Model::Device> a, std::weak_ptr<Model::Device> b);
    static bool cancelCurrentTask();
    void cancelOperator(std::vector<unsigned char> codes);
    int getCurrentProcess();
    int getCurrentIndexOfFile();

    // Reading device state back, and the consistency pass after a load.
    bool readDeviceGenlockInfo();
    bool readDevicePowerInfo();
    bool readDeviceConnectorInfo(std::vector<std::shared_ptr<Model::Connector>> connectors);
    bool readDeviceInterfaceInfo();
    bool readInputConnectorInfo(std::vector<Model::weak_RInput> inputs);
    bool readAllInput();
    bool readAllOutput();
    bool refreshModelInfo();

    // Screen order and name propagation.
    void topScreenZorder(std::weak_ptr<Model::Screen> screen);
    void reorderScreens();
    bool updateAuxInputName(Model::weak_RInput input);
    bool updateAuxScreenName(std::weak_ptr<Model::ScreenBase> screen);
    bool updateMvrInputName(Model::weak_RInput input);
    bool updateMvrScreenName(std::weak_ptr<Model::ScreenBase> screen);
    bool updateMvrScreenAoi(std::weak_ptr<Model::ScreenBase> screen);

private:
    friend class DeviceControlerTest;

    bool enableMVR(bool enable, int slotPos);
    bool enableMVRWork(bool enable, QString& error);
    bool checkMvrData();
    bool checkAuxData();
    QList<std::shared_ptr<Model::MVRItem>> getMVRItems(std::weak_ptr<Model::MVR> mvr,
                                                       std::weak_ptr<Model::Screen> screen);
    QString slotDisplayName(quint16 modelId, int slotPos, bool mvr) const;
    Model::IOProperty::MixType getMixType(const QList<SlotConnector>& connectors);
    bool auxOutputSortName();
    bool addAllInputOutputWork();
    // Whether the per-connector add would create an input (output) on the connector;
    // `report` logs why it would not.
    bool canAddInputForConnector(unsigned short slotPos, unsigned short connectorPos, bool report) const;
    bool canAddOutputForConnector(unsigned short slotPos, unsigned short connectorPos, bool report) const;
    bool removePresetWork(const std::weak_ptr<Model::Preset>& preset);
    Model::weak_materail createMaterailWork(const QImage& image, Model::Materail::Type type, QString& error,
                                            int source, QSize size, QString name, unsigned char keyNo);
    bool deviceSaveWork();
    bool queryDevice(const DeviceParameters& map);
    bool renameAuxLayers(const std::vector<std::pair<std::shared_ptr<Model::AuxLayer>, QString>>& renames);
    void dropMaterial(const Model::weak_materail& material);
    void releaseConnectors(const std::vector<SlotConnector>& connectors);
    QList<SlotConnector> roberConnectors(const std::vector<QPair<int, int>>& connectors);
    template<class IO>
    bool createInterface(IO& io, const std::vector<QPair<int, int>>& connectors, bool keepTiming = false);
    struct OutputCopy;
    Model::weak_ROutput addOutputFrom(const std::vector<QPair<int, int>>& connectors, const OutputCopy* copy);
    void restoreOutputs(const std::vector<OutputCopy>& copies);
    QList<Model::weak_ROutput> onlineOutputsByKey() const;
    const Model::s_DeviceConfig* config() const;

    // Per-object checks of the device refresh; a failed input, output or preset is
    // removed, a failed slot, screen or AUX screen only logged.
    void checkSlotData(const std::shared_ptr<Model::Slot>& slot);
    void checkInputData(const Model::weak_RInput& input);
    void checkOutputData(const Model::weak_ROutput& output);
    void checkScreenData(const std::shared_ptr<Model::Screen>& screen);
    void checkAuxScreenData(const std::shared_ptr<Model::AuxScreen>& screen);
    void checkPresetData(const std::shared_ptr<Model::Preset>& preset);

    std::shared_ptr<Model::Device> m_pDevice;
};

} // namespace Tarvik
