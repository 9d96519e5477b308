#pragma once
// Edits of one user key and its key-frame points, in the model only; the caller sends
// the edited key.

#include <tarvik/tarvik_global.h>

#include <model/userkey.h>
#include <publicfiles/parameter.h>

#include <QList>
#include <QPointF>

#include <map>

namespace Tarvik {

class TARVIK_EXPORT UserKeyControl
{
public:
    UserKeyControl() = default;
    explicit UserKeyControl(Model::UserKey* userKey) : m_pUserKey(userKey) {}

    bool updateUserKeyData(std::map<Model::UserKey::ParameterType, any> map);
    void updateKeyFramePoints(QList<QPointF> points);

private:
    Model::UserKey* m_pUserKey = nullptr;
};

} // namespace Tarvik
