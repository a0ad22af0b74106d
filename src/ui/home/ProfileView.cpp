#include "ui/home/ProfileView.h"

#include "shell/UserProxy.h"

namespace merrowin {

void ProfileView::OnOpen() {
    UIWindowBase::OnOpen();
    if (UserProxy* user = UserProxy::Instance()) user->SetPopProfile(true);
}

} // namespace merrowin
