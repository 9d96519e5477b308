#pragma once
// The controller around one AUX screen: its outputs and AUX layers, its parameters on
// the device and in the model, PGM after an AUX take and the consistency pass after a
// device refresh. Device first, except that a new layer enters the model before the
// device call and leaves it again when the device refuses.

#include <tarvik/tarvik_global.h>

#include <model/auxlayer.h>
#include <model/auxscreen.h>
#include <model/input.h>
#include <model/output.h>
#include <model/screen.h>
#include <publicfiles/parameter.h>

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRectF>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Tarvik {

using AuxScreenParameters = std::map<Model::AuxScreen::ParameterType, any>;

class TARVIK_EXPORT AuxScreenControl : public QObject
{
    Q_OBJECT
public:
    explicit AuxScreenControl(std::shared_ptr<Model::AuxScreen> screen);
    ~AuxScreenControl() override;

    bool addLayer(Model::weak_RInput& input, const QRect& rect, Model::AuxLayer::SceneType scene);
    bool addLayer(std::weak_ptr<Model::Screen> screen, Model::AuxLayer::SourceType source, const QRect& rect,
                  Model::AuxLayer::SceneType scene);

    bool addOutput(Model::weak_ROutput output);
    bool addOutput(Model::weak_ROutput output, int row, int column);
    // The flag is not used; the mosaic is always pushed.
    bool addOutput(Model::weak_ROutput output, QPoint origin, bool unused);
    bool removeOutput(Model::weak_ROutput output);
    bool removeOutputs(QList<Model::weak_ROutput> outputs);

    bool removeLayer(std::weak_ptr<Model::AuxLayer> layer);
    bool removeAllLayer(std::vector<std::shared_ptr<Model::AuxLayer>> layers);
    bool clearLayers();

    // After an AUX take PGM becomes a copy of PVW, in the model only.
    bool syncPGM();

    bool updateModelData(const AuxScreenParameters& map, bool send);
    static bool updateModelData(const std::vector<std::pair<AuxScreenParameters, std::shared_ptr<Model::AuxScreen>>>& batch);
    bool updateScreenFullDatail();
    bool updateScreenMosaicData();
    QRectF getScreenMosaicRect() const;

    // Removes duplicate and broken AUX layers after the model was reloaded.
    void refreshModelInfo();

    static QString getAuxLayerName(const QString& sourceName, Model::AuxLayer::SourceType source);

private:
    uchar getLayerNextKeyNo(Model::AuxLayer::SceneType scene) const;
    bool createLayer(const std::shared_ptr<Model::AuxLayer>& layer, Model::AuxLayer::SceneType scene);
    bool placeAndJoin(const Model::weak_ROutput& output, const QPoint& origin);
    QString identity() const;
    bool holds(const std::shared_ptr<Model::AuxLayer>& layer) const;
    void removeDuplicates(const std::vector<std::shared_ptr<Model::AuxLayer>>& snapshot);
    void removeBroken(const std::vector<std::shared_ptr<Model::AuxLayer>>& snapshot, bool all, const char* message);

    std::shared_ptr<Model::AuxScreen> m_pScreenInfo;
};

} // namespace Tarvik
