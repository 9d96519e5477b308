#pragma once
// Objects that write themselves to and read themselves from the device JSON.

#include <model/model_global.h>

#include <QJsonObject>

namespace Model {

class MODEL_EXPORT Serailizable
{
public:
    virtual ~Serailizable();
    virtual QJsonObject serailize() const = 0;
    virtual void unserailize(const QJsonObject& object) = 0;
};

} // namespace Model
