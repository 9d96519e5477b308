#pragma once
// The controller around one material (a BKG or logo picture of the device): renames or
// replaces its picture on the device and in the model, and reads it back.

#include <tarvik/tarvik_global.h>

#include <model/materail.h>
#include <publicfiles/parameter.h>

#include <QObject>

#include <map>

namespace Tarvik {

using MaterialParameters = std::map<Model::Materail::ParameterType, any>;

class TARVIK_EXPORT MaterialControl : public QObject
{
    Q_OBJECT
public:
    explicit MaterialControl(Model::weak_materail material);
    ~MaterialControl() override;

    bool updateGeneralProperty(const MaterialParameters& map);
    bool queryMaterailData(const MaterialParameters& map);
    bool updateMaterialFullDetail();

private:
    Model::weak_materail m_material;
};

} // namespace Tarvik
