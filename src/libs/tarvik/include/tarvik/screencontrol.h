#pragma once
// The controller around one screen: general updates, layers on the PVW and PGM buses,
// their z-order, the outputs and mosaic geometry, BKG and logo materials, the
// synchronisation of PGM after a switch, the consistency pass after a device refresh
// and the screen thumbnails. Device first: the model changes only after the device
// accepted.

#include <tarvik/tarvik_global.h>

#include <model/layer.h>
#include <model/materail.h>
#include <model/output.h>
#include <model/screen.h>
#include <publicfiles/parameter.h>

#include <QColor>
#include <QObject>
#include <QPair>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <utility>
#include <vector>

namespace Tarvik {

using ScreenParameters = std::map<Model::Screen::ParameterType, any>;

// The default colour of the layer with key number n (a fixed palette of seven groups).
TARVIK_EXPORT QColor getDefaultLayerColor(int n);

class TARVIK_EXPORT ScreenControl : public QObject
{
    Q_OBJECT
public:
    explicit ScreenControl(std::shared_ptr<Model::Screen> screen);
    ~ScreenControl() override;

    // General update. The map is normalised on a copy; the caller's map stays as given.
    bool updateModelData(const ScreenParameters& map, bool send = true);
    static bool updateModelData(const std::vector<std::pair<ScreenParameters, std::shared_ptr<Model::Screen>>>& batch);
    bool updateScreenFullDatail();
    bool checkScreenComplete() const;

    // Layers.
    std::shared_ptr<Model::Layer> createLayer(const ScreenParameters& map, bool unused, Model::Layer::SceneType scene);
    bool addLayer2PVW(std::shared_ptr<Model::Layer> layer, bool send, bool newKey, bool givenKey, uchar keyNo);
    bool addLayer2PGM(std::shared_ptr<Model::Layer> layer, bool send, bool newKey, bool givenKey, uchar keyNo);
    bool removeLayer(std::weak_ptr<Model::Layer> layer);
    bool removeLayerFromPVW(std::vector<std::shared_ptr<Model::Layer>> layers, bool send);
    bool removeLayerFromPGM(std::vector<std::shared_ptr<Model::Layer>> layers, bool send);
    static bool selectLayers(std::vector<std::shared_ptr<Model::Layer>> layers);
    static bool cancelSelectLayers(std::vector<std::shared_ptr<Model::Layer>> layers);
    std::shared_ptr<Model::Layer> getNextSelectedLayer(std::shared_ptr<Model::Layer> layer) const;
    QRectF getAutoFillRect(std::weak_ptr<Model::Layer> layer) const;
    bool needCheckResource(const QRectF& oldRect, const QRectF& newRect) const;

    // Z-order.
    void TopZOrder(std::weak_ptr<Model::Layer> layer);
    void BottomZOrder(std::weak_ptr<Model::Layer> layer, bool veryBottom);
    void incrZOrder(std::weak_ptr<Model::Layer> layer);
    void decrZOrder(std::weak_ptr<Model::Layer> layer);
    void backgroundLayer(std::weak_ptr<Model::Layer> layer, bool on);
    void reorderPGM();
    void reorderPVW();

    // Outputs and geometry.
    bool addOutput(Model::weak_ROutput output);
    bool addOutput(Model::weak_ROutput output, int row, int column);
    bool addOutput(Model::weak_ROutput output, QPoint origin, bool reorder);
    bool removeOutput(Model::weak_ROutput output);
    bool removeOutputs(QList<Model::weak_ROutput> outputs);
    bool reorderOutputZorder(Model::weak_ROutput top);
    bool contatinsOutput(int row, int column) const;
    Model::weak_ROutput getOutputByPoint(const QPointF& position) const;
    QList<Model::weak_ROutput> getOutputsUnderLayer(std::weak_ptr<Model::Layer> layer) const;
    QPair<double, double> getPhysicalMosaicSizeRate() const;
    QRectF getScreenMosaicRect() const;
    QRectF getScreenPhysicalRect() const;
    QRectF getScreenRealRect() const;
    QSizeF getScreenMosaicSize() const;
    QRectF mosaicRect2PhysicalRect(const QRectF& rect) const;
    QRectF physicalRect2MosaicRect(const QRectF& rect) const;
    QRectF mosaicRect2ScreenInnerRect(const QRectF& rect) const;
    QRectF screenInnerRect2MosaicRect(const QRectF& rect) const;

    // Mosaic push and the consistency pass after a device refresh.
    bool updateScreenMosaicData();
    void refreshModelInfo();

