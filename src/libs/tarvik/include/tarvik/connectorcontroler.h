#pragma once
// Edits of one connector (frame size, refresh rate, type, enabled), in the model only.

#include <tarvik/tarvik_global.h>

#include <model/connector.h>
#include <publicfiles/parameter.h>

#include <QObject>

#include <map>
#include <memory>

namespace Tarvik {

class TARVIK_EXPORT ConnectorControler : public QObject
{
    Q_OBJECT
public:
    explicit ConnectorControler(std::shared_ptr<Model::Connector> connector);
    ~ConnectorControler() override;

    // False for a connector that is not on a slot of a device.
    bool updateObject(std::map<Model::Connector::ParameterType, any> map);

private:
    std::shared_ptr<Model::Connector> m_pConnector;
};

} // namespace Tarvik
