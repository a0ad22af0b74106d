#include "gameplay/GamePlayAnimationParam.h"

namespace merrowin {

GamePlayAnimationParam& GamePlayAnimationParam::Instance() {
    static GamePlayAnimationParam instance;
    return instance;
}

} // namespace merrowin
