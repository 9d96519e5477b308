/*
 * Sends changes and queries for one material through OperationInterface and copies accepted
 * changes into the model. The material is held weakly and looked up when an update or query
 * starts, so one that is gone makes the call return false. An update picks the task by material
 * type, sends it, and writes to the model after the send has succeeded.
 */
#include <tarvik/materialcontrol.h>

#include <control/operationinterface.h>

#include <QDebug>
#include <QImage>

namespace Tarvik {

using Model::Materail;

MaterialControl::MaterialControl(Model::weak_materail material) : m_material(material) {}

MaterialControl::~MaterialControl() = default;

bool MaterialControl::updateGeneralProperty(const MaterialParameters& map)
{
    Materail* material = m_material.data();
    if (!material)
        return false;
    QString error;
    bool sent = false;
    // The last template argument is fixed at compile time, 0 for BKG and 1 for LOGO, so the
    // run-time type has to be turned into one of two separate calls.
    switch (material->getType()) {
    case Materail::BKG:
        sent = OperationInterface::instance()->execUpdateTask<Materail::ParameterType, Materail, 0>(map, *material,
                                                                                                   error);
        break;
    case Materail::LOGO:
        sent = OperationInterface::instance()->execUpdateTask<Materail::ParameterType, Materail, 1>(map, *material,
                                                                                                   error);
        break;
    default:
        // The device knows no such material: changing only the model would part the two.
        qCritical() << "update material failed: unknown material type" << int(material->getType());
        return false;
    }
    if (!sent) {
        qCritical().noquote() << "update material failed:" << error << material->getName();
        return false;
    }
    // Reached after a successful send, so a refused change leaves the model as it was. Keys other
    // than Name and Picture are sent but not copied here.
    if (hasParameter(map, Materail::Name))
        material->setName(getParameter<QString>(Materail::Name, map));
    if (hasParameter(map, Materail::Picture))
        material->setImage(getParameter<QImage>(Materail::Picture, map));
    return true;
}

bool MaterialControl::queryMaterailData(const MaterialParameters& map)
{
    Materail* material = m_material.data();
    if (!material)
        return false;
    QString error;
    bool ok = true;
    if (material->getType() == Materail::BKG)
        ok = OperationInterface::instance()->execQueryTask<Materail::ParameterType, Materail, 0>(map, *material, error);
    else if (material->getType() == Materail::LOGO)
        ok = OperationInterface::instance()->execQueryTask<Materail::ParameterType, Materail, 1>(map, *material, error);
    if (!ok)
        qCritical().noquote() << "query material failed:" << error;
    return ok;
}

bool MaterialControl::updateMaterialFullDetail()
{
    MaterialParameters map;
    // The value is the weak reference itself. With neither Name nor Picture in the map, the update
    // sends and leaves the model unchanged.
    map[Materail::FullDetail] = m_material;
    return updateGeneralProperty(map);
}

} // namespace Tarvik
