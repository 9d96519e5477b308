#pragma once
// The controller around one input: general properties, colour, timing, crop, cut-out
// colour and live capture, sent to the device first and written into the model after
// it accepted.

#include <tarvik/tarvik_global.h>

#include <model/connector.h>
#include <model/input.h>
#include <publicfiles/parameter.h>

#include <QObject>
#include <QRect>
#include <QSize>

#include <map>
#include <memory>
#include <vector>

namespace Model {
class LayerInput;
}

namespace Tarvik {

using InputParameters = std::map<Model::Input::ParameterType, any>;

class TARVIK_EXPORT InputControl : public QObject
{
    Q_OBJECT
public:
    explicit InputControl(Model::Input* input);
    ~InputControl() override;

    bool updateGernalProperty(const InputParameters& map);
    bool readGernalProperty(const InputParameters& map);
    bool updateColorData(const InputParameters& map);
    bool updateFrameTimingData(const InputParameters& map);
    bool updateCutoutColor();
    bool liveCapture(QString& error);
    bool updateInputFullDetail();
    bool updateInputCrop(const QRect& unused, const QSize& previousSize);

    static Model::CapacityMode getLayerCapacity(const std::vector<std::shared_ptr<Model::Connector>>& connectors);
    static Model::CapacityMode getLayerCapacity(Model::weak_RInput input);

    // Layer inputs are not kept by this controller: no layer input is made or found.
    std::shared_ptr<Model::LayerInput> appendLayerInput(Model::Input* input);
    bool isLayerInputExist(const QString& name) const;
    bool isLayerInputExist(Model::LayerInput* layerInput) const;

private:
    enum class Sent { Nothing, Refused, Accepted };

    bool hasDevice() const;
    // Normalises the map in place, then updates or queries the device with it.
    Sent sendChecked(InputParameters& map, bool query);
    bool normalise(InputParameters& map) const;

    Model::Input* m_pInput;
};

} // namespace Tarvik
