#include "ui/level/GameWinPiggyBankIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameWinPiggyBankIcon::Init(bool preFull, bool isFull) {
    (void)preFull;
    (void)isFull;
    GetGameObject().SetActive(false);
}

void GameWinPiggyBankIcon::DoAnimation(bool preFull, bool isFull, const std::function<void()>& completed) {
    (void)preFull;
    (void)isFull;
    if (completed) completed();
}

} // namespace merrowin
