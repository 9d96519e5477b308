#pragma once
// MakeEffect<N>: the transition effect of switch effect id N, or null. Ids 1 to 22 and
// 30 make an effect; 0, 23 to 29, ids above 30 and negative ids make none. Only the
// Fade (1) takes the outside animation.

#include <fenwald/effectbase.h>

namespace Fenwald {

class CutstomPropertyAnimation;

namespace Internal {
FENWALD_EXPORT EffectBase* createTransitionEffect(int id, Model::ScreenswitchEffect::TimeLine timeLine,
                                                  int durationMs, CutstomPropertyAnimation* animation);
}

template<int N>
EffectBase* MakeEffect(Model::ScreenswitchEffect::TimeLine timeLine, int durationMs,
                       CutstomPropertyAnimation* animation)
{
    if constexpr ((N >= 1 && N <= 22) || N == 30) {
        return Internal::createTransitionEffect(N, timeLine, durationMs, N == 1 ? animation : nullptr);
    } else {
        (void)timeLine;
        (void)durationMs;
        (void)animation;
        return nullptr;
    }
}

} // namespace Fenwald