    // BKG and logo materials.
    void bindPVWBKG(Model::weak_materail material);
    void bindPGMBKG(Model::weak_materail material);
    void bindPVWLogo(Model::weak_materail material);
    void bindPGMLogo(Model::weak_materail material);
    void unbindPVWBKG();
    void unbindPGMBKG();
    void unbindPVWLogo();
    void unbindPGMLogo();
    void releaseBKGLayer(Model::Layer::SceneType scene);

    // PGM after a switch, match and clearing.
    bool syncPGM();
    bool swapPGM();
    bool matchPGM();
    std::shared_ptr<Model::Layer> copyLayer2PGM(std::shared_ptr<Model::Layer> layer);
    bool clear();
    bool clearLayers(bool withFrozen);
    bool clearPGM();
    bool clearPVW(bool withFrozen);
    bool clearScreenInfo();

    // Switching: the state machine of the screen and the batch operations over lists
    // of screens, which may hold AUX stand-ins (screen type 1).
    bool startTake(bool unused);
    bool endTake();
    bool startCut();
    bool endCut();
    bool startTBar();
    bool endTBar();
    static bool take(std::vector<std::shared_ptr<Model::Screen>> screens, Model::ScreenswitchEffect effect);
    static bool Cut(std::vector<std::shared_ptr<Model::Screen>> screens);
    static bool setScreenState(const std::vector<std::shared_ptr<Model::Screen>>& screens, Model::Screen::state state,
                               Model::ScreenswitchEffect effect);
    static bool setTBarProcess(std::vector<std::shared_ptr<Model::Screen>> screens, double position);
    void setTBarProcess(double position);
    void enableFTB(bool on);

    // Pictures.
    QPixmap generatePixmap(Model::ScreenBase::OperationTarget target) const;
    bool capturePGM(QString& error);

private:
    enum GeneratePixmapType { PVWPixmap = 0, PGMPixmap = 1 };
    enum class Material { BKG, Logo };
    enum class Bus { PVW, PGM };

    bool hasDevice() const;
    QString identity() const;
    bool sendScreenMap(const ScreenParameters& map, const QString& details = QString());

    uchar getLayerNextKeyNo(Model::Layer::SceneType scene) const;
    uchar getPGMLayerNextKeyNo() const;
    uchar getPVWLayerNextKeyNo() const;
    QString newLayerName(Model::CapacityMode capacity, Model::Layer::Type type, Model::Layer::SceneType scene) const;
    bool addLayerToBus(const std::shared_ptr<Model::Layer>& layer, Model::Layer::SceneType scene, bool send,
                       bool newKey, bool givenKey, uchar keyNo);
    bool removeLayersFromBus(const std::vector<std::shared_ptr<Model::Layer>>& layers, Model::Layer::SceneType scene,
                             bool send);

    // Changes the sorted stack of a layer's bus; true asks for renumbering.
    using StackMove = std::function<bool(std::vector<std::shared_ptr<Model::Layer>>& stack, size_t index)>;
    void moveInStack(std::weak_ptr<Model::Layer> layer, const StackMove& move);
    std::vector<std::shared_ptr<Model::Layer>> busLayers(Model::Layer::SceneType scene) const;
    void sortLayers(std::vector<std::shared_ptr<Model::Layer>>& layers) const;
    void updateZOrders(const std::vector<std::shared_ptr<Model::Layer>>& layers);
    bool updateZOrdersToHardware(Model::Layer::SceneType scene);
    void reorderBus(Model::Layer::SceneType scene);
    void removeDuplicateLayers(Model::Layer::SceneType scene);
    void removeInvalidLayers(Model::Layer::SceneType scene, bool all);

    // The grid and point forms of addOutput: place the output, then join it.
    bool placeAndJoinOutput(const Model::weak_ROutput& output, const std::optional<QPair<int, int>>& cell,
                            const QPoint& origin);
    void updateScreenResolution(Model::weak_ROutput output);
    void disableBorderFuse(const QList<Model::weak_ROutput>& outputs);
    void pushPhysicalSize();

    Model::weak_materail boundMaterial(Bus bus, Material kind) const;
    void bindMaterial(Bus bus, Material kind, const Model::weak_materail& material);
    void unbindMaterial(Bus bus, Material kind);
    bool matchPGMBKG();
    bool matchPGMLogo();
    void takeLayersOff(const std::vector<std::shared_ptr<Model::Layer>>& layers, Model::Layer::SceneType scene);

    QPixmap generatePGMPixmap() const;
    QPixmap generatePVWPixmap() const;
    QPixmap generateScreenMosaicPixmap(const std::vector<std::shared_ptr<Model::Layer>>& layers,
                                       GeneratePixmapType type) const;

    std::shared_ptr<Model::Screen> m_pScreenInfo;
};

} // namespace Tarvik
