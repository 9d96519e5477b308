#pragma once
// The controller around one layer: sends a layer parameter map to the device and,
// once the device accepted it, writes it into the model; binds and frees the layer's
// source and gives the window sizes the pages offer.

#include <tarvik/tarvik_global.h>

#include <model/input.h>
#include <model/keyframe.h>
#include <model/layer.h>
#include <publicfiles/parameter.h>

#include <QObject>
#include <QRect>
#include <QSize>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Tarvik {

using LayerParameters = std::map<Model::Layer::ParameterType, any>;

class TARVIK_EXPORT LayerControl : public QObject
{
    Q_OBJECT
public:
    explicit LayerControl(std::shared_ptr<Model::Layer> layer);
    ~LayerControl() override;

    std::shared_ptr<Model::Layer> getCtrlLayer() const { return m_pLayer; }

    // Needs the layer, its screen and the screen's device. The map is normalised on a
    // copy; the caller's map stays as given.
    bool updateLayerData(const LayerParameters& map, bool send = true);
    // One map for several layers: one device batch, then each layer's own normalised
    // copy of the map is written.
    static bool updateLayerData(const LayerParameters& map, const std::vector<std::shared_ptr<Model::Layer>>& layers,
                                bool send = true);
    // One map per layer: one device batch, then each map is written.
    static bool updateLayerData(const std::vector<std::pair<LayerParameters, std::shared_ptr<Model::Layer>>>& batch,
                                bool send = true);

    bool bindInput(Model::weak_RInput input);
    // The same bind, with further keys of this layer that change with it in the same
    // device update (one record for the layer instead of two). The keys are checked with
    // the input already taken as the layer's source.
    bool bindInput(Model::weak_RInput input, LayerParameters with);
    void freeSource(bool send);
    Model::weak_RInput getSourceInput() const;
    void resetLayer();
    bool copy(std::shared_ptr<Model::Layer> source);
    Model::KeyFrame* createKeyFrame();
    void clearKeyFrame();

    QSize getDefulatSize() const;
    static QSize getDefulatSize(Model::weak_RInput input);
    static QSize getLayerMinumSize(std::weak_ptr<Model::Layer> layer);
    QSize getMinRange() const;

private:
    bool hasDevice() const;
    void updateLayerModel(const LayerParameters& map);
    void updateMaskRect(const QRect& windowRect);

    std::shared_ptr<Model::Layer> m_pLayer;
};

} // namespace Tarvik
