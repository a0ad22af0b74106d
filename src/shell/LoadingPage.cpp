#include "shell/LoadingPage.h"

#include "framework/InitEntry.h"
#include "shell/GameFacade.h"

namespace merrowin {

void LoadingPage::Start() {
    // The boot ends frames later; by then the page may be gone.
    InitEntry::Init(Token().Guard([this] { GameFacade::Instance().Launch(*this); }));
}

} // namespace merrowin
