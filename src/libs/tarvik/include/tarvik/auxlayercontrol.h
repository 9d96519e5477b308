#pragma once
// The controller around one AUX layer: its parameters on the device and in the model,
// its source binding, its creation and deletion on the device, and copying another
// AUX layer's name and source into it.

#include <tarvik/tarvik_global.h>

#include <model/auxlayer.h>
#include <publicfiles/parameter.h>

#include <QObject>

#include <map>
#include <memory>

namespace Tarvik {

using AuxLayerParameters = std::map<Model::AuxLayer::ParameterType, any>;

class TARVIK_EXPORT AuxLayerControl : public QObject
{
    Q_OBJECT
public:
    explicit AuxLayerControl(std::shared_ptr<Model::AuxLayer> layer);
    ~AuxLayerControl() override;

    bool updateLayerData(const AuxLayerParameters& map, bool send);
    bool bindLayerSource(uchar keyNo, Model::AuxLayer::SourceType source);
    bool sendCreatLayer2Device();
    bool sendDeleteLayer2Device();
    // Model only; always false.
    bool copySync(std::shared_ptr<Model::AuxLayer> other, bool unused);

private:
    void updateLayerModel(const AuxLayerParameters& map);

    std::shared_ptr<Model::AuxLayer> m_pLayer;
};

} // namespace Tarvik
