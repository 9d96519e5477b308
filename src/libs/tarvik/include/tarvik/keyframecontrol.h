#pragma once
// Edits of one key frame, in the model only.

#include <tarvik/tarvik_global.h>

#include <model/keyframe.h>
#include <publicfiles/parameter.h>

#include <map>

namespace Tarvik {

class TARVIK_EXPORT KeyFrameControl
{
public:
    enum ParameterType { Timing = 0, Speed = 1 };

    KeyFrameControl() = default;
    explicit KeyFrameControl(Model::KeyFrame* keyFrame) : m_pKeyFrame(keyFrame) {}

    bool updateKeyFrameData(std::map<ParameterType, any>& map);

private:
    Model::KeyFrame* m_pKeyFrame = nullptr;
};

} // namespace Tarvik
